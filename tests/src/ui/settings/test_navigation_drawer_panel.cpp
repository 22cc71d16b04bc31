// The drawer settings: derived labels, the item colour defaults, the enabling rule, and every
// control writing its key to the box.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/navigation_drawer_panel.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QTest>

using namespace ostrivane;
using namespace ostrivane::universal;

namespace {

// Holds everything one test needs, with members in dependency order: c binds to the controller
// inside store, and panel refers to c. Members are destroyed in reverse, so the panel goes before
// the controller it was built on. Keep store first and panel last.
struct Fixture {
    themetest::Store store;
    ThemeController& c = *store.controller;
    bool dark;
    bool m3;
    std::unique_ptr<NavigationDrawerPanel> panel;

    // Values are loaded before the first apply(), so the panel is built under a theme that matches
    // the controller. The connection is made before the panel exists. Qt calls slots in connection
    // order, so the new theme is in place before any slot the panel itself adds to this signal.
    explicit Fixture(bool dark_ = false, bool m3_ = true) : dark(dark_), m3(m3_)
    {
        c.loadAll();
        apply();
        QObject::connect(&c, &ThemeController::changed, &c, [this] { apply(); });
        panel = std::make_unique<NavigationDrawerPanel>(c);
        panel->resize(900, 1600);
        panel->show();
    }
    // Builds both themes from the controller's present values and applies one. The Material
    // version comes from the fixture's m3 flag, overwritten after the build, so a test picks M2 or
    // M3 here and not through the controller.
    void apply()
    {
        const ThemePair themes = buildThemes(c);
        material::Theme t = dark ? themes.dark : themes.light;
        t.useMaterial3 = m3;
        material::ThemeHost::instance().apply(t);
    }
};

// Takes the value in the setting's own unit and multiplies it into a slider position: with a scale
// of 100, 0.5 becomes 50. A disabled slider fails the check, but that only leaves this helper; the
// calling test goes on to its next line.
void move(SliderListTileReveal* s, double value)
{
    QVERIFY(s->isEnabled());
    s->slider()->setValueByUser(value * s->steps().valueScale);
}

} // namespace

class TestNavigationDrawerPanel : public QObject {
    Q_OBJECT

private slots:
    void labelsFollowTheGlobalRadiusAndWidth()
    {
        Fixture f;
        NavigationDrawerPanel& p = *f.panel;
        QCOMPARE(p.radius()->valueText(), QStringLiteral("default\n16 dp"));
        QCOMPARE(p.indicatorRadius()->valueText(), QStringLiteral("default\nstadium"));
        QCOMPARE(p.indicatorWidth()->valueText(), QStringLiteral("default\n280 dp"));
        QCOMPARE(p.elevation()->valueText(), QStringLiteral("default\n1"));
        // One global radius replaces two different defaults, the drawer's 16 dp and the
        // indicator's stadium, since neither has a value of its own yet.
        f.c.setDefaultRadius(12.0);
        QCOMPARE(p.radius()->valueText(), QStringLiteral("default\nglobal 12"));
        QCOMPARE(p.indicatorRadius()->valueText(), QStringLiteral("default\nglobal 12"));
        // The indicator's default width is derived from the drawer width: 360 set here gives 336,
        // which is 24 less, where the unset width gave 280. The indicator itself stays unset.
        move(p.width(), 360);
        QCOMPARE(f.c.drawerWidth(), std::optional<double>(360.0));
        QCOMPARE(p.width()->valueText(), QStringLiteral("360"));
        QCOMPARE(p.indicatorWidth()->valueText(), QStringLiteral("default\n336 dp"));
        // Opacity is stored as a fraction and shown as a percentage, so the same move gives 0.5 in
        // the controller and "50 %" in the label.
        move(p.indicatorOpacity(), 0.5);
        QCOMPARE(f.c.drawerIndicatorOpacity(), std::optional<double>(0.5));
        QCOMPARE(p.indicatorOpacity()->valueText(), QStringLiteral("50 %"));
        // The lowest step is the default again.
        p.radius()->slider()->setValueByUser(p.radius()->steps().sliderMin());
        QVERIFY(!f.c.drawerBorderRadius());
    }

    void itemColourDefaults()
    {
        // These five cases pin the role chosen for text on a given background. A surface container
        // and transparent give onSurfaceVariant, two roles without a matching "on" role give
        // onSurface, and primary gives its own partner.
        QCOMPARE(variantContrastingRole(scheme::Role::surfaceContainerLow), scheme::Role::onSurfaceVariant);
        QCOMPARE(variantContrastingRole(scheme::Role::transparent), scheme::Role::onSurfaceVariant);
        QCOMPARE(variantContrastingRole(scheme::Role::outlineVariant), scheme::Role::onSurface);
        QCOMPARE(variantContrastingRole(scheme::Role::inversePrimary), scheme::Role::onSurface);
        QCOMPARE(variantContrastingRole(scheme::Role::primary), scheme::Role::onPrimary);

        Fixture f;
        NavigationDrawerPanel& p = *f.panel;
        QCOMPARE(p.selectedItem()->subtitleText(), QStringLiteral("default (onSecondaryContainer)"));
        QCOMPARE(p.unselectedItem()->subtitleText(), QStringLiteral("default (onSurfaceVariant)"));
        // The selected item's default follows the indicator colour: primaryContainer changes the
        // label from onSecondaryContainer to onPrimaryContainer.
        f.c.setDrawerIndicatorSchemeColor(scheme::Role::primaryContainer);
        QCOMPARE(p.selectedItem()->subtitleText(), QStringLiteral("default (onPrimaryContainer)"));
        // The unselected item's default follows the drawer background instead. Setting the
        // background to surfaceContainerLow keeps onSurfaceVariant, so a second colour is needed
        // to see the label move.
        f.c.setDrawerBackgroundSchemeColor(scheme::Role::surfaceContainerLow);
        QCOMPARE(p.unselectedItem()->subtitleText(), QStringLiteral("default (onSurfaceVariant)"));
        f.c.setDrawerBackgroundSchemeColor(scheme::Role::outlineVariant);
        QCOMPARE(p.unselectedItem()->subtitleText(), QStringLiteral("default (onSurface)"));
    }

