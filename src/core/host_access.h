#pragma once

#include <ostrivane/host_api.h>

// App's single way to reach the host: the context handed to the entry point. Tests install a
// fake context (tests/support/fake_host.h) before they touch anything that uses a plug-in.
namespace ostrivane {

host::HostContext* hostContext();
void setHostContext(host::HostContext* context);

// The plug-in for an interface, or nullptr when the host (or a test) has none.
template <class Interface>
Interface* hostPlugin()
{
    auto* context = hostContext();
    if (!context || !context->plugins)
        return nullptr;
    return context->plugins->get<Interface>();
}

} // namespace ostrivane
