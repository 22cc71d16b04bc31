#include "plugins/platform_dirs_plugin.h"

#include <QDir>
#include <QStandardPaths>
#include <QDebug>

namespace plugins {
namespace {

QString existing(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QDir().mkpath(path)) {
        qWarning().noquote() << "Ostrivane: cannot create the folder" << path;
        return {};
    }
    return QDir::cleanPath(path);
}

} // namespace

QString PlatformDirsPlugin::applicationSupportDir() { return existing(QStandardPaths::AppDataLocation); }
QString PlatformDirsPlugin::temporaryDir() { return existing(QStandardPaths::TempLocation); }
QString PlatformDirsPlugin::documentsDir() { return existing(QStandardPaths::DocumentsLocation); }

} // namespace plugins
