#include "support/test_main.h"

#include <material/theme_defaults.h>
#include <material/theme_host.h>
#include <material/theme_spec.h>

#include <cmath>
#include <limits>

using namespace material;

namespace {

ThemeSpec baseSpec(bool m3, Brightness b = Brightness::light)
{
    ThemeSpec s;
    s.brightness = b;
    s.useMaterial3 = m3;
    s.colors = baselineColorRoles(b);
    return s;
}

// An extension with one number, blended linearly.
struct Weight {
    double value = 0;
    Weight lerp(const Weight& other, double t) const { return {value + (other.value - value) * t}; }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestThemeData : public QObject {
    Q_OBJECT
private slots:
    void defaultsFollowTheMaterialTokens_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        auto row = [](bool m3, const char* field, double v) {
            QTest::addRow("%s %s", m3 ? "M3" : "M2", field) << m3 << QString::fromLatin1(field) << v;
        };
        row(true, "filledButton.height", 40);
        row(true, "filledButton.radius", 20);      // full: half the height
        row(false, "filledButton.height", 36);
        row(false, "filledButton.radius", 4);
        row(true, "outlinedButton.outlineWidth", 1);
        row(true, "inputDecoration.height", 56);
        row(true, "inputDecoration.focusedBorderWidth", 2);
        row(true, "card.radius", 12);
        row(false, "card.radius", 4);
        row(true, "drawer.width", 360);
        row(false, "drawer.width", 304);
        row(true, "menuItem.height", 48);
        row(true, "fab.size", 56);
        row(true, "fab.radius", 16);
        row(true, "chip.height", 32);
        row(true, "chip.radius", 8);
        row(true, "dialog.radius", 28);
        row(true, "appBar.height", 64);
        row(false, "appBar.height", 56);
        row(true, "navigationBar.height", 80);
        row(true, "navigationRail.minWidth", 80);
        row(true, "switch.trackWidth", 52);
        row(true, "searchBar.height", 56);
        row(true, "tabBar.indicatorWeight", 3);
        row(true, "textTheme.bodyLarge.pixelSize", 16);
        row(true, "textTheme.displayLarge.pixelSize", 57);
        row(false, "textTheme.displayLarge.pixelSize", 96);
    }
    void defaultsFollowTheMaterialTokens()
    {
        QFETCH(bool, m3);
        QFETCH(QString, field);
        QFETCH(double, expected);
        const Theme t = buildTheme(baseSpec(m3));
        const std::map<QString, double> values = {
            {"filledButton.height", t.filledButton.height},
            {"filledButton.radius", t.filledButton.radius},
            {"outlinedButton.outlineWidth", t.outlinedButton.outlineWidth},
            {"inputDecoration.height", t.inputDecoration.height},
            {"inputDecoration.focusedBorderWidth", t.inputDecoration.focusedBorderWidth},
            {"card.radius", t.card.radius},
            {"drawer.width", t.drawer.width},
            {"menuItem.height", t.menuItem.height},
            {"fab.size", t.fab.size},
            {"fab.radius", t.fab.radius},
            {"chip.height", t.chip.height},
            {"chip.radius", t.chip.radius},
            {"dialog.radius", t.dialog.radius},
            {"appBar.height", t.appBar.height},
            {"navigationBar.height", t.navigationBar.height},
            {"navigationRail.minWidth", t.navigationRail.minWidth},
            {"switch.trackWidth", t.switchTheme.trackWidth},
            {"searchBar.height", t.searchBar.height},
            {"tabBar.indicatorWeight", t.tabBar.indicatorWeight},
            {"textTheme.bodyLarge.pixelSize", t.textTheme.bodyLarge.pixelSize},
            {"textTheme.displayLarge.pixelSize", t.textTheme.displayLarge.pixelSize},
        };
        QVERIFY2(values.count(field), qPrintable(field));
        QCOMPARE(values.at(field), expected);
    }

    void componentColoursComeFromTheirRoles()
    {
        const ColorRoles roles = baselineColorRoles(Brightness::light);
        const Theme t = buildTheme(baseSpec(true));
        QCOMPARE(t.filledButton.container, roles(Role::primary));
        QCOMPARE(t.filledButton.content, roles(Role::onPrimary));
        QCOMPARE(t.tonalButton.container, roles(Role::secondaryContainer));
        QCOMPARE(t.fab.container, roles(Role::primaryContainer));
        QCOMPARE(t.snackBar.background, roles(Role::inverseSurface));
        QCOMPARE(t.divider.colour, roles(Role::outlineVariant));
        QCOMPARE(t.scaffoldBackground, roles(Role::surface));
        // Disabled filled buttons: on-surface at 12 % and 38 %.
        QCOMPARE(t.filledButton.disabledContainer.alpha(), qRound(0.12 * 255));
        QCOMPARE(t.filledButton.disabledContent.alpha(), qRound(0.38 * 255));
    }

    void anUnsetRolePaintsThePlaceholderAndIsLoggedByName()
    {
        ColorRoles roles;  // only black, white and transparent
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QuilloSchemeColor\\.primary\\b.*placeholder"));
        QCOMPARE(roles(Role::primary).rgba(), placeholderColour);
        QCOMPARE(roles(Role::primary).rgba(), placeholderColour);  // logged once only
        QCOMPARE(roles(Role::black), QColor(Qt::black));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("#77"));
        QCOMPARE(roles(static_cast<Role>(77)).rgba(), placeholderColour);
    }

