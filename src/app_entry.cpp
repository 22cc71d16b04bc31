// The one symbol libApp.so exports: the host resolves it by name and calls it once.
#include "app/app_main.h"

#include <cstdio>

extern "C" __attribute__((visibility("default"))) int ostrivane_app_entry(ostrivane::host::HostContext* context)
{
    if (!context || context->abiVersion != ostrivane::host::kAbiVersion || !context->engineView) {
        std::fprintf(stderr, "Ostrivane: App was started with an incompatible host interface\n");
        return 70;
    }
    return ostrivane::appMain(*context);
}
