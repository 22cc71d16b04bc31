#pragma once

// The one table of component defaults: every value a component theme takes when no option sets
// it, for Material 3 and for Material 2. Material 3 values are the public md.comp.* token values
// (the token name is given where one exists); Material 2 values are the public Material Design
// 2018 component measurements. A colour is a role with an opacity.

#include <material/theme.h>

namespace material {

struct RoleTone {
    Role role;
    double opacity = 1.0;
};

struct ButtonDefaults {
    RoleTone container;
    RoleTone content;
    double height;            // md.comp.*-button.container.height
    double radius;            // md.comp.*-button.container.shape (full: half the height)
    double elevation;         // md.comp.*-button.container.elevation
    double hoverElevation;    // md.comp.*-button.hover.container.elevation
    double paddingHorizontal; // leading/trailing space
    double minWidth;
    double outlineWidth;      // md.comp.outlined-button.outline.width
};

struct ComponentDefaults {
    ButtonDefaults filledButton;
    ButtonDefaults tonalButton;
    ButtonDefaults elevatedButton;
    ButtonDefaults outlinedButton;
    ButtonDefaults textButton;
    RoleTone outlinedButtonOutline;
    double buttonIconSize;            // md.comp.filled-button.with-icon.icon.size
    double toggleButtonsRadius;
    double toggleButtonsMinSize;
    double segmentedButtonHeight;     // md.comp.outlined-segmented-button.container.height
    double segmentedButtonRadius;     // md.comp.outlined-segmented-button.container.shape
    double fabSize;                   // md.comp.fab.primary.container.height
    double fabSmallSize;              // md.comp.fab.primary.small.container.height
    double fabLargeSize;              // md.comp.fab.primary.large.container.height
    double fabRadius;                 // md.comp.fab.primary.container.shape
    bool fabCircular;
    RoleTone fabContainer;
    RoleTone fabContent;
    double fabElevation;              // md.comp.fab.primary.container.elevation
    double fabHoverElevation;
    double chipHeight;                // md.comp.assist-chip.container.height
    double chipRadius;                // md.comp.assist-chip.container.shape
    double chipPadding;
    double chipIconSize;              // md.comp.assist-chip.with-icon.icon.size
    double cardRadius;                // md.comp.elevated-card.container.shape
    double cardElevation;             // md.comp.elevated-card.container.elevation
    Role cardColour;                  // md.comp.elevated-card.container.color
    double textFieldHeight;           // md.comp.filled-text-field.container.height
    double textFieldDenseHeight;
    double textFieldRadius;           // md.comp.outlined-text-field.container.shape
    double textFieldBorderWidth;      // md.comp.outlined-text-field.outline.width
    double textFieldFocusedBorderWidth; // md.comp.outlined-text-field.focus.outline.width
    Role textFieldFill;               // md.comp.filled-text-field.container.color
    EdgeInsets listTilePadding;
    double listTileMinVerticalPadding;
    double listTileMinLeadingWidth;
    double listTileHeight;            // md.comp.list.list-item.one-line.container.height
    double popupMenuRadius;           // md.comp.menu.container.shape
    double popupMenuElevation;        // md.comp.menu.container.elevation
    double menuItemHeight;            // md.comp.menu.list-item.container.height
    double menuRadius;
    double menuElevation;
    EdgeInsets menuPadding;
    Role menuColour;                  // md.comp.menu.container.color
    double searchBarHeight;           // md.comp.search-bar.container.height
    double searchBarRadius;           // md.comp.search-bar.container.shape
    double searchBarElevation;        // md.comp.search-bar.container.elevation
    double searchViewHeaderHeight;    // md.comp.search-view.docked.header.container.height
    double searchViewRadius;          // md.comp.search-view.docked.container.shape
    double tooltipRadius;             // md.comp.plain-tooltip.container.shape
    double tooltipHeight;             // md.comp.plain-tooltip.container.height
    int tooltipWaitMs;
    int tooltipShowMs;
    double dialogRadius;              // md.comp.dialog.container.shape
    double dialogElevation;           // md.comp.dialog.container.elevation
    Role dialogColour;                // md.comp.dialog.container.color
    double pickerRadius;              // md.comp.date-picker.modal.container.shape
    double timePickerElementRadius;   // md.comp.time-picker.time-selector.container.shape
    double snackBarRadius;            // md.comp.snackbar.container.shape
    double snackBarElevation;         // md.comp.snackbar.container.elevation
    double appBarHeight;              // md.comp.top-app-bar.small.container.height
    double appBarElevation;           // md.comp.top-app-bar.small.container.elevation
    double appBarScrolledUnderElevation; // md.comp.top-app-bar.small.on-scroll.container.elevation
    double bottomAppBarHeight;        // md.comp.bottom-app-bar.container.height
    double bottomAppBarElevation;     // md.comp.bottom-app-bar.container.elevation
    double tabBarHeight;
    double tabIndicatorWeight;        // md.comp.primary-navigation-tab.active-indicator.height
    double tabIndicatorTopRadius;     // md.comp.primary-navigation-tab.active-indicator.shape
    TabBarIndicatorSize tabIndicatorSize;
    double drawerWidth;               // md.comp.navigation-drawer.container.width
    double drawerRadius;              // md.comp.navigation-drawer.container.shape
    double drawerElevation;           // md.comp.navigation-drawer.modal.container.elevation
    double drawerIndicatorWidth;      // md.comp.navigation-drawer.active-indicator.width
    double drawerIndicatorRadius;     // md.comp.navigation-drawer.active-indicator.shape
    double drawerTileHeight;          // md.comp.navigation-drawer.active-indicator.height
    double bottomSheetRadius;         // md.comp.sheet.bottom.docked.container.shape
    double bottomSheetElevation;      // md.comp.sheet.bottom.docked.standard.container.elevation
    double bottomSheetModalElevation; // md.comp.sheet.bottom.docked.modal.container.elevation
    double bottomNavigationBarElevation;
    double navigationBarHeight;       // md.comp.navigation-bar.container.height
    double navigationBarElevation;    // md.comp.navigation-bar.container.elevation
    double navigationBarIndicatorRadius; // md.comp.navigation-bar.active-indicator.shape
    double navigationRailMinWidth;    // md.comp.navigation-rail.container.width
    double navigationRailMinExtendedWidth;
    double navigationRailIndicatorRadius; // md.comp.navigation-rail.active-indicator.shape
    bool navigationRailUseIndicator;
    double switchTrackWidth;          // md.comp.switch.track.width
    double switchTrackHeight;         // md.comp.switch.track.height
    double switchSelectedThumb;       // md.comp.switch.selected.handle.width
    double switchUnselectedThumb;     // md.comp.switch.unselected.handle.width
    double checkboxSize;              // md.comp.checkbox.container.size
    double radioSize;                 // md.comp.radio-button.icon.size
    double sliderTrackHeight;         // md.comp.slider.active.track.height (2021)
    double sliderThumbRadius;         // md.comp.slider.handle.width / 2
    double progressLinearHeight;      // md.comp.linear-progress-indicator.track.height
    double progressCircularStroke;    // md.comp.circular-progress-indicator.active-indicator.width
    double progressCircularSize;      // md.comp.circular-progress-indicator.size
    RoleTone progressLinearTrack;     // md.comp.linear-progress-indicator.track.color
    double scrollbarThickness;
    double dividerThickness;          // md.comp.divider.thickness
    Role dividerColour;               // md.comp.divider.color
    double dividerOpacity;

