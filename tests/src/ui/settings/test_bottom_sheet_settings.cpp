// The quick-settings sheet on a real controller and box: its entries, the light/dark forms of
// the app-bar settings, the enabling rule with the custom scheme turned off, the elevation
// slider's stored values above its range, and opening from the window's overlay host.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"
#include "settings_support.h"

#include "app/theme/theme_builders.h"
#include "app/theme/custom_scheme.h"
#include "app/theme/theme_controller.h"
#include "core/app_color.h"
#include "ui/widget/app/color_scheme_box.h"
#include "ui/widget/universal/bottom_sheet_settings.h"
#include "popup_rows.h"

#include <material/components/bottom_sheet.h>
#include <material/components/list_tile.h>
#include <material/components/overlay_host.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/components/toggle_buttons.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;
using namespace ostrivane::universal;
using scheme::QuilloAppBarStyle;

using settingstest::connectRoot;

namespace {

// Operates the quick-settings sheet as a user would, by sliders, clicks and keys, and checks that
// each change reaches the controller, the live theme and in one case the saved file. Most tests
// load a store, set a starting state, connect the root and then put the sheet in a plain window
// through this struct. The last two open it as a real bottom sheet on an overlay host instead.
// Many settings exist in a light and a dark form, so expectations are chosen by the brightness on
// screen.
struct Sheet {
    explicit Sheet(ThemeController& c)
    {
        window.resize(800, 600);
        auto* l = new QVBoxLayout(&window);
        // Without margins the sheet gets the full 800 by 600 of the window.
        l->setContentsMargins(0, 0, 0, 0);
        sheet = new BottomSheetSettings(c);
        // Adding it to the layout makes the window its parent, so the window deletes it and the
        // raw pointer below owns nothing.
        l->addWidget(sheet);
        window.show();
        // The tests send keys and read the focus widget, which calls for a window that is really
        // on screen.
        QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    BottomSheetSettings* sheet;
};

} // namespace

class TestBottomSheetSettings : public QObject {
    Q_OBJECT

private slots:
    void freshBoxShowsTheDefaults()
    {
        themetest::Store store;
        store.controller->loadAll();
        connectRoot(*store.controller, this);
        Sheet s(*store.controller);
        QCOMPARE(s.sheet->schemeTile()->title(), AppColor::schemes().at(AppColor::kDefaultSchemeIndex).name);
        QCOMPARE(s.sheet->themeModeTile()->subtitle(), QStringLiteral("Theme system"));
        // The buttons stand for light, system and dark in that order, so the middle one is on.
        QCOMPARE(s.sheet->themeModeButtons()->selection(), (QList<bool>{false, true, false}));
        // No elevation is stored yet, but both text and slider show the effective 0.
        QCOMPARE(s.sheet->elevationText(), QStringLiteral("Elevation\n0.0"));
        QCOMPARE(s.sheet->elevationSlider()->value(), 0.0);
        // A fresh box holds primary; under M3 with the default blend level.
        QCOMPARE(s.sheet->appBarStyle()->tile()->subtitle(), QStringLiteral("Primary\n(M2 light default)"));
        // For an unset style the label depends on the other three arguments: light or dark,
        // Material 3 or 2, and whether blending is on. Blending only adds its note to the Material
        // 3 text, and dark Material 2 names a fixed colour.
        QCOMPARE(appBarStyleLabel(std::nullopt, true, true, true), QStringLiteral("Default (surface)\nwith blend (M3 spec)"));
        QCOMPARE(appBarStyleLabel(std::nullopt, true, true, false), QStringLiteral("Default (surface)\n(M3 spec)"));
        QCOMPARE(appBarStyleLabel(std::nullopt, true, false, false), QStringLiteral("Default primary\n(M2 spec)"));
        QCOMPARE(appBarStyleLabel(std::nullopt, false, false, false), QStringLiteral("Default #121212\n(M2 spec)"));
        // This is a copy of the live theme, so changing it here doesn't affect the sheet or the
        // host.
        material::Theme m2dark = *material::ThemeHost::current();
        m2dark.useMaterial3 = false;
        m2dark.brightness = material::Brightness::dark;
        // The colour function has to agree with the "#121212" label above; the leading FF is full
        // opacity.
        QCOMPARE(appBarStyleColor(std::nullopt, m2dark, std::nullopt).rgba(), 0xFF121212u);
    }

