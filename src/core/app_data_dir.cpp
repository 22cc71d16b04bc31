#include "core/app_data_dir.h"

#include "core/host_access.h"

namespace ostrivane {

QString getAppDataDir()
{
    auto* dirs = hostPlugin<host::PlatformDirs>();
    if (!dirs)
        throw AppDataDirError("no platform-directories plug-in is registered");
    const QString dir = dirs->applicationSupportDir();
    if (dir.isEmpty())
        throw AppDataDirError("the platform reports no application-support directory");
    return dir;
}

} // namespace ostrivane
