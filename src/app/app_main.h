#pragma once

#include <ostrivane/host_api.h>

namespace ostrivane {

// App's own start: runs on the host's event loop, inside the host's QApplication.
// Returns 0 once the application is running, or an exit status when it cannot start.
int appMain(host::HostContext& context);

} // namespace ostrivane