    void optionsOverrideDefaultsOnlyWithSubThemes()
    {
        ThemeSpec s = baseSpec(true);
        SubThemesOptions o;
        o.cardRadius = 20;
        o.filledButtonSchemeColor = Role::tertiary;
        o.tooltipWaitMs = 500;
        o.menuPadding = EdgeInsets{};
        s.subThemes = o;
        const Theme on = buildTheme(s);
        QCOMPARE(on.card.radius, 20.0);
        QCOMPARE(on.filledButton.container, s.colors(Role::tertiary));
        QCOMPARE(on.filledButton.content, s.colors(Role::onTertiary));
        QCOMPARE(on.tooltip.waitMs, 500);
        QCOMPARE(on.menu.padding, EdgeInsets{});
        s.subThemes.reset();
        const Theme off = buildTheme(s);
        QCOMPARE(off.card.radius, 12.0);
        QCOMPARE(off.menu.padding, (EdgeInsets{0, 8, 0, 8}));
    }

    void defaultRadiusAppliesWhereNoComponentRadiusIsSet()
    {
        ThemeSpec s = baseSpec(true);
        SubThemesOptions o;
        o.defaultRadius = 6;
        o.dialogRadius = 10;
        s.subThemes = o;
        Theme t = buildTheme(s);
        QCOMPARE(t.card.radius, 6.0);
        QCOMPARE(t.filledButton.radius, 6.0);
        QCOMPARE(t.dialog.radius, 10.0);
        // On an adaptive platform the adaptive radius wins.
        AdaptiveConfig linuxOnly;
        linuxOnly.device[std::size_t(TargetPlatform::linux)] = true;
        o.adaptiveRadius = linuxOnly;
        o.defaultRadiusAdaptive = 2;
        s.subThemes = o;
        s.platform = TargetPlatform::linux;
        QCOMPARE(buildTheme(s).card.radius, 2.0);
        s.platform = TargetPlatform::android;
        QCOMPARE(buildTheme(s).card.radius, 6.0);
    }

    void damagedValuesFallBackOrAreClamped()
    {
        ThemeSpec s = baseSpec(true);
        SubThemesOptions o;
        o.cardRadius = kNaN;
        o.dialogRadius = -3;
        o.outlinedButtonBorderWidth = -1;
        o.drawerWidth = std::numeric_limits<double>::infinity();
        o.tooltipWaitMs = -20;
        o.menuOpacity = kNaN;
        o.popupMenuOpacity = 7;
        o.inputDecoratorIsFilled = true;
        o.inputDecoratorBackgroundAlpha = 400;
        o.inputSelectionOpacity = -0.5;
        s.subThemes = o;
        const Theme t = buildTheme(s);
        QCOMPARE(t.card.radius, 12.0);
        QCOMPARE(t.dialog.radius, 28.0);
        QCOMPARE(t.outlinedButton.outlineWidth, 1.0);
        QCOMPARE(t.drawer.width, 360.0);
        QCOMPARE(t.tooltip.waitMs, 700);
        QCOMPARE(t.menu.background.alpha(), 255);
        QCOMPARE(t.popupMenu.colour.alpha(), 255);
        QCOMPARE(t.inputDecoration.fill.alpha(), 255);
        QCOMPARE(t.textSelection.selection.alpha(), 0);
        QCOMPARE(opacityClamped(kNaN), std::nullopt);
        QCOMPARE(alphaClamped(-4), OptInt(0));
    }

    void withDrawerWidthKeepsOnlyTheWidth()
    {
        ThemeSpec s = baseSpec(true);
        SubThemesOptions o;
        o.drawerRadius = 3;
        o.drawerWidth = 280;
        s.subThemes = o;
        const Theme t = buildTheme(s);
        QCOMPARE(t.drawer.width, 280.0);
        const Theme copy = t.withDrawerWidth(304);
        QCOMPARE(copy.drawer.width, 304.0);
        QCOMPARE(copy.drawer.radius, 16.0);
        QCOMPARE(copy.card.radius, t.card.radius);
    }

    void fontFamilyComesFirstOnlyWhenGiven()
    {
        ThemeSpec s = baseSpec(true);
        QVERIFY(!buildTheme(s).textTheme.bodyMedium.font.families().contains("Noto Sans"));
        s.fontFamily = QStringLiteral("Noto Sans");
        s.ownTextThemes = true;
        const Theme t = buildTheme(s);
        QCOMPARE(t.textTheme.bodyMedium.font.families().constFirst(), QStringLiteral("Noto Sans"));
        QCOMPARE(t.textTheme.titleMedium.weight, 500);
        QCOMPARE(t.fontFamily, QStringLiteral("Noto Sans"));
        QCOMPARE(t.primaryTextTheme.bodyMedium.colour, s.colors(Role::onPrimary));
    }

    void splashFollowsTheAdaptiveChoice()
    {
        ThemeSpec s = baseSpec(true);
        QCOMPARE(buildTheme(s).splash, SplashKind::inkRipple);
        SubThemesOptions o;
        o.splashType = SplashKind::instantSplash;
        o.splashTypeAdaptive = SplashKind::noSplash;
        s.subThemes = o;
        QCOMPARE(buildTheme(s).splash, SplashKind::instantSplash);
        AdaptiveConfig all;
        all.device.fill(true);
        o.adaptiveSplash = all;
        s.subThemes = o;
        QCOMPARE(buildTheme(s).splash, SplashKind::noSplash);
    }

    void extensionsAreFoundByTypeAndBlend()
    {
        ThemeExtensions a;
        a.add(Weight{0});
        QCOMPARE(a.get<Weight>()->value, 0.0);
        QVERIFY(a.get<int>() == nullptr);
        ThemeExtensions b;
        b.add(Weight{10});
        QCOMPARE(a.lerp(b, 0.25).get<Weight>()->value, 2.5);
        QCOMPARE(a.lerp(ThemeExtensions{}, 0.5).get<Weight>()->value, 0.0);
    }
};

OSTRIVANE_TEST_MAIN(TestThemeData)
#include "test_theme_data.moc"
