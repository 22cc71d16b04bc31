/*
 * Looks up standard folders and creates them on demand, without caching, so a folder deleted
 * during the run is made again at the next request. One helper returns the path or an error text;
 * a second logs that text and leaves the caller an empty path.
 */
#include "plugins/platform_dirs_plugin.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QDebug>

#include <filesystem>
#include <system_error>

namespace plugins {
namespace {

ostrivane::host::PlatformDirs::Folder made(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        return {{}, QStringLiteral("the platform gives no folder for %1").arg(QStandardPaths::displayName(location))};
    std::error_code ec;
    const std::filesystem::path native(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(native, ec);
    // The path may exist as something other than a folder, so its type is checked too. The last
    // !ec keeps an error from is_directory() itself from being overwritten by not_a_directory.
    if (!ec && !std::filesystem::is_directory(native, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        return {{}, QStringLiteral("cannot create the folder %1: %2")
                        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(ec.message().c_str()))};
    }
    return {QDir::cleanPath(path), {}};
}

// For callers that take a plain string: empty means failure, and the reason goes to the log only.
QString existing(QStandardPaths::StandardLocation location)
{
    const auto folder = made(location);
    if (folder.path.isEmpty())
        qWarning().noquote() << "Ostrivane:" << folder.error;
    return folder.path;
}

} // namespace

QString PlatformDirsPlugin::applicationSupportDir() { return existing(QStandardPaths::AppDataLocation); }
QString PlatformDirsPlugin::temporaryDir() { return existing(QStandardPaths::TempLocation); }
QString PlatformDirsPlugin::documentsDir() { return existing(QStandardPaths::DocumentsLocation); }
ostrivane::host::PlatformDirs::Folder PlatformDirsPlugin::applicationSupportFolder()
{
    return made(QStandardPaths::AppDataLocation);
}

} // namespace plugins
