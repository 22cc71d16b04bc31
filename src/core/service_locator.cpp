/*
 * Keeps the registry in a function-local static, built on the first call.
 */
#include "core/service_locator.h"

namespace ostrivane {

registry::ServiceRegistry& serviceLocator()
{
    static registry::ServiceRegistry services;
    return services;
}

} // namespace ostrivane
