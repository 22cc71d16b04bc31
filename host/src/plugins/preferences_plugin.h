#pragma once

#include <ostrivane/host_api.h>

#include <QSettings>

#include <memory>

namespace plugins {

// Small key-value preferences in an INI file under the user's configuration folder. Every
// key lives behind one prefix (a QSettings group), so the file can hold other sections later.
class PreferencesPlugin final : public ostrivane::host::Preferences {
public:
    static constexpr const char* kKeyPrefix = "preferences/";

    // Uses the application's organisation and name, i.e. $XDG_CONFIG_HOME/<org>/<app>.ini.
    PreferencesPlugin();
    // An explicit file, for tests.
    explicit PreferencesPlugin(const QString& iniFile);

    std::optional<QString> value(const QString& key) override;
    Status setValue(const QString& key, const QString& value) override;
    Status remove(const QString& key) override;

    QString fileName() const { return m_settings->fileName(); }

private:
    Status written();

    std::unique_ptr<QSettings> m_settings;
};

} // namespace plugins
