/*
 * Builds the component-theme options for one brightness from the theme controller's settings. Most
 * settings are copied straight across; the rest are first picked by brightness, resolved for
 * platform and web, clamped, or completed with defaults by the small helpers at the top. The
 * result is empty when sub-themes are switched off. The controller is only read, and no option is
 * computed from one set in an earlier statement, so the groups can be reordered freely.
 */
#include "app/theme/sub_themes_options.h"

#include "app/theme/adaptive_response.h"
#include "app/theme/custom_scheme.h"
#include "app/theme/theme_controller.h"

#include <cmath>

namespace ostrivane {

namespace {

using material::EdgeInsets;
using material::OptReal;

// Resolves a stored response into the device and web settings the theme library expects. An unset
// response stays unset, so the library can tell "not configured" from a response that is
// configured as off.
std::optional<material::AdaptiveConfig> adaptive(std::optional<AdaptiveResponse> response, std::optional<bool> fakeIsWeb)
{
    if (!response)
        return std::nullopt;
    // The unqualified AdaptiveConfig is the application's own type and differs from
    // material::AdaptiveConfig, hence the copy member by member.
    const AdaptiveConfig c = adaptiveSetting(*response, fakeIsWeb);
    material::AdaptiveConfig out;
    out.device = c.device;
    out.web = c.web;
    // The simulated web flag travels along as an optional; left unset, it overrides nothing.
    out.isWebOverride = c.fakeIsWeb;
    return out;
}

// Two different inputs end as an empty result: a setting that was never made, and a type that
// resolves to the toolkit's default effect.
std::optional<material::SplashKind> splash(std::optional<SplashTypeEnum> type, std::optional<bool> fakeIsWeb, bool m3)
{
    if (!type)
        return std::nullopt;
    // splashKind decides first, with the web flag and the Material version in view, so the cases
    // below translate the resolved kind and not the stored type. There is no default label, which
    // lets a compiler warn when SplashKind gains a member without a case.
    switch (splashKind(*type, fakeIsWeb, m3)) {
    // The options express the toolkit's own choice by leaving the splash unset.
    case SplashKind::toolkitDefault: return std::nullopt;
    case SplashKind::inkSplash: return material::SplashKind::inkSplash;
    case SplashKind::inkRipple: return material::SplashKind::inkRipple;
    case SplashKind::inkSparkle: return material::SplashKind::inkSparkle;
    case SplashKind::noSplash: return material::SplashKind::noSplash;
    case SplashKind::instantSplash: return material::SplashKind::instantSplash;
    }
    // Reached only by a value outside the listed kinds; it is then treated like the default.
    return std::nullopt;
}

// A side that is not a finite number counts as unset.
OptReal side(OptReal v)
{
    return material::finiteOrNull(v);
}

// Tests for presence, not for size: a side of 0 counts as set, while NaN or infinity does not.
bool anySet(OptReal a, OptReal b, OptReal c, OptReal d)
{
    return side(a) || side(b) || side(c) || side(d);
}

// One side set by the user is enough to produce a full padding, with the missing sides filled from
// the d values. With start 20, the rest unset and defaults 16, 0, 24, 0 the result is 20, 0, 24,
// 0. Settings and defaults both run start, top, end, bottom; since all are plain numbers, a
// swapped pair would compile.
std::optional<EdgeInsets> padding(OptReal start, OptReal top, OptReal end, OptReal bottom,
                                  double dStart, double dTop, double dEnd, double dBottom)
{
    // With no usable side the option stays unset instead of holding the defaults, which leaves the
    // choice of padding to the component theme.
    if (!anySet(start, top, end, bottom))
        return std::nullopt;
    return EdgeInsets{side(start).value_or(dStart), side(top).value_or(dTop), side(end).value_or(dEnd),
                      side(bottom).value_or(dBottom), true};
}

// Keeps an unset colour unset, so no invalid QColor reaches the options.
std::optional<QColor> colour(std::optional<Argb> c)
{
    return c ? std::optional<QColor>(c->toQColor()) : std::nullopt;
}

// A negative duration counts as unset, while 0 is kept as a real value. The presence test has to
// come first, because reading an empty optional is undefined.
std::optional<int> milliseconds(std::optional<int> ms)
{
    return ms && *ms >= 0 ? ms : std::nullopt;
}

} // namespace

// Call it once per brightness: settings with a light and a dark form are chosen for the one asked
// for, and the others are the same in both results.
std::optional<material::SubThemesOptions> subThemesOptions(const ThemeController& c, material::Brightness brightness)
{
    // An empty result means that sub-themes are off. It differs from a filled record whose
    // optional settings are all unset, which still means that they are on.
    if (!c.useSubThemes())
        return std::nullopt;
    const bool light = brightness == material::Brightness::light;
    const bool m3 = c.useMaterial3();
    // Read once and handed to each adaptive and splash conversion below, so they all judge the
    // same simulated platform.
    const auto web = c.fakeIsWeb();
    // Takes the light value first and the dark value second; swapping them would compile and
    // exchange the two modes. Both getters run at each call, and the chosen value is returned as a
    // copy.
    auto pick = [light](const auto& l, const auto& d) { return light ? l : d; };

    material::SubThemesOptions o;
    // Whole theme
    o.interactionEffects = c.interactionEffects();
    o.tintedDisabledControls = c.tintedDisabledControls();
    // In light mode this is the light blend level, in dark mode the dark one; the next line picks
    // its flag in the same way.
    o.blendOnLevel = pick(c.blendOnLevelLight(), c.blendOnLevelDark());
    o.blendOnColors = pick(c.blendLightOnColors(), c.blendDarkOnColors());
    // The pick comes before the conversion, so only the response of the requested brightness is
    // resolved.
    o.adaptiveRemoveElevationTint = adaptive(pick(c.adaptiveRemoveElevationTintLight(), c.adaptiveRemoveElevationTintDark()), web);
    o.adaptiveElevationShadowsBack = adaptive(pick(c.adaptiveElevationShadowsBackLight(), c.adaptiveElevationShadowsBackDark()), web);
    o.adaptiveAppBarScrollUnderOff = adaptive(pick(c.adaptiveAppBarScrollUnderOffLight(), c.adaptiveAppBarScrollUnderOffDark()), web);
    // The three radius responses and the splash response have one setting for both brightnesses,
    // so no pick is needed.
    o.adaptiveRadius = adaptive(c.adaptiveResponseRadius(), web);
    o.adaptiveDialogRadius = adaptive(c.adaptiveResponseDialogRadius(), web);
    o.adaptiveInputDecoratorRadius = adaptive(c.adaptiveResponseInputDecoratorRadius(), web);
    o.adaptiveSplash = adaptive(c.adaptiveResponseSplash(), web);
    // The ordinary and the adaptive splash type go through the same conversion; which of them
    // applies is governed by adaptiveSplash and not decided here.
    o.splashType = splash(c.splashType(), web, m3);
    o.splashTypeAdaptive = splash(c.splashTypeAdaptive(), web, m3);
    // Fixed, with no controller setting behind it.
    o.blendTextTheme = false;
    // Unset follows the Material version: true under Material 3, false otherwise. An explicit
    // false stays false under Material 3.
    o.useMaterial3Typography = c.useMaterial3Typography().value_or(m3);
    o.useM2StyleDividerInM3 = c.useM2StyleDividerInM3();
    // Radii and border widths are copied as stored, with no range check at this point.
    o.defaultRadius = c.defaultRadius();
    o.defaultRadiusAdaptive = c.defaultRadiusAdaptive();
    o.alignedDropdown = c.alignedDropdown();
    o.thickBorderWidth = c.thickBorderWidth();
    o.thinBorderWidth = c.thinBorderWidth();

    // Buttons
    o.textButtonRadius = c.textButtonBorderRadius();
    // Scheme colours are passed on as roles, not as resolved colours, so one setting can serve the
    // light and the dark theme.
    o.textButtonSchemeColor = c.textButtonSchemeColor();
    o.filledButtonRadius = c.filledButtonBorderRadius();
    o.filledButtonSchemeColor = c.filledButtonSchemeColor();
    o.elevatedButtonRadius = c.elevatedButtonBorderRadius();
    o.elevatedButtonSchemeColor = c.elevatedButtonSchemeColor();
    o.elevatedButtonSecondarySchemeColor = c.elevatedButtonSecondarySchemeColor();
    o.outlinedButtonRadius = c.outlinedButtonBorderRadius();
    o.outlinedButtonSchemeColor = c.outlinedButtonSchemeColor();
    o.outlinedButtonOutlineSchemeColor = c.outlinedButtonOutlineSchemeColor();
    o.outlinedButtonBorderWidth = c.outlinedButtonBorderWidth();
    o.outlinedButtonPressedBorderWidth = c.outlinedButtonPressedBorderWidth();
    o.toggleButtonsRadius = c.toggleButtonsBorderRadius();
    o.toggleButtonsSchemeColor = c.toggleButtonsSchemeColor();
    o.toggleButtonsSelectedForegroundSchemeColor = c.toggleButtonsSelectedForegroundSchemeColor();
    o.toggleButtonsUnselectedSchemeColor = c.toggleButtonsUnselectedSchemeColor();
    o.toggleButtonsBorderSchemeColor = c.toggleButtonsBorderSchemeColor();
    o.toggleButtonsBorderWidth = c.toggleButtonsBorderWidth();
    o.segmentedButtonRadius = c.segmentedButtonBorderRadius();
    o.segmentedButtonSchemeColor = c.segmentedButtonSchemeColor();
    o.segmentedButtonSelectedForegroundSchemeColor = c.segmentedButtonSelectedForegroundSchemeColor();
    o.segmentedButtonUnselectedSchemeColor = c.segmentedButtonUnselectedSchemeColor();
    o.segmentedButtonUnselectedForegroundSchemeColor = c.segmentedButtonUnselectedForegroundSchemeColor();
    o.segmentedButtonBorderSchemeColor = c.segmentedButtonBorderSchemeColor();
    o.segmentedButtonBorderWidth = c.segmentedButtonBorderWidth();

    // Scaffold
    o.scaffoldBackgroundBaseColor = pick(c.scaffoldBackgroundLightBaseColor(), c.scaffoldBackgroundDarkBaseColor());
    // Base colour and scheme colour are both passed on; nothing here decides between them.
    o.scaffoldBackgroundSchemeColor = pick(c.scaffoldBackgroundLightSchemeColor(), c.scaffoldBackgroundDarkSchemeColor());

    // Switches, check boxes, radios, sliders
    o.switchSchemeColor = c.switchSchemeColor();
    o.switchThumbSchemeColor = c.switchThumbSchemeColor();
    o.switchThumbFixedSize = c.switchThumbFixedSize();
    // An adaptive response like those of the whole theme, so it too needs the simulated web flag.
    o.switchAdaptiveCupertinoLike = adaptive(c.switchAdaptiveCupertinoLike(), web);
    o.checkboxSchemeColor = c.checkboxSchemeColor();
    o.radioSchemeColor = c.radioSchemeColor();
    o.unselectedToggleIsColored = c.unselectedToggleIsColored();
    o.sliderBaseSchemeColor = c.sliderBaseSchemeColor();
    o.sliderThumbSchemeColor = c.sliderThumbSchemeColor();
    o.sliderIndicatorSchemeColor = c.sliderIndicatorSchemeColor();
    o.sliderValueTinted = c.sliderValueTinted();
    o.sliderValueIndicatorType = c.sliderValueIndicatorType();
    o.sliderShowValueIndicator = c.sliderShowValueIndicator();
    o.sliderTrackHeight = c.sliderTrackHeight();

    // Text fields
    o.inputDecoratorRadius = c.inputDecoratorBorderRadius();
    o.inputDecoratorRadiusAdaptive = c.inputDecoratorBorderRadiusAdaptive();
    o.inputDecoratorSchemeColor = pick(c.inputDecoratorSchemeColorLight(), c.inputDecoratorSchemeColorDark());
    {
        // The defaults depend on border type, fill, density and Material version. Reading these
        // once gives the four sides the same basis.
        const DecoratorInput in = decoratorInput(c);
        // If only the top is set, start, end and bottom come from DecoratorDefault. The defaults
        // are worked out before the call, but are dropped when no side is set.
        o.inputDecoratorContentPadding = padding(
            c.inputDecoratorPaddingStart(), c.inputDecoratorPaddingTop(), c.inputDecoratorPaddingEnd(),
            c.inputDecoratorPaddingBottom(), DecoratorDefault(DecoratorDefault::start).padding(in),
            DecoratorDefault(DecoratorDefault::top).padding(in), DecoratorDefault(DecoratorDefault::end).padding(in),
            DecoratorDefault(DecoratorDefault::bottom).padding(in));
    }
    o.inputDecoratorIsDense = c.inputDecoratorIsDense();
    o.inputDecoratorIsFilled = c.inputDecoratorIsFilled();
    // Clamped after the pick, so the limit applies to the value that is really used.
    o.inputDecoratorBackgroundAlpha = material::alphaClamped(
        pick(c.inputDecoratorBackgroundAlphaLight(), c.inputDecoratorBackgroundAlphaDark()));
    o.inputDecoratorBorderSchemeColor = pick(c.inputDecoratorBorderSchemeColorLight(), c.inputDecoratorBorderSchemeColorDark());
    // The controller and the options use different border enumerations. Only underline maps to
    // underline; any other stored value becomes outline.
    o.inputDecoratorBorderType = c.inputDecoratorBorderType() == scheme::QuilloInputBorderType::underline
        ? material::InputBorderType::underline
        : material::InputBorderType::outline;
    o.inputDecoratorFocusedHasBorder = c.inputDecoratorFocusedHasBorder();
    o.inputDecoratorUnfocusedHasBorder = c.inputDecoratorUnfocusedHasBorder();
    o.inputDecoratorUnfocusedBorderIsColored = c.inputDecoratorUnfocusedBorderIsColored();
    o.inputDecoratorBorderWidth = c.inputDecoratorBorderWidth();
    o.inputDecoratorFocusedBorderWidth = c.inputDecoratorFocusedBorderWidth();
    o.inputDecoratorPrefixIconSchemeColor = pick(c.inputDecoratorPrefixIconLightSchemeColor(), c.inputDecoratorPrefixIconDarkSchemeColor());
    o.inputDecoratorSuffixIconSchemeColor = pick(c.inputDecoratorSuffixIconLightSchemeColor(), c.inputDecoratorSuffixIconDarkSchemeColor());
    o.inputCursorSchemeColor = pick(c.inputCursorLightSchemeColor(), c.inputCursorDarkSchemeColor());
    o.inputSelectionSchemeColor = pick(c.inputSelectionLightSchemeColor(), c.inputSelectionDarkSchemeColor());
    // A pick followed by a clamp, as for the background alpha above.
    o.inputSelectionOpacity = material::opacityClamped(pick(c.inputSelectionLightOpacity(), c.inputSelectionDarkOpacity()));
    o.inputSelectionHandleSchemeColor = pick(c.inputSelectionHandleLightSchemeColor(), c.inputSelectionHandleDarkSchemeColor());

    // List tiles
    o.listTileSelectedSchemeColor = c.listTileSelectedSchemeColor();
    o.listTileIconSchemeColor = c.listTileIconSchemeColor();
    o.listTileTextSchemeColor = c.listTileTextSchemeColor();
    o.listTileTileSchemeColor = c.listTileTileSchemeColor();
    o.listTileSelectedTileSchemeColor = c.listTileSelectedTileSchemeColor();
    // Only the end default depends on the Material version. With just top set to 4, the result is
    // 16, 4, 24, 0 under Material 3 and 16, 4, 16, 0 under Material 2.
    o.listTileContentPadding = padding(c.listTilePaddingStart(), c.listTilePaddingTop(), c.listTilePaddingEnd(),
                                       c.listTilePaddingBottom(), 16, 0, m3 ? 24 : 16, 0);
    o.listTileHorizontalTitleGap = c.listTileHorizontalTitleGap();
    o.listTileMinVerticalPadding = c.listTileMinVerticalPadding();
    o.listTileStyle = c.listTileStyle();
    o.listTileTitleAlignment = c.listTileTitleAlignment();

    // FAB, chips, cards, pop-up menus
    o.fabRadius = c.floatingActionButtonBorderRadius();
    o.fabUseShape = c.floatingActionButtonUseShape();
    o.fabAlwaysCircular = c.floatingActionButtonAlwaysCircular();
    o.fabSchemeColor = c.floatingActionButtonSchemeColor();
    o.fabForegroundSchemeColor = c.floatingActionButtonForegroundSchemeColor();
    o.chipRadius = c.chipBorderRadius();
    o.chipBlendColors = c.chipBlendColors();
    o.chipSchemeColor = c.chipSchemeColor();
    o.chipSelectedSchemeColor = c.chipSelectedSchemeColor();
    o.chipSecondarySelectedSchemeColor = c.chipSecondarySelectedSchemeColor();
    o.chipDeleteIconSchemeColor = c.chipDeleteIconSchemeColor();
    o.chipFontSize = c.chipFontSize();
    o.chipIconSize = c.chipIconSize();
    {
        // All four chip sides share one default. With only the top set to 2, Material 3 gives 8,
        // 2, 8, 8 and Material 2 gives 4, 2, 4, 4.
        const double d = m3 ? 8 : 4;
        o.chipPadding = padding(c.chipPaddingStart(), c.chipPaddingTop(), c.chipPaddingEnd(), c.chipPaddingBottom(), d, d, d, d);
    }
    o.cardRadius = c.cardBorderRadius();
    o.popupMenuRadius = c.popupMenuBorderRadius();
    o.popupMenuElevation = c.popupMenuElevation();
    o.popupMenuSchemeColor = c.popupMenuSchemeColor();
    // The elevation above passes as stored; only opacities go through the clamp.
    o.popupMenuOpacity = material::opacityClamped(c.popupMenuOpacity());

    // Menus, menu bar, search
    o.menuRadius = c.menuRadius();
    o.menuElevation = c.menuElevation();
    o.menuSchemeColor = c.menuSchemeColor();
    o.menuOpacity = material::opacityClamped(c.menuOpacity());
    // Unlike the paddings made by the padding helper, this one is filled even when no side is set:
    // four unset sides give a padding of zero, not an unset option. A side that is not finite also
    // becomes 0.
    o.menuPadding = EdgeInsets{side(c.menuPaddingStart()).value_or(0), side(c.menuPaddingTop()).value_or(0),
                               side(c.menuPaddingEnd()).value_or(0), side(c.menuPaddingBottom()).value_or(0), true};
    o.menuBarBackgroundSchemeColor = c.menuBarBackgroundSchemeColor();
    o.menuBarRadius = c.menuBarRadius();
    o.menuBarElevation = c.menuBarElevation();
    // A fixed colour and not a scheme role, so it is the same in light and dark themes.
    o.menuBarShadowColor = colour(c.menuBarShadowColor());
    o.menuItemBackgroundSchemeColor = c.menuItemBackgroundSchemeColor();
    o.menuItemForegroundSchemeColor = c.menuItemForegroundSchemeColor();
    o.menuIndicatorBackgroundSchemeColor = c.menuIndicatorBackgroundSchemeColor();
    o.menuIndicatorForegroundSchemeColor = c.menuIndicatorForegroundSchemeColor();
    o.menuIndicatorRadius = c.menuIndicatorRadius();
    // One setting feeds both the search bar and the search view; elevation and radius below are
    // shared likewise. The chained assignment sets the view first and then the bar.
    o.searchBarBackgroundSchemeColor = o.searchViewBackgroundSchemeColor = c.searchBackgroundSchemeColor();
    o.searchBarElevation = o.searchViewElevation = c.searchElevation();
    o.searchBarRadius = o.searchViewRadius = c.searchRadius();
    o.searchUseGlobalShape = c.searchUseGlobalShape();
    o.searchViewHeaderHeight = c.searchViewHeaderHeight();

    // Tooltips, dialogs, pickers, snack bars
    o.tooltipRadius = c.tooltipRadius();
    // A stored -1 leaves the wait time unset, while 0 is passed on as no wait.
    o.tooltipWaitMs = milliseconds(c.tooltipWaitDuration());
    o.tooltipShowMs = milliseconds(c.tooltipShowDuration());
    o.tooltipSchemeColor = c.tooltipSchemeColor();
    o.tooltipOpacity = material::opacityClamped(c.tooltipOpacity());
    o.useInputDecoratorThemeInDialogs = c.useInputDecoratorThemeInDialogs();
    o.dialogRadius = c.dialogBorderRadius();
    o.dialogRadiusAdaptive = c.dialogBorderRadiusAdaptive();
    o.dialogElevation = c.dialogElevation();
    // The dialog background has a light and a dark setting; the dialog radii and elevation serve
    // both.
    o.dialogBackgroundSchemeColor = pick(c.dialogBackgroundLightSchemeColor(), c.dialogBackgroundDarkSchemeColor());
    o.datePickerHeaderBackgroundSchemeColor = c.datePickerHeaderBackgroundSchemeColor();
    o.datePickerHeaderForegroundSchemeColor = c.datePickerHeaderForegroundSchemeColor();
    o.datePickerDialogRadius = c.datePickerDialogBorderRadius();
    o.datePickerDividerSchemeColor = c.datePickerDividerSchemeColor();
    o.timePickerDialogRadius = c.timePickerDialogBorderRadius();
    o.timePickerElementRadius = c.timePickerElementRadius();
    o.snackBarRadius = c.snackBarBorderRadius();
    o.snackBarElevation = c.snackBarElevation();
    o.snackBarSchemeColor = c.snackBarSchemeColor();
    o.snackBarActionSchemeColor = c.snackBarActionSchemeColor();

    // App bars and tab bars
    o.appBarBackgroundSchemeColor = pick(c.appBarBackgroundSchemeColorLight(), c.appBarBackgroundSchemeColorDark());
    o.appBarForegroundSchemeColor = pick(c.appBarForegroundSchemeColorLight(), c.appBarForegroundSchemeColorDark());
    o.appBarIconSchemeColor = pick(c.appBarIconSchemeColorLight(), c.appBarIconSchemeColorDark());
    o.appBarActionsIconSchemeColor = pick(c.appBarActionsIconSchemeColorLight(), c.appBarActionsIconSchemeColorDark());
    o.appBarCenterTitle = c.appBarCenterTitle();
    // Elevation is chosen by brightness here, while the centred title above is common to both
    // modes.
    o.appBarScrolledUnderElevation = pick(c.appBarScrolledUnderElevationLight(), c.appBarScrolledUnderElevationDark());
    o.bottomAppBarSchemeColor = pick(c.bottomAppBarSchemeColorLight(), c.bottomAppBarSchemeColorDark());
    o.bottomAppBarHeight = c.bottomAppBarHeight();
    o.tabBarItemSchemeColor = pick(c.tabBarItemSchemeColorLight(), c.tabBarItemSchemeColorDark());
    o.tabBarUnselectedItemSchemeColor = pick(c.tabBarUnselectedItemSchemeColorLight(), c.tabBarUnselectedItemSchemeColorDark());
    // The opacity belongs to the unselected colour picked just above, and both come from the same
    // brightness.
    o.tabBarUnselectedItemOpacity = material::opacityClamped(pick(c.tabBarUnselectedItemOpacityLight(), c.tabBarUnselectedItemOpacityDark()));
    o.tabBarIndicatorSchemeColor = pick(c.tabBarIndicatorLight(), c.tabBarIndicatorDark());
    o.tabBarIndicatorSize = c.tabBarIndicatorSize();
    o.tabBarIndicatorWeight = c.tabBarIndicatorWeight();
    o.tabBarIndicatorTopRadius = c.tabBarIndicatorTopRadius();
    // A fixed colour shared by both modes, although the other tab bar colours are picked by
    // brightness.
    o.tabBarDividerColor = colour(c.tabBarDividerColor());
    o.tabBarTabAlignment = c.tabBarTabAlignment();
    o.tabBarIndicatorAnimation = c.tabBarIndicatorAnimation();

    // Drawers and bottom sheets
    o.drawerRadius = c.drawerBorderRadius();
    o.drawerElevation = c.drawerElevation();
    o.drawerBackgroundSchemeColor = c.drawerBackgroundSchemeColor();
    o.drawerWidth = c.drawerWidth();
    o.drawerIndicatorWidth = c.drawerIndicatorWidth();
    o.drawerIndicatorRadius = c.drawerIndicatorBorderRadius();
    o.drawerIndicatorSchemeColor = c.drawerIndicatorSchemeColor();
    // Applies to the indicator alone; the drawer has no opacity setting of its own in this group.
    o.drawerIndicatorOpacity = material::opacityClamped(c.drawerIndicatorOpacity());
    o.drawerSelectedItemSchemeColor = c.drawerSelectedItemSchemeColor();
    o.drawerUnselectedItemSchemeColor = c.drawerUnselectedItemSchemeColor();
    o.bottomSheetSchemeColor = c.bottomSheetSchemeColor();
    o.bottomSheetModalSchemeColor = c.bottomSheetModalSchemeColor();
    o.bottomSheetRadius = c.bottomSheetBorderRadius();
    o.bottomSheetElevation = c.bottomSheetElevation();
    o.bottomSheetModalElevation = c.bottomSheetModalElevation();
    o.bottomSheetClipBehavior = c.bottomSheetClipBehavior();

    // Bottom navigation bar: one setting feeds label and icon alike.
    o.bottomNavigationBarSelectedLabelSize = c.bottomNavigationBarSelectedLabelSize();
    o.bottomNavigationBarUnselectedLabelSize = c.bottomNavigationBarUnselectedLabelSize();
    o.bottomNavigationBarSelectedLabelSchemeColor = o.bottomNavigationBarSelectedIconSchemeColor =
        c.bottomNavigationBarSelectedItemSchemeColor();
    o.bottomNavigationBarUnselectedLabelSchemeColor = o.bottomNavigationBarUnselectedIconSchemeColor =
        c.bottomNavigationBarUnselectedItemSchemeColor();
    o.bottomNavigationBarMutedUnselectedLabel = o.bottomNavigationBarMutedUnselectedIcon =
        c.bottomNavigationBarMuteUnselectedItem();
    // Sizes are not shared: label and icon each have a selected and an unselected size.
    o.bottomNavigationBarSelectedIconSize = c.bottomNavigationBarSelectedIconSize();
    o.bottomNavigationBarUnselectedIconSize = c.bottomNavigationBarUnselectedIconSize();
    o.bottomNavigationBarBackgroundSchemeColor = c.bottomNavigationBarBackgroundSchemeColor();
    o.bottomNavigationBarOpacity = material::opacityClamped(c.bottomNavigationBarOpacity());
    o.bottomNavigationBarElevation = c.bottomNavigationBarElevation();
    o.bottomNavigationBarShowSelectedLabels = c.bottomNavigationBarShowSelectedLabels();
    o.bottomNavigationBarShowUnselectedLabels = c.bottomNavigationBarShowUnselectedLabels();

    // Navigation bar
    o.navigationBarSelectedLabelSize = c.navigationBarSelectedLabelSize();
    o.navigationBarUnselectedLabelSize = c.navigationBarUnselectedLabelSize();
    o.navigationBarSelectedLabelSchemeColor = c.navigationBarSelectedLabelSchemeColor();
    // Here only the unselected colour is common to label and icon. The selected label and the
    // selected icon have separate settings, unlike in the bottom navigation bar.
    o.navigationBarUnselectedLabelSchemeColor = o.navigationBarUnselectedIconSchemeColor =
        c.navigationBarUnselectedItemSchemeColor();
    // Muting is likewise one switch for the unselected label and icon, so the two cannot differ.
    o.navigationBarMutedUnselectedLabel = o.navigationBarMutedUnselectedIcon = c.navigationBarMuteUnselectedItem();
    o.navigationBarSelectedIconSize = c.navigationBarSelectedIconSize();
    o.navigationBarUnselectedIconSize = c.navigationBarUnselectedIconSize();
    o.navigationBarSelectedIconSchemeColor = c.navigationBarSelectedIconSchemeColor();
    o.navigationBarIndicatorSchemeColor = c.navigationBarIndicatorSchemeColor();
    o.navigationBarIndicatorOpacity = material::opacityClamped(c.navigationBarIndicatorOpacity());
    o.navigationBarIndicatorRadius = c.navigationBarIndicatorBorderRadius();
    o.navigationBarBackgroundSchemeColor = c.navigationBarBackgroundSchemeColor();
    o.navigationBarHeight = c.navigationBarHeight();
    o.navigationBarOpacity = material::opacityClamped(c.navigationBarOpacity());
    o.navigationBarElevation = c.navigationBarElevation();
    o.navigationBarLabelBehavior = c.navigationBarLabelBehavior();
    // Picked by brightness and then resolved for platform and web, like the tint and shadow
    // responses of the whole theme.
    o.adaptiveRemoveNavigationBarTint = adaptive(pick(c.adaptiveRemoveNavigationBarTintLight(), c.adaptiveRemoveNavigationBarTintDark()), web);

    // Navigation rail
    o.navigationRailSelectedLabelSize = c.navigationRailSelectedLabelSize();
    o.navigationRailUnselectedLabelSize = c.navigationRailUnselectedLabelSize();
    o.navigationRailSelectedLabelSchemeColor = c.navigationRailSelectedLabelSchemeColor();
    // The same sharing as in the navigation bar: one unselected colour for label and icon,
    // separate selected colours.
    o.navigationRailUnselectedLabelSchemeColor = o.navigationRailUnselectedIconSchemeColor =
        c.navigationRailUnselectedItemSchemeColor();
    o.navigationRailMutedUnselectedLabel = o.navigationRailMutedUnselectedIcon = c.navigationRailMuteUnselectedItem();
    o.navigationRailSelectedIconSize = c.navigationRailSelectedIconSize();
    o.navigationRailUnselectedIconSize = c.navigationRailUnselectedIconSize();
    o.navigationRailSelectedIconSchemeColor = c.navigationRailSelectedIconSchemeColor();
    o.navigationRailUseIndicator = c.navigationRailUseIndicator();
    o.navigationRailIndicatorSchemeColor = c.navigationRailIndicatorSchemeColor();
    o.navigationRailIndicatorOpacity = material::opacityClamped(c.navigationRailIndicatorOpacity());
    o.navigationRailIndicatorRadius = c.navigationRailIndicatorBorderRadius();
    o.navigationRailBackgroundSchemeColor = c.navigationRailBackgroundSchemeColor();
    o.navigationRailOpacity = material::opacityClamped(c.navigationRailOpacity());
    o.navigationRailElevation = c.navigationRailElevation();
    o.navigationRailLabelType = c.navigationRailLabelType();
    // An unset, NaN or infinite alignment becomes -1.0, so this option holds a finite number in
    // every case.
    o.navigationRailGroupAlignment = material::finiteOrNull(c.navigationRailGroupAlignment()).value_or(-1.0);
    o.navigationRailMinWidth = c.navigationRailMinWidth();
    o.navigationRailMinExtendedWidth = c.navigationRailMinExtendedWidth();
    // The record is wrapped in the optional on return, so from here the caller gets a filled
    // result even if most settings were unset.
    return o;
}

} // namespace ostrivane
