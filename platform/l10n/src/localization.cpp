/*
 * Picks a locale, loads its table and looks up texts in it. Both init() and setLocale() go through
 * loadTable(), but only setLocale() notifies listeners and saves. A lookup tries the whole key at
 * the top level, then walks its dotted parts and caches what it finds per locale. The free
 * functions reduce locale names to language codes, match them against the supported list and fill
 * placeholders.
 */
#include "l10n/localization.h"

#include <QDebug>
#include <QJsonValue>
#include <QRegularExpression>
#include <QtGlobal>

namespace l10n {

namespace {

// Not owned; the destructor of the instance it points to clears it.
Localization* g_current = nullptr;

const QString kPlaceholder = QStringLiteral("{}");

} // namespace

QString languageCode(const QString& localeName)
{
    // The cut at "." or "@" comes first so that "C.UTF-8" becomes "c" and is recognised below;
    // "sr_RS@latin" ends as "sr". An empty name gives an empty code.
    QString name = localeName.trimmed();
    // Drop an encoding or modifier ("en_AU.UTF-8", "sr_RS@latin").
    const int cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        name.truncate(cut);
    const int sep = name.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    QString code = (sep >= 0 ? name.left(sep) : name).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix"))
        return QStringLiteral("en");
    return code;
}

QString canonicalLanguageCode(const QString& code)
{
    static const QHash<QString, QString> kCurrent = {
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // The lookup is case-sensitive and expects lower case, as languageCode() returns it.
    return kCurrent.value(code, code);
}

QString chooseLocale(const std::optional<QString>& saved, const QString& systemLocaleName,
                     const QStringList& supported, const QString& fallback)
{
    // A blank saved value counts as none. A saved locale that matches nothing leads to the
    // fallback; the system locale is not tried after it.
    const QString taken = (saved && !saved->trimmed().isEmpty()) ? *saved : systemLocaleName;
    const QString language = languageCode(taken);
    if (language.isEmpty())
        return fallback;
    // Exact codes go first: with "he" and "iw" both supported, "iw" finds itself, not "he". The
    // result is the entry as spelled in `supported`.
    for (const QString& candidate : supported)
        if (languageCode(candidate) == language)
            return candidate;
    const QString current = canonicalLanguageCode(language);
    // Here "iw" finds a supported "he", and "he" finds a supported "iw".
    for (const QString& candidate : supported)
        if (canonicalLanguageCode(languageCode(candidate)) == current)
            return candidate;
    return fallback;
}

QString fillPlaceholders(const QString& text, const QStringList& args)
{
    if (args.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const QString& arg : args) {
        const qsizetype at = text.indexOf(kPlaceholder, from);
        if (at < 0)
            break;
        out += QStringView(text).mid(from, at - from);
        out += arg;
        // The search goes on in the original text, so braces inside an argument are never filled:
        // "{} of {}" with "{}" and "5" gives "{} of 5".
        from = at + kPlaceholder.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

// m_locale reads m_options, not the moved-from parameter, which relies on m_options being declared
// first. No table is loaded until init() or setLocale().
Localization::Localization(LocalizationOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_locale(m_options.fallbackLocale)
{
}

Localization::~Localization()
{
    if (g_current == this)
        g_current = nullptr;
}

void Localization::init(const QString& systemLocaleName)
{
    std::optional<QString> saved;
    if (m_options.readSaved)
        saved = m_options.readSaved();
    loadTable(chooseLocale(saved, systemLocaleName, m_options.supportedLocales, m_options.fallbackLocale));
}

void Localization::loadTable(const QString& code)
{
    m_locale = code;
    // Cleared before loading, so a locale without a table shows keys rather than the previous
    // locale's texts.
    m_table = {};
    if (m_options.loader) {
        if (auto table = m_options.loader->load(m_options.translationsPath, code))
            m_table = std::move(*table);
    }
    // Entries from an earlier load of this locale may differ from the new table.
    m_cache.remove(code);
}

void Localization::setLocale(const QString& code)
{
    // The code is used as given, without matching it against the supported locales.
    loadTable(code);
    emit localeChanged(code);
    if (!m_options.saveLocale || !m_options.writeSaved)
        return;
    const QString error = m_options.writeSaved(code);
    if (!error.isEmpty())
        qWarning().noquote() << "Localization: could not save the locale" << code << "-" << error;
}

std::optional<QString> Localization::lookup(const QString& key) const
{
    // A top-level text whose name itself contains dots wins over the nested path.
    const auto top = m_table.constFind(key);
    if (top != m_table.constEnd() && top->isString())
        return top->toString();
    if (!key.contains(QLatin1Char('.')))
        return std::nullopt;

    auto& cache = m_cache[m_locale];
    const auto cached = cache.constFind(key);
    if (cached != cache.constEnd())
        return *cached;

    const QStringList parts = key.split(QLatin1Char('.'));
    // For "menu.dashboards" the first part must be an object to step into and the last a text.
    // Misses are not cached, so they are walked again each time.
    QJsonObject level = m_table;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QJsonValue value = level.value(parts[i]);
        if (i + 1 == parts.size()) {
            if (!value.isString())
                return std::nullopt;
            cache.insert(key, value.toString());
            return value.toString();
        }
        if (!value.isObject())
            return std::nullopt;
        level = value.toObject();
    }
    return std::nullopt;
}

QString Localization::translate(const QString& key, const QStringList& args) const
{
    if (auto text = lookup(key))
        return fillPlaceholders(*text, args);
    // The two-argument arg() substitutes in one pass, so a "%2" inside the key stays as it is.
    qWarning().noquote() << QStringLiteral("Localization: no text for \"%1\" in locale \"%2\"").arg(key, m_locale);
    // Placeholders are filled in the key too, so a key that is itself a sentence with "{}" still
    // reads properly.
    return fillPlaceholders(key, args);
}

Localization* Localization::current()
{
    return g_current;
}

void Localization::setCurrent(Localization* localization)
{
    // Ownership stays with the caller; null clears the current instance.
    g_current = localization;
}

} // namespace l10n