    // Colours that differ between Material 3 and Material 2.
    bool elevationTint;               // M3 tints elevated surfaces with surfaceTint; M2 does not
    SplashKind splash;                // the ink of all components
    EdgeInsets textFieldOutlinePadding;      // outlined field; start/end 12
    EdgeInsets textFieldOutlineDensePadding;
    EdgeInsets textFieldUnderlinePadding;    // underlined field; start/end 12 only when filled
    EdgeInsets textFieldUnderlineDensePadding;
    RoleTone chipContainer;           // md.comp.assist-chip.flat.container (transparent under M3)
    RoleTone chipOutline;             // md.comp.assist-chip.flat.outline.color
    double chipOutlineWidth;          // md.comp.assist-chip.flat.outline.width
    Role searchColour;                // md.comp.search-bar.container.color
    RoleTone tooltipBackground;       // md.comp.plain-tooltip.container.color
    Role tooltipText;                 // md.comp.plain-tooltip.supporting-text.color
    Role timePickerDial;              // md.comp.time-picker.clock-dial.color
    Role bottomSheetColour;           // md.comp.sheet.bottom.docked.container.color
    Role bottomAppBarColour;          // md.comp.bottom-app-bar.container.color
    RoleTone tabDivider;              // md.comp.primary-navigation-tab.divider.color
    RoleTone drawerIndicator;         // md.comp.navigation-drawer.active-indicator.color
    Role barColour;                   // md.comp.navigation-bar.container.color (also bottom navigation)
    RoleTone barIndicator;            // md.comp.navigation-bar.active-indicator.color (also the rail)
    Role railSelectedLabel;           // md.comp.navigation-rail.active.label-text.color
    double bottomNavigationUnselectedOpacity;
    double bottomNavigationSelectedLabelSize;
    Role toggleColour;                // md.comp.switch/checkbox/radio-button selected colour
    RoleTone toggleUnselected;        // md.comp.checkbox.unselected.outline.color

