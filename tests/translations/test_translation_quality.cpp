// The translated tables read as translations: no entry left in English unless allowed, the
// language's own script, and the glossary's terms wherever the English text uses them. Every
// locale file beside the English one is checked, so a newly added language is covered at once.
#include "support/test_main.h"

#include "translation_checks.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace translationchecks;

namespace {

// OSTRIVANE_SOURCE_DIR takes precedence over the path compiled in as SOURCE_DIR, so a built test
// can be pointed at another source tree. The compiled-in path is used only when the variable is
// not set at all.
QString translationsDir()
{
    return QDir(qEnvironmentVariable("OSTRIVANE_SOURCE_DIR", QStringLiteral(SOURCE_DIR)))
        .filePath(QStringLiteral("assets/translations"));
}

// A file that cannot be opened gives the same empty array as an empty file. Callers give that
// their own meaning: no exemptions for an allow-list, a failure for a glossary.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Bytes that do not parse as a JSON object become an empty table here, without an error.
Table readTable(const QString& locale)
{
    const QByteArray bytes = readFile(QDir(translationsDir()).filePath(locale + QStringLiteral(".json")));
    return flatten(QJsonDocument::fromJson(bytes).object());
}

// The files in the folder are the list of languages; nothing is registered by hand.
QStringList translatedLocales()
{
    QStringList locales;
    // Only the top folder is listed, so the JSON files under glossary/ are not taken for locales.
    for (const QString& name : QDir(translationsDir()).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        // Cuts the five characters of ".json": "ar.json" becomes "ar".
        const QString code = name.chopped(5);
        if (code != u"en")
            locales.append(code);
    }
    return locales;
}

// Shared by the _data functions below: one row per locale, tagged with its code so that a failure
// names the language.
void addLocaleRows()
{
    QTest::addColumn<QString>("locale");
    const QStringList locales = translatedLocales();
    for (const QString& locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
    if (locales.isEmpty())
        QTest::newRow("none") << QString(); // QTest needs a row; the test skips it
}

// A locale without an allow-list file gets an empty set, so none of its entries is exempt.
QSet<QString> allowListOf(const QString& locale)
{
    return parseAllowList(readFile(QDir(translationsDir()).filePath(QStringLiteral("allow/%1.txt").arg(locale))));
}

QString report(const QStringList& faults)
{
    return QString::number(faults.size()) + QStringLiteral(" fault(s):\n  ") + faults.join(QStringLiteral("\n  "));
}

} // namespace

// The first two tests run the check and parse functions on inline data; the other three run them
// on the real files, once per row that QTest gets from the matching _data function.
class TestTranslationQuality : public QObject {
    Q_OBJECT

private slots:
    // The checks themselves, on a small fixture with one fault of each kind.
    void checksFindEachKindOfFault()
    {
        // "Saved" and "Maren Solvik" are the same in both tables and not allowed, so they are the
        // faults; "FAQ" and "2015" are the same too, but allowed.
        const Table english{{"a.save", "Save"},          {"a.saveAll", "Save all"},
                            {"a.saved", "Saved"},        {"a.code", "FAQ"},
                            {"a.name", "Maren Solvik"},  {"a.unit", "Intensity (g/kWh)"},
                            {"a.year", "2015"},          {"a.search", "Search using SearchBar"}};
        const Table arabic{{"a.save", "حفظ"},            {"a.saveAll", "احفظ الكل"},
                           {"a.saved", "Saved"},         {"a.code", "FAQ"},
                           {"a.name", "Maren Solvik"},    {"a.unit", "الشدة (g/kWh)"},
                           {"a.year", "2015"},           {"a.search", "استعلام عبر شريط الأدوات"}};
        // "a.gone" is in neither table, which makes it the stale allow-list entry.
        const QSet<QString> allowed{"a.code", "a.year", "a.gone"};

        // The result is sorted, so the expected lines stand in alphabetical order and not grouped
        // by kind.
        QCOMPARE(untranslated(english, arabic, allowed),
                 QStringList({"a.gone: on the allow-list but not in the table",
                              "a.name: \"Maren Solvik\" is the English text",
                              "a.saved: \"Saved\" is the English text"}));

        // The allowed code is exempt; a name left in Latin letters is not; a unit beside
        // Arabic words and a text of digits pass.
        const QStringList script = wrongScript(QStringLiteral("ar"), arabic, allowed);
        // "a.unit" passes narrowly: five Arabic letters against the four Latin ones of "g/kWh", so
        // 5 of 9.
        QCOMPARE(script.size(), 2);
        QVERIFY(script.at(0).startsWith(u"a.name:"));
        QVERIFY(script.at(1).startsWith(u"a.saved:"));
        // Two letters and a vowel sign in Devanagari against nine Latin letters: 3 of 12 is too
        // few.
        QVERIFY(wrongScript(QStringLiteral("hi"), {{"k", "खोज SearchBar"}}, {}).size() == 1);
        // Four Han characters outweigh "C" and "O", 4 of 6, and the digit does not count.
        QVERIFY(wrongScript(QStringLiteral("zh"), {{"k", "CO2 强度分析"}}, {}).isEmpty());
        QVERIFY(wrongScript(QStringLiteral("bn"), {{"k", "অনুসন্ধান"}}, {}).isEmpty());

        // "Save" and "Save all" need the term, "Saved" is another word; "Search" at the start
        // of a sentence is the term too.
        const Glossary glossary{{"Save", {"احفظ", "حفظ"}}, {"Search", {"بحث"}}};
        // "a.save" holds the second rendering and "a.saveAll" the first, so either satisfies the
        // term; the message quotes the first one.
        QCOMPARE(glossaryMisses(english, arabic, glossary),
                 QStringList({"a.search: \"استعلام عبر شريط الأدوات\" should use \"بحث\" for \"Search\""}));
        Table fixedTable = arabic;
        fixedTable.insert("a.search", "بحث باستخدام شريط البحث");
        QVERIFY(glossaryMisses(english, fixedTable, glossary).isEmpty());
    }

