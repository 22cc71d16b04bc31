/*
 * Checks the table of colour schemes and the lookup that turns a stored index into a scheme, whose
 * dark half is either the stored one or computed from the light one. One group of tests pins the
 * table itself: names by position, and the colours of the first three entries. The lookup tests
 * build their options with selection(), call schemeAtIndex and compare the result with the entry
 * it has to come from. The table is shared by all of them, so the last test also confirms that
 * computing a dark half leaves it unchanged.
 */
#include "support/test_main.h"

#include "core/app_color.h"

#include <scheme/custom_scheme.h>
#include <scheme/scheme_tools.h>

#include <colour/hct.h>

#include <QTest>

using namespace ostrivane;
using scheme::ColorSet;
using scheme::SchemeRecord;

namespace {

// The scheme names by position: the positions are stored data.
const QStringList kNames = {
    QStringLiteral("Example Midnight"), QStringLiteral("Example Greens"), QStringLiteral("Example Red & Blue"),
    QStringLiteral("Material 2 default"), QStringLiteral("Material high contrast"), QStringLiteral("Blue delight"),
    QStringLiteral("Indigo nights"), QStringLiteral("Hippie blue"), QStringLiteral("Aqua blue"),
    QStringLiteral("Brand blues"), QStringLiteral("Deep blue sea"), QStringLiteral("Pink sakura"),
    QStringLiteral("Oh Mandy red"), QStringLiteral("Red tornado"), QStringLiteral("Red red wine"),
    QStringLiteral("Purple brown"), QStringLiteral("Green forest"), QStringLiteral("Green money"),
    QStringLiteral("Green jungle"), QStringLiteral("Grey law"), QStringLiteral("Willow and wasabi"),
    QStringLiteral("Gold sunset"), QStringLiteral("Mango mojito"), QStringLiteral("Amber blue"),
    QStringLiteral("Vesuvius burned"), QStringLiteral("Deep purple"), QStringLiteral("Ebony clay"),
    QStringLiteral("Barossa"), QStringLiteral("Shark and orange"), QStringLiteral("Big stone tulip"),
    QStringLiteral("Damask and lunar"), QStringLiteral("Bahama and trinidad"), QStringLiteral("Mallard and valencia"),
    QStringLiteral("Espresso and crema"), QStringLiteral("Outer space stage"), QStringLiteral("Blue whale"),
    QStringLiteral("San Juan blue"), QStringLiteral("Rosewood"), QStringLiteral("Blumine"),
    QStringLiteral("Pellmar Dash"), QStringLiteral("Material 3 purple"), QStringLiteral("Verdun green"),
    QStringLiteral("Dell genoa green"), QStringLiteral("Thunderbird red"), QStringLiteral("Lipstick pink"),
    QStringLiteral("Eggplant purple"), QStringLiteral("Indigo San Marino"), QStringLiteral("Endeavour blue"),
    QStringLiteral("Mosque cyan"), QStringLiteral("Blue stone teal"), QStringLiteral("Camarone green"),
    QStringLiteral("Verdun lime"), QStringLiteral("Yukon gold yellow"), QStringLiteral("Brown orange"),
    QStringLiteral("Rust deep orange"), QStringLiteral("Black and white"), QStringLiteral("Grey"),
    QStringLiteral("Sepia"), QStringLiteral("Varsolt Blue"), QStringLiteral("Varsolt Gray"),
    QStringLiteral("Varsolt Green"), QStringLiteral("Varsolt Neutral"), QStringLiteral("Varsolt Orange"),
    QStringLiteral("Varsolt Red"), QStringLiteral("Varsolt Rose"), QStringLiteral("Varsolt Slate"),
    QStringLiteral("Varsolt Stone"), QStringLiteral("Varsolt Violet"), QStringLiteral("Varsolt Yellow"),
    QStringLiteral("Customizable"),
};

// Fields not set here keep the defaults of SchemeSelection, including the level and the swap of
// the to-dark method. The custom scheme is built from empty input, so index 69 has something to
// return.
SchemeSelection selection(bool useToDark, bool useKeyColors = false)
{
    SchemeSelection s;
    s.useToDarkMethod = useToDark;
    s.useKeyColors = useKeyColors;
    s.customScheme = scheme::customSchemeFrom({});
    return s;
}

} // namespace

class TestAppColor : public QObject {
    Q_OBJECT

private slots:
    void schemeListHasEveryNameInPlace()
    {
        const auto& list = AppColor::schemes();
        QCOMPARE(list.size(), 70);
        QCOMPARE(AppColor::customSchemes().size(), 69);
        QStringList names;
        for (const SchemeRecord& r : list)
            names << r.name;
        // The whole list is compared in order, so inserting, moving or renaming an entry fails
        // here. A saved index would otherwise silently point to another scheme.
        QCOMPARE(names, kNames);
        QCOMPARE(list.last().description, QStringLiteral("Define a custom color scheme"));
        // The loop covers positions 0 to 68. The last entry, at 69, is the placeholder for the
        // user's own scheme, and its colours are not checked.
        for (int i = 0; i < 69; ++i) {
            QVERIFY2(!list[i].description.isEmpty(), qPrintable(list[i].name));
            QVERIFY2(list[i].light.primary && list[i].dark.primary, qPrintable(list[i].name));
        }
    }

