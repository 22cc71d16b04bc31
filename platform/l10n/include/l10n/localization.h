#pragma once

// The localization layer: translation tables by locale, the lookup of dotted keys, the choice
// of the starting locale and the switch that saves the chosen one.
//
//     l10n::LocalizationOptions options;
//     options.supportedLocales = {"en", "ar"};
//     options.fallbackLocale = "de";
//     options.loader = myLoader;                       // gives the table of a locale
//     options.readSaved = [] { return prefs.value("locale"); };
//     options.writeSaved = [](const QString& code) { return prefs.setValue("locale", code); };
//     l10n::Localization localization(options);
//     localization.init(QLocale::system().name());     // saved locale, else the system's
//     localization.translate("menu.dashboards");       // "Dashboards", or the key itself
//     localization.setLocale("ar");                    // loads, notifies, then saves
//
// A missing key is not an error: the key comes back unchanged and a warning goes to stderr.

#include <QJsonObject>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace l10n {

// One locale's table: groups mapping to texts or to nested objects of the same shape.
using Table = QJsonObject;

class TranslationLoader {
public:
    virtual ~TranslationLoader() = default;
    // The table of `localeCode` ("en", "ar", ...), or nothing when there is none. `path` is the
    // translation folder the caller was configured with; a compiled-in loader may ignore it.
    virtual std::optional<Table> load(const QString& path, const QString& localeCode) = 0;
};

struct LocalizationOptions {
    QStringList supportedLocales;  // bare language codes, in order of preference
    QString fallbackLocale;        // used when nothing matches; may have no table
    QString translationsPath;      // handed to the loader
    std::shared_ptr<TranslationLoader> loader;
    bool saveLocale = true;
    // The saved locale, if any.
    std::function<std::optional<QString>()> readSaved;
    // Saves the chosen locale; returns an error text, empty on success.
    std::function<QString(const QString& code)> writeSaved;
};

// The language part of a locale name: "zh_Hant_TW" and "zh-TW" give "zh", "en_AU.UTF-8" gives
// "en". The C and POSIX locales name no language; their messages are English, so they give "en".
QString languageCode(const QString& localeName);

// The current code of a deprecated language code (iw gives he, in id, ji yi, jw jv, mo ro);
// any other code unchanged.
QString canonicalLanguageCode(const QString& code);

// The starting locale: the saved locale if there is one, else the system locale, matched on the
// language code against `supported` in order, then again with deprecated codes replaced on both
// sides; `fallback` when neither matches.
QString chooseLocale(const std::optional<QString>& saved, const QString& systemLocaleName,
                     const QStringList& supported, const QString& fallback);

// Replaces each "{}" in `text`, in order, by the next argument. Placeholders beyond the
// arguments stay as they are; arguments beyond the placeholders are ignored.
QString fillPlaceholders(const QString& text, const QStringList& args);

class Localization : public QObject {
    Q_OBJECT
public:
    explicit Localization(LocalizationOptions options, QObject* parent = nullptr);
    ~Localization() override;

    // Chooses the starting locale from the saved one (read once, here) and `systemLocaleName`,
    // and loads its table. Nothing is saved.
    void init(const QString& systemLocaleName);

    QString locale() const { return m_locale; }
    QStringList supportedLocales() const { return m_options.supportedLocales; }
    QString fallbackLocale() const { return m_options.fallbackLocale; }
    // False when the current locale has no table (every lookup then gives its key).
    bool hasTable() const { return !m_table.isEmpty(); }

    // Loads the table of `code`, notifies listeners, then saves `code` (when saving is on).
    // A failed save is reported on stderr; the locale stays for the run.
    void setLocale(const QString& code);

    // The current locale's text for `key`, with "{}" filled from `args`; the key itself when
    // the table has no text under it.
    QString translate(const QString& key, const QStringList& args = {}) const;

    // The process-wide instance used by code that has no handle of its own (may be null).
    static Localization* current();
    static void setCurrent(Localization* localization);

signals:
    // After the new table is in place and before the locale is saved.
    void localeChanged(const QString& code);

private:
    std::optional<QString> lookup(const QString& key) const;
    void loadTable(const QString& code);

    LocalizationOptions m_options;
    QString m_locale;
    Table m_table;
    // Results of dotted walks, per locale, so a switch can never return another locale's text.
    mutable QHash<QString, QHash<QString, QString>> m_cache;
};

} // namespace l10n
