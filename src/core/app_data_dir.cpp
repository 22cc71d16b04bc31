/*
 * Asks the host's platform-directories plug-in for the application-support folder and turns each
 * way of not getting one into an exception, so a returned path is never empty.
 */
#include "core/app_data_dir.h"

#include "core/host_access.h"

namespace ostrivane {

QString getAppDataDir()
{
    auto* dirs = hostPlugin<host::PlatformDirs>();
    if (!dirs)
        throw AppDataDirError("no platform-directories plug-in is registered");
    const auto folder = dirs->applicationSupportFolder();
    if (folder.path.isEmpty()) {
        // The plug-in's own error text comes first; the general sentence stands in only when it
        // gives none.
        const QString why = folder.error.isEmpty() ? QStringLiteral("the platform reports no application-support directory")
                                                   : folder.error;
        throw AppDataDirError(why.toStdString());
    }
    return folder.path;
}

} // namespace ostrivane
