/*
 * Stores string preferences in an INI file, or in memory while that path is not a regular file.
 * Each read or change first goes through settings(), which checks the path and returns either the
 * QSettings object or null; null sends the call to m_runOnly. A change to the file is synced at
 * once, so its Status tells whether it reached the disk.
 */
#include "plugins/preferences_plugin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace plugins {
namespace {

QString prefixed(const QString& key) { return QLatin1String(PreferencesPlugin::kKeyPrefix) + key; }

QString describe(QSettings::Status status)
{
    return status == QSettings::FormatError ? QStringLiteral("the file is not a valid settings file")
                                            : QStringLiteral("the file cannot be written");
}

// Where QSettings keeps an INI file of the user scope.
QString userIniFile()
{
    // Built from the application's names when the plug-in is constructed, so these must be set
    // before that; main() does it right after creating the QApplication.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                           + QCoreApplication::organizationName() + QLatin1Char('/')
                           + QCoreApplication::applicationName() + QStringLiteral(".ini"));
}

// True when the file is missing or regular (following symbolic links).
bool readable(const QString& path)
{
    struct stat st {};
    // stat() does not open the file, so a FIFO cannot block here. A path that cannot be examined
    // counts as readable, which leaves it to QSettings to report a problem.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    return S_ISREG(st.st_mode);
}

} // namespace

PreferencesPlugin::PreferencesPlugin() : PreferencesPlugin(userIniFile()) {}

PreferencesPlugin::PreferencesPlugin(const QString& iniFile) : m_path(iniFile) {}

PreferencesPlugin::~PreferencesPlugin() = default;

QSettings* PreferencesPlugin::settings()
{
    // Checked at every use: QSettings reads the file again whenever it syncs.
    if (!readable(m_path)) {
        // settings() runs at each access, so the flag limits the warning to one per plug-in
        // object.
        if (!m_warned) {
            m_warned = true;
            qWarning().noquote() << QStringLiteral("Ostrivane: %1 is not a regular file; preferences start from their "
                                                   "defaults and are not saved")
                                        .arg(QDir::toNativeSeparators(m_path));
        }
        return nullptr;
    }
    // Created only after the check, since QSettings reads the file on construction.
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    return m_settings.get();
}

std::optional<QString> PreferencesPlugin::value(const QString& key)
{
    auto* s = settings();
    if (!s) {
        const auto it = m_runOnly.constFind(key);
        // A key is unset here either because it was not touched while the file was unusable or
        // because its null entry marks it as removed.
        return it == m_runOnly.constEnd() || it->isNull() ? std::nullopt : std::optional<QString>(*it);
    }
    const QVariant stored = s->value(prefixed(key));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

ostrivane::host::Preferences::Status PreferencesPlugin::setValue(const QString& key, const QString& value)
{
    auto* s = settings();
    if (!s) {
        // Null marks a removed key in this map, so a null value is swapped for a non-null one;
        // otherwise setting it would read back as removed.
        m_runOnly.insert(key, value.isNull() ? QStringLiteral("") : value);
        return notWritten();
    }
    s->setValue(prefixed(key), value);
    return written();
}

ostrivane::host::Preferences::Status PreferencesPlugin::remove(const QString& key)
{
    auto* s = settings();
    if (!s) {
        m_runOnly.insert(key, QString());  // null: removed for the run
        return notWritten();
    }
    s->remove(prefixed(key));
    return written();
}

ostrivane::host::Preferences::Status PreferencesPlugin::notWritten() const
{
    return {false, QStringLiteral("Cannot store preferences in %1: it is not a regular file")
                       .arg(QDir::toNativeSeparators(m_path))};
}

// Uses m_settings without a test: call it only after settings() has returned non-null.
ostrivane::host::Preferences::Status PreferencesPlugin::written()
{
    // QSettings writes lazily; sync now so that a failure is reported to the caller that
    // caused it instead of being lost at exit.
    m_settings->sync();
    if (const auto status = m_settings->status(); status != QSettings::NoError) {
        return {false, QStringLiteral("Cannot store preferences in %1: %2")
                           .arg(QDir::toNativeSeparators(m_settings->fileName()), describe(status))};
    }
    return {};
}

} // namespace plugins
