#pragma once

#include <ostrivane/host_api.h>

#include <QHash>
#include <QSettings>

#include <memory>

namespace plugins {

// Small key-value preferences in an INI file under the user's configuration folder. Every
// key lives behind one prefix (a QSettings group), so the file can hold other sections later.
//
// Only a regular file (or none) is ever opened: a FIFO or a device in its place would block the
// settings reader for ever. Such a file is treated as absent: the preferences keep their
// defaults, changes last for the run only, nothing is written through it, and one warning says so.
class PreferencesPlugin final : public ostrivane::host::Preferences {
public:
    static constexpr const char* kKeyPrefix = "preferences/";

    // Uses the application's organisation and name, i.e. $XDG_CONFIG_HOME/<org>/<app>.ini.
    PreferencesPlugin();
    // An explicit file, for tests.
    explicit PreferencesPlugin(const QString& iniFile);
    ~PreferencesPlugin() override;

    std::optional<QString> value(const QString& key) override;
    Status setValue(const QString& key, const QString& value) override;
    Status remove(const QString& key) override;

    QString fileName() const { return m_path; }

private:
    QSettings* settings();  // null while the file is not a regular one
    Status written();
    Status notWritten() const;

    QString m_path;
    std::unique_ptr<QSettings> m_settings;  // opened on first use, once the file is checked
    QHash<QString, QString> m_runOnly;      // what changed while the file was unusable
    bool m_warned = false;
};

} // namespace plugins
