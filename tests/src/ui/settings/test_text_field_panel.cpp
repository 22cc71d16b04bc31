// The text field settings: their derived labels, the border tile, the enabling rules, and every
// control writing its own key to the box with the light and with the dark theme shown.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/text_field_panel.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/enum_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/components/switch.h>

#include <QLabel>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QTest>

using namespace ostrivane;
using namespace ostrivane::universal;

namespace {

// The look is set explicitly for both values, so a test does not depend on what the baseline theme
// comes with.
material::Theme themeFor(bool dark, bool m3)
{
    material::Theme t = material::baselineTheme(dark ? material::Brightness::dark : material::Brightness::light);
    t.useMaterial3 = m3;
    return t;
}

// The panel re-reads at each theme change, as under the application root; the theme shown
// keeps its brightness and look.
struct Fixture {
    themetest::Store store;
    // Bound to the controller the store holds at construction, so store has to be declared first.
    // After a restart the tests read through store.controller instead of this reference.
    ThemeController& c = *store.controller;
    bool dark = false;
    bool m3 = true;
    // Declared last so that it is destroyed first, before the controller it was built on.
    std::unique_ptr<TextFieldPanel> panel;

    explicit Fixture(bool dark_ = false, bool m3_ = true) : dark(dark_), m3(m3_)
    {
        // Settings are loaded and a first theme applied before the panel is built. The connection
        // below acts on later changes only.
        c.loadAll();
        material::ThemeHost::instance().apply(themeFor(dark, m3));
        // Each change rebuilds both themes, picks the one shown and puts the look back before
        // applying it. The lambda holds this, so a fixture must stay where it was constructed.
        QObject::connect(&c, &ThemeController::changed, &c, [this] {
            const ThemePair themes = buildThemes(c);
            material::Theme t = dark ? themes.dark : themes.light;
            t.useMaterial3 = m3;
            material::ThemeHost::instance().apply(t);
        });
        panel = std::make_unique<TextFieldPanel>(c);
        panel->resize(900, 2400);
        panel->show();
    }
};

// Declared here for the tests and defined after the class; the reopened unnamed namespace is the
// same one.
void setSlider(SliderListTileReveal* s, double value);

QString subtitleOf(ListTileReveal* tile) { return tile->tile()->subtitle(); }

} // namespace

class TestTextFieldPanel : public QObject {
    Q_OBJECT

private slots:
    void widthRadiusAndAlphaLabels()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // With nothing stored, the built-in defaults show without a "global" prefix.
        QCOMPARE(decoratorUnfocusedWidthLabel(c), QStringLiteral("1 dp"));
        QCOMPARE(decoratorFocusedWidthLabel(c), QStringLiteral("2 dp"));
        // The flag selects the look: true is Material 3 with 4 dp, false is Material 2 with 10 dp.
        // The panel shows the same pair in panelLabelsAndEnabling and material2Defaults.
        QCOMPARE(decoratorRadiusLabel(c, true), QStringLiteral("4 dp"));
        QCOMPARE(decoratorRadiusLabel(c, false), QStringLiteral("10 dp"));
        c.setThinBorderWidth(1.5);
        c.setThickBorderWidth(3.0);
        c.setDefaultRadius(8.0);
        // The unfocused border follows the global thin width and the focused one the thick width.
        // Widths are written with a decimal, as in 3.0, and the radius is not.
        QCOMPARE(decoratorUnfocusedWidthLabel(c), QStringLiteral("global 1.5 dp"));
        QCOMPARE(decoratorFocusedWidthLabel(c), QStringLiteral("global 3.0 dp"));
        QCOMPARE(decoratorRadiusLabel(c, true), QStringLiteral("global 8 dp"));
        // The field's own values leave no default to show.
        c.setInputDecoratorBorderWidth(2.0);
        c.setInputDecoratorFocusedBorderWidth(2.0);
        c.setInputDecoratorBorderRadius(6.0);
        QCOMPARE(decoratorUnfocusedWidthLabel(c), QString());
        QCOMPARE(decoratorFocusedWidthLabel(c), QString());
        QCOMPARE(decoratorRadiusLabel(c, false), QString());