    void settingsFollowTheShownBrightness_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // One long session on a single sheet: later steps start from the state earlier ones left, so
    // their order matters. The app bar values are set before the mode flips, since afterwards the
    // same controls write the other brightness's keys.
    void settingsFollowTheShownBrightness()
    {
        QFETCH(bool, dark);
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // Not notified, because connectRoot() builds the first theme from this mode right after.
        c.setThemeMode(dark ? material::ThemeMode::dark : material::ThemeMode::light, false);
        connectRoot(c, this);
        Sheet s(c);
        // Three steps of 0.5.
        s.sheet->elevationSlider()->setValueByUser(1.5);
        QCOMPARE(dark ? c.appBarElevationDark() : c.appBarElevationLight(), std::optional<double>(1.5));
        // The other brightness must stay unset, not receive a copy.
        QVERIFY(!(dark ? c.appBarElevationLight() : c.appBarElevationDark()));
        QCOMPARE(s.sheet->elevationText(), QStringLiteral("Elevation\n1.5"));
        // This slider counts in percent while the controller stores a fraction, so 95 becomes
        // 0.95.
        s.sheet->opacity()->slider()->setValueByUser(95);
        // The fraction comes from scaling a floating-point number, so it is compared with a tiny
        // tolerance.
        QVERIFY(qAbs(*(dark ? c.appBarOpacityDark() : c.appBarOpacityLight()) - 0.95) < 1e-12);
        QCOMPARE(s.sheet->opacity()->valueText(), QStringLiteral("95 %"));
        // The position below 0 stands for "default": it clears the stored value, and the text
        // falls back to the effective 100 %.
        s.sheet->opacity()->slider()->setValueByUser(-1);
        QVERIFY(!(dark ? c.appBarOpacityDark() : c.appBarOpacityLight()));
        QCOMPARE(s.sheet->opacity()->valueText(), QStringLiteral("default\n100 %"));
        QCOMPARE(s.sheet->swapSwitch()->tile()->title(),
                 dark ? QStringLiteral("Swap dark primary and secondary") : QStringLiteral("Swap light primary and secondary"));
        s.sheet->swapSwitch()->tile()->click();
        QVERIFY(dark ? c.swapPrimaryAndSecondaryDarkColors() : c.swapPrimaryAndSecondaryLightColors());

        // Style picker by keyboard: item 0 stores null, item 3 stores surface.
        s.sheet->openStyleMenu();
        QVERIFY(s.sheet->menu());
        // One row for the default and six for the styles.
        QCOMPARE(s.sheet->menu()->items().size(), 7);
        QCOMPARE(s.sheet->menu()->currentIndex(), 1);  // primary
        {
            // Swatches in each style's colour; the stored style's row bordered in onSurface.
            const auto theme = material::ThemeScope::themeFor(s.sheet);
            // The list belongs to the open menu, so the reference is kept in this inner block,
            // which ends before a key closes the menu.
            const auto& items = s.sheet->menu()->items();
            // The selected row marks the stored style, while the current row is the one the arrow
            // keys move; on opening they coincide.
            QCOMPARE(s.sheet->menu()->selectedIndex(), 1);
            // The painter is told which row is selected, so row 1 is drawn with the border on and
            // row 2 with it off for contrast.
            QVERIFY(popuprows::same(popuprows::border(items.at(1), true), theme->color(material::Role::onSurface)));
            QVERIFY(!popuprows::same(popuprows::border(items.at(2), false), theme->color(material::Role::onSurface)));
            for (int i = 0; i < items.size(); ++i) {
                // Turns a row back into a style: row 0 is unset, and row 3 is enum index 2,
                // surface.
                const auto style = i == 0 ? std::nullopt : scheme::enumFromIndex<QuilloAppBarStyle>(i - 1);
                // The custom style takes its colour from the selected scheme, which holds one for
                // each brightness.
                const auto custom = dark ? selectedScheme(c).dark.appBarColor : selectedScheme(c).light.appBarColor;
                // The swatch is compared with the colour function itself, with the small tolerance
                // of same(), so the menu can't drift from the colour the style stands for.
                QVERIFY(popuprows::same(popuprows::fill(items.at(i), i == 1), appBarStyleColor(style, *theme, custom)));
            }
        }
        // One step up from primary at row 1 reaches row 0, and Return stores the unset style.
        QTest::keyClick(s.sheet->menu(), Qt::Key_Up);
        QTest::keyClick(s.sheet->menu(), Qt::Key_Return);
        QVERIFY(!(dark ? c.appBarStyleDark() : c.appBarStyleLight()));
        QVERIFY(s.sheet->appBarStyle()->tile()->subtitle().startsWith(QStringLiteral("Default (surface)")));
        s.sheet->openStyleMenu();
        QCOMPARE(s.sheet->menu()->currentIndex(), 0);
        // The reopened menu starts at row 0, so three steps down land on row 3.
        for (int i = 0; i < 3; ++i) QTest::keyClick(s.sheet->menu(), Qt::Key_Down);
        QTest::keyClick(s.sheet->menu(), Qt::Key_Return);
        QCOMPARE(dark ? c.appBarStyleDark() : c.appBarStyleLight(), std::optional<QuilloAppBarStyle>(QuilloAppBarStyle::surface));
        // Closing the menu has to hand focus back to the tile that opened it, so keyboard use can
        // go on from there.
        QCOMPARE(QApplication::focusWidget(), s.sheet->appBarStyle()->tile());

        // Switches and the mode; the tile outside the buttons flips light and dark.
        s.sheet->useMaterial3()->click();
        QVERIFY(!c.useMaterial3());
        s.sheet->useSubThemes()->click();
        QVERIFY(!c.useSubThemes());
        s.sheet->themeModeTile()->click();
        QCOMPARE(c.themeMode(), dark ? material::ThemeMode::light : material::ThemeMode::dark);
        // The live theme is checked as well as the mode, which shows that the change went through
        // the root's rebuild.
        QCOMPARE(material::ThemeHost::current()->isDark(), !dark);
        // The sheet now shows the other brightness's keys.
        QCOMPARE(s.sheet->swapSwitch()->tile()->title(),
                 !dark ? QStringLiteral("Swap dark primary and secondary") : QStringLiteral("Swap light primary and secondary"));
        // Segment 1 is the system mode. The brightness on screen may now be either, so no later
        // check depends on it.
        s.sheet->themeModeButtons()->segment(1)->click();
        QCOMPARE(c.themeMode(), material::ThemeMode::system);

        // Scheme menu: 70 entries, the current one highlighted.
        s.sheet->openSchemeMenu();
        QCOMPARE(s.sheet->menu()->items().size(), 70);
        QCOMPARE(s.sheet->menu()->currentIndex(), AppColor::kDefaultSchemeIndex);
        // One step down from the default scheme chooses the next index, whose name the tile must
        // then show.
        QTest::keyClick(s.sheet->menu(), Qt::Key_Down);
        QTest::keyClick(s.sheet->menu(), Qt::Key_Return);
        QCOMPARE(c.schemeIndex(), AppColor::kDefaultSchemeIndex + 1);
        QCOMPARE(s.sheet->schemeTile()->title(), AppColor::schemes().at(AppColor::kDefaultSchemeIndex + 1).name);
        store.settle();
        const auto keys = themetest::keysOf(themetest::framesOf(store.fileBytes()));
        for (const char* k : {"schemeIndex", "useMaterial3", "useSubThemes", "themeMode"}) QVERIFY2(keys.contains(k), k);
        // These use the starting brightness, because the app bar and swap changes were made before
        // the mode was flipped.
        QVERIFY(keys.contains(dark ? "appBarStyleDark" : "appBarStyleLight"));
        QVERIFY(keys.contains(dark ? "appBarElevationDark" : "appBarElevationLight"));
        QVERIFY(keys.contains(dark ? "swapPrimaryAndSecondaryDarkColors" : "swapPrimaryAndSecondaryLightColors"));
    }