    void fileFormatsAreParsed()
    {
        QString error;
        const Glossary glossary = parseGlossary(R"({"Save": ["Guardar"], "Customer": ["Cliente", "clientes"]})", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(glossary.value("Customer"), QStringList({"Cliente", "clientes"}));
        // In turn: a root that is no object, an empty list, a string in place of the list, and
        // broken JSON. Each must give an empty glossary and a message.
        for (const char* bad : {"[1, 2]", R"({"Save": []})", R"({"Save": "Guardar"})", "{"}) {
            // parseGlossary writes the message only on failure, so one left from the previous
            // round would hide a missing one.
            error.clear();
            QVERIFY2(parseGlossary(bad, &error).isEmpty() && !error.isEmpty(), bad);
        }
        // Covers a comment line, a blank line, and an indented key with a comment behind it.
        QCOMPARE(parseAllowList("# codes\nmenu.faq\n\n  menu.crm   # abbreviation\n"),
                 QSet<QString>({"menu.faq", "menu.crm"}));
    }

    void nothingLeftInEnglish_data() { addLocaleRows(); }
    void nothingLeftInEnglish()
    {
        QFETCH(QString, locale);
        if (locale.isEmpty())
            QSKIP("no translated table yet");
        // The allow-list used here also exempts its keys from the script check below.
        const QStringList faults = untranslated(readTable(QStringLiteral("en")), readTable(locale), allowListOf(locale));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    void writtenInTheLanguagesScript_data() { addLocaleRows(); }
    void writtenInTheLanguagesScript()
    {
        QFETCH(QString, locale);
        if (locale.isEmpty())
            QSKIP("no translated table yet");
        // Without a rule no character counts as the language's own, so every text with letters
        // would be reported.
        if (!hasScriptRule(locale))
            QSKIP("written in Latin letters");
        const QStringList faults = wrongScript(locale, readTable(locale), allowListOf(locale));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    void glossaryTermsAreUsed_data() { addLocaleRows(); }
    void glossaryTermsAreUsed()
    {
        QFETCH(QString, locale);
        if (locale.isEmpty())
            QSKIP("no translated table yet");
        const QByteArray bytes = readFile(QDir(translationsDir()).filePath(QStringLiteral("glossary/%1.json").arg(locale)));
        // A missing glossary fails the test instead of skipping it, so a new language must bring
        // one.
        QVERIFY2(!bytes.isEmpty(), "every translated locale has a glossary");
        QString error;
        const Glossary glossary = parseGlossary(bytes, &error);
        // Checked before the glossary is used: a malformed file gives an empty one, in which no
        // miss can be found.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList faults = glossaryMisses(readTable(QStringLiteral("en")), readTable(locale), glossary);
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }
};

// The checks need no widgets, so the QCoreApplication main is enough.
OSTRIVANE_TEST_CORE_MAIN(TestTranslationQuality)
#include "test_translation_quality.moc"
