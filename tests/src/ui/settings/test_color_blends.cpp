// The colour blends group of the settings page: its texts, every control writing the light or
// dark key of the shown theme to the box, the enabling rules and their default labels.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"
#include "settings_support.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/color_blends_panel.h"
#include "ui/widget/universal/enum_popup_menu.h"

#include "ui/widget/universal/color_picker_inkwell.h"

#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/overlay_host.h>
#include <colourpicker/color_picker_dialog.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/theme_host.h>

#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;
using scheme::QuilloScaffoldBaseColor;
using scheme::QuilloSurfaceMode;

using settingstest::connectRoot;

namespace {

// Puts one panel in a real, exposed window so that menus and key presses work as on screen. The
// layout makes the window the panel's parent, so the raw pointer is valid just as long as this
// object. The panel holds on to the controller it was given, so tests close the scope of a Shown
// before they restart the store or rewrite its file.
struct Shown {
    explicit Shown(ThemeController& c)
    {
        window.resize(640, 900);
        auto* l = new QVBoxLayout(&window);
        panel = new ColorBlendsPanel(c);
        l->addWidget(panel);
        // The stretch takes up the spare height, leaving the panel at the top at its natural size.
        l->addStretch();
        window.show();
        QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    ColorBlendsPanel* panel;
};

// Settles pending writes, then looks for the key among the frames in the file. It tells that the
// key was written at some point, not which value it has, so callers check the controller as well.
bool stored(themetest::Store& s, const char* key)
{
    s.settle();
    return themetest::keysOf(themetest::framesOf(s.fileBytes())).contains(QByteArray(key));
}

} // namespace

class TestColorBlends : public QObject {
    Q_OBJECT

private slots:
    void texts()
    {
        using namespace blends;
        // U+202F is a narrow no-break space, so an ordinary space in its place would fail the
        // exact comparison. The two spaces before "Scaffold" are plain ones.
        QCOMPARE(surfaceModeDescription(2),
                 QString::fromUtf16(u"High surfaces, low scaffold\nSurface\u202F3/2x  Scaffold\u202F1/2x\n"));
        QCOMPARE(surfaceModeLabel(1), QStringLiteral("Very high surfaces\nLow scaffold"));
        QCOMPARE(surfaceModeName(2), QStringLiteral("(highSurfaceLowScaffold)"));
        // Custom (9) and anything outside the list: no texts, no crash.
        for (int p : {9, 10, -1}) {
            QVERIFY(surfaceModeDescription(p).isEmpty());
            QVERIFY(surfaceModeLabel(p).isEmpty());
            QVERIFY(surfaceModeName(p).isEmpty());
        }
        // Index 8 is the last mode with texts, which matches the nine menu items checked further
        // down.
        QVERIFY(surfaceModeDescription(8).endsWith(QStringLiteral("Dialog\u202F1/2x blend of tertiary container color")));

        // The flag is the brightness here, and it changes the wording of the lowest base between
        // white and black. In the two default labels below, the flag is the look instead: true is
        // M3.
        QCOMPARE(scaffoldBaseLabel(QuilloScaffoldBaseColor::lowestBase, false), QStringLiteral("Lowest base (White)"));
        QCOMPARE(scaffoldBaseLabel(QuilloScaffoldBaseColor::lowestBase, true), QStringLiteral("Lowest base (Black)"));
        QCOMPARE(scaffoldBaseLabel(QuilloScaffoldBaseColor::surfaceContainerHighest, true),
                 QStringLiteral("Surface container highest"));
        QCOMPARE(scaffoldBaseDefaultLabel(true), QStringLiteral("default (surfaceContainerLowest)"));
        QCOMPARE(scaffoldBaseDefaultLabel(false), QStringLiteral("default (surface)"));

        // Flags in the order the label function takes them, so each row can be passed straight
        // through.
        struct Row {
            bool quillo, plain, dark, m3;
            const char* label;
        };
        // With quillo off, M3 gives surface and M2 a grey chosen by brightness. With it on and
        // plain off, the look alone decides between surfaceContainerLowest and surface. With both
        // on, brightness alone decides: {true, true, true, true} gives Black.
        const Row rows[] = {
            {false, false, false, true, "surface"},  {false, false, false, false, "grey50"},
            {false, false, true, false, "grey850"},  {true, false, false, true, "surfaceContainerLowest"},
            {true, false, true, false, "surface"},   {true, true, false, false, "White"},
            {true, true, true, true, "Black"},
        };
        for (const Row& r : rows)
            QCOMPARE(scaffoldOverrideDisabledLabel(r.quillo, r.plain, r.dark, r.m3), QString::fromLatin1(r.label));

        // The tint subtitle: "Default primary " only while unset, eight upper-case digits.
        const auto theme = material::ThemeHost::current();
        const QString unset = tintSubtitle(std::nullopt, *theme);
        QVERIFY2(unset.startsWith(QStringLiteral("Default primary #")), qPrintable(unset));
        const QString set = tintSubtitle(Argb{0xFF2196F3}, *theme);
        // The trailing space is part of the expected text. The next check uses a colour one step
        // off a round value and makes sure the ending never grows to two spaces.
        QCOMPARE(set, QStringLiteral("#FF2196F3 Dodgerblue Blue [500] "));
        QVERIFY(!tintSubtitle(Argb{0xFF123457}, *theme).endsWith(QStringLiteral("  ")));
    }