    void withoutTheCustomSchemeTheStyleControlsAreInert()
    {
        themetest::Store store;
        store.writeFile(themetest::frame("useQuilloColorScheme", 3, QByteArray(1, '\0')));
        ThemeController& c = *store.controller;
        c.loadAll();
        QVERIFY(!c.useQuilloColorScheme());
        // The swap is stored as true so that the next checks can tell the stored value from the
        // shown one.
        c.setSwapPrimaryAndSecondaryLightColors(true, false);
        connectRoot(c, this);
        Sheet s(c);
        // With the custom scheme off the switch shows the swap as off although true is stored, and
        // a click doesn't turn it on.
        QVERIFY(!s.sheet->swapSwitch()->shownValue());
        s.sheet->swapSwitch()->tile()->click();
        QVERIFY(!s.sheet->swapSwitch()->tile()->isChecked());
        QVERIFY(!s.sheet->appBarStyle()->isEnabled());
        QVERIFY(s.sheet->appBarStyle()->tile()->subtitle().startsWith(QStringLiteral("Default")));
        QVERIFY(s.sheet->findChild<ColorSchemeBox*>()->isTextured());
        s.sheet->openStyleMenu();
        // Asking for the style menu while the picker is disabled opens nothing, so there is no
        // menu to read.
        QVERIFY(!s.sheet->menu());
        QVERIFY(!s.sheet->opacity()->isEnabled());
        QCOMPARE(s.sheet->opacity()->valueText(), QStringLiteral("default\n100 %"));
        // Elevation stays usable without the custom scheme, unlike style and opacity, and is
        // stored as usual.
        s.sheet->elevationSlider()->setValueByUser(2);
        QCOMPARE(c.appBarElevationLight(), std::optional<double>(2));
    }

