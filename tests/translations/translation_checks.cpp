/*
 * Turns JSON tables, glossaries and allow-lists into Qt containers and compares a language's table
 * with the English one. Nested tables are flattened to dotted keys first, so that the checks can
 * pair entries by key. The parsers take bytes, not paths, and no state is kept between calls. The
 * checks collect faults as lines of text and go on to the end; an empty list means that the table
 * passes.
 */
#include "translation_checks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace translationchecks {
namespace {

// Walks nested objects depth first, with the path so far in `prefix`: {"menu": {"faq": "FAQ"}}
// becomes "menu.faq" -> "FAQ". A value that is neither an object nor a string is stored as an
// empty text, and an empty object leaves no entry.
void flattenInto(const QJsonObject& object, const QString& prefix, Table& out)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + u'.' + it.key();
        if (it->isObject())
            flattenInto(it->toObject(), key, out);
        else
            out.insert(key, it->toString());
    }
}

// The locales here must match those in hasScriptRule(); for a locale that is only listed there,
// every text with letters would fail.
bool inScript(const QString& locale, QChar::Script script)
{
    if (locale == u"ar")
        return script == QChar::Script_Arabic;
    if (locale == u"hi")
        return script == QChar::Script_Devanagari;
    if (locale == u"bn")
        return script == QChar::Script_Bengali;
    if (locale == u"zh")
        return script == QChar::Script_Han;
    return false;
}

} // namespace

Table flatten(const QJsonObject& object)
{
    Table out;
    flattenInto(object, QString(), out);
    return out;
}

// `error` must not be null; it is written only on failure, so the caller clears it beforehand.
Glossary parseGlossary(const QByteArray& json, QString* error)
{
    Glossary glossary;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Valid JSON such as [1, 2] also ends here, but without a parse error, hence the second
    // message.
    if (!doc.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                               : QStringLiteral("not a JSON object");
        return {};
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        QStringList forms;
        // toArray() gives an empty array for any other type, so {"Save": "Guardar"} ends in the
        // error below.
        for (const QJsonValue& v : it->toArray()) {
            // Blank renderings are dropped, since an empty string is found in every text and would
            // satisfy the term everywhere.
            if (v.isString() && !v.toString().trimmed().isEmpty())
                forms.append(v.toString());
        }
        if (it.key().trimmed().isEmpty() || forms.isEmpty()) {
            *error = QStringLiteral("term \"%1\" needs a non-empty array of renderings").arg(it.key());
            // One bad term discards the whole glossary, so no caller works with half of it.
            return {};
        }
        glossary.insert(it.key(), forms);
    }
    return glossary;
}

QSet<QString> parseAllowList(const QByteArray& text)
{
    QSet<QString> keys;
    for (const QByteArray& rawLine : text.split('\n')) {
        QString line = QString::fromUtf8(rawLine);
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
        // Trimming after the comment is cut off also removes the blanks before '#' and a carriage
        // return at the line's end.
        line = line.trimmed();
        if (!line.isEmpty())
            keys.insert(line);
    }
    return keys;
}

bool hasScriptRule(const QString& locale)
{
    return locale == u"ar" || locale == u"hi" || locale == u"bn" || locale == u"zh";
}

// Walks the translated table, so an English key that it lacks is not reported. The comparison is
// exact, including case.
QStringList untranslated(const Table& english, const Table& table, const QSet<QString>& allowed)
{
    QStringList faults;
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!allowed.contains(it.key()) && english.value(it.key()) == it.value())
            faults.append(QStringLiteral("%1: \"%2\" is the English text").arg(it.key(), it.value()));
    }
    for (const QString& key : allowed) {
        if (!table.contains(key))
            faults.append(QStringLiteral("%1: on the allow-list but not in the table").arg(key));
    }
    // A QSet has no fixed order; sorting keeps the result the same from run to run.
    faults.sort();
    return faults;
}

QStringList wrongScript(const QString& locale, const Table& table, const QSet<QString>& allowed)
{
    QStringList faults;
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (allowed.contains(it.key()))
            continue;
        int letters = 0;
        int own = 0;
        const QString& text = it.value();
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text.at(i).unicode();
            // A surrogate pair is one character, such as a rare Han one; its halves taken singly
            // would not count as letters.
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                ++i;
            }
            // Vowel signs of Devanagari and Bengali are marks; they count with their script,
            // or a word would weigh less than a Latin word of the same length.
            const bool ownScript = inScript(locale, QChar::script(c));
            if (!QChar::isLetter(c) && !(QChar::isMark(c) && ownScript))
                continue;
            ++letters;
            if (ownScript)
                ++own;
        }
        // Exactly half is still a fault: 3 of 6 fails, 4 of 6 passes.
        if (letters > 0 && own * 2 <= letters)
            faults.append(QStringLiteral("%1: \"%2\" has %3 of %4 letters in the language's script")
                              .arg(it.key(), text)
                              .arg(own)
                              .arg(letters));
    }
    return faults;
}

// Looks for a term only at the start of the English text. Several terms can match one entry, and
// each is then checked by itself.
QStringList glossaryMisses(const Table& english, const Table& table, const Glossary& glossary)
{
    QStringList faults;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString source = english.value(it.key());
        for (auto term = glossary.begin(); term != glossary.end(); ++term) {
            if (!source.startsWith(term.key(), Qt::CaseInsensitive))
                continue;
            // For the term "Save", the character at index 4 decides: the space in "Save all" keeps
            // the term, the "d" in "Saved" rules it out.
            if (source.size() > term.key().size() && source.at(term.key().size()).isLetter())
                continue; // "Customers" is not the term "Customer"
            // Composed and decomposed forms (a nukta, an accent) are the same text.
            const QString text = it.value().normalized(QString::NormalizationForm_C);
            bool used = false;
            // A rendering may stand anywhere in the text, also inside a longer word, which lets
            // prefixes and endings pass.
            for (const QString& form : *term)
                used = used || text.contains(form.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive);
            // first() needs a non-empty list, which parseGlossary() ensures for each term.
            if (!used)
                faults.append(QStringLiteral("%1: \"%2\" should use \"%3\" for \"%4\"")
                                  .arg(it.key(), it.value(), term->first(), term.key()));
        }
    }
    return faults;
}

} // namespace translationchecks