    void controlsWriteTheShownThemesKeys_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light shown") << false;
        QTest::newRow("dark shown") << true;
    }

    // Runs once per brightness through the same steps. Each edit must change the shown theme's
    // value, and where the hidden theme's value is compared, it must still be the starting one.
    // The steps build on one controller, so their order matters for the values read after the
    // restart.
    void controlsWriteTheShownThemesKeys()
    {
        QFETCH(bool, dark);
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        c.setThemeMode(dark ? ThemeMode::dark : ThemeMode::light, false);
        connectRoot(c, this);
        // Returns the value of the theme that is not shown: with dark true it gives the light
        // argument. It is generic because it is used on modes, numbers and flags alike.
        const auto other = [&](auto light, auto darkValue) { return dark ? light : darkValue; };
        {
            // Lives in an inner scope so that the window and panel are gone before the store
            // restarts below.
            Shown s(c);
            ColorBlendsPanel* p = s.panel;
            // Confirms that the mode set above really reached the theme host; the panel picks its
            // keys by the shown theme, so every later check rests on this.
            QCOMPARE(material::ThemeHost::current()->isDark(), dark);
            QCOMPARE(p->surfaceMode()->tile()->subtitle(),
                     QString::fromUtf16(u"High surfaces, low scaffold\nSurface\u202F3/2x  Scaffold\u202F1/2x\n"));

            // Surface mode: the second item is highBackgroundLowScaffold.
            p->surfaceMode()->openMenu();
            QVERIFY(p->surfaceMode()->menu());
            QCOMPARE(p->surfaceMode()->menu()->items().size(), 9);
            QCOMPARE(p->surfaceMode()->menu()->currentIndex(), 2);
            // The menu opens on the current item, 2, so one Up lands on 1 and Return stores it.
            QTest::keyClick(p->surfaceMode()->menu(), Qt::Key_Up);
            QTest::keyClick(p->surfaceMode()->menu(), Qt::Key_Return);
            QCOMPARE(dark ? c.surfaceModeDark() : c.surfaceModeLight(), QuilloSurfaceMode::highBackgroundLowScaffold);
            QCOMPARE(other(c.surfaceModeLight(), c.surfaceModeDark()), QuilloSurfaceMode::highSurfaceLowScaffold);
            QVERIFY(stored(store, dark ? "surfaceModeDark" : "surfaceModeLight"));

            // Level to the end.
            p->level()->slider()->setValueByUser(40);
            QCOMPARE(dark ? c.blendLevelDark() : c.blendLevelLight(), 40);
            QCOMPARE(other(c.blendLevelLight(), c.blendLevelDark()), 10);
            QCOMPARE(p->level()->valueText(), QStringLiteral("40"));
            QVERIFY(stored(store, dark ? "blendLevelDark" : "blendLevelLight"));

            // Scaffold base: "Surface dim" is item 3 and stores surfaceDim.
            QCOMPARE(p->scaffoldBase()->initialItem(), 0);
            p->scaffoldBase()->openMenu();
            QVERIFY(p->scaffoldBase()->menu());
            QCOMPARE(p->scaffoldBase()->menu()->items().size(), 10);
            QCOMPARE(p->scaffoldBase()->menu()->items().at(3).text, QStringLiteral("Surface dim"));
            for (int i = 0; i < 3; ++i) QTest::keyClick(p->scaffoldBase()->menu(), Qt::Key_Down);
            QTest::keyClick(p->scaffoldBase()->menu(), Qt::Key_Return);
            const auto base = dark ? c.scaffoldBackgroundDarkBaseColor() : c.scaffoldBackgroundLightBaseColor();
            QCOMPARE(base, std::optional<QuilloScaffoldBaseColor>(QuilloScaffoldBaseColor::surfaceDim));
            QCOMPARE(p->scaffoldBase()->subtitleText(), QStringLiteral("Surface dim"));
            QVERIFY(stored(store, dark ? "scaffoldBackgroundDarkBaseColor" : "scaffoldBackgroundLightBaseColor"));

            // Plain white / true black.
            QCOMPARE(p->plainWhite()->tile()->title(), dark ? QStringLiteral("True black") : QStringLiteral("Plain white"));
            p->plainWhite()->tile()->click();
            QVERIFY(dark ? c.scaffoldDarkIsTrueBlack() : c.scaffoldLightIsWhite());
            QVERIFY(!other(c.scaffoldLightIsWhite(), c.scaffoldDarkIsTrueBlack()));
            QVERIFY(stored(store, dark ? "scaffoldDarkIsTrueBlack" : "scaffoldLightIsWhite"));

            // Scaffold override: enabled with no role it names "not used".
            QCOMPARE(p->scaffoldOverride()->subtitleText(), QStringLiteral("default (not used)"));
            p->scaffoldOverride()->openMenu();
            QTest::keyClick(p->scaffoldOverride()->menu(), Qt::Key_Down);
            QTest::keyClick(p->scaffoldOverride()->menu(), Qt::Key_Return);
            // Checks only that some role is now set; which one the single Down press reached is
            // left open.
            QVERIFY(dark ? c.scaffoldBackgroundDarkSchemeColor() : c.scaffoldBackgroundLightSchemeColor());
            QVERIFY(stored(store, dark ? "scaffoldBackgroundDarkSchemeColor" : "scaffoldBackgroundLightSchemeColor"));

            // Tint: a set tint enables the reset, which writes null.
            QVERIFY(!p->tintReset()->isEnabled());
            // Set through the controller rather than the picker, so this also shows that the tile
            // and the reset button follow changes made elsewhere.
            if (dark) c.setSurfaceTintDark(Argb{0xFF2196F3});
            else c.setSurfaceTintLight(Argb{0xFF2196F3});
            QVERIFY(p->tintReset()->isEnabled());
            QVERIFY(p->tint()->tile()->subtitle().startsWith(QStringLiteral("#FF2196F3")));
            // Read before the reset, while a colour is still stored.
            QVERIFY(stored(store, dark ? "surfaceTintDark" : "surfaceTintLight"));
            p->tintReset()->click();
            QVERIFY(!(dark ? c.surfaceTintDark() : c.surfaceTintLight()));
            QVERIFY(p->tint()->tile()->subtitle().startsWith(QStringLiteral("Default primary #")));
        }
        store.restart();
        // Bound afresh from the store, since c was bound before the restart. Only values that the
        // steps above left set are compared here.
        ThemeController& r = *store.controller;
        QCOMPARE(dark ? r.surfaceModeDark() : r.surfaceModeLight(), QuilloSurfaceMode::highBackgroundLowScaffold);
        QCOMPARE(dark ? r.blendLevelDark() : r.blendLevelLight(), 40);
        QCOMPARE(dark ? r.scaffoldBackgroundDarkBaseColor() : r.scaffoldBackgroundLightBaseColor(),
                 std::optional<QuilloScaffoldBaseColor>(QuilloScaffoldBaseColor::surfaceDim));
    }

