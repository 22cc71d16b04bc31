/*
 * Holds the process's single host context pointer, which stays null until setHostContext() is
 * called.
 */
#include "core/host_access.h"

namespace ostrivane {
namespace {
host::HostContext* g_context = nullptr;
}

host::HostContext* hostContext() { return g_context; }
void setHostContext(host::HostContext* context) { g_context = context; }

} // namespace ostrivane