    void exampleSchemes()
    {
        const auto& list = AppColor::schemes();
        const SchemeRecord& midnight = list[0];
        QCOMPARE(midnight.light.primary, 0xFF00296Bu);
        QCOMPARE(midnight.light.appBarColor, 0xFFC8DCF8u);
        // These colours are optional, and being unset is different from being black. This entry
        // must leave both of them unset.
        QVERIFY(!midnight.light.error && !midnight.light.primaryRef);
        // The dark half keeps the light primary as its reference colour, so the same number
        // appears in both halves.
        QCOMPARE(midnight.dark.primaryRef, 0xFF00296Bu);
        QVERIFY(midnight.dark.swapOnMaterial3);

        const SchemeRecord& greens = list[1];
        QCOMPARE(greens.light.primary, 0xFF065808u);
        QCOMPARE(greens.dark.primary, 0xFF629F80u);
        QCOMPARE(greens.dark.primaryRef, greens.light.primary);
        QCOMPARE(greens.dark.tertiaryRef, greens.light.tertiary);

        const SchemeRecord& redBlue = list[2];
        QCOMPARE(redBlue.light.primary, 0xFF1145A4u);
        QCOMPARE(redBlue.light.secondary, 0xFFB61D1Du);
        // The dark half of this entry is derived, not written out: default error colours are
        // filled into the light half first, and the result is converted at level 30 with the swap
        // on. Both steps and their order matter for equality.
        QCOMPARE(redBlue.dark, scheme::toDark(scheme::withDefaultErrors(redBlue.light, scheme::Brightness::light), 30, true));
    }

    void schemeAtIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("toDark");
        QTest::addColumn<bool>("keyColors");
        QTest::addColumn<QString>("name");
        // Tells whether the dark half must be computed from the light one (true) or taken over as
        // stored (false).
        QTest::addColumn<bool>("computedDark");
        QTest::newRow("40") << 40 << false << false << "Material 3 purple" << false;
        QTest::newRow("40 to dark") << 40 << true << false << "Material 3 purple" << true;
        QTest::newRow("40 to dark, key colours") << 40 << true << true << "Material 3 purple" << true;
        // Index 69 returns the scheme carried in the selection, called "Custom", and not the list
        // entry at that position, called "Customizable".
        QTest::newRow("69") << 69 << false << false << "Custom" << false;
        QTest::newRow("69 to dark") << 69 << true << false << "Custom" << true;
        // With key colours on, the custom scheme keeps its stored dark half even though to-dark is
        // requested. Index 40 with the same options is still computed.
        QTest::newRow("69 to dark, key colours") << 69 << true << true << "Custom" << false;
        // An index outside 0 to 69 falls back to entry 0 instead of failing, whether too large,
        // like 70 and 1000, or negative, like -1 and -5. The to-dark option still applies to the
        // fallback entry.
        QTest::newRow("70") << 70 << false << false << "Example Midnight" << false;
        QTest::newRow("1000 to dark") << 1000 << true << false << "Example Midnight" << true;
        QTest::newRow("damaged -1") << -1 << false << false << "Example Midnight" << false;
        QTest::newRow("damaged -5 to dark") << -5 << true << false << "Example Midnight" << true;
    }
    void schemeAtIndex()
    {
        QFETCH(int, index);
        QFETCH(bool, toDark);
        QFETCH(bool, keyColors);
        QFETCH(QString, name);
        QFETCH(bool, computedDark);
        const SchemeSelection s = selection(toDark, keyColors);
        const SchemeRecord got = AppColor::schemeAtIndex(index, s);
        QCOMPARE(got.name, name);
        // Works out where the result must come from: 69 gives the custom scheme, 40 gives entry
        // 40, and 70 or -1 gives entry 0.
        const SchemeRecord stored = index == 69 ? s.customScheme
                                                : AppColor::schemes().at(index >= 0 && index < 69 ? index : 0);
        // The light half is the stored one in every row, whatever the options say.
        QCOMPARE(got.light, stored.light);
        if (computedDark) {
            QCOMPARE(got.dark, AppColor::computedDark(stored.light, s));
            // Shows that the computed half really differs from the stored one. If they were equal,
            // the comparison before it could not tell which of the two was returned.
            QVERIFY(got.dark != stored.dark);
        } else {
            QCOMPARE(got.dark, stored.dark);
        }
    }

    void toDarkMethodFollowsLevelAndSwap()
    {
        SchemeSelection s = selection(true);
        // Taken with the default level and swap. It is a separate record, so changing the
        // selection afterwards does not affect it.
        const SchemeRecord swapped = AppColor::schemeAtIndex(40, s);
        s.toDarkSwapPrimaryAndContainer = false;
        s.toDarkMethodLevel = 40;
        const SchemeRecord plain = AppColor::schemeAtIndex(40, s);
        // Both the swap and the level differ between the two results, so this only shows that the
        // options together reach the computed colours. The tone comparison after it looks at the
        // result without the swap: tone is lightness on a scale from 0 to 100, and a higher value
        // is paler.
        QVERIFY(swapped.dark.primary != plain.dark.primary);
        // Without the swap the dark primary is the light primary made paler.
        QVERIFY(colour::Hct::fromArgb(*plain.dark.primary).tone() > colour::Hct::fromArgb(0xFF6750A4u).tone());
        // The list itself never changes.
        QCOMPARE(AppColor::schemes().at(40).dark.primary, 0xFFD0BCFFu);
    }
};

OSTRIVANE_TEST_MAIN(TestAppColor)
#include "test_app_color.moc"
