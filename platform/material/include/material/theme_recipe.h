#pragma once

// What a theme is built from: a resolved colour scheme, the theme-wide choices and, when
// component sub-themes are on, the options that style each component. buildTheme() resolves
// every option that is absent against the Material 3 or Material 2 defaults of
// material/theme_defaults.h, so the result has no optional left.
//
// Damaged values are made harmless here, at use: a non-finite real counts as absent, alphas are
// clamped to 0..255 and opacities to 0..1, negative radii, widths, sizes and durations count as
// absent.

#include <material/theme.h>

#include <optional>

namespace material {

using OptRole = std::optional<Role>;
using OptReal = std::optional<double>;
using OptBool = std::optional<bool>;
using OptInt = std::optional<int>;

// Component options; an absent option takes the default. Field names follow the settings
// that feed them.
struct SubThemesOptions {
    // Whole theme
    bool interactionEffects = true;
    bool tintedDisabledControls = true;
    OptInt blendOnLevel;
    bool blendOnColors = true;
    std::optional<AdaptiveConfig> adaptiveRemoveElevationTint;
    std::optional<AdaptiveConfig> adaptiveElevationShadowsBack;
    std::optional<AdaptiveConfig> adaptiveAppBarScrollUnderOff;
    std::optional<AdaptiveConfig> adaptiveRadius;
    std::optional<AdaptiveConfig> adaptiveDialogRadius;
    std::optional<AdaptiveConfig> adaptiveInputDecoratorRadius;
    std::optional<AdaptiveConfig> adaptiveSplash;
    std::optional<SplashKind> splashType;          // absent: the toolkit's default splash
    std::optional<SplashKind> splashTypeAdaptive;
    bool blendTextTheme = false;
    bool useMaterial3Typography = true;
    bool useM2StyleDividerInM3 = false;
    OptReal defaultRadius;
    OptReal defaultRadiusAdaptive;
    bool alignedDropdown = false;
    OptReal thickBorderWidth;
    OptReal thinBorderWidth;

    // Buttons
    OptReal textButtonRadius;
    OptRole textButtonSchemeColor;
    OptReal filledButtonRadius;
    OptRole filledButtonSchemeColor;
    OptReal elevatedButtonRadius;
    OptRole elevatedButtonSchemeColor;
    OptRole elevatedButtonSecondarySchemeColor;
    OptReal outlinedButtonRadius;
    OptRole outlinedButtonSchemeColor;
    OptRole outlinedButtonOutlineSchemeColor;
    OptReal outlinedButtonBorderWidth;
    OptReal outlinedButtonPressedBorderWidth;
    OptReal toggleButtonsRadius;
    OptRole toggleButtonsSchemeColor;
    OptRole toggleButtonsSelectedForegroundSchemeColor;
    OptRole toggleButtonsUnselectedSchemeColor;
    OptRole toggleButtonsBorderSchemeColor;
    OptReal toggleButtonsBorderWidth;
    OptReal segmentedButtonRadius;
    OptRole segmentedButtonSchemeColor;
    OptRole segmentedButtonSelectedForegroundSchemeColor;
    OptRole segmentedButtonUnselectedSchemeColor;
    OptRole segmentedButtonUnselectedForegroundSchemeColor;
    OptRole segmentedButtonBorderSchemeColor;
    OptReal segmentedButtonBorderWidth;

    // Scaffold
    std::optional<scheme::QuilloScaffoldBaseColor> scaffoldBackgroundBaseColor;
    OptRole scaffoldBackgroundSchemeColor;

    // Switches, check boxes, radios, sliders
    OptRole switchSchemeColor;
    OptRole switchThumbSchemeColor;
    bool switchThumbFixedSize = false;
    std::optional<AdaptiveConfig> switchAdaptiveCupertinoLike;
    OptRole checkboxSchemeColor;
    OptRole radioSchemeColor;
    OptBool unselectedToggleIsColored;
    OptRole sliderBaseSchemeColor;
    OptRole sliderThumbSchemeColor;
    OptRole sliderIndicatorSchemeColor;
    OptBool sliderValueTinted;
    std::optional<scheme::QuilloSliderIndicatorType> sliderValueIndicatorType;
    std::optional<ShowValueIndicator> sliderShowValueIndicator;
    OptReal sliderTrackHeight;

