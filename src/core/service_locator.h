#pragma once

// The process-wide registry of the application's services, filled once at start-up in a
// fixed order (router, settings store, theme controller, toast service) and emptied, the last
// first, when the window goes away.
//
//     serviceLocator().get<AppRouter>().push(LoginRoute());

#include <registry/service_registry.h>

namespace ostrivane {

registry::ServiceRegistry& serviceLocator();

} // namespace ostrivane
