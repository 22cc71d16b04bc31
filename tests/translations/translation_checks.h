#pragma once

// Checks of the translated tables against the English one: nothing left untranslated unless
// allowed, the language's own script, and the glossary's terms used where the English uses them.
// Each check returns one line per fault, so that a failure names every entry to mend at once.

#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace translationchecks {

using Table = QMap<QString, QString>; // dotted key -> text

// A nested table flattened to dotted keys.
Table flatten(const QJsonObject& object);

// English term -> accepted renderings (the first is the preferred one; the others are its
// inflected forms, such as a plural or a form with the article).
using Glossary = QMap<QString, QStringList>;

// Glossary file: a JSON object whose members are English terms, each with an array of renderings.
// `error` gets a message when the file is malformed.
Glossary parseGlossary(const QByteArray& json, QString* error);

// Allow-list file: one dotted key per line; text after '#' and blank lines are ignored.
QSet<QString> parseAllowList(const QByteArray& text);

// The language whose script a locale writes in has a script rule; Spanish has none.
bool hasScriptRule(const QString& locale);

// Entries whose text equals the English one but whose key is not on the allow-list, and
// allow-list keys the table does not have.
QStringList untranslated(const Table& english, const Table& table, const QSet<QString>& allowed);

// Entries (other than allowed ones) whose letters are not mainly in the locale's script.
// Digits, punctuation and symbols do not count, the script's own vowel signs do; a text
// without letters passes.
QStringList wrongScript(const QString& locale, const Table& table, const QSet<QString>& allowed);

// Entries whose English text is a glossary term, or starts with one followed by a non-letter,
// but whose text holds none of that term's renderings (compared without case).
QStringList glossaryMisses(const Table& english, const Table& table, const Glossary& glossary);

} // namespace translationchecks
