/*
 * Checks how a starting locale is chosen, how keys are looked up in its table, and what a switch
 * does and in which order. FakeLoader serves tables from inline JSON and Prefs plays the stored
 * setting; options() wires both into a Localization, which the tests start with init before they
 * translate or switch. A switch loads the new table, emits localeChanged and then writes the code
 * to Prefs. The last test stands apart and works on Qt's own texts through ToolkitTranslations.
 */
#include "support/test_main.h"

#include <l10n/localization.h>
#include <l10n/toolkit_translations.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tables by locale from inline JSON; counts the loads.
struct FakeLoader : l10n::TranslationLoader {
    QMap<QString, QByteArray> json;
    // Codes in the order they were asked for, including those that had no table.
    QStringList loads;
    std::optional<l10n::Table> load(const QString&, const QString& code) override
    {
        loads << code;
        if (!json.contains(code))
            return std::nullopt;
        // Text that is not valid JSON would end here as an empty object, which is a table without
        // keys and not a missing table.
        return QJsonDocument::fromJson(json.value(code)).object();
    }
};

// Lives outside any Localization, so two of them in turn can share it, as before and after a
// restart.
struct Prefs {
    std::optional<QString> saved;
    QString failWith;
    int writes = 0;
};

// The callbacks hold a reference to prefs, so the caller must keep it alive as long as the
// Localization can call them; the tests declare it first.
l10n::LocalizationOptions options(std::shared_ptr<FakeLoader> loader, Prefs& prefs)
{
    l10n::LocalizationOptions o;
    o.supportedLocales = {"en", "ar", "es", "hi", "zh", "bn"};
    o.fallbackLocale = "de";
    o.translationsPath = "assets/translations";
    o.loader = std::move(loader);
    o.readSaved = [&prefs] { return prefs.saved; };
    o.writeSaved = [&prefs](const QString& code) {
        ++prefs.writes;
        // The attempt is already counted here. A returned text is the reason for the failure and
        // leaves saved untouched; an empty one reports success.
        if (!prefs.failWith.isEmpty())
            return prefs.failWith;
        prefs.saved = code;
        return QString();
    };
    return o;
}

// Only en and hi have tables. The supported bn and the fallback de have none, so they can be
// chosen but no key is found in them.
std::shared_ptr<FakeLoader> sampleLoader()
{
    auto loader = std::make_shared<FakeLoader>();
    // The raw string keeps \n as two characters; the JSON parser turns them into the line break
    // that "lines.two" is compared with.
    loader->json["en"] = R"({"menu": {"dashboards": "Dashboards", "flatDesign": "Flat Design"},
        "ecommerce": {"orders": "{} orders", "range": "{} to {}"},
        "chat": {"users": {"user1": {"name": "Alina"}}},
        "Top level": "whole key", "lines": {"two": "Years of\nExperience"}})";
    loader->json["hi"] = R"({"menu": {"dashboards": "डैशबोर्ड"}, "chat": {"users": {"user1": {"name": "अलीना"}}}})";
    return loader;
}

} // namespace