    // Text fields
    OptReal inputDecoratorRadius;
    OptReal inputDecoratorRadiusAdaptive;
    OptRole inputDecoratorSchemeColor;
    std::optional<EdgeInsets> inputDecoratorContentPadding;
    bool inputDecoratorIsDense = false;
    bool inputDecoratorIsFilled = false;
    OptInt inputDecoratorBackgroundAlpha;
    OptRole inputDecoratorBorderSchemeColor;
    InputBorderType inputDecoratorBorderType = InputBorderType::outline;
    bool inputDecoratorFocusedHasBorder = true;
    bool inputDecoratorUnfocusedHasBorder = true;
    bool inputDecoratorUnfocusedBorderIsColored = false;
    OptReal inputDecoratorBorderWidth;
    OptReal inputDecoratorFocusedBorderWidth;
    OptRole inputDecoratorPrefixIconSchemeColor;
    OptRole inputDecoratorSuffixIconSchemeColor;
    OptRole inputCursorSchemeColor;
    OptRole inputSelectionSchemeColor;
    OptReal inputSelectionOpacity;
    OptRole inputSelectionHandleSchemeColor;

    // List tiles
    OptRole listTileSelectedSchemeColor;
    OptRole listTileIconSchemeColor;
    OptRole listTileTextSchemeColor;
    OptRole listTileTileSchemeColor;
    OptRole listTileSelectedTileSchemeColor;
    std::optional<EdgeInsets> listTileContentPadding;
    OptReal listTileHorizontalTitleGap;
    OptReal listTileMinVerticalPadding;
    std::optional<ListTileStyle> listTileStyle;
    std::optional<ListTileTitleAlignment> listTileTitleAlignment;

    // FAB, chips, cards, pop-up menus
    OptReal fabRadius;
    bool fabUseShape = false;
    bool fabAlwaysCircular = false;
    OptRole fabSchemeColor;
    OptRole fabForegroundSchemeColor;
    OptReal chipRadius;
    OptBool chipBlendColors;
    OptRole chipSchemeColor;
    OptRole chipSelectedSchemeColor;
    OptRole chipSecondarySelectedSchemeColor;
    OptRole chipDeleteIconSchemeColor;
    OptReal chipFontSize;
    OptReal chipIconSize;
    std::optional<EdgeInsets> chipPadding;
    OptReal cardRadius;
    OptReal popupMenuRadius;
    OptReal popupMenuElevation;
    OptRole popupMenuSchemeColor;
    OptReal popupMenuOpacity;

    // Menus, menu bar, search
    OptReal menuRadius;
    OptReal menuElevation;
    OptRole menuSchemeColor;
    OptReal menuOpacity;
    std::optional<EdgeInsets> menuPadding;
    OptRole menuBarBackgroundSchemeColor;
    OptReal menuBarRadius;
    OptReal menuBarElevation;
    std::optional<QColor> menuBarShadowColor;
    OptRole menuItemBackgroundSchemeColor;
    OptRole menuItemForegroundSchemeColor;
    OptRole menuIndicatorBackgroundSchemeColor;
    OptRole menuIndicatorForegroundSchemeColor;
    OptReal menuIndicatorRadius;
    OptRole searchBarBackgroundSchemeColor;
    OptRole searchViewBackgroundSchemeColor;
    OptReal searchBarElevation;
    OptReal searchViewElevation;
    OptReal searchBarRadius;
    OptReal searchViewRadius;
    OptBool searchUseGlobalShape;
    OptReal searchViewHeaderHeight;

