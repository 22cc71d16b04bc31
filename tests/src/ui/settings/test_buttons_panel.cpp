// The button and pop-up menu settings: the radius and width labels, the picker defaults by
// look, the drop-down switch, and every control writing its key to the box.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/buttons_panel.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/components/switch.h>
#include <material/theme_host.h>

#include <QTest>

using namespace ostrivane;
using namespace ostrivane::universal;

namespace {

// Ties one store and its controller to the process-wide theme and to both panels, so a test can
// drive a control and read the result from the label, the controller or the box. Member order
// matters: c is bound from store, and since members are destroyed in reverse, both panels go
// before the store that owns their controller.
struct Fixture {
    themetest::Store store;
    ThemeController& c = *store.controller;
    bool m3;
    std::unique_ptr<ButtonsPanel> buttons;
    std::unique_ptr<PopupMenuButtonPanel> popup;

    explicit Fixture(bool m3_ = true) : m3(m3_)
    {
        c.loadAll();
        apply();
        // Connected before the panels exist because Qt calls slots in connection order: the theme
        // is rebuilt first, and any handler a panel adds to the same signal then sees the new one.
        QObject::connect(&c, &ThemeController::changed, &c, [this] { apply(); });
        buttons = std::make_unique<ButtonsPanel>(c);
        popup = std::make_unique<PopupMenuButtonPanel>(c);
        buttons->resize(900, 1800);
        popup->resize(900, 1200);
        buttons->show();
        popup->show();
    }
    void apply()
    {
        material::Theme t = buildThemes(c).light;
        // The look is forced on the built copy, not set on the controller, so it has to be
        // repeated on every apply or the first change would lose the M2 case.
        t.useMaterial3 = m3;
        material::ThemeHost::instance().apply(t);
    }
};

// Takes the value in the setting's own unit and scales it to the slider's, so an opacity of 0.9 is
// sent as 0.9 * valueScale. A disabled slider fails the check and is left unmoved, but QVERIFY
// returns only from this helper and the calling test runs on.
void move(SliderListTileReveal* s, double value)
{
    QVERIFY(s->isEnabled());
    s->slider()->setValueByUser(value * s->steps().valueScale);
}

} // namespace

