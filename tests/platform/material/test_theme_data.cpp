/*
 * Checks that buildTheme turns a ThemeRecipe into a complete Theme under Material 2 and 3. Each
 * test that builds a theme starts from baseRecipe, changes a few recipe fields and reads the
 * result; component options go into a SubThemesOptions, which counts only once it is assigned to
 * the recipe's subThemes. Colours flow from ColorRoles through the recipe into the component
 * themes, and a role without a colour comes out as a visible placeholder, which the sweep over
 * colourFields looks for. ThemeExtensions is tested by itself, with Weight as its sample type.
 */
#include "support/test_main.h"

#include <material/theme_defaults.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <cmath>
#include <vector>
#include <limits>

using namespace material;

namespace {

// The palette depends on the brightness alone, not on m3, so a Material 2 and a Material 3 theme
// of the same brightness can be compared against one set of roles. subThemes stays unset, so tests
// that want options must assign them.
ThemeRecipe baseRecipe(bool m3, Brightness b = Brightness::light)
{
    ThemeRecipe s;
    s.brightness = b;
    s.useMaterial3 = m3;
    s.colors = baselineColorRoles(b);
    return s;
}

// An extension with one number, blended linearly.
struct Weight {
    double value = 0;
    // Gives this value at t = 0 and the other's at t = 1. ThemeExtensions blends its entries
    // through this method, so a type without it could not be tested for blending.
    Weight lerp(const Weight& other, double t) const { return {value + (other.value - value) * t}; }
};

// Every colour field of a theme, by name, so a field the resolver forgets shows up.
std::vector<std::pair<const char*, QColor>> colourFields(const Theme& t)
{
// Writes each path once and uses it twice: #field makes the text and t.field reads the colour, so
// a name in a failure message cannot drift from the value checked. The list itself is kept by
// hand: a colour field added to Theme is tested only after it is added here too. The short macro
// name is undefined again right after the list.
#define C(field) std::pair<const char*, QColor>{#field, t.field}
    return {
        C(scaffoldBackground),
        C(dialogBackground),
        C(canvas),
        C(dividerColour),
        C(disabledColour),
        C(hoverColour),
        C(focusColour),
        C(splashColour),
        C(highlightColour),
        C(textButton.container),
        C(textButton.content),
        C(textButton.disabledContainer),
        C(textButton.disabledContent),
        C(textButton.outline),
        C(textButton.disabledOutline),
        C(textButton.shadow),
        C(textButton.surfaceTint),
        C(filledButton.container),
        C(filledButton.content),
        C(filledButton.disabledContainer),
        C(filledButton.disabledContent),
        C(filledButton.outline),
        C(filledButton.disabledOutline),
        C(filledButton.shadow),
        C(filledButton.surfaceTint),
        C(tonalButton.container),
        C(tonalButton.content),
        C(tonalButton.disabledContainer),
        C(tonalButton.disabledContent),
        C(tonalButton.outline),
        C(tonalButton.disabledOutline),
        C(tonalButton.shadow),
        C(tonalButton.surfaceTint),
        C(elevatedButton.container),
        C(elevatedButton.content),
        C(elevatedButton.disabledContainer),
        C(elevatedButton.disabledContent),
        C(elevatedButton.outline),
        C(elevatedButton.disabledOutline),
        C(elevatedButton.shadow),
        C(elevatedButton.surfaceTint),
        C(outlinedButton.container),
        C(outlinedButton.content),
        C(outlinedButton.disabledContainer),
        C(outlinedButton.disabledContent),
        C(outlinedButton.outline),
        C(outlinedButton.disabledOutline),
        C(outlinedButton.shadow),
        C(outlinedButton.surfaceTint),
        C(toggleButtons.content),
        C(toggleButtons.selectedContent),
        C(toggleButtons.selectedFill),
        C(toggleButtons.unselectedFill),
        C(toggleButtons.disabledContent),
        C(toggleButtons.border),
        C(toggleButtons.selectedBorder),
        C(toggleButtons.overlay),
        C(segmentedButton.selectedContainer),
        C(segmentedButton.selectedContent),
        C(segmentedButton.unselectedContainer),
        C(segmentedButton.unselectedContent),
        C(segmentedButton.disabledContent),
        C(segmentedButton.border),
        C(fab.container),
        C(fab.content),
        C(fab.overlay),
        C(fab.shadow),
        C(chip.container),
        C(chip.selectedContainer),
        C(chip.secondarySelectedContainer),
        C(chip.label),
        C(chip.selectedLabel),
        C(chip.deleteIcon),
        C(chip.icon),
        C(chip.outline),
        C(chip.disabledLabel),
        C(card.colour),
        C(card.shadow),
        C(card.surfaceTint),
        C(inputDecoration.fill),
        C(inputDecoration.hoverFill),
        C(inputDecoration.border),
        C(inputDecoration.hoverBorder),
        C(inputDecoration.focusedBorder),
        C(inputDecoration.errorBorder),
        C(inputDecoration.disabledBorder),
        C(inputDecoration.label),
        C(inputDecoration.focusedLabel),
        C(inputDecoration.hint),
        C(inputDecoration.helper),
        C(inputDecoration.error),
        C(inputDecoration.prefixIcon),
        C(inputDecoration.suffixIcon),
        C(textSelection.cursor),
        C(textSelection.selection),
        C(textSelection.selectionHandle),
        C(listTile.selectedContent),
        C(listTile.icon),
        C(listTile.text),
        C(listTile.subtitle),
        C(listTile.tile),
        C(listTile.selectedTile),
        C(popupMenu.colour),
        C(popupMenu.text),
        C(popupMenu.shadow),
        C(popupMenu.surfaceTint),
        C(menu.background),
        C(menu.shadow),
        C(menu.surfaceTint),
        C(menuBar.background),
        C(menuBar.shadow),
        C(menuItem.background),
        C(menuItem.foreground),
        C(menuItem.disabledForeground),
        C(menuItem.indicatorBackground),
        C(menuItem.indicatorForeground),
        C(searchBar.background),
        C(searchBar.text),
        C(searchBar.hint),
        C(searchBar.shadow),
        C(searchBar.surfaceTint),
        C(searchView.background),
        C(searchView.divider),
        C(searchView.surfaceTint),
        C(tooltip.background),
        C(tooltip.text),
        C(dialog.background),
        C(dialog.shadow),
        C(dialog.surfaceTint),
        C(dialog.title),
        C(dialog.content),
        C(datePicker.background),
        C(datePicker.headerBackground),
        C(datePicker.headerForeground),
        C(datePicker.divider),
        C(datePicker.dayForeground),
        C(datePicker.selectedDayBackground),
        C(datePicker.selectedDayForeground),
        C(datePicker.todayBorder),
        C(timePicker.background),
        C(timePicker.dialBackground),
        C(timePicker.dialHand),
        C(timePicker.hourMinuteBackground),
        C(timePicker.hourMinuteSelectedBackground),
        C(snackBar.background),
        C(snackBar.content),
        C(snackBar.action),
        C(appBar.background),
        C(appBar.foreground),
        C(appBar.icon),
        C(appBar.actionsIcon),
        C(appBar.shadow),
        C(appBar.surfaceTint),
        C(bottomAppBar.colour),
        C(bottomAppBar.surfaceTint),
        C(bottomAppBar.shadow),
        C(tabBar.label),
        C(tabBar.unselectedLabel),
        C(tabBar.indicator),
        C(tabBar.divider),
        C(drawer.background),
        C(drawer.shadow),
        C(drawer.surfaceTint),
        C(drawer.scrim),
        C(navigationDrawer.background),
        C(navigationDrawer.indicator),
        C(navigationDrawer.selectedItem),
        C(navigationDrawer.unselectedItem),
        C(bottomSheet.background),
        C(bottomSheet.modalBackground),
        C(bottomSheet.dragHandle),
        C(bottomSheet.shadow),
        C(bottomSheet.surfaceTint),
        C(bottomSheet.scrim),
        C(bottomNavigationBar.background),
        C(bottomNavigationBar.selectedItem),
        C(bottomNavigationBar.unselectedItem),
        C(navigationBar.background),
        C(navigationBar.indicator),
        C(navigationBar.selectedIcon),
        C(navigationBar.selectedLabel),
        C(navigationBar.unselectedIcon),
        C(navigationBar.unselectedLabel),
        C(navigationBar.surfaceTint),
        C(navigationBar.shadow),
        C(navigationRail.background),
        C(navigationRail.indicator),
        C(navigationRail.selectedIcon),
        C(navigationRail.selectedLabel),
        C(navigationRail.unselectedIcon),
        C(navigationRail.unselectedLabel),
        C(switchTheme.selectedTrack),
        C(switchTheme.selectedThumb),
        C(switchTheme.unselectedTrack),
        C(switchTheme.unselectedThumb),
        C(switchTheme.unselectedOutline),
        C(switchTheme.disabledTrack),
        C(switchTheme.disabledThumb),
        C(switchTheme.overlay),
        C(checkbox.fill),
        C(checkbox.check),
        C(checkbox.border),
        C(checkbox.disabled),
        C(checkbox.overlay),
        C(radio.fill),
        C(radio.unselected),
        C(radio.disabled),
        C(radio.overlay),
        C(slider.activeTrack),
        C(slider.inactiveTrack),
        C(slider.thumb),
        C(slider.valueIndicator),
        C(slider.valueIndicatorText),
        C(slider.disabled),
        C(slider.overlay),
        C(scrollbar.thumb),
        C(scrollbar.thumbHover),
        C(scrollbar.track),
        C(divider.colour)
    };
#undef C
}

// Comparisons such as value < 0 are false for NaN, so a plain range check lets it through; the
// damaged values below include it for that reason.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestThemeData : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot first and then calls the slot of the same name without _data once for
    // each row. A row holds a field path as text, which the test looks up in its own map, so a new
    // row for a new field needs an entry there as well.
    void defaultsFollowTheMaterialTokens_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        // Names the row after its data, such as "M3 filledButton.height", so a failure tells the
        // variant and the field. The double parameter also turns literals like 40 into the type
        // that the third column requires.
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
        // The text must match the key in the map below, not the member, which is called
        // switchTheme because switch is a C++ keyword.
        row(true, "switch.trackWidth", 52);
        row(true, "searchBar.height", 56);
        row(true, "tabBar.indicatorWeight", 3);
        row(true, "textTheme.bodyLarge.pixelSize", 16);
        row(true, "textTheme.displayLarge.pixelSize", 57);
        row(false, "textTheme.displayLarge.pixelSize", 96);
    }
    void defaultsFollowTheMaterialTokens()
    {
        // The names and types fetched here must be the same as those given to addColumn.
        QFETCH(bool, m3);
        QFETCH(QString, field);
        QFETCH(double, expected);
        const Theme t = buildTheme(baseRecipe(m3));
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
        // A mistyped path in a row stops here with its name. Without this check, at() would throw
        // std::out_of_range and the report would not say which path was wrong.
        QVERIFY2(values.count(field), qPrintable(field));
        QCOMPARE(values.at(field), expected);
    }

    // Compares with the roles of the same palette instead of with fixed colour values, so a change
    // of the palette does not break the test, but a component moved to another role does.
    void componentColoursComeFromTheirRoles()
    {
        const ColorRoles roles = baselineColorRoles(Brightness::light);
        const Theme t = buildTheme(baseRecipe(true));
        QCOMPARE(t.filledButton.container, roles(Role::primary));
        QCOMPARE(t.filledButton.content, roles(Role::onPrimary));
        QCOMPARE(t.tonalButton.container, roles(Role::secondaryContainer));
        QCOMPARE(t.fab.container, roles(Role::primaryContainer));
        QCOMPARE(t.snackBar.background, roles(Role::inverseSurface));
        QCOMPARE(t.divider.colour, roles(Role::outlineVariant));
        QCOMPARE(t.scaffoldBackground, roles(Role::surface));
        // Disabled filled buttons: on-surface at 12 % and 38 %.
        QCOMPARE(t.filledButton.disabledContainer.alpha(), qRound(0.12 * 255));
        // With 255 steps the two opacities become alpha 31 (30.6 rounded) and alpha 97 (96.9
        // rounded). The expected value must be rounded the same way as the theme does it.
        QCOMPARE(t.filledButton.disabledContent.alpha(), qRound(0.38 * 255));

        // Same light palette, other design: the floating button moves from primaryContainer to
        // secondary, so the roles read above still serve as the expected values.
        const Theme m2 = buildTheme(baseRecipe(false));
        QCOMPARE(m2.fab.container, roles(Role::secondary));
        QCOMPARE(m2.checkbox.fill, roles(Role::secondary));
        QCOMPARE(m2.card.colour, roles(Role::surface));
        QCOMPARE(m2.card.surfaceTint.alpha(), 0);  // no elevation tint under Material 2
        QCOMPARE(m2.splash, SplashKind::inkSplash);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m2.inputDecoration.contentPadding, (EdgeInsets{0, 12, 0, 12}));
    }

    // Covers the eight combinations of design, brightness and sub-themes, since each can take its
    // colours from a different branch.
    void everyColourIsResolved_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("sub");
        for (bool m3 : {true, false})
            for (bool dark : {false, true})
                for (bool sub : {false, true})
                    QTest::addRow("%s %s %s", m3 ? "M3" : "M2", dark ? "dark" : "light", sub ? "sub-themes" : "plain")
                        << m3 << dark << sub;
    }
    void everyColourIsResolved()
    {
        QFETCH(bool, m3);
        QFETCH(bool, dark);
        QFETCH(bool, sub);
        ThemeRecipe s = baseRecipe(m3, dark ? Brightness::dark : Brightness::light);
        // Turns sub-themes on with no option set. This differs from leaving subThemes unset, and
        // the defaults must be complete on both ways.
        if (sub)
            s.subThemes = SubThemesOptions{};
        const Theme t = buildTheme(s);
        const auto fields = colourFields(t);
        // Keeps the loop below from passing on an empty or badly shortened list. It is a lower
        // bound, so adding fields needs no change here.
        QVERIFY(fields.size() > 200);
        for (const auto& [name, colour] : fields) {
            // Two different faults are caught. A field that was never assigned holds an invalid
            // QColor; a field taken from an unset role holds a valid one, the placeholder, and
            // passes this first check.
            QVERIFY2(colour.isValid(), name);
            QVERIFY2(colour.rgba() != placeholderColour, name);
        }
    }

    // Looking up a role without a colour neither fails nor returns an invalid colour. It returns
    // the placeholder and warns with the role's name, so the missing role can be found from the
    // log.
    void anUnsetRolePaintsThePlaceholderAndIsLoggedByName()
    {
        ColorRoles roles;  // only black, white and transparent
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QuilloSchemeColor\\.primary\\b.*placeholder"));
        QCOMPARE(roles(Role::primary).rgba(), placeholderColour);
        QCOMPARE(roles(Role::primary).rgba(), placeholderColour);  // logged once only
        QCOMPARE(roles(Role::black), QColor(Qt::black));
        // The cast makes a Role that the warning can only name by its number, #77. It too must
        // give the placeholder.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("#77"));
        QCOMPARE(roles(static_cast<Role>(77)).rgba(), placeholderColour);
    }

    // The same recipe is built twice, with the options and after they are removed, so each
    // difference comes from subThemes alone.
    void optionsOverrideDefaultsOnlyWithSubThemes()
    {
        ThemeRecipe s = baseRecipe(true);
        SubThemesOptions o;
        o.cardRadius = 20;
        o.filledButtonSchemeColor = Role::tertiary;
        o.tooltipWaitMs = 500;
        // A padding of zero that is set is not the same as one left unset: it must win over the
        // default of 8 above and below, which returns once the options are gone.
        o.menuPadding = EdgeInsets{};
        s.subThemes = o;
        const Theme on = buildTheme(s);
        QCOMPARE(on.card.radius, 20.0);
        QCOMPARE(on.filledButton.container, s.colors(Role::tertiary));
        // Only the container role was chosen. The content follows to the matching "on" role, so
        // the text keeps its contrast without a second option.
        QCOMPARE(on.filledButton.content, s.colors(Role::onTertiary));
        QCOMPARE(on.tooltip.waitMs, 500);
        QCOMPARE(on.menu.padding, EdgeInsets{});
        // The option values go away together with subThemes: the card radius returns from 20 to
        // the Material 3 default of 12.
        s.subThemes.reset();
        const Theme off = buildTheme(s);
        QCOMPARE(off.card.radius, 12.0);
        QCOMPARE(off.menu.padding, (EdgeInsets{0, 8, 0, 8}));
    }

    // Three levels are checked. A component's own radius comes first, so the dialog keeps 10; next
    // comes the adaptive radius, if the recipe's platform is marked for it; last comes the common
    // default of 6, which replaces the built-in 12 of the card and 20 of the filled button.
    void defaultRadiusAppliesWhereNoComponentRadiusIsSet()
    {
        ThemeRecipe s = baseRecipe(true);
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
        // The flags are indexed by the platform's enum value, and only this one is set. The
        // recipe's own platform field decides which flag is read, not the machine that runs the
        // test.
        linuxOnly.device[std::size_t(TargetPlatform::linux)] = true;
        o.adaptiveRadius = linuxOnly;
        o.defaultRadiusAdaptive = 2;
        // Assigned again after the edits, so the recipe carries the adaptive fields as well.
        s.subThemes = o;
        s.platform = TargetPlatform::linux;
        QCOMPARE(buildTheme(s).card.radius, 2.0);
        s.platform = TargetPlatform::android;
        // Android is not marked, so the adaptive 2 is passed over and the common default of 6
        // applies again.
        QCOMPARE(buildTheme(s).card.radius, 6.0);
    }

    // Two rules are at work. A length or time that is negative, NaN or infinite counts as not set,
    // so the default returns: a drawer of infinite width gets 360 and a wait of -20 ms gets 700.
    // An opacity or alpha outside its range moves to the nearest end: 7 becomes fully opaque, 400
    // becomes 255 and -0.5 becomes 0.
    void damagedValuesFallBackOrAreClamped()
    {
        ThemeRecipe s = baseRecipe(true);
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
        // NaN has no nearest end to move to, so this opacity is dropped and the menu keeps its
        // opaque background.
        QCOMPARE(t.menu.background.alpha(), 255);
        QCOMPARE(t.popupMenu.colour.alpha(), 255);
        QCOMPARE(t.inputDecoration.fill.alpha(), 255);
        QCOMPARE(t.textSelection.selection.alpha(), 0);
        // The empty result lets the caller go on to a default, which a clamped number could not
        // signal.
        QCOMPARE(opacityClamped(kNaN), std::nullopt);
        QCOMPARE(alphaClamped(-4), OptInt(0));
    }

    // The drawer's other settings are not carried into the copy: its radius is 16, not the 3 given
    // in the options, while themes of other components, such as the card, stay as they were. Code
    // that sets a drawer radius must expect to lose it here.
    void withDrawerWidthKeepsOnlyTheWidth()
    {
        ThemeRecipe s = baseRecipe(true);
        SubThemesOptions o;
        o.drawerRadius = 3;
        o.drawerWidth = 280;
        s.subThemes = o;
        const Theme t = buildTheme(s);
        QCOMPARE(t.drawer.width, 280.0);
        // The call returns a new Theme; t is const and keeps its width of 280.
        const Theme copy = t.withDrawerWidth(304);
        QCOMPARE(copy.drawer.width, 304.0);
        QCOMPARE(copy.drawer.radius, 16.0);
        QCOMPARE(copy.card.radius, t.card.radius);
    }

    void fontFamilyComesFirstOnlyWhenGiven()
    {
        ThemeRecipe s = baseRecipe(true);
        // Checked first without a family, so that finding the name below proves it came from the
        // recipe.
        QVERIFY(!buildTheme(s).textTheme.bodyMedium.font.families().contains("Noto Sans"));
        s.fontFamily = QStringLiteral("Noto Sans");
        s.ownTextThemes = true;
        const Theme t = buildTheme(s);
        QCOMPARE(t.textTheme.bodyMedium.font.families().constFirst(), QStringLiteral("Noto Sans"));
        // The new family must not flatten the weights: titleMedium stays at 500.
        QCOMPARE(t.textTheme.titleMedium.weight, 500);
        QCOMPARE(t.fontFamily, QStringLiteral("Noto Sans"));
        // This second text theme is for text on the primary colour, so it takes onPrimary.
        QCOMPARE(t.primaryTextTheme.bodyMedium.colour, s.colors(Role::onPrimary));
    }

    // Without options Material 3 gives inkRipple. With both splash types set but no adaptive
    // configuration, the plain one wins; once a configuration marks the platform, the adaptive one
    // does. Setting splashTypeAdaptive alone therefore changes nothing.
    void splashFollowsTheAdaptiveChoice()
    {
        ThemeRecipe s = baseRecipe(true);
        QCOMPARE(buildTheme(s).splash, SplashKind::inkRipple);
        SubThemesOptions o;
        o.splashType = SplashKind::instantSplash;
        o.splashTypeAdaptive = SplashKind::noSplash;
        s.subThemes = o;
        QCOMPARE(buildTheme(s).splash, SplashKind::instantSplash);
        AdaptiveConfig all;
        // Marks every platform, so the result does not depend on the platform the recipe starts
        // with.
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
        // A type that was never added gives a null pointer, so callers must check before they read
        // through it.
        QVERIFY(a.get<int>() == nullptr);
        ThemeExtensions b;
        b.add(Weight{10});
        // A quarter of the way from 0 to 10: 0 + (10 - 0) * 0.25 = 2.5.
        QCOMPARE(a.lerp(b, 0.25).get<Weight>()->value, 2.5);
        // The other side has no Weight to blend with, so the entry is kept with its own value
        // instead of being dropped.
        QCOMPARE(a.lerp(ThemeExtensions{}, 0.5).get<Weight>()->value, 0.0);
    }
};

// A class with Q_OBJECT that is defined in a .cpp file needs its generated .moc included after the
// class, or the test slots and their metadata are not linked in.
OSTRIVANE_TEST_MAIN(TestThemeData)
#include "test_theme_data.moc"