    void enablingRulesAndDefaults()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        c.setThemeMode(ThemeMode::light, false);
        // Plain white and a base are stored in advance, so a greyed tile that showed its stored
        // value instead of the default would be caught.
        c.setScaffoldLightIsWhite(true, false);
        c.setScaffoldBackgroundLightBaseColor(QuilloScaffoldBaseColor::surfaceDim, false);
        // Chooses between the expected M3 and M2 labels, so the test holds for either look.
        const bool m3 = material::ThemeHost::current()->useMaterial3;
        {
            connectRoot(c, this);
            Shown s(c);
            ColorBlendsPanel* p = s.panel;
            // A stored level outside the range: the thumb stands at the end and nothing is written.
            c.setBlendLevelLight(55);
            QCOMPARE(p->level()->slider()->value(), 40.0);
            QCOMPARE(c.blendLevelLight(), 55);
            // Component themes off: base and override greyed with defaults, plain white still works.
            c.setUseSubThemes(false);
            QVERIFY(p->surfaceMode()->isEnabled() && p->level()->isEnabled() && p->tintPicker()->isEnabled());
            QVERIFY(!p->scaffoldBase()->isEnabled());
            QVERIFY(!p->scaffoldOverride()->isEnabled());
            QVERIFY(p->plainWhite()->isEnabled());
            // surfaceDim is still stored, yet the greyed tile must name the default.
            QCOMPARE(p->scaffoldBase()->subtitleText(), blends::scaffoldBaseDefaultLabel(m3));
            QCOMPARE(p->scaffoldOverride()->subtitleText(), QStringLiteral("default (White)"));
            // The disabled override follows plain white even now: White while it is on, then the
            // scheme default once it is off, the same answers as the label rows in texts().
            c.setScaffoldLightIsWhite(false);
            QCOMPARE(p->scaffoldOverride()->subtitleText(),
                     m3 ? QStringLiteral("default (surfaceContainerLowest)") : QStringLiteral("default (surface)"));

        }
        // Our own colours off (a reset-only setting, seeded in the box): 5, 6 and 7 disabled, 6 off.
        store.writeFile(themetest::frame("useQuilloColorScheme", 3, QByteArray(1, '\0')));
        store.controller->loadAll();
        ThemeController& d = *store.controller;
        QVERIFY(!d.useQuilloColorScheme());
        // Stored as true on purpose, so the switch shown off below comes from the disabled state
        // and not from the setting.
        d.setScaffoldLightIsWhite(true, false);
        connectRoot(d, this);
        Shown t(d);
        QVERIFY(!t.panel->plainWhite()->isEnabled());
        QVERIFY(!t.panel->plainWhite()->shownValue());
        QVERIFY(!t.panel->scaffoldBase()->isEnabled());
        // Plain white is stored as on, but without the own colours it does not count: the label is
        // surface or grey50, not White.
        QCOMPARE(t.panel->scaffoldOverride()->subtitleText(),
                 m3 ? QStringLiteral("default (surface)") : QStringLiteral("default (grey50)"));
    }

    // The tint tile opens the picker once; a cancel after a live pick puts the unset tint back.
    void tintCancelRestoresTheValueAtOpening()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        c.setThemeMode(ThemeMode::light, false);
        connectRoot(c, this);
        Shown s(c);
        // Mounted before the click so that the dialog has a host inside this window, where the
        // findChildren count below looks for it.
        material::OverlayHost::mount(&s.window);
        QTest::mouseClick(s.panel->tint()->tile(), Qt::LeftButton);
        // Opening and closing may take a few turns of the event loop, so both are polled instead
        // of checked at once.
        QTRY_VERIFY(s.panel->tintPicker()->dialog());
        QCOMPARE(s.window.findChildren<colourpicker::ColorPickerDialog*>().size(), 1);
        c.setSurfaceTintLight(Argb{0xFFF44336});  // what a live pick does
        QTest::mouseClick(s.panel->tintPicker()->dialog()->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.panel->tintPicker()->dialog());
        QCOMPARE(c.surfaceTintLight(), std::nullopt);
    }

    // Saves one picture of the panel per brightness for viewing by eye. Nothing is compared, so it
    // fails only when a picture cannot be saved; the fixed names mean that each run overwrites the
    // last.
    void screenshots()
    {
        const QString dir = QDir::tempPath() + QStringLiteral("/i18a-shots");
        QDir().mkpath(dir);
        for (bool dark : {false, true}) {
            // A new store per pass keeps the light run's settings out of the dark one.
            themetest::Store store;
            ThemeController& c = *store.controller;
            c.loadAll();
            c.setThemeMode(dark ? ThemeMode::dark : ThemeMode::light, false);
            connectRoot(c, this);
            Shown s(c);
            QVERIFY(s.window.grab().save(dir + (dark ? QStringLiteral("/blends-dark.png") : QStringLiteral("/blends-light.png"))));
        }
    }
};

// As the test class is declared in a .cpp file, the moc include must follow it.
OSTRIVANE_TEST_MAIN(TestColorBlends)
#include "test_color_blends.moc"