        // The flags are Material 3 and light. The Material 3 fill is opaque, while Material 2 uses
        // 13 of 255, about 5%, in light and 20, about 8%, in dark.
        QCOMPARE(decoratorDefaultFillAlpha(true, true), 255);
        QCOMPARE(decoratorDefaultFillAlpha(false, true), 13);
        QCOMPARE(decoratorDefaultFillAlpha(false, false), 20);
    }

    void adaptiveLabels()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("OFF"));
        QVERIFY(!adaptiveDecoratorModeLabel(c));
        // A global response alone is enough to turn the adaptive radius on for fields; without a
        // global adaptive radius it falls back to 4 dp.
        c.setAdaptiveResponseRadius(AdaptiveResponse::desktop);
        QCOMPARE(adaptiveDecoratorModeLabel(c), std::optional<QString>(QStringLiteral("Global (") + label(AdaptiveResponse::desktop) + ")"));
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("4 dp"));
        c.setDefaultRadiusAdaptive(14.0);
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("global 14 dp"));
        // Once the field has its own response, the global adaptive radius of 14 no longer applies
        // and the label returns to 4 dp.
        c.setAdaptiveResponseInputDecoratorRadius(AdaptiveResponse::all);
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("4 dp"));
        c.setInputDecoratorBorderRadiusAdaptive(12.0);
        // The field's own adaptive radius is given as a bare number; the panel adds the unit, as
        // panelLabelsAndEnabling shows.
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("12"));
        // The field's own radius turns the global response off for fields.
        c.setInputDecoratorBorderRadius(5.0);
        QVERIFY(!adaptiveDecoratorModeLabel(c));
        // Off wins over the stored adaptive radius of 12.
        c.setAdaptiveResponseInputDecoratorRadius(AdaptiveResponse::off);
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("OFF"));
        // Without component themes the stored response and radii no longer matter to the label.
        c.setUseSubThemes(false);
        QCOMPARE(adaptiveDecoratorRadiusLabel(c), QStringLiteral("4 dp"));
        // Clearing the field's radius would let the global response through again, but not while
        // component themes are off.
        c.setInputDecoratorBorderRadius(std::nullopt);
        QVERIFY(!adaptiveDecoratorModeLabel(c));
    }

    void panelLabelsAndEnabling()
    {
        Fixture f;
        TextFieldPanel& p = *f.panel;
        // A slider without a stored value shows "default" and, on a second line, the label from
        // the functions tested above.
        QCOMPARE(p.unfocusedWidth()->valueText(), QStringLiteral("default\n1 dp"));
        QCOMPARE(p.focusedWidth()->valueText(), QStringLiteral("default\n2 dp"));
        QCOMPARE(p.borderRadius()->valueText(), QStringLiteral("default\n4 dp"));
        QCOMPARE(p.opacity()->valueText(), QStringLiteral("default\n255"));
        QCOMPARE(p.fillColor()->subtitleText(), QStringLiteral("default (surfaceContainerHighest)"));
        QCOMPARE(p.prefixIcon()->subtitleText(), QStringLiteral("default (onSurfaceVariant)"));

        // The adaptive radius waits for a field response other than off.
        QVERIFY(!p.adaptiveRadius()->isEnabled());
        QCOMPARE(p.adaptiveRadius()->valueText(), QStringLiteral("default\n4 dp"));
        f.c.setAdaptiveResponseRadius(AdaptiveResponse::all);
        QCOMPARE(p.adaptiveResponse()->subtitleText(), QStringLiteral("Global (") + label(AdaptiveResponse::all) + ")");
        // Storing a radius for the field changes the response row from the global value to
        // "Default (Off)", although the global response is still set.
        setSlider(p.borderRadius(), 10);
        QCOMPARE(f.c.inputDecoratorBorderRadius(), std::optional<double>(10.0));
        QCOMPARE(p.adaptiveResponse()->subtitleText(), QStringLiteral("Default (Off)"));
        f.c.setAdaptiveResponseInputDecoratorRadius(AdaptiveResponse::desktop);
        QVERIFY(p.adaptiveRadius()->isEnabled());
        QCOMPARE(p.adaptiveRadius()->valueText(), QStringLiteral("default\n4 dp"));
        setSlider(p.adaptiveRadius(), 12);
        QCOMPARE(p.adaptiveRadius()->valueText(), QStringLiteral("12 dp"));

        // Border colour: the focused border, or a coloured unfocused border.
        QVERIFY(p.borderColor()->isEnabled());
        // The colour is enabled while the focused border exists, or while the unfocused border
        // both exists and is coloured. The steps walk through that: focused off disables it,
        // coloured on enables it, unfocused off disables it again.
        f.c.setInputDecoratorFocusedHasBorder(false);
        QVERIFY(!p.borderColor()->isEnabled());
        f.c.setInputDecoratorUnfocusedBorderIsColored(true);
        QVERIFY(p.borderColor()->isEnabled());
        f.c.setInputDecoratorUnfocusedHasBorder(false);
        QVERIFY(!p.borderColor()->isEnabled());
        QVERIFY(!p.unfocusedWidth()->isEnabled());
        // The switch shows off although true is stored, because there is no unfocused border to
        // colour.
        QVERIFY(!p.unfocusedColored()->shownValue());

        // Border type, fill and density change the padding defaults together.
        auto paddingLabels = [&] {
            // The four labels are joined into one string, so a change in any one of them makes the
            // state distinct.
            QStringList out;
            for (int i = 0; i < 4; ++i) out << p.paddingSlider(i)->valueText();
            return out;
        };
        // The changes add up: outlined, then dense, then underlined, then filled. Four distinct
        // strings must remain, so no step may leave all the labels as they were or bring back an
        // earlier set.
        QStringList seen{paddingLabels().join('|')};
        f.c.setInputDecoratorIsDense(true);
        seen << paddingLabels().join('|');
        p.border()->tile()->click();
        seen << paddingLabels().join('|');
        f.c.setInputDecoratorIsFilled(true);
        seen << paddingLabels().join('|');
        seen.removeDuplicates();
        QCOMPARE(seen.size(), 4);
    }

    void borderTileToggles()
    {
        Fixture f;
        ListTileReveal* border = f.panel->border();
        QCOMPARE(subtitleOf(border), QStringLiteral("Outlined"));
        QCOMPARE(f.panel->borderIcon()->name(), QStringLiteral("border_outer"));
        // The tile toggles between two types, so a second click restores the outline.
        border->tile()->click();
        QCOMPARE(scheme::enumIndex(f.c.inputDecoratorBorderType()), 1);
        QCOMPARE(subtitleOf(border), QStringLiteral("Underlined"));
        QCOMPARE(f.panel->borderIcon()->name(), QStringLiteral("border_bottom"));
        border->tile()->click();
        QCOMPARE(f.c.inputDecoratorBorderType(), scheme::QuilloInputBorderType::outline);
        // Without component themes the stored outline shows as the underline and is inert.
        f.c.setUseSubThemes(false);
        QCOMPARE(subtitleOf(border), QStringLiteral("Underlined"));
        QVERIFY(!border->isEnabled());
        // The radius label still has a value while the tile is inert.
        QCOMPARE(f.panel->borderRadius()->valueText(), QStringLiteral("default\n4 dp"));
    }

    void material2Defaults()
    {
        // Light brightness with the Material 2 look.
        Fixture f(false, false);
        QCOMPARE(f.panel->borderRadius()->valueText(), QStringLiteral("default\n10 dp"));
        QCOMPARE(f.panel->opacity()->valueText(), QStringLiteral("default\n13"));
        // Without component themes the fill is described by its colour: the leading 0A is alpha 10
        // of 255, about 4%.
        f.c.setUseSubThemes(false);
        QCOMPARE(f.panel->fillColor()->subtitleText(), QStringLiteral("default (#0A000000: 4% black)"));
    }

    void everyControlWritesItsKey_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light shown") << false;
        QTest::newRow("dark shown") << true;
    }

    void everyControlWritesItsKey()
    {
        QFETCH(bool, dark);
        Fixture f(dark);
        TextFieldPanel& p = *f.panel;
        const QString mode = dark ? QStringLiteral("Dark") : QStringLiteral("Light");
        const QString other = dark ? QStringLiteral("Light") : QStringLiteral("Dark");
        // One control: the key expected in the file, the user's action, and a check that the
        // controller holds the new value.
        struct Row {
            QString key;
            std::function<void()> act;
            std::function<bool()> stored;
        };
        // Chooses a menu row from the keyboard, as a user would. A failed check inside leaves just
        // this lambda, so the row's own stored check still follows.
        auto pick = [](ColorSchemePopupMenu* m, int item) {
            m->openMenu();
            QVERIFY(m->menu());
            m->menu()->setCurrentIndex(item);
            QTest::keyClick(m->menu(), Qt::Key_Return);
        };
        // The rows share one fixture and their effects add up, so order matters: the adaptive
        // response must be on before the adaptive radius slider is moved. The opacity row sends
        // 100.7 and expects 100, so the fraction is dropped and not rounded.
        const QList<Row> rows{
            {"inputDecoratorIsFilled", [&] { p.filled()->tile()->click(); }, [&] { return f.c.inputDecoratorIsFilled(); }},
            {"inputDecoratorSchemeColor" + mode, [&] { pick(p.fillColor(), 3); },
             [&] { return (dark ? f.c.inputDecoratorSchemeColorDark() : f.c.inputDecoratorSchemeColorLight()) == scheme::Role::primaryContainer; }},
            {"inputDecoratorBackgroundAlpha" + mode, [&] { setSlider(p.opacity(), 100.7); },
             [&] { return (dark ? f.c.inputDecoratorBackgroundAlphaDark() : f.c.inputDecoratorBackgroundAlphaLight()) == 100; }},
            {"inputDecoratorBorderType", [&] { p.border()->tile()->click(); },
             [&] { return f.c.inputDecoratorBorderType() == scheme::QuilloInputBorderType::underline; }},
            {"adaptiveResponseInputDecoratorRadius", [&] { p.adaptiveResponse()->setIndexValue(0); p.adaptiveResponse()->openMenu();
                                                         // Row 2 is AdaptiveResponse::all. Choosing it also
                                                         // enables the adaptive radius slider used two rows
                                                         // further down.
                                                         p.adaptiveResponse()->menu()->setCurrentIndex(2);
                                                         QTest::keyClick(p.adaptiveResponse()->menu(), Qt::Key_Return); },
             [&] { return f.c.adaptiveResponseInputDecoratorRadius() == AdaptiveResponse::all; }},
            {"inputDecoratorBorderRadius", [&] { setSlider(p.borderRadius(), 10); }, [&] { return f.c.inputDecoratorBorderRadius() == 10.0; }},
            {"inputDecoratorBorderRadiusAdaptive", [&] { setSlider(p.adaptiveRadius(), 12); },
             [&] { return f.c.inputDecoratorBorderRadiusAdaptive() == 12.0; }},
            {"inputDecoratorBorderSchemeColor" + mode, [&] { pick(p.borderColor(), 1); },
             [&] { return (dark ? f.c.inputDecoratorBorderSchemeColorDark() : f.c.inputDecoratorBorderSchemeColorLight()) == scheme::Role::primary; }},
            {"inputDecoratorUnfocusedBorderIsColored", [&] { p.unfocusedColored()->tile()->click(); },
             [&] { return f.c.inputDecoratorUnfocusedBorderIsColored(); }},
            {"inputDecoratorBorderWidth", [&] { setSlider(p.unfocusedWidth(), 1.5); }, [&] { return f.c.inputDecoratorBorderWidth() == 1.5; }},
            {"inputDecoratorFocusedBorderWidth", [&] { setSlider(p.focusedWidth(), 3.0); },
             [&] { return f.c.inputDecoratorFocusedBorderWidth() == 3.0; }},
            {dark ? "inputDecoratorPrefixIconDarkSchemeColor" : "inputDecoratorPrefixIconSchemeColor", [&] { pick(p.prefixIcon(), 9); },
             [&] { return (dark ? f.c.inputDecoratorPrefixIconDarkSchemeColor() : f.c.inputDecoratorPrefixIconLightSchemeColor()) == scheme::Role::secondary; }},
            {dark ? "inputDecoratorSuffixIconDarkSchemeColor" : "inputDecoratorSuffixIconSchemeColor", [&] { pick(p.suffixIcon(), 17); },
             [&] { return (dark ? f.c.inputDecoratorSuffixIconDarkSchemeColor() : f.c.inputDecoratorSuffixIconLightSchemeColor()) == scheme::Role::tertiary; }},
            {"inputDecoratorIsDense", [&] { p.dense()->tile()->click(); }, [&] { return f.c.inputDecoratorIsDense(); }},
            {"inputDecoratorPaddingStart", [&] { setSlider(p.paddingSlider(0), 5); }, [&] { return f.c.inputDecoratorPaddingStart() == 5.0; }},
            {"inputDecoratorPaddingTop", [&] { setSlider(p.paddingSlider(1), 6); }, [&] { return f.c.inputDecoratorPaddingTop() == 6.0; }},
            {"inputDecoratorPaddingEnd", [&] { setSlider(p.paddingSlider(2), 7); }, [&] { return f.c.inputDecoratorPaddingEnd() == 7.0; }},
            {"inputDecoratorPaddingBottom", [&] { setSlider(p.paddingSlider(3), 8); }, [&] { return f.c.inputDecoratorPaddingBottom() == 8.0; }},
            // The two border switches last: turning them off disables their dependants.
            {"inputDecoratorUnfocusedHasBorder", [&] { p.unfocusedHasBorder()->tile()->click(); },
             [&] { return !f.c.inputDecoratorUnfocusedHasBorder(); }},
            {"inputDecoratorFocusedHasBorder", [&] { p.focusedHasBorder()->tile()->click(); },
             [&] { return !f.c.inputDecoratorFocusedHasBorder(); }},
        };
        for (const Row& row : rows) {
            // Taken before the action, so that the later comparison proves this row applied a new
            // theme through the fixture's connection.
            const auto before = material::ThemeHost::instance().generation();
            row.act();
            // The file is read after settling, so the pending change has reached it.
            f.store.settle();
            QVERIFY2(row.stored(), qPrintable(row.key));
            QVERIFY2(material::ThemeHost::instance().generation() != before, qPrintable(row.key));
            const auto keys = themetest::keysOf(themetest::framesOf(f.store.fileBytes()));
            QVERIFY2(keys.contains(row.key.toUtf8()), qPrintable(row.key));
            // A setting with one key per brightness must leave the other brightness alone: with
            // light shown, a key ending in "Light" loses those five letters, gains "Dark", and
            // that key must be absent. The icon keys have the mode in the middle or not at all and
            // skip this check.
            if (row.key.endsWith(mode))
                QVERIFY2(!keys.contains((row.key.chopped(mode.size()) + other).toUtf8()), qPrintable(row.key));
        }
        // A restarted controller reads them back.
        f.store.restart();
        // Read through the store, which holds the restarted controller.
        QCOMPARE(f.store.controller->inputDecoratorPaddingBottom(), std::optional<double>(8.0));
        QCOMPARE(f.store.controller->inputDecoratorBorderType(), scheme::QuilloInputBorderType::underline);
    }
};

namespace {

// Takes the value in the setting's own unit and converts it to the slider's by the row's scale. A
// disabled row fails the check and is left unmoved; the return leaves just this helper, so the
// calling test goes on.
void setSlider(SliderListTileReveal* s, double value)
{
    QVERIFY(s->isEnabled());
    s->slider()->setValue(value * s->steps().valueScale);
}

} // namespace

OSTRIVANE_TEST_MAIN(TestTextFieldPanel)
#include "test_text_field_panel.moc"