    // Icon buttons.
    double iconButtonSize;                   // md.comp.icon-button.state-layer.size
    double iconButtonIconSize;               // md.comp.icon-button.icon.size
    RoleTone iconButtonContent;              // md.comp.icon-button.unselected.icon.color
    RoleTone iconButtonSelectedContent;      // md.comp.icon-button.selected.icon.color
    RoleTone iconButtonFilledContainer;      // md.comp.filled-icon-button.container.color
    RoleTone iconButtonFilledContent;        // md.comp.filled-icon-button.icon.color
    RoleTone iconButtonFilledUnselected;     // md.comp.filled-icon-button.toggle.unselected.container.color
    RoleTone iconButtonFilledUnselectedContent; // md.comp.filled-icon-button.toggle.unselected.icon.color
    RoleTone iconButtonTonalContainer;       // md.comp.filled-tonal-icon-button.container.color
    RoleTone iconButtonTonalContent;         // md.comp.filled-tonal-icon-button.icon.color
    RoleTone iconButtonTonalUnselected;      // md.comp.filled-tonal-icon-button.toggle.unselected.container.color
    RoleTone iconButtonTonalUnselectedContent; // md.comp.filled-tonal-icon-button.toggle.unselected.icon.color
    RoleTone iconButtonOutline;              // md.comp.outlined-icon-button.unselected.outline.color
    RoleTone iconButtonOutlinedSelected;     // md.comp.outlined-icon-button.selected.container.color
    RoleTone iconButtonOutlinedSelectedContent; // md.comp.outlined-icon-button.selected.icon.color
    RoleTone badgeBackground;         // md.comp.badge.color
    Role badgeText;                   // md.comp.badge.large.label-text.color
    double badgeSmallSize;            // md.comp.badge.size
    double badgeLargeSize;            // md.comp.badge.large.size
    double badgePadding;
    RoleTone expansionText;           // title of an expanded expansion tile
    RoleTone expansionIcon;           // arrow of an expanded expansion tile
    RoleTone expansionCollapsedIcon;  // arrow of a collapsed expansion tile
    double expansionPanelElevation;
    Role avatarBackground;
    Role avatarForeground;
    double materialCardRadius;        // the card type of a plain Material panel
    Role bannerColour;                // banner container (surfaceContainerLow under M3)
    double bannerElevation;           // a queued banner's elevation
    double toastRadius;
    double toastElevation;
    QRgb toastSuccess;                // the message kinds' hues (no colour role carries them)
    QRgb toastInfo;
    QRgb toastWarning;
    QRgb toastError;
};

// Material 3 (2021 type scale, the current component tokens).
extern const ComponentDefaults m3Defaults;
// Material 2 (2018).
extern const ComponentDefaults m2Defaults;

inline const ComponentDefaults& componentDefaults(bool useMaterial3)
{
    return useMaterial3 ? m3Defaults : m2Defaults;
}

} // namespace material
