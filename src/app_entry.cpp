// The two symbols libApp.so exports: the host checks the interface version, then calls the
// entry point once.
#include "app/app_main.h"
#include "core/app_fonts.h"

#include <cstdio>

extern "C" __attribute__((visibility("default"))) int ostrivane_app_abi_version()
{
    return ostrivane::host::kAbiVersion;
}

extern "C" __attribute__((visibility("default"))) int ostrivane_app_entry(ostrivane::host::HostContext* context)
{
    if (!context || context->abiVersion != ostrivane::host::kAbiVersion || !context->engineView) {
        std::fprintf(stderr, "Ostrivane: App was started with an incompatible host interface\n");
        return 70;
    }
    // The interface fonts load once the first frame (which shows no text) is on screen, so
    // that it does not wait for the platform's font configuration (appMain releases them).
    ostrivane::fonts::deferLoading();
    return ostrivane::appMain(*context);
}
