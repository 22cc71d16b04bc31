// Date and number formats by locale, and their switch with the chosen language.
#include "support/test_main.h"

#include <l10n/formats.h>
#include <l10n/localization.h>

#include <QSignalSpy>
#include <QTest>

namespace {

// Finds no table for any request, so these tests need no translation files and the formats depend
// on the chosen locale alone.
struct NoTables : l10n::TranslationLoader {
    std::optional<l10n::Table> load(const QString&, const QString&) override { return std::nullopt; }
};

// The fallback "de" is not in the supported list. No read or write callback is given and saving is
// off, so a switch here is not kept for another run.
l10n::LocalizationOptions options()
{
    l10n::LocalizationOptions o;
    o.supportedLocales = {"en", "ar", "es", "hi", "zh", "bn"};
    o.fallbackLocale = "de";
    o.loader = std::make_shared<NoTables>();
    o.saveLocale = false;
    return o;
}

} // namespace

class TestFormats : public QObject {
    Q_OBJECT
private slots:
    // Rows hand the locale name straight to Formats, region included, without choosing a locale
    // first. The date is the same Sunday in each row; order, separators and day name differ.
    void skeletonsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << "Sun, 7/25/2021";
        QTest::newRow("en_US") << "en_US" << "Sun, 7/25/2021";
        QTest::newRow("es") << "es" << "dom, 25/7/2021";
        QTest::newRow("de fallback") << "de" << "So., 25.7.2021";
        QTest::newRow("zh") << "zh" << "2021/7/25周日";
    }
    void skeletonsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const l10n::Formats formats(locale);
        QCOMPARE(formats.formatSkeleton(QDate(2021, 7, 25), "yMEd"), expected);
        // The time of day and the local zone do not move the date.
        QCOMPARE(formats.formatSkeleton(QDateTime(QDate(2021, 7, 25), QTime(23, 59)), "yMEd"), expected);
        // At 00:01 a shift to a zone behind would give 24 July; at 23:59 a shift ahead would give
        // 26 July.
        QCOMPARE(formats.formatSkeleton(QDateTime(QDate(2021, 7, 25), QTime(0, 1)), "yMEd"), expected);
    }

    // Looks for the day name and the absence of Latin digits instead of comparing a whole string,
    // so order and separators stay open.
    void arabicUsesItsOwnNamesAndDigits()
    {
        const l10n::Formats ar("ar");
        const QString text = ar.formatSkeleton(QDate(2021, 7, 25), "yMEd");
        QVERIFY2(text.contains(QString::fromUtf8("الأحد")), qPrintable(text));  // Sunday
        QVERIFY2(!text.contains("2021"), qPrintable(text));                   // not Latin digits
        // In Latin digits 1270 would have to show a "1", so its absence proves that plain numbers
        // change digits too.
        QVERIFY(!ar.formatDecimal(1270, 2).contains("1"));
    }

    // A skeleton names the wanted fields and the locale picks their order; a pattern fixes the
    // order and takes only names such as "enero" from the locale.
    void patternsTranslateTheirNames()
    {
        const l10n::Formats en("en"), es("es");
        QCOMPARE(en.patternForSkeleton("yMEd"), QString("EEE, M/d/y"));
        QCOMPARE(en.formatPattern(QDate(2025, 6, 1), "MMM yyyy"), QString("Jun 2025"));
        QCOMPARE(en.formatPattern(QDate(2025, 4, 20), "dd MMM yyyy"), QString("20 Apr 2025"));
        QCOMPARE(en.formatPattern(QDate(2025, 5, 5), "dd MMM yyyy"), QString("05 May 2025"));
        QCOMPARE(es.formatPattern(QDate(2025, 1, 1), "MMMM"), QString("enero"));
        QCOMPARE(en.formatPattern(QDateTime(QDate(2025, 1, 1), QTime(14, 5)), "HH:mm"), QString("14:05"));
        // Nothing to format gives nothing, not a date of 1970.
        QCOMPARE(en.formatPattern(QDate(), "yyyy"), QString());
        QCOMPARE(en.formatSkeleton(QDate(), "yMEd"), QString());
    }

    void numbersGroupAndRound()
    {
        const l10n::Formats en("en"), es("es"), de("de");
        QCOMPARE(en.formatDecimal(1270, 2), QString("1,270.00"));
        // Zero decimals round instead of cutting: .891 carries 1,234,567 up to 1,234,568.
        QCOMPARE(en.formatDecimal(1234567.891, 0), QString("1,234,568"));
        QCOMPARE(en.formatCurrency(999, "$"), QString("$999.00"));
        QCOMPARE(en.formatCurrency(1199, "$"), QString("$1,199.00"));
        QCOMPARE(en.formatCurrency(350, ""), QString("350.00"));
        QCOMPARE(en.formatCurrency(1270, ""), QString("1,270.00"));
        QCOMPARE(en.formatPercent(0.25), QString("25%"));
        QCOMPARE(de.formatDecimal(1270.5, 2), QString("1.270,50"));
        // Only the presence of the sign is checked; its side and spacing are left to the locale.
        QVERIFY(es.formatCurrency(1270, "€").contains("€"));
    }

    void followsTheChosenLanguage()
    {
        l10n::Localization localization(options());
        localization.init("en_US");
        l10n::LocaleFormats formats(localization);
        QCOMPARE(formats.formats().locale(), QString("en"));
        // Attached after init and before setLocale, so the count of 1 belongs to the switch alone.
        QSignalSpy changed(&formats, &l10n::LocaleFormats::changed);
        localization.setLocale("es");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(formats.formats().locale(), QString("es"));
        QCOMPARE(formats.formats().formatSkeleton(QDate(2021, 7, 25), "yMEd"), QString("dom, 25/7/2021"));
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestFormats)
#include "test_formats.moc"