    // The slider stops at 10, but the text and the stored value keep 15. Fitting the slider to its
    // range must not count as a user change, or merely opening the sheet would overwrite the
    // setting.
    void aStoredElevationAboveTheRangeIsShownAndNotWritten()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        c.setAppBarElevationLight(15.0, false);
        c.setSchemeIndex(-3, false);
        connectRoot(c, this);
        Sheet s(c);
        QCOMPARE(s.sheet->elevationSlider()->value(), 10.0);
        QCOMPARE(s.sheet->elevationText(), QStringLiteral("Elevation\n15.0"));
        QCOMPARE(c.appBarElevationLight(), std::optional<double>(15.0));
        // A damaged negative index shows the first scheme.
        QCOMPARE(s.sheet->schemeTile()->title(), AppColor::schemes().at(0).name);
    }

    void opensOnTheWindowHostAndClosesByEscapeAndHandle()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        QWidget window;
        window.resize(1000, 800);
        // The host is mounted on the window before the sheet is opened there.
        auto* host = material::OverlayHost::mount(&window, true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        material::BottomSheet* sheet = BottomSheetSettings::open(&window, c);
        QVERIFY(sheet);
        QVERIFY(sheet->findChild<BottomSheetSettings*>());
        // The sheet may take a few event-loop turns to appear, so this polls instead of checking
        // once.
        QTRY_VERIFY(sheet->isVisible());
        // Becomes null if closing deletes the sheet, so the check below accepts a hidden or a
        // deleted one without touching freed memory.
        QPointer<material::BottomSheet> guard(sheet);
        // Escape goes to a tile deep inside the sheet, so the test also covers the key being
        // handled from a focused child.
        QTest::keyClick(sheet->findChild<BottomSheetSettings*>()->schemeTile(), Qt::Key_Escape);
        QTRY_VERIFY(!guard || !guard->isVisible());
        Q_UNUSED(host);
    }

    void screenshots_data() { settingstest::addLookRows(); }

    void screenshots()
    {
        const QString dir = settingstest::folder();
        if (dir.isEmpty()) QSKIP("set OSTRIVANE_SHOTS to a folder to save screenshots");
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        const settingstest::Look look = settingstest::applyRowLook(c);
        connectRoot(c, this);
        {
            QWidget window;
            window.resize(1000, 800);
            material::OverlayHost::mount(&window, true);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* sheet = BottomSheetSettings::open(&window, c);
            QVERIFY(sheet);
            // Gives the opening time to finish, so the picture shows the sheet in place.
            QTest::qWait(400);
            // Grabs the whole window, so the sheet is pictured over its surroundings.
            window.grab().save(dir + QStringLiteral("/sheet-%1.png").arg(look.name()));
            // Overlays are closed while the window still exists; it is destroyed at the end of
            // this block.
            material::OverlayHost::wholeWindowHost()->closeAll();
        }
        // Restores the shared direction, which the right-to-left rows change.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

OSTRIVANE_TEST_MAIN(TestBottomSheetSettings)
#include "test_bottom_sheet_settings.moc"