class TestButtonsPanel : public QObject {
    Q_OBJECT

private slots:
    void radiusAndWidthLabels()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // The last argument picks the look: with nothing set, true gives the M3 label and false
        // the M2 one.
        QCOMPARE(buttonRadiusLabel(ButtonKind::elevated, c, true), QStringLiteral("stadium"));
        QCOMPARE(buttonRadiusLabel(ButtonKind::text, c, false), QStringLiteral("40 dp"));
        QCOMPARE(outlinedBorderWidthLabel(c), QStringLiteral("1 dp"));
        QCOMPARE(outlinedPressedWidthLabel(c, true), QStringLiteral("1 dp"));
        QCOMPARE(outlinedPressedWidthLabel(c, false), QStringLiteral("2 dp"));
        c.setDefaultRadius(8.0);
        c.setThinBorderWidth(1.5);
        c.setThickBorderWidth(2.5);
        QCOMPARE(buttonRadiusLabel(ButtonKind::filled, c, true), QStringLiteral("global 8 dp"));
        QCOMPARE(buttonRadiusLabel(ButtonKind::outlined, c, true), QStringLiteral("global 8"));
        QCOMPARE(outlinedBorderWidthLabel(c), QStringLiteral("global 1.5 dp"));
        QCOMPARE(outlinedPressedWidthLabel(c, true), QStringLiteral("global 2.5 dp"));
        // A button's own value stops the global one from being named. The border label drops from
        // "global 1.5 dp" to "1 dp" although 2 was stored, and a set radius yields an empty
        // string.
        c.setOutlinedButtonBorderWidth(2.0);
        c.setOutlinedButtonPressedBorderWidth(3.0);
        c.setTextButtonBorderRadius(5.0);
        QCOMPARE(outlinedBorderWidthLabel(c), QStringLiteral("1 dp"));
        QCOMPARE(outlinedPressedWidthLabel(c, false), QStringLiteral("1 dp"));
        QCOMPARE(buttonRadiusLabel(ButtonKind::text, c, true), QString());
    }

    void defaultsByLookAndState_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }

    void defaultsByLookAndState()
    {
        QFETCH(bool, m3);
        Fixture f(m3);
        ButtonsPanel& b = *f.buttons;
        QCOMPARE(b.elevatedMain()->subtitleText(),
                 m3 ? QStringLiteral("Foreground color default (primary)") : QStringLiteral("Background color default (primary)"));
        QCOMPARE(b.radius(ButtonKind::elevated)->valueText(), m3 ? QStringLiteral("default\nstadium") : QStringLiteral("default\n40 dp"));
        QCOMPARE(f.popup->elevation()->valueText(), m3 ? QStringLiteral("default\n3") : QStringLiteral("default\n6"));
        QCOMPARE(b.pressedWidth()->valueText(), m3 ? QStringLiteral("default\n1 dp") : QStringLiteral("default\n2 dp"));

        // Without component themes everything is disabled and shows its disabled default.
        f.c.setAlignedDropdown(true);
        // Turned on just before this, the drop-down setting differs from what the greyed switch
        // must show, which keeps the later check from passing by chance.
        f.c.setUseSubThemes(false);
        for (QWidget* w : b.findChildren<ColorSchemePopupMenu*>()) QVERIFY(!w->isEnabled());
        for (QWidget* w : b.findChildren<SliderListTileReveal*>()) QVERIFY(!w->isEnabled());
        // Disabled defaults are separate from the enabled ones: in M2 the elevated radius goes
        // from 40 to 4 and the menu elevation from 6 to 8, while the M3 values stay.
        QCOMPARE(b.radius(ButtonKind::elevated)->valueText(), m3 ? QStringLiteral("default\nstadium") : QStringLiteral("default\n4 dp"));
        QCOMPARE(b.radius(ButtonKind::filled)->valueText(), QStringLiteral("default\nstadium"));
        if (!m3) QCOMPARE(b.outlineColor()->subtitleText(), QStringLiteral("default (onSurface opacity 0.12)"));
        QCOMPARE(f.popup->elevation()->valueText(), m3 ? QStringLiteral("default\n3") : QStringLiteral("default\n8"));
        SwitchListTileReveal* aligned = f.popup->alignedDropdown();
        QVERIFY(!aligned->shownValue());
        aligned->tile()->click();
        // The stored true outlasts both the switched-off component themes and the click; only the
        // shown value was off.
        QCOMPARE(f.c.alignedDropdown(), true);
    }

    void everyControlWritesItsKey()
    {
        Fixture f;
        ButtonsPanel& b = *f.buttons;
        PopupMenuButtonPanel& p = *f.popup;
        // Picks by list index and confirms with Return, as a user would. Index 1 ends up as
        // Role::primary, 35 as surfaceContainer and 39 as outline, which the checks after the
        // restart confirm.
        auto pick = [](ColorSchemePopupMenu* m, int item) {
            m->openMenu();
            QVERIFY(m->menu());
            m->menu()->setCurrentIndex(item);
            QTest::keyClick(m->menu(), Qt::Key_Return);
        };
        // All rows act on one fixture in turn, so their values pile up and can be read back
        // together at the end.
        const QList<std::pair<QByteArray, std::function<void()>>> rows{
            {"elevatedButtonSchemeColor", [&] { pick(b.elevatedMain(), 1); }},
            {"elevatedButtonSecondarySchemeColor", [&] { pick(b.elevatedSecondary(), 2); }},
            {"elevatedButtonBorderRadius", [&] { move(b.radius(ButtonKind::elevated), 10); }},
            {"filledButtonSchemeColor", [&] { pick(b.filledColor(), 9); }},
            {"filledButtonBorderRadius", [&] { move(b.radius(ButtonKind::filled), 11); }},
            {"outlinedButtonSchemeColor", [&] { pick(b.outlinedForeground(), 17); }},
            {"outlinedButtonOutlineSchemeColor", [&] { pick(b.outlineColor(), 39); }},
            {"outlinedButtonBorderRadius", [&] { move(b.radius(ButtonKind::outlined), 12); }},
            {"outlinedButtonBorderWidth", [&] { move(b.borderWidth(), 1.5); }},
            {"outlinedButtonPressedBorderWidth", [&] { move(b.pressedWidth(), 3.0); }},
            {"textButtonSchemeColor", [&] { pick(b.textColor(), 25); }},
            {"textButtonBorderRadius", [&] { move(b.radius(ButtonKind::text), 13); }},
            {"popupMenuSchemeColor", [&] { pick(p.background(), 35); }},
            {"popupMenuOpacity", [&] { move(p.opacity(), 0.9); }},
            {"popupMenuBorderRadius", [&] { move(p.radius(), 6); }},
            {"popupMenuElevation", [&] { move(p.elevation(), 5); }},
            {"alignedDropdown", [&] { p.alignedDropdown()->tile()->click(); }},
        };
        for (const auto& [key, act] : rows) {
            // A changed generation shows that the edit reached the controller, fired changed and
            // ran apply. The key check that follows proves only that a record exists, not its
            // value, and needs settle first so that the file is up to date.
            const auto before = material::ThemeHost::instance().generation();
            act();
            f.store.settle();
            QVERIFY2(material::ThemeHost::instance().generation() != before, key.constData());
            QVERIFY2(themetest::keysOf(themetest::framesOf(f.store.fileBytes())).contains(key), key.constData());
        }
        QCOMPARE(b.radius(ButtonKind::elevated)->valueText(), QStringLiteral("10 dp"));
        // The lowest step is the default.
        b.radius(ButtonKind::elevated)->slider()->setValueByUser(b.radius(ButtonKind::elevated)->steps().sliderMin());
        QVERIFY(!f.c.elevatedButtonBorderRadius());

        f.store.restart();
        // Taken from the store again because f.c was bound when the fixture was built, before the
        // restart.
        ThemeController& c = *f.store.controller;
        QCOMPARE(c.elevatedButtonSchemeColor(), std::optional(scheme::Role::primary));
        QCOMPARE(c.outlinedButtonOutlineSchemeColor(), std::optional(scheme::Role::outline));
        QCOMPARE(c.filledButtonBorderRadius(), std::optional<double>(11.0));
        QCOMPARE(c.outlinedButtonPressedBorderWidth(), std::optional<double>(3.0));
        QCOMPARE(c.popupMenuSchemeColor(), std::optional(scheme::Role::surfaceContainer));
        QCOMPARE(c.popupMenuOpacity(), std::optional<double>(0.9));
        QCOMPARE(c.popupMenuElevation(), std::optional<double>(5.0));
        // One click left this off, so the switch starts out on.
        QCOMPARE(c.alignedDropdown(), false);
    }
};

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included after it or the
// meta-object code would not link.
OSTRIVANE_TEST_MAIN(TestButtonsPanel)
#include "test_buttons_panel.moc"