    // Tooltips, dialogs, pickers, snack bars
    OptReal tooltipRadius;
    OptInt tooltipWaitMs;
    OptInt tooltipShowMs;
    OptRole tooltipSchemeColor;
    OptReal tooltipOpacity;
    bool useInputDecoratorThemeInDialogs = false;
    OptReal dialogRadius;
    OptReal dialogRadiusAdaptive;
    OptReal dialogElevation;
    OptRole dialogBackgroundSchemeColor;
    OptRole datePickerHeaderBackgroundSchemeColor;
    OptRole datePickerHeaderForegroundSchemeColor;
    OptReal datePickerDialogRadius;
    OptRole datePickerDividerSchemeColor;
    OptReal timePickerDialogRadius;
    OptReal timePickerElementRadius;
    OptReal snackBarRadius;
    OptReal snackBarElevation;
    OptRole snackBarSchemeColor;
    OptRole snackBarActionSchemeColor;

    // App bars and tab bars
    OptRole appBarBackgroundSchemeColor;
    OptRole appBarForegroundSchemeColor;
    OptRole appBarIconSchemeColor;
    OptRole appBarActionsIconSchemeColor;
    OptBool appBarCenterTitle;
    OptReal appBarScrolledUnderElevation;
    OptRole bottomAppBarSchemeColor;
    OptReal bottomAppBarHeight;
    OptRole tabBarItemSchemeColor;
    OptRole tabBarUnselectedItemSchemeColor;
    OptReal tabBarUnselectedItemOpacity;
    OptRole tabBarIndicatorSchemeColor;
    std::optional<TabBarIndicatorSize> tabBarIndicatorSize;
    OptReal tabBarIndicatorWeight;
    OptReal tabBarIndicatorTopRadius;
    std::optional<QColor> tabBarDividerColor;
    std::optional<TabAlignment> tabBarTabAlignment;
    std::optional<TabIndicatorAnimation> tabBarIndicatorAnimation;

    // Drawers and bottom sheets
    OptReal drawerRadius;
    OptReal drawerElevation;
    OptRole drawerBackgroundSchemeColor;
    OptReal drawerWidth;
    OptReal drawerIndicatorWidth;
    OptReal drawerIndicatorRadius;
    OptRole drawerIndicatorSchemeColor;
    OptReal drawerIndicatorOpacity;
    OptRole drawerSelectedItemSchemeColor;
    OptRole drawerUnselectedItemSchemeColor;
    OptRole bottomSheetSchemeColor;
    OptRole bottomSheetModalSchemeColor;
    OptReal bottomSheetRadius;
    OptReal bottomSheetElevation;
    OptReal bottomSheetModalElevation;
    std::optional<Clip> bottomSheetClipBehavior;

    // Bottom navigation bar
    OptReal bottomNavigationBarSelectedLabelSize;
    OptReal bottomNavigationBarUnselectedLabelSize;
    OptRole bottomNavigationBarSelectedLabelSchemeColor;
    OptRole bottomNavigationBarSelectedIconSchemeColor;
    OptRole bottomNavigationBarUnselectedLabelSchemeColor;
    OptRole bottomNavigationBarUnselectedIconSchemeColor;
    OptBool bottomNavigationBarMutedUnselectedLabel;
    OptBool bottomNavigationBarMutedUnselectedIcon;
    OptReal bottomNavigationBarSelectedIconSize;
    OptReal bottomNavigationBarUnselectedIconSize;
    OptRole bottomNavigationBarBackgroundSchemeColor;
    OptReal bottomNavigationBarOpacity;
    OptReal bottomNavigationBarElevation;
    OptBool bottomNavigationBarShowSelectedLabels;
    OptBool bottomNavigationBarShowUnselectedLabels;

    // Navigation bar
    OptReal navigationBarSelectedLabelSize;
    OptReal navigationBarUnselectedLabelSize;
    OptRole navigationBarSelectedLabelSchemeColor;
    OptRole navigationBarUnselectedLabelSchemeColor;
    OptRole navigationBarUnselectedIconSchemeColor;
    OptBool navigationBarMutedUnselectedLabel;
    OptBool navigationBarMutedUnselectedIcon;
    OptReal navigationBarSelectedIconSize;
    OptReal navigationBarUnselectedIconSize;
    OptRole navigationBarSelectedIconSchemeColor;
    OptRole navigationBarIndicatorSchemeColor;
    OptReal navigationBarIndicatorOpacity;
    OptReal navigationBarIndicatorRadius;
    OptRole navigationBarBackgroundSchemeColor;
    OptReal navigationBarHeight;
    OptReal navigationBarOpacity;
    OptReal navigationBarElevation;
    std::optional<NavigationBarLabelBehavior> navigationBarLabelBehavior;
    std::optional<AdaptiveConfig> adaptiveRemoveNavigationBarTint;