    void withoutComponentThemes_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("background");
        // Each row gives the labels expected once component themes are off, when the defaults
        // depend on the Material version alone.
        QTest::newRow("M3") << true << "default\n16 dp" << "default (surfaceContainerLow)";
        QTest::newRow("M2") << false << "default\n0 dp" << "default (canvasColor)";
    }

    void withoutComponentThemes()
    {
        QFETCH(bool, m3);
        QFETCH(QString, radius);
        QFETCH(QString, background);
        Fixture f(false, m3);
        // A stored radius of 30 makes the label check meaningful: the disabled slider must show
        // the default and not the value it still holds.
        f.c.setDrawerBorderRadius(30.0);
        f.c.setUseSubThemes(false);
        NavigationDrawerPanel& p = *f.panel;
        // The list's type is spelled out because the accessors return different widget classes,
        // from which a plain braced list could not deduce one element type.
        for (QWidget* w : std::initializer_list<QWidget*>{p.background(), p.radius(), p.elevation(), p.width(), p.indicator(),
                                                          p.indicatorOpacity(), p.indicatorRadius(), p.indicatorWidth(),
                                                          p.selectedItem(), p.unselectedItem()})
            QVERIFY(!w->isEnabled());
        QCOMPARE(p.radius()->valueText(), radius);
        QCOMPARE(p.background()->subtitleText(), background);
        QCOMPARE(p.elevation()->valueText(), m3 ? QStringLiteral("default\n1") : QStringLiteral("default\n16"));
    }

    void everyControlWritesItsKey()
    {
        Fixture f(true);
        NavigationDrawerPanel& p = *f.panel;
        // Chooses a menu row by index and confirms it with Return, as a user would. Row 0 is the
        // default, so the roles start at row 1: primary is 1 and primaryContainer is 3. The check
        // inside leaves only the lambda when it fails.
        auto pick = [](ColorSchemePopupMenu* m, int item) {
            m->openMenu();
            QVERIFY(m->menu());
            m->menu()->setCurrentIndex(item);
            QTest::keyClick(m->menu(), Qt::Key_Return);
        };
        // Pairs each stored key with the action that should write it. The values chosen here are
        // the ones read back after the restart below, so change both together.
        const QList<std::pair<QByteArray, std::function<void()>>> rows{
            {"drawerBackgroundSchemeColor", [&] { pick(p.background(), 34); }},
            {"drawerBorderRadius", [&] { move(p.radius(), 20); }},
            {"drawerElevation", [&] { move(p.elevation(), 4); }},
            {"drawerWidth", [&] { move(p.width(), 320); }},
            {"drawerIndicatorSchemeColor", [&] { pick(p.indicator(), 3); }},
            {"drawerIndicatorOpacity", [&] { move(p.indicatorOpacity(), 0.7); }},
            {"drawerIndicatorBorderRadius", [&] { move(p.indicatorRadius(), 8); }},
            {"drawerIndicatorWidth", [&] { move(p.indicatorWidth(), 250); }},
            {"drawerSelectedItemSchemeColor", [&] { pick(p.selectedItem(), 4); }},
            {"drawerUnselectedItemSchemeColor", [&] { pick(p.unselectedItem(), 30); }},
        };
        for (const auto& [key, act] : rows) {
            // Taken before the action, because a changed generation is the proof that the action
            // led to a newly applied theme.
            const auto before = material::ThemeHost::instance().generation();
            act();
            // The store is settled before its bytes are read, so the key is looked for in the
            // finished file. The key is also the failure message, which tells which row broke.
            f.store.settle();
            QVERIFY2(material::ThemeHost::instance().generation() != before, key.constData());
            QVERIFY2(themetest::keysOf(themetest::framesOf(f.store.fileBytes())).contains(key), key.constData());
        }
        // After the restart the values have to come from the file, so this also checks what was
        // written under each key. The controller is fetched from the store again, since f.c was
        // bound when the fixture was built.
        f.store.restart();
        ThemeController& c = *f.store.controller;
        QCOMPARE(c.drawerBackgroundSchemeColor(), std::optional(scheme::Role::surfaceContainerLow));
        QCOMPARE(c.drawerBorderRadius(), std::optional<double>(20.0));
        QCOMPARE(c.drawerElevation(), std::optional<double>(4.0));
        QCOMPARE(c.drawerWidth(), std::optional<double>(320.0));
        QCOMPARE(c.drawerIndicatorSchemeColor(), std::optional(scheme::Role::primaryContainer));
        QCOMPARE(c.drawerIndicatorOpacity(), std::optional<double>(0.7));
        QCOMPARE(c.drawerIndicatorBorderRadius(), std::optional<double>(8.0));
        QCOMPARE(c.drawerIndicatorWidth(), std::optional<double>(250.0));
        QCOMPARE(c.drawerSelectedItemSchemeColor(), std::optional(scheme::Role::onPrimaryContainer));
        QCOMPARE(c.drawerUnselectedItemSchemeColor(), std::optional(scheme::Role::onSurface));
    }
};

OSTRIVANE_TEST_MAIN(TestNavigationDrawerPanel)
#include "test_navigation_drawer_panel.moc"