class TestLocalization : public QObject {
    Q_OBJECT
private slots:
    // "C" and "POSIX" name no language and give en, while an empty system name gives the fallback
    // de. The old code iw means he, which is not in the list either, so it also ends at de.
    void choosesTheStartingLocale_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saved wins over system") << "bn" << "es_ES" << "bn";
        QTest::newRow("saved wins over unsupported system") << "ar" << "fr_FR" << "ar";
        QTest::newRow("english any region") << "" << "en_AU" << "en";
        QTest::newRow("chinese with script and region") << "" << "zh_Hant_TW" << "zh";
        QTest::newRow("bcp47 form") << "" << "es-MX" << "es";
        QTest::newRow("with encoding") << "" << "hi_IN.UTF-8" << "hi";
        QTest::newRow("french falls back") << "" << "fr_FR" << "de";
        QTest::newRow("deprecated code, still unsupported") << "" << "iw_IL" << "de";
        QTest::newRow("C locale means no language: english") << "" << "C" << "en";
        QTest::newRow("C.UTF-8") << "" << "C.UTF-8" << "en";
        QTest::newRow("POSIX") << "" << "POSIX" << "en";
        QTest::newRow("nothing at all") << "" << "" << "de";
    }
    void choosesTheStartingLocale()
    {
        QFETCH(QString, saved);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        const QStringList supported{"en", "ar", "es", "hi", "zh", "bn"};
        // An empty cell in the saved column stands for no saved locale at all.
        const std::optional<QString> savedValue = saved.isEmpty() ? std::nullopt : std::optional<QString>(saved);
        QCOMPARE(l10n::chooseLocale(savedValue, system, supported, "de"), expected);
    }

    // The answer is spelled as in the supported list, not as the system gave it: iw_IL finds "he"
    // in one list, and he_IL finds "iw" in the other.
    void matchesDeprecatedCodesOnBothSides()
    {
        QCOMPARE(l10n::chooseLocale(std::nullopt, "iw_IL", {"en", "he"}, "de"), QString("he"));
        QCOMPARE(l10n::chooseLocale(std::nullopt, "he_IL", {"en", "iw"}, "de"), QString("iw"));
        QCOMPARE(l10n::chooseLocale(std::nullopt, "mo", {"ro"}, "de"), QString("ro"));
    }

    // Arguments go in from left to right: with one argument for two places the second {} stays,
    // and an argument without a place is dropped.
    void fillsPlaceholdersInOrder()
    {
        QCOMPARE(l10n::fillPlaceholders("{} to {}", {"a", "b"}), QString("a to b"));
        QCOMPARE(l10n::fillPlaceholders("{} to {}", {"a"}), QString("a to {}"));
        QCOMPARE(l10n::fillPlaceholders("none", {"a"}), QString("none"));
        QCOMPARE(l10n::fillPlaceholders("{}", {"{}"}), QString("{}")); // an argument is not refilled
    }

    void looksKeysUp()
    {
        Prefs prefs;
        l10n::Localization loc(options(sampleLoader(), prefs));
        loc.init("en_GB");
        QCOMPARE(loc.locale(), QString("en"));
        QCOMPARE(loc.translate("menu.dashboards"), QString("Dashboards"));
        QCOMPARE(loc.translate("chat.users.user1.name"), QString("Alina"));
        QCOMPARE(loc.translate("Top level"), QString("whole key"));
        QCOMPARE(loc.translate("lines.two"), QString("Years of\nExperience"));
        QCOMPARE(loc.translate("ecommerce.orders", {"5"}), QString("5 orders"));
        QCOMPARE(loc.translate("ecommerce.range", {"1", "9"}), QString("1 to 9"));
        // Not keys, or keys of maps: shown as they are, with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Landing Page"));
        QCOMPARE(loc.translate("Landing Page"), QString("Landing Page"));
        // The expectation must be set before the call that logs. Qt Test also fails the test if
        // the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no.such.key"));
        QCOMPARE(loc.translate("no.such.key"), QString("no.such.key"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"menu\""));
        QCOMPARE(loc.translate("menu"), QString("menu"));
        // menu.dashboards is already a text and not a map, so the walk has nothing to enter for
        // the last part.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("menu.dashboards.deeper"));
        QCOMPARE(loc.translate("menu.dashboards.deeper"), QString("menu.dashboards.deeper"));
        QCOMPARE(prefs.writes, 0); // choosing at start saves nothing
    }

    void fallbackLocaleShowsKeys()
    {
        Prefs prefs;
        auto loader = sampleLoader();
        l10n::Localization loc(options(loader, prefs));
        loc.init("fr_FR");
        QCOMPARE(loc.locale(), QString("de"));
        QVERIFY(!loc.hasTable());
        // One load was tried, for de alone; no supported language is loaded in its place.
        QCOMPARE(loader->loads, QStringList{"de"});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("menu.dashboards"));
        QCOMPARE(loc.translate("menu.dashboards"), QString("menu.dashboards"));
    }

    // The handler records what a listener sees during the signal: the new table is already in use
    // and nothing has been written yet.
    void switchLoadsNotifiesThenSaves()
    {
        Prefs prefs;
        l10n::Localization loc(options(sampleLoader(), prefs));
        loc.init("en_US");
        // Cached walk in English first: the switch must not serve it to Hindi.
        QCOMPARE(loc.translate("chat.users.user1.name"), QString("Alina"));

        QString seenText;
        // Starts at -1 so that a signal that never came cannot pass for zero writes.
        int writesSeen = -1;
        connect(&loc, &l10n::Localization::localeChanged, this, [&](const QString&) {
            seenText = loc.translate("chat.users.user1.name");
            writesSeen = prefs.writes;
        });
        loc.setLocale("hi");
        QCOMPARE(seenText, QString("अलीना"));
        QCOMPARE(writesSeen, 0);
        QCOMPARE(prefs.saved, std::optional<QString>("hi"));
        // A key the Hindi table lacks shows the key, not the English text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("menu.flatDesign"));
        QCOMPARE(loc.translate("menu.flatDesign"), QString("menu.flatDesign"));
        QCOMPARE(loc.translate("menu.dashboards"), QString("डैशबोर्ड"));

        // The same key was just read in Hindi, so this catches a cached walk that outlives the
        // switch back.
        loc.setLocale("en");
        QCOMPARE(loc.translate("chat.users.user1.name"), QString("Alina"));
    }

    // The inner scope ends the first Localization, so only prefs links the two. The system's es_ES
    // alone would give es; bn can only come from the saved value.
    void savedLocaleSurvivesARestart()
    {
        Prefs prefs;
        {
            l10n::Localization first(options(sampleLoader(), prefs));
            first.init("en_US");
            first.setLocale("bn");
        }
        l10n::Localization second(options(sampleLoader(), prefs));
        second.init("es_ES");
        QCOMPARE(second.locale(), QString("bn"));
    }

    void failedSaveKeepsTheLocaleForTheRun()
    {
        Prefs prefs;
        prefs.failWith = "disk full";
        l10n::Localization loc(options(sampleLoader(), prefs));
        loc.init("en_US");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save.*hi.*disk full"));
        loc.setLocale("hi");
        QCOMPARE(loc.locale(), QString("hi"));
        QCOMPARE(prefs.saved, std::nullopt);
    }

    // The order counts: Arabic is installed when install("hi") fails, so that call must also take
    // the old catalogue out. With no translation installed for it, Qt returns the source text,
    // hence the plain "Cancel".
    void toolkitTextsFollowTheLanguageWhereACatalogueExists()
    {
        l10n::ToolkitTranslations toolkit;
        QVERIFY(toolkit.install("es"));
        QCOMPARE(toolkit.installedLocale(), QString("es"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        QVERIFY(toolkit.install("zh"));
        QVERIFY(toolkit.install("ar"));
        // No catalogue for Hindi or Bengali: the toolkit goes back to English.
        QVERIFY(!toolkit.install("hi"));
        QVERIFY(toolkit.installedLocale().isEmpty());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        QVERIFY(!toolkit.install("bn"));
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestLocalization)
#include "test_localization.moc"