    // Navigation rail
    OptReal navigationRailSelectedLabelSize;
    OptReal navigationRailUnselectedLabelSize;
    OptRole navigationRailSelectedLabelSchemeColor;
    OptRole navigationRailUnselectedLabelSchemeColor;
    OptRole navigationRailUnselectedIconSchemeColor;
    OptBool navigationRailMutedUnselectedLabel;
    OptBool navigationRailMutedUnselectedIcon;
    OptReal navigationRailSelectedIconSize;
    OptReal navigationRailUnselectedIconSize;
    OptRole navigationRailSelectedIconSchemeColor;
    OptBool navigationRailUseIndicator;
    OptRole navigationRailIndicatorSchemeColor;
    OptReal navigationRailIndicatorOpacity;
    OptReal navigationRailIndicatorRadius;
    OptRole navigationRailBackgroundSchemeColor;
    OptReal navigationRailOpacity;
    OptReal navigationRailElevation;
    std::optional<NavigationRailLabelType> navigationRailLabelType;
    double navigationRailGroupAlignment = -1.0;
    OptReal navigationRailMinWidth;
    OptReal navigationRailMinExtendedWidth;
};

// Scheme-level choices that style a few components even without sub-themes.
struct SchemeLevelOptions {
    std::optional<QColor> appBarBackground;    // resolved from the app-bar style; absent: the default
    OptReal appBarOpacity;
    OptReal appBarElevation;
    bool transparentStatusBar = true;
    OptReal bottomAppBarElevation;
    std::optional<scheme::QuilloTabBarStyle> tabBarStyle;
    bool tooltipsMatchBackground = false;
};

struct ThemeRecipe {
    Brightness brightness = Brightness::light;
    bool useMaterial3 = true;
    ColorRoles colors;                         // every role set
    std::optional<QColor> scaffoldBackground;  // absent: the surface role
    std::optional<QColor> dialogBackground;    // absent: the default for the M3 flag
    std::optional<QColor> appBarColour;        // the scheme's own app-bar colour, when it has one
    std::optional<QString> fontFamily;         // absent: the platform's family
    bool ownTextThemes = false;                // the application supplies its text themes (regular/medium weights)
    VisualDensity density;
    TapTargetSize tapTargetSize = TapTargetSize::padded;
    TargetPlatform platform = TargetPlatform::linux;
    bool isWeb = false;
    std::optional<bool> applyThemeToAllCupertino;
    SchemeLevelOptions schemeLevel;
    std::optional<SubThemesOptions> subThemes; // absent: no component sub-themes at all
    ThemeExtensions extensions;
};

// The theme of `recipe`, every component resolved.
Theme buildTheme(const ThemeRecipe& recipe);

// The default text theme of a type scale (M3 2021 or M2 2018) on `families`, coloured for
// `colors` and `brightness`.
TextTheme typography(bool useMaterial3, Brightness brightness, const QStringList& families,
                     const ColorRoles& colors);

// The family fallback list of a platform's interface font.
QStringList platformFontFamilies(TargetPlatform platform);

// The platform this program was built for.
TargetPlatform buildPlatform();

// Sanitising helpers used by buildTheme, public so that callers cleaning their own values agree.
OptReal finiteOrNull(OptReal v);
OptReal nonNegativeOrNull(OptReal v);      // non-finite or negative: absent
OptReal opacityClamped(OptReal v);         // non-finite: absent; else clamped to 0..1
OptInt alphaClamped(OptInt v);             // clamped to 0..255

} // namespace material
