#include "plugins/preferences_plugin.h"

#include <QCoreApplication>
#include <QDir>

namespace plugins {
namespace {

QString prefixed(const QString& key) { return QLatin1String(PreferencesPlugin::kKeyPrefix) + key; }

QString describe(QSettings::Status status)
{
    return status == QSettings::FormatError ? QStringLiteral("the file is not a valid settings file")
                                            : QStringLiteral("the file cannot be written");
}

} // namespace

PreferencesPlugin::PreferencesPlugin()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QCoreApplication::organizationName(),
                                             QCoreApplication::applicationName()))
{
}

PreferencesPlugin::PreferencesPlugin(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

std::optional<QString> PreferencesPlugin::value(const QString& key)
{
    const QVariant stored = m_settings->value(prefixed(key));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

ostrivane::host::Preferences::Status PreferencesPlugin::setValue(const QString& key, const QString& value)
{
    m_settings->setValue(prefixed(key), value);
    return written();
}

ostrivane::host::Preferences::Status PreferencesPlugin::remove(const QString& key)
{
    m_settings->remove(prefixed(key));
    return written();
}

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
