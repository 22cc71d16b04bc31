// The settings tiles: the nullable slider's step arithmetic and texts, the enabling rule, the
// info button and its reveal, and the platform and web mocks on a real controller.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/app_theme_enums.h"
#include "app/theme/theme_controller.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/enum_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"
#include "ui/widget/app/color_scheme_box.h"
#include "ui/widget/universal/test_adaptive_response.h"
#include "popup_rows.h"

#include <material/components/button.h>
#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/components/switch.h>
#include <material/components/toggle_buttons.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_recipe.h>
#include <motion/motion.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace ostrivane;
using namespace ostrivane::universal;

// Qt Test keeps its data columns in QVariant, which needs these types registered. The macro has to
// stand at namespace scope and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestSettingControls : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so every widget is built under a known light theme. The
    // tests with a controller apply the current theme again and do not build another.
    void initTestCase() { material::ThemeHost::instance().apply(material::baselineTheme(material::Brightness::light)); }

    // The slider gets one extra step below the minimum, which stands for "not set". That step is
    // min - (max - min) / divisions, and the division count grows by one: 0.5 to 6.0 in 11 steps
    // of 0.5 gives a lowest step of 0.0 and 12 divisions.
    void sliderArithmetic_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<int>("sliderDivisions");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dragLabel");
        const auto none = std::optional<double>();
        QTest::newRow("radius 12") << 0.0 << 100.0 << 100 << 1 << 0 << " dp" << -1.0 << 101 << std::optional<double>(12) << true
                                   << "12 dp" << "12";
        // With no value the tile's text has two lines, "default" and the default label, while the
        // drag label has room only for the second.
        QTest::newRow("radius null") << 0.0 << 100.0 << 100 << 1 << 0 << " dp" << -1.0 << 101 << none << true
                                     << "default\nM3 values" << "M3 values";
        // The value 12 is present but not in effect, so the disabled label takes the place of both
        // the value and the usual default label.
        QTest::newRow("radius disabled with a value") << 0.0 << 100.0 << 100 << 1 << 0 << " dp" << -1.0 << 101
                                                      << std::optional<double>(12) << false << "default\nM3 off" << "M3 off";
        QTest::newRow("border width 1.5") << 0.5 << 6.0 << 11 << 1 << 1 << " dp" << 0.0 << 12 << std::optional<double>(1.5)
                                          << true << "1.5 dp" << "1.5";
        // The minimum itself is a real value. Only what lies below it counts as unset, so 0 reads
        // "0 %" and the unset position is one step of 0.01 lower.
        QTest::newRow("opacity 0 counts as set") << 0.0 << 1.0 << 100 << 100 << 0 << " %" << -0.01 << 101
                                                 << std::optional<double>(0.0) << true << "0 %" << "0";
        // A stored 0.2 is under the minimum of 0.5, so it is presented like a missing value.
        QTest::newRow("below min is not set") << 0.5 << 6.0 << 11 << 1 << 1 << " dp" << 0.0 << 12 << std::optional<double>(0.2)
                                              << true << "default\nM3 values" << "M3 values";
        // Zero divisions must not lead to a division by zero. The step becomes the whole range, 10
        // - 2 = 8, which puts the lowest step at 2 - 8 = -6 and leaves a single slider division.
        QTest::newRow("divisions 0: one step of the whole range") << 2.0 << 10.0 << 0 << 1 << 0 << "" << -6.0 << 1
                                                                   << std::optional<double>(10) << true << "10" << "10";
    }

    void sliderArithmetic()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, divisions);
        QFETCH(int, scale);
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        QFETCH(double, lowest);
        QFETCH(int, sliderDivisions);
        QFETCH(std::optional<double>, value);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        QFETCH(QString, dragLabel);
        const SliderSteps steps{min, max, divisions, scale};
        const SliderTexts texts{decimals, unit, QStringLiteral("RADIUS"), QStringLiteral("M3 values"), QStringLiteral("M3 off")};
        // Compared with a tolerance because a step such as 1/100 has no exact binary form.
        QVERIFY(qAbs(steps.lowest() - lowest) < 1e-12);
        QCOMPARE(steps.sliderDivisions(), sliderDivisions);
        QCOMPARE(sliderValueText(steps, texts, value, enabled), text);
        QCOMPARE(sliderDragLabel(steps, texts, value, enabled), dragLabel);
        // A disabled or unset slider stands on the lowest step.
        const double pos = steps.positionFor(value, enabled);
        // The position takes the value as it is, without a check against the minimum: the row with
        // 0.2 stands at 0.2 although its text reads as unset. The scale applies to both cases, so
        // the opacity row's lowest step of -0.01 becomes -1.
        QCOMPARE(pos, value && enabled ? *value * scale : lowest * scale);
    }

    void disabledLabelFallsBackToTheDefaultLabel()
    {
        const SliderSteps steps{0, 100, 100, 1};
        // The last field is the label for the disabled state. Left null, it makes the disabled
        // tile show the ordinary default label, here "4 dp", and the 12.0 passed in stays hidden.
        SliderTexts texts{0, QStringLiteral(" dp"), QString(), QStringLiteral("4 dp"), std::nullopt};
        QCOMPARE(sliderValueText(steps, texts, 12.0, false), QStringLiteral("default\n4 dp"));
    }

    // Follows one value through the tile in both directions: a slider position is divided by the
    // scale on its way to the callback, and a value from setValue is multiplied by it on its way
    // to the slider.
    void sliderTileSendsValuesAndNullFromTheLowestStep()
    {
        SliderListTileReveal tile(QStringLiteral("Opacity"));
        // Values from 0 to 1 in 100 steps with a scale of 100. The slider therefore runs from -1,
        // the unset step, to 100.
        tile.setRange(0, 1, 100, 100);
        tile.setTexts({0, QStringLiteral(" %"), QStringLiteral("OPACITY"), QStringLiteral("100 %"), std::nullopt});
        QList<std::optional<double>> sent;
        // The callback records each value and hands it back through setValue, so the label checks
        // below see the tile as it looks after its owner has accepted the change.
        tile.setOnChanged([&](std::optional<double> v) {
            sent << v;
            tile.setValue(v);
        });
        tile.show();
        QCOMPARE(tile.slider()->minimum(), -1.0);
        QCOMPARE(tile.slider()->maximum(), 100.0);
        QCOMPARE(tile.slider()->value(), -1.0);
        QCOMPARE(tile.valueLabel()->text(), QStringLiteral("default\n100 %"));
        tile.slider()->setValueByUser(95);
        QCOMPARE(sent.size(), 1);
        // Position 95 arrives as 95 / 100. The tolerance covers the rounding of that division.
        QVERIFY(sent[0] && qAbs(*sent[0] - 0.95) < 1e-12);
        QCOMPARE(tile.valueLabel()->text(), QStringLiteral("95 %"));
        // The lowest step is not sent as -0.01: the callback receives a null, which clears the
        // setting.
        tile.slider()->setValueByUser(-1);
        QCOMPARE(sent.size(), 2);
        QVERIFY(!sent[1]);
        QCOMPARE(tile.valueLabel()->text(), QStringLiteral("default\n100 %"));

        // Disabled: on the lowest step whatever the value, and inert.
        tile.setValue(0.5);
        tile.setEnabled(false);
        QCOMPARE(tile.slider()->value(), -1.0);
        QCOMPARE(tile.valueLabel()->text(), QStringLiteral("default\n100 %"));
        // Goes through the same entry as a user's move, yet the count of sent values stays at 2.
        tile.slider()->setValueByUser(40);
        QCOMPARE(sent.size(), 2);
        tile.setEnabled(true);
        QCOMPARE(tile.slider()->value(), 50.0);
        // Its accessible name is its title, with the value text beside it.
        QCOMPARE(tile.slider()->accessibleName(), QStringLiteral("Opacity"));
        QCOMPARE(tile.slider()->accessibleDescription(), QStringLiteral("50 %"));
    }

    void sliderTileByKeyboard()
    {
        SliderListTileReveal tile(QStringLiteral("Global radius"));
        tile.setRange(0, 100, 100);
        tile.setTexts({0, QStringLiteral(" dp"), QStringLiteral("RADIUS"), QStringLiteral("M3 values"), std::nullopt});
        // Starts on a number that no step can produce. Neither a null nor a real value could
        // serve, since a callback that never ran might then pass one of the checks.
        std::optional<double> last = -99.0;
        tile.setOnChanged([&](std::optional<double> v) {
            last = v;
            tile.setValue(v);
        });
        tile.show();
        tile.slider()->setFocus();
        // The tile has no value, so the slider starts at -1 and one step right lands on 0, the
        // first real value and not a null.
        QTest::keyClick(tile.slider(), Qt::Key_Right);
        QCOMPARE(last, std::optional<double>(0.0));
        QTest::keyClick(tile.slider(), Qt::Key_Right);
        QCOMPARE(last, std::optional<double>(1.0));
        // Two steps back, from 1 over 0 to -1, end on the unset step. Only the last callback is
        // checked.
        QTest::keyClick(tile.slider(), Qt::Key_Left);
        QTest::keyClick(tile.slider(), Qt::Key_Left);
        QVERIFY(!last);
    }

    void infoButtonAndReveal()
    {
        ListTileReveal none(QStringLiteral("No explanation"));
        none.show();
        // The button object exists even without an explanation; it is merely hidden. Code that
        // asks for it must test hasInfoButton() or its visibility, not the pointer.
        QVERIFY(!none.hasInfoButton());
        QVERIFY(!none.infoButton()->isVisible());

        ListTileReveal empty(QStringLiteral("Empty explanation"));
        // What brings the button is that an explanation was set, not how long its text is.
        empty.setSubtitleReveal(QString());
        empty.show();
        QVERIFY(empty.infoButton()->isVisible());
        QCOMPARE(empty.infoButton()->size(), QSize(28, 28));
        QCOMPARE(empty.revealRegion()->height(), 0);
        QTest::mouseClick(empty.infoButton(), Qt::LeftButton);
        // The open flag and the region's height are separate states. The height says what is shown
        // now, the flag what the user last chose, and the checks below rely on the two differing
        // while the tile is disabled.
        QVERIFY(empty.isOpen());
        QVERIFY(empty.revealRegion()->height() > 0);  // an empty line

        // Disabled: button and explanation go, the open flag stays.
        empty.setEnabled(false);
        QVERIFY(!empty.infoButton()->isVisible());
        QCOMPARE(empty.revealRegion()->height(), 0);
        QVERIFY(empty.isOpen());
        empty.setEnabled(true);
        // No second click is needed: the kept flag opens the region again as soon as the tile is
        // enabled.
        QVERIFY(empty.revealRegion()->height() > 0);
    }

    void disabledSwitchTileShowsOffAndCannotBeFlipped()
    {
        SwitchListTileReveal tile(QStringLiteral("Use Material 3"));
        int calls = 0;
        tile.setOnChanged([&](bool) { ++calls; });
        // Setting the value from code does not call the callback. The count of 0 checked further
        // down covers this line as well as the two attempts on the disabled tile.
        tile.setValue(true);
        tile.show();
        QVERIFY(tile.tile()->isChecked());
        tile.setEnabled(false);
        QVERIFY(!tile.tile()->isChecked());
        // Both ways of flipping the switch are tried, mouse and keyboard, since each reaches the
        // tile by its own path.
        tile.tile()->click();
        QTest::keyClick(tile.tile(), Qt::Key_Space);
        QCOMPARE(calls, 0);
        QVERIFY(!tile.tile()->isChecked());
        tile.setEnabled(true);
        // The tile shows "on" again without a new setValue, so the stored value survived being
        // shown as off.
        QVERIFY(tile.tile()->isChecked());
        tile.tile()->setFocus();
        QTest::keyClick(tile.tile(), Qt::Key_Space);
        QCOMPARE(calls, 1);
    }

    void enumPickerLabelsItemsAndTheEnablingRule()
    {
        QWidget window;
        window.resize(500, 300);
        auto* picker = new EnumPopupMenu<AdaptiveResponse>(QStringLiteral("Adaptive response"), QStringLiteral("Default (Off)"), &window);
        picker->resize(500, 80);
        // Two levels are needed to tell three cases apart: the outer one is empty until the
        // callback runs, and the inner one is empty when the user chose the default item.
        std::optional<std::optional<AdaptiveResponse>> chosen;
        // Only records the choice and does not hand it back, so the picker stays without a value
        // until setValue is called below.
        picker->setOnChanged([&](std::optional<AdaptiveResponse> v) { chosen = v; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(picker->subtitleText(), QStringLiteral("Default (Off)"));
        QCOMPARE(picker->swatchIcon(), QStringLiteral("texture_outlined"));
        QCOMPARE(picker->initialItem(), 0);
        // A replacement default label shows whenever no value is in effect; item 0 keeps its text.
        picker->setDefaultLabel(QStringLiteral("Platform default"));
        QCOMPARE(picker->subtitleText(), QStringLiteral("Platform default"));
        picker->openMenu();
        QVERIFY(picker->menu());
        // The menu holds the default item followed by the enum's members, so the member with index
        // i is always at row i + 1.
        QCOMPARE(picker->menu()->items().size(), 1 + scheme::memberCount<AdaptiveResponse>());
        QCOMPARE(picker->menu()->items().at(0).text, QStringLiteral("Default (Off)"));
        for (int i = 0; i < scheme::memberCount<AdaptiveResponse>(); ++i)
            QCOMPARE(picker->menu()->items().at(i + 1).text, label(*scheme::enumFromIndex<AdaptiveResponse>(i)));
        // The menu opens on row 0, so one step down reaches row 1, which is the member with index
        // 0.
        QTest::keyClick(picker->menu(), Qt::Key_Down);
        QTest::keyClick(picker->menu(), Qt::Key_Return);
        QVERIFY(chosen && *chosen == scheme::enumFromIndex<AdaptiveResponse>(0));

        // Member 2 sits at row 3, which is the number expected below for both the initial and the
        // current row.
        const AdaptiveResponse v = *scheme::enumFromIndex<AdaptiveResponse>(2);
        picker->setValue(v);
        QCOMPARE(picker->subtitleText(), label(v));
        QCOMPARE(picker->initialItem(), 3);
        QCOMPARE(picker->swatchIcon(), iconName(v));
        picker->openMenu();
        QCOMPARE(picker->menu()->currentIndex(), 3);
        {
            // Swatches: the value's item filled in primary, the others outlined in primary; each
            // row's tooltip is its label.
            const auto theme = material::ThemeScope::themeFor(picker);
            const QColor primary = theme->color(material::Role::primary);
            const auto& items = picker->menu()->items();
            QCOMPARE(picker->menu()->selectedIndex(), 3);
            for (const auto& item : items) QCOMPARE(item.toolTip, item.text);
            QVERIFY(popuprows::same(popuprows::fill(items.at(3), true), primary));
            QColor edge = popuprows::border(items.at(3), true);  // no border colour: the fill's own edge
            // The edge colour may be partly transparent, so the alpha is set to full before the
            // comparison with the opaque primary.
            edge.setAlpha(255);
            QVERIFY(popuprows::same(edge, primary));
            // An alpha of 0 means this swatch has no fill at all; its colour shows in the border
            // alone.
            QCOMPARE(popuprows::fill(items.at(1), false).alpha(), 0);
            QVERIFY(popuprows::same(popuprows::border(items.at(1), false), primary));
        }
        // Three steps up lead from row 3 to row 0, the default item.
        QTest::keyClick(picker->menu(), Qt::Key_Up);
        QTest::keyClick(picker->menu(), Qt::Key_Up);
        QTest::keyClick(picker->menu(), Qt::Key_Up);
        QTest::keyClick(picker->menu(), Qt::Key_Return);
        QVERIFY(chosen && !*chosen);  // item 0: null

        // Disabled with a value: the default text and swatch, and no menu.
        picker->setEnabled(false);
        QCOMPARE(picker->subtitleText(), QStringLiteral("Platform default"));
        QCOMPARE(picker->swatchIcon(), QStringLiteral("texture_outlined"));
        QCOMPARE(picker->initialItem(), 0);
        // A QPointer turns null if the old menu is deleted meanwhile, so the later comparison
        // never uses a stale address. An unchanged pointer shows that neither the call nor the
        // click created a new menu.
        QPointer<material::PopupList> before = picker->menu();
        picker->openMenu();
        QCOMPARE(picker->menu(), before.data());
        picker->tile()->click();
        QCOMPARE(picker->menu(), before.data());
    }

    void colourRolePickerDefaultsAndMenu()
    {
        // The four names are used in pairs: the first flag selects the first or the second pair,
        // and the second flag selects the name within it. The last two may be missing.
        const ColorSchemeDefaults d{QStringLiteral("not used"), QStringLiteral("surface"), std::nullopt, std::nullopt};
        QCOMPARE(colorSchemeDefaultName(d, true, true), QStringLiteral("not used"));
        QCOMPARE(colorSchemeDefaultName(d, true, false), QStringLiteral("surface"));
        const ColorSchemeDefaults all{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        // With the first flag off, the names come from the second pair. When the fourth is missing
        // the lookup falls back to the third, and when both are missing to the second, as the two
        // cases below show.
        QCOMPARE(colorSchemeDefaultName(all, false, true), QStringLiteral("c"));
        QCOMPARE(colorSchemeDefaultName(all, false, false), QStringLiteral("d"));
        QCOMPARE(colorSchemeDefaultName({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), std::nullopt}, false, false),
                 QStringLiteral("c"));
        QCOMPARE(colorSchemeDefaultName({QStringLiteral("a"), QStringLiteral("b"), std::nullopt, std::nullopt}, false, false),
                 QStringLiteral("b"));

        QWidget window;
        window.resize(500, 300);
        auto* picker = new ColorSchemePopupMenu(QStringLiteral("Background color"), &window);
        picker->resize(500, 80);
        picker->setDefaults(d);
        std::optional<std::optional<material::Role>> chosen;
        // Hands the choice back to the picker, so that the subtitle and swatch checks after the
        // keyboard choice see the new state.
        picker->setOnChanged([&](std::optional<material::Role> v) {
            chosen = v;
            picker->setValue(v);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(picker->subtitleText(), QStringLiteral("default (not used)"));
        // The textured swatch marks that no role of its own is in effect. It disappears with
        // setValue and returns when the default row is chosen.
        QVERIFY(picker->swatch()->isTextured());
        picker->setValue(material::Role::tertiary);
        QCOMPARE(picker->subtitleText(), QStringLiteral("tertiary"));
        QVERIFY(!picker->swatch()->isTextured());
        picker->openMenu();
        QVERIFY(picker->menu());
        // One default row and 49 roles. The checks on rows 1 and 49 pin both ends of the list, so
        // a role added or moved will show up here.
        QCOMPARE(picker->menu()->items().size(), 50);
        QCOMPARE(picker->menu()->items().at(1).text, QStringLiteral("primary"));
        QCOMPARE(picker->menu()->items().at(49).text, QStringLiteral("transparent"));
        QCOMPARE(picker->menu()->currentIndex(), scheme::enumIndex(material::Role::tertiary) + 1);
        {
            // Each role's swatch is filled in its colour; the value's row is bordered in
            // onSurface, the others in outline; the default row in surface.
            const auto theme = material::ThemeScope::themeFor(picker);
            const auto& items = picker->menu()->items();
            // Role indexes are shifted by one because the default row comes first.
            const int sel = scheme::enumIndex(material::Role::tertiary) + 1;
            QCOMPARE(picker->menu()->selectedIndex(), sel);
            QVERIFY(popuprows::same(popuprows::fill(items.at(sel), true), theme->color(material::Role::tertiary)));
            QVERIFY(popuprows::same(popuprows::border(items.at(sel), true), theme->color(material::Role::onSurface)));
            const int primary = scheme::enumIndex(material::Role::primary) + 1;
            QVERIFY(popuprows::same(popuprows::fill(items.at(primary), false), theme->color(material::Role::primary)));
            QVERIFY(popuprows::same(popuprows::border(items.at(primary), false), theme->color(material::Role::outline)));
            QVERIFY(popuprows::same(popuprows::fill(items.at(0), false), theme->color(material::Role::surface)));
        }
        // The popup widget is larger than the surface the user sees, as it includes room for the
        // shadow on both sides. Taking the margin off twice leaves the visible 300.
        QCOMPARE(picker->menu()->width() - 2 * picker->menu()->shadowMargin(), 300);
        // Home jumps to the default row from wherever the value's row was, so this does not depend
        // on the place of tertiary in the list.
        QTest::keyClick(picker->menu(), Qt::Key_Home);
        QTest::keyClick(picker->menu(), Qt::Key_Return);
        QVERIFY(chosen && !*chosen);
        QCOMPARE(picker->subtitleText(), QStringLiteral("default (not used)"));
        QVERIFY(picker->swatch()->isTextured());
        // Disabled with a value: the default, and no menu.
        picker->setValue(material::Role::primary);
        picker->setEnabled(false);
        QCOMPARE(picker->subtitleText(), QStringLiteral("default (not used)"));
        QPointer<material::PopupList> before = picker->menu();
        picker->openMenu();
        QCOMPARE(picker->menu(), before.data());
    }

    void mockWebCyclesAndActualClearsBothWithOneNotification()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // Controls re-read at the theme change, as under the application root.
        connect(&c, &ThemeController::changed, this, [] {
            material::ThemeHost::instance().apply(material::ThemeHost::current());
        });
        TestAdaptiveResponse group(c);
        group.show();
        IsWebListTile* web = group.isWebTile();
        QCOMPARE(web->toggles()->selectedIndex(), 1);  // "Actual"
        // The two lists run in step: entry i is the mock expected after click i + 1, and the
        // toggle index that goes with it. Starting from no mock, the clicks give false, then true,
        // then none again.
        const QList<std::optional<bool>> expected{false, true, std::nullopt};
        const QList<int> selected{2, 0, 1};  // "Not Web", "Web", "Actual"
        for (int i = 0; i < 3; ++i) {
            web->tile()->click();
            QCOMPARE(c.fakeIsWeb(), expected[i]);
            QCOMPARE(web->toggles()->selectedIndex(), selected[i]);
        }
        // The toggles set the mock too.
        web->toggles()->buttons()->segment(0)->click();
        QCOMPARE(c.fakeIsWeb(), std::optional<bool>(true));

        QCOMPARE(group.platformMenu()->title(), QStringLiteral("Actual platform (Linux)"));
        c.setPlatform(TargetPlatform::iOS);
        QCOMPARE(group.platformMenu()->title(), QStringLiteral("Mock Apple iOS"));

        // The spy is created only after the setup, so it counts the notifications of the reset
        // alone. Two mocks are cleared, and listeners must still be told once.
        QSignalSpy changed(&c, &ThemeController::changed);
        group.backToActual()->button()->click();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!c.platform());
        QVERIFY(!c.fakeIsWeb());
        QCOMPARE(group.platformMenu()->title(), QStringLiteral("Actual platform (Linux)"));
        QCOMPARE(web->toggles()->selectedIndex(), 1);
        // Only one mock set: still exactly one notification.
        c.setFakeIsWeb(false);
        // Setting the mock notifies as well, so the count is cleared before the reset is measured.
        changed.clear();
        // This time the reset goes through the tile and not its button; both must have the same
        // effect.
        group.backToActual()->tile()->click();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!c.fakeIsWeb());
    }

    void platformMenuListsThePlatformsAndChoosesByKeyboard()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connect(&c, &ThemeController::changed, this, [] {
            material::ThemeHost::instance().apply(material::ThemeHost::current());
        });
        QWidget window;
        window.resize(600, 700);
        // The group is a child of the window, which deletes it. The window is declared after the
        // store, so it goes first and the group never outlives the controller it refers to.
        auto* group = new TestAdaptiveResponse(c, &window);
        group->resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The platform menu sits in the part of the group that opens and closes, so the group is
        // opened before its menu.
        group->toggleOpen();
        PlatformPopupMenu* menu = group->platformMenu();
        menu->openMenu();
        QVERIFY(menu->menu());
        QStringList texts;
        for (const auto& item : menu->menu()->items()) texts << item.text;
        // The expected list is in parentheses because QCOMPARE is a macro and would otherwise
        // split it at the commas. Here the entry for the actual platform comes last, unlike the
        // other pickers, where the default is row 0.
        QCOMPARE(texts, (QStringList{"Google Android", "Google Fuchsia", "Apple iOS", "Linux", "Apple macOS",
                                     "Microsoft Windows", "Actual platform (Linux)"}));
        QCOMPARE(menu->menu()->currentIndex(), 6);
        // From row 6, the actual platform, one step up reaches row 5, which is Windows.
        QTest::keyClick(menu->menu(), Qt::Key_Up);
        QTest::keyClick(menu->menu(), Qt::Key_Return);
        QCOMPARE(c.platform(), std::optional<TargetPlatform>(TargetPlatform::windows));
        QCOMPARE(menu->title(), QStringLiteral("Mock Microsoft Windows"));
        menu->openMenu();
        QCOMPARE(menu->menu()->currentIndex(), 5);
        // Escape closes the menu without choosing, so the platform set before must remain.
        QTest::keyClick(menu->menu(), Qt::Key_Escape);
        QCOMPARE(c.platform(), std::optional<TargetPlatform>(TargetPlatform::windows));
    }
};

OSTRIVANE_TEST_MAIN(TestSettingControls)
#include "test_setting_controls.moc"
