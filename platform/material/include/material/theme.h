#pragma once

// The theme every component and page paints from: one immutable snapshot per brightness,
// fully resolved (no optional left), built by material::buildTheme (theme_recipe.h) and handed
// out by ThemeHost. Values are logical pixels, colours are final (alpha included), durations
// are milliseconds. Defaults come from one table, material/theme_defaults.h.

#include <colour/colour_ops.h>
#include <material/material_enums.h>
#include <scheme/scheme_enums.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

namespace material {

using Brightness = colour::Brightness;

// The ink effect shown when a control is pressed.
enum class SplashKind { inkSplash, inkRipple, inkSparkle, noSplash, instantSplash };

using Role = scheme::QuilloSchemeColor;

// The loud colour painted where a colour resolved to nothing, so the fault shows on screen.
inline constexpr QRgb placeholderColour = 0xFFFF00FF;

// The 49 colour roles of a colour scheme, indexed by Role.
class ColorRoles {
public:
    ColorRoles();

    // The colour of `role`; a role that was never set (or an index outside the list) gives the
    // placeholder colour and logs the role's name once per colour set.
    QColor operator()(Role role) const;
    void set(Role role, const QColor& colour);
    bool has(Role role) const;
    bool operator==(const ColorRoles& other) const { return colours_ == other.colours_; }

private:
    std::array<QColor, 49> colours_;
    mutable std::array<bool, 49> warned_{};
};

// Content padding in its four sides. `directional` false means the left/right form: `start`
// holds the left and `end` the right side whatever the layout direction.
struct EdgeInsets {
    double start = 0;
    double top = 0;
    double end = 0;
    double bottom = 0;
    bool directional = true;
    bool operator==(const EdgeInsets&) const = default;
    static EdgeInsets all(double v) { return {v, v, v, v, true}; }
    static EdgeInsets symmetric(double h, double v) { return {h, v, h, v, true}; }
};

// One text style of a text theme.
struct TextStyle {
    QFont font;                 // used for painting: family list, pixel size, weight and spacing applied
    double pixelSize = 14;      // used for the glyph size in logical pixels
    int weight = 400;           // used for the CSS-style weight (400 regular, 500 medium)
    double letterSpacing = 0;   // used for the tracking in logical pixels
    double lineHeight = 20;     // used for the line box height in logical pixels
    QColor colour;              // used for the default text colour of this style
};

// The fifteen styles of a type scale.
struct TextTheme {
    TextStyle displayLarge;     // used for the largest display text (hero numbers)
    TextStyle displayMedium;    // used for display text
    TextStyle displaySmall;     // used for small display text
    TextStyle headlineLarge;    // used for large headlines
    TextStyle headlineMedium;   // used for page headlines
    TextStyle headlineSmall;    // used for dialog titles (M3) and section headlines
    TextStyle titleLarge;       // used for app-bar titles
    TextStyle titleMedium;      // used for list-tile titles and card titles
    TextStyle titleSmall;       // used for tab labels and small titles
    TextStyle bodyLarge;        // used for text-field input and long text
    TextStyle bodyMedium;       // used for ordinary body text
    TextStyle bodySmall;        // used for captions and supporting text
    TextStyle labelLarge;       // used for button labels
    TextStyle labelMedium;      // used for navigation labels
    TextStyle labelSmall;       // used for the smallest labels (badges)
};

struct VisualDensity {
    double horizontal = 0;      // used for widening/narrowing controls, 4 px per step, -4..4
    double vertical = 0;        // used for heightening/shortening controls, 4 px per step, -4..4
    bool operator==(const VisualDensity&) const = default;
    static VisualDensity standard() { return {0, 0}; }
    static VisualDensity comfortable() { return {-1, -1}; }
    static VisualDensity compact() { return {-2, -2}; }
};

// Platforms on which a platform-adaptive option applies: device and web builds per platform.
struct AdaptiveConfig {
    std::array<bool, 6> device{};        // indexed by TargetPlatform
    std::array<bool, 6> web{};           // indexed by TargetPlatform
    std::optional<bool> isWebOverride;   // the web-build override in force when the config was made
    bool appliesTo(TargetPlatform platform, bool isWeb) const;
    bool operator==(const AdaptiveConfig&) const = default;
};

// ----- Theme extensions: application data travelling with a theme, found by type -----

class ThemeExtensions {
public:
    // Stores `value` under its type. T must have `T lerp(const T& other, double t) const`.
    template <class T>
    void add(T value)
    {
        slots_[std::type_index(typeid(T))] = std::make_shared<const Holder<T>>(std::move(value));
    }

    // The stored value of type T, or nullptr.
    template <class T>
    const T* get() const
    {
        const auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : &static_cast<const Holder<T>&>(*it->second).value;
    }

    std::size_t size() const { return slots_.size(); }

    // Each extension blended with the one of the same type in `other`; types only in this set
    // stay as they are.
    ThemeExtensions lerp(const ThemeExtensions& other, double t) const;

private:
    struct Base {
        virtual ~Base() = default;
        virtual std::shared_ptr<const Base> lerp(const Base& other, double t) const = 0;
    };
    template <class T>
    struct Holder final : Base {
        explicit Holder(T v) : value(std::move(v)) {}
        std::shared_ptr<const Base> lerp(const Base& other, double t) const override
        {
            return std::make_shared<const Holder<T>>(value.lerp(static_cast<const Holder<T>&>(other).value, t));
        }
        T value;
    };
    std::map<std::type_index, std::shared_ptr<const Base>> slots_;
};

// ----- Component themes -----

struct ButtonTheme {
    QColor container;               // used for the container fill (transparent for text and outlined)
    QColor content;                 // used for the label and icon, and as the state-layer colour
    QColor disabledContainer;       // used for the container of a disabled button
    QColor disabledContent;         // used for the label and icon of a disabled button
    QColor outline;                 // used for the outline (outlined buttons; transparent otherwise)
    QColor disabledOutline;         // used for the outline of a disabled outlined button
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint of the container
    double outlineWidth = 0;        // used for the resting outline width
    double pressedOutlineWidth = 0; // used for the outline width while pressed
    double radius = 20;             // used for the corner radius (clamped to half the height)
    double elevation = 0;           // used for the resting elevation
    double hoverElevation = 0;      // used for the elevation under the pointer
    double height = 40;             // used for the container height before density
    double minWidth = 64;           // used for the minimum container width
    double paddingHorizontal = 24;  // used for the label inset at start and end
    double iconSize = 18;           // used for the leading/trailing icon size
    TextStyle label;                // used for the label text
};

struct ToggleButtonsTheme {
    QColor content;                 // used for unselected labels and icons
    QColor selectedContent;         // used for selected labels and icons
    QColor selectedFill;            // used for the fill of selected buttons
    QColor unselectedFill;          // used for the fill of unselected buttons
    QColor disabledContent;         // used for disabled labels and icons
    QColor border;                  // used for the borders between and around the buttons
    QColor selectedBorder;          // used for the border of selected buttons
    QColor overlay;                 // used for hover/focus/press state layers
    double borderWidth = 1;         // used for the border width
    double radius = 20;             // used for the outer corner radius
    double minWidth = 40;           // used for the minimum button width (before density)
    double minHeight = 40;          // used for the minimum button height (before density)
    TextStyle label;                // used for the labels
};

struct SegmentedButtonTheme {
    QColor selectedContainer;       // used for the fill of selected segments
    QColor selectedContent;         // used for labels and icons of selected segments
    QColor unselectedContainer;     // used for the fill of unselected segments
    QColor unselectedContent;       // used for labels and icons of unselected segments
    QColor disabledContent;         // used for labels of disabled segments
    QColor border;                  // used for the outline and the dividers
    double borderWidth = 1;         // used for the outline width
    double radius = 20;             // used for the outer corner radius
    double height = 40;             // used for the segment height before density
    double iconSize = 18;           // used for the check mark and icons
    TextStyle label;                // used for the segment labels
};

struct FabTheme {
    QColor container;               // used for the button fill
    QColor content;                 // used for the icon and label
    QColor overlay;                 // used for state layers
    QColor shadow;                  // used for the elevation shadow
    double radius = 16;             // used for the corner radius of the regular FAB
    bool alwaysCircular = false;    // used to force a circle whatever the radius
    bool useShape = true;           // used to decide whether the themed radius applies
    double size = 56;               // used for the regular FAB edge
    double smallSize = 40;          // used for the small FAB edge
    double largeSize = 96;          // used for the large FAB edge
    double extendedHeight = 56;     // used for the extended FAB height
    double elevation = 6;           // used for the resting elevation
    double hoverElevation = 8;      // used for the elevation under the pointer
    double iconSize = 24;           // used for the icon
    TextStyle label;                // used for the extended FAB label
};

struct ChipTheme {
    QColor container;               // used for the fill of unselected chips
    QColor selectedContainer;       // used for the fill of selected chips
    QColor secondarySelectedContainer; // used for the fill of selected choice chips
    QColor label;                   // used for the label of unselected chips
    QColor selectedLabel;           // used for the label of selected chips
    QColor deleteIcon;              // used for the delete icon
    QColor icon;                    // used for the leading icon
    QColor outline;                 // used for the chip outline
    QColor disabledLabel;           // used for labels of disabled chips
    double outlineWidth = 1;        // used for the outline width
    double radius = 8;              // used for the corner radius
    double height = 32;             // used for the chip height before density
    double iconSize = 18;           // used for leading and delete icons
    bool blendColors = false;       // used to mark chips whose fills were blended with the role
    EdgeInsets padding;             // used for the label padding
    TextStyle labelStyle;           // used for the label text
};

struct CardTheme {
    QColor colour;                  // used for the card fill
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    double radius = 12;             // used for the corner radius
    double elevation = 1;           // used for the resting elevation
    double margin = 4;              // used for the space around a card
};

enum class InputBorderType { outline, underline };

struct InputDecorationTheme {
    InputBorderType borderType = InputBorderType::underline; // used for the border shape
    bool filled = true;             // used to decide whether the fill colour is painted
    bool dense = false;             // used for the shorter dense layout
    QColor fill;                    // used for the field fill (alpha included)
    QColor hoverFill;               // used for the fill under the pointer
    QColor border;                  // used for the unfocused border
    QColor hoverBorder;             // used for the border under the pointer
    QColor focusedBorder;           // used for the focused border
    QColor errorBorder;             // used for the border of a field with an error
    QColor disabledBorder;          // used for the border of a disabled field
    QColor label;                   // used for the floating label at rest
    QColor focusedLabel;            // used for the floating label while focused
    QColor hint;                    // used for the hint/placeholder text
    QColor helper;                  // used for helper and counter text
    QColor error;                   // used for error text
    QColor prefixIcon;              // used for the leading icon
    QColor suffixIcon;              // used for the trailing icon
    double radius = 4;              // used for the corner radius (top corners only when underlined)
    double borderWidth = 1;         // used for the unfocused border width
    double focusedBorderWidth = 2;  // used for the focused border width
    bool focusedHasBorder = true;   // used to draw a border while focused
    bool unfocusedHasBorder = true; // used to draw a border while not focused
    bool unfocusedBorderIsColored = false; // used to draw the unfocused border in the border colour
    EdgeInsets contentPadding;      // used for the inset of the input text
    double height = 56;             // used for the field height before density (dense: 48)
    TextStyle inputStyle;           // used for the typed text
    TextStyle labelStyle;           // used for the label
};

struct TextSelectionTheme {
    QColor cursor;                  // used for the text cursor
    QColor selection;               // used for the selection highlight (alpha included)
    QColor selectionHandle;         // used for the touch selection handles
};

struct ListTileTheme {
    EdgeInsets contentPadding;      // used for the tile's inner padding
    bool hasContentPadding = false; // used to tell a themed padding from the layout's own
    double minVerticalPadding = 8;  // used for the minimum padding above and below the texts
    double horizontalTitleGap = 16; // used for the gap between leading widget and title
    double minLeadingWidth = 24;    // used for the minimum width of the leading slot
    double minHeight = 56;          // used for the one-line tile height before density
    QColor selectedContent;         // used for texts and icons of a selected tile
    QColor icon;                    // used for leading and trailing icons
    QColor text;                    // used for title text
    QColor subtitle;                // used for subtitle text
    QColor tile;                    // used for the tile background (transparent by default)
    QColor selectedTile;            // used for the background of a selected tile
    ListTileStyle style = ListTileStyle::list;                        // used for drawer/list text sizes
    ListTileTitleAlignment titleAlignment = ListTileTitleAlignment::threeLine; // used for the leading/trailing vertical alignment
    TextStyle titleStyle;           // used for the title
    TextStyle subtitleStyle;        // used for the subtitle
};

struct PopupMenuTheme {
    QColor colour;                  // used for the menu surface (opacity applied)
    QColor text;                    // used for item labels
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    double radius = 4;              // used for the corner radius
    double elevation = 3;           // used for the elevation
    double itemHeight = 48;         // used for one item's height before density
    double itemPaddingHorizontal = 12; // used for the label inset of an item
    TextStyle labelStyle;           // used for item labels
};

struct MenuTheme {
    QColor background;              // used for the menu surface (opacity applied)
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    double radius = 4;              // used for the corner radius
    double elevation = 3;           // used for the elevation
    EdgeInsets padding;             // used for the inset around the items
};

struct MenuBarTheme {
    QColor background;              // used for the bar fill
    QColor shadow;                  // used for the bar shadow
    double radius = 4;              // used for the bar corner radius
    double elevation = 3;           // used for the bar elevation
    double height = 40;             // used for the bar height before density
};

struct MenuItemTheme {
    QColor background;              // used for an item at rest (transparent by default)
    QColor foreground;              // used for item labels and icons
    QColor disabledForeground;      // used for disabled items
    QColor indicatorBackground;     // used for the highlighted (hovered, focused) item
    QColor indicatorForeground;     // used for the label of the highlighted item
    double indicatorRadius = 0;     // used for the highlight's corner radius
    double height = 48;             // used for one item's height before density
    double paddingHorizontal = 12;  // used for the label inset
    double iconSize = 24;           // used for leading and trailing icons
    TextStyle labelStyle;           // used for item labels
};

struct SearchBarTheme {
    QColor background;              // used for the bar fill
    QColor text;                    // used for the typed text
    QColor hint;                    // used for the hint text
    QColor shadow;                  // used for the shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    double radius = 28;             // used for the corner radius
    double elevation = 6;           // used for the elevation
    double height = 56;             // used for the bar height
    TextStyle inputStyle;           // used for the typed text
};

struct SearchViewTheme {
    QColor background;              // used for the view fill
    QColor divider;                 // used for the line under the header
    QColor surfaceTint;             // used for the M3 elevation tint
    double radius = 28;             // used for the corner radius (docked view)
    double elevation = 6;           // used for the elevation
    double headerHeight = 56;       // used for the header row height
};

struct TooltipTheme {
    QColor background;              // used for the tooltip fill (opacity applied)
    QColor text;                    // used for the tooltip text
    double radius = 4;              // used for the corner radius
    int waitMs = 0;                 // used for the delay before a tooltip shows
    int showMs = 1500;              // used for how long it stays after the pointer leaves
    double height = 24;             // used for the minimum height
    EdgeInsets padding;             // used for the text inset
    TextStyle textStyle;            // used for the text
};

struct DialogTheme {
    QColor background;              // used for the dialog surface
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    QColor title;                   // used for the title text
    QColor content;                 // used for the body text
    double radius = 28;             // used for the corner radius
    double elevation = 6;           // used for the elevation
    bool useInputDecorationTheme = true; // used to style text fields inside dialogs with the field theme
    TextStyle titleStyle;           // used for the title
    TextStyle contentStyle;         // used for the body
};

struct DatePickerTheme {
    QColor background;              // used for the picker surface
    QColor headerBackground;        // used for the header band
    QColor headerForeground;        // used for the header texts
    QColor divider;                 // used for the line under the header
    QColor dayForeground;           // used for day numbers
    QColor selectedDayBackground;   // used for the selected day's circle
    QColor selectedDayForeground;   // used for the selected day's number
    QColor todayBorder;             // used for the ring around today
    double radius = 28;             // used for the dialog corner radius
    double elevation = 6;           // used for the elevation
};

struct TimePickerTheme {
    QColor background;              // used for the picker surface
    QColor dialBackground;          // used for the clock dial
    QColor dialHand;                // used for the dial hand and selected number
    QColor hourMinuteBackground;    // used for the hour/minute boxes
    QColor hourMinuteSelectedBackground; // used for the selected hour/minute box
    double radius = 28;             // used for the dialog corner radius
    double elementRadius = 8;       // used for the corner radius of hour/minute boxes and AM/PM
    double elevation = 6;           // used for the elevation
};

struct SnackBarTheme {
    QColor background;              // used for the bar fill
    QColor content;                 // used for the message text
    QColor action;                  // used for the action button label
    double radius = 4;              // used for the corner radius
    double elevation = 6;           // used for the elevation
    TextStyle contentStyle;         // used for the message text
};

struct AppBarTheme {
    QColor background;              // used for the bar fill (opacity applied)
    QColor foreground;              // used for title and default icons
    QColor icon;                    // used for the leading icon
    QColor actionsIcon;             // used for action icons
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the scrolled-under tint (transparent when removed)
    double elevation = 0;           // used for the resting elevation
    double scrolledUnderElevation = 3; // used for the elevation while content scrolls under it
    bool scrollUnderEffect = true;  // used to switch the scrolled-under change on or off
    bool centerTitle = false;       // used to centre the title
    double height = 64;             // used for the toolbar height
    TextStyle titleStyle;           // used for the title
};

struct BottomAppBarTheme {
    QColor colour;                  // used for the bar fill
    QColor surfaceTint;             // used for the M3 elevation tint
    QColor shadow;                  // used for the elevation shadow
    double elevation = 3;           // used for the elevation
    double height = 80;             // used for the bar height
};

struct TabBarTheme {
    QColor label;                   // used for the selected tab's label and icon
    QColor unselectedLabel;         // used for unselected labels (opacity applied)
    QColor indicator;               // used for the selection indicator
    QColor divider;                 // used for the line under the tabs
    TabBarIndicatorSize indicatorSize = TabBarIndicatorSize::label; // used for the indicator width rule
    double indicatorWeight = 3;     // used for the indicator thickness
    double indicatorTopRadius = 3;  // used for the indicator's top corner radius
    double dividerHeight = 1;       // used for the divider thickness
    TabAlignment alignment = TabAlignment::start; // used for the placement of scrollable tabs
    TabIndicatorAnimation indicatorAnimation = TabIndicatorAnimation::linear; // used for the indicator motion
    double height = 48;             // used for the tab height (text only)
    TextStyle labelStyle;           // used for tab labels
};

struct DrawerTheme {
    QColor background;              // used for the drawer surface
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    QColor scrim;                   // used for the scrim over the page behind a modal drawer
    double radius = 16;             // used for the corner radius of the open edge
    double elevation = 1;           // used for the elevation
    double width = 360;             // used for the drawer width
};

struct NavigationDrawerTheme {
    QColor background;              // used for the drawer surface
    QColor indicator;               // used for the selected item's indicator (opacity applied)
    QColor selectedItem;            // used for the selected item's label and icon
    QColor unselectedItem;          // used for other items' labels and icons
    double indicatorRadius = 28;    // used for the indicator's corner radius
    double indicatorWidth = 336;    // used for the indicator width
    double tileHeight = 56;         // used for one destination's height
    double elevation = 1;           // used for the elevation
    double iconSize = 24;           // used for destination icons
    TextStyle labelStyle;           // used for destination labels
};

struct BottomSheetTheme {
    QColor background;              // used for a standard sheet's surface
    QColor modalBackground;         // used for a modal sheet's surface
    QColor dragHandle;              // used for the drag handle
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint
    QColor scrim;                   // used for the modal scrim
    double radius = 28;             // used for the top corner radius
    double elevation = 1;           // used for a standard sheet's elevation
    double modalElevation = 1;      // used for a modal sheet's elevation
    double maxWidth = 640;          // used for the sheet's largest width
    Clip clip = Clip::none;         // used for clipping the content to the shape
};

struct BottomNavigationBarTheme {
    QColor background;              // used for the bar fill (opacity applied)
    QColor selectedItem;            // used for the selected label and icon
    QColor unselectedItem;          // used for other labels and icons
    double elevation = 8;           // used for the elevation
    double selectedLabelSize = 14;  // used for the selected label's pixel size
    double unselectedLabelSize = 12;// used for other labels' pixel size
    double selectedIconSize = 24;   // used for the selected icon
    double unselectedIconSize = 24; // used for other icons
    bool showSelectedLabels = true; // used to show the selected item's label
    bool showUnselectedLabels = true; // used to show other items' labels
    double height = 56;             // used for the bar height
};

struct NavigationBarTheme {
    QColor background;              // used for the bar fill (opacity applied)
    QColor indicator;               // used for the selected destination's pill (opacity applied)
    QColor selectedIcon;            // used for the selected icon
    QColor selectedLabel;           // used for the selected label
    QColor unselectedIcon;          // used for other icons
    QColor unselectedLabel;         // used for other labels
    QColor surfaceTint;             // used for the elevation tint (transparent when removed)
    QColor shadow;                  // used for the elevation shadow
    double height = 80;             // used for the bar height
    double elevation = 3;           // used for the elevation
    double indicatorRadius = 16;    // used for the pill's corner radius
    double indicatorWidth = 64;     // used for the pill width
    double indicatorHeight = 32;    // used for the pill height
    double selectedLabelSize = 12;  // used for the selected label's pixel size
    double unselectedLabelSize = 12;// used for other labels' pixel size
    double selectedIconSize = 24;   // used for the selected icon
    double unselectedIconSize = 24; // used for other icons
    NavigationBarLabelBehavior labelBehavior = NavigationBarLabelBehavior::alwaysShow; // used for when labels show
    TextStyle labelStyle;           // used for labels (size from the fields above)
};

struct NavigationRailTheme {
    QColor background;              // used for the rail fill (opacity applied)
    QColor indicator;               // used for the selected destination's pill (opacity applied)
    QColor selectedIcon;            // used for the selected icon
    QColor selectedLabel;           // used for the selected label
    QColor unselectedIcon;          // used for other icons
    QColor unselectedLabel;         // used for other labels
    bool useIndicator = true;       // used to show the pill
    double indicatorRadius = 16;    // used for the pill's corner radius
    double elevation = 0;           // used for the elevation
    double minWidth = 80;           // used for the collapsed width
    double minExtendedWidth = 256;  // used for the extended width
    double groupAlignment = -1;     // used for the destinations' vertical placement, -1 top .. 1 bottom
    double selectedLabelSize = 12;  // used for the selected label's pixel size
    double unselectedLabelSize = 12;// used for other labels' pixel size
    double selectedIconSize = 24;   // used for the selected icon
    double unselectedIconSize = 24; // used for other icons
    NavigationRailLabelType labelType = NavigationRailLabelType::none; // used for which labels show
    TextStyle labelStyle;           // used for labels
};

struct SwitchTheme {
    QColor selectedTrack;           // used for the track when on
    QColor selectedThumb;           // used for the thumb when on
    QColor unselectedTrack;         // used for the track when off
    QColor unselectedThumb;         // used for the thumb when off
    QColor unselectedOutline;       // used for the track outline when off
    QColor disabledTrack;           // used for the track of a disabled switch
    QColor disabledThumb;           // used for the thumb of a disabled switch
    QColor overlay;                 // used for the state layer around the thumb
    QColor selectedIcon;            // used for a thumb icon when on
    QColor unselectedIcon;          // used for a thumb icon when off
    double trackWidth = 52;         // used for the track width
    double trackHeight = 32;        // used for the track height
    double selectedThumbSize = 24;  // used for the thumb diameter when on
    double unselectedThumbSize = 16;// used for the thumb diameter when off
    bool thumbFixedSize = false;    // used to give the thumb one size in both states
    bool cupertinoLike = false;     // used to paint the iOS-style switch on this platform
};

struct CheckboxTheme {
    QColor fill;                    // used for the box fill when checked
    QColor check;                   // used for the check mark
    QColor border;                  // used for the box outline when unchecked
    QColor disabled;                // used for a disabled box
    QColor overlay;                 // used for the state layer
    double size = 18;               // used for the box edge
    double radius = 2;              // used for the box corner radius
    double borderWidth = 2;         // used for the outline width
};

struct RadioTheme {
    QColor fill;                    // used for the selected ring and dot
    QColor unselected;              // used for an unselected ring
    QColor disabled;                // used for a disabled radio
    QColor overlay;                 // used for the state layer
    double size = 20;               // used for the outer diameter
};

struct SliderTheme {
    QColor activeTrack;             // used for the track before the thumb
    QColor inactiveTrack;           // used for the track after the thumb
    QColor thumb;                   // used for the thumb
    QColor valueIndicator;          // used for the value bubble's fill
    QColor valueIndicatorText;      // used for the value bubble's text
    QColor disabled;                // used for a disabled slider
    QColor overlay;                 // used for the thumb's state layer
    double trackHeight = 4;         // used for the track thickness
    double thumbRadius = 10;        // used for the thumb radius
    scheme::QuilloSliderIndicatorType indicatorType = scheme::QuilloSliderIndicatorType::rectangular; // used for the bubble's shape
    ShowValueIndicator showValueIndicator = ShowValueIndicator::onlyForDiscrete; // used for when the bubble shows
};

struct ProgressIndicatorTheme {
    QColor colour;                  // used for the active indicator (arc or bar)
    QColor linearTrack;             // used for the track behind a linear bar
    QColor circularTrack;           // used for the ring behind a circular arc (transparent: none)
    double linearHeight = 4;        // used for the linear bar's thickness
    double circularStrokeWidth = 4; // used for the circular arc's stroke width
    double circularSize = 48;       // used for the circular indicator's edge when not sized by its owner
};

struct ScrollbarTheme {
    QColor thumb;                   // used for the thumb at rest
    QColor thumbHover;              // used for the thumb under the pointer or dragged
    QColor track;                   // used for the track (transparent by default)
    double thickness = 8;           // used for the thumb thickness
    double radius = 4;              // used for the thumb corner radius
    double minThumbLength = 36;     // used for the shortest thumb
};

struct DividerTheme {
    QColor colour;                  // used for divider lines
    double thickness = 1;           // used for the line thickness
    double space = 16;              // used for the space a horizontal divider takes
};

// Icon buttons: the standard one and its filled, filled tonal and outlined variants, each with
// a selected look for toggles.
struct IconButtonTheme {
    QColor content;                 // used for the icon of a standard button
    QColor selectedContent;         // used for the icon of a selected standard toggle
    QColor disabledContent;         // used for the icon of a disabled button
    QColor disabledContainer;       // used for the container of a disabled filled or tonal button
    QColor filledContainer;         // used for the fill of a filled button (and a selected filled toggle)
    QColor filledContent;           // used for the icon on that fill
    QColor filledUnselectedContainer; // used for the fill of an unselected filled toggle
    QColor filledUnselectedContent; // used for the icon of an unselected filled toggle
    QColor tonalContainer;          // used for the fill of a tonal button (and a selected tonal toggle)
    QColor tonalContent;            // used for the icon on that fill
    QColor tonalUnselectedContainer; // used for the fill of an unselected tonal toggle
    QColor tonalUnselectedContent;  // used for the icon of an unselected tonal toggle
    QColor outline;                 // used for the outline of an outlined button
    QColor disabledOutline;         // used for the outline of a disabled outlined button
    QColor outlinedSelectedContainer; // used for the fill of a selected outlined toggle
    QColor outlinedSelectedContent; // used for the icon of a selected outlined toggle
    double size = 40;               // used for the container edge before density
    double iconSize = 24;           // used for the icon
    double radius = 20;             // used for the corner radius (half the size: a circle)
    double outlineWidth = 1;        // used for the outline width
};

struct BadgeTheme {
    QColor background;              // used for the badge fill
    QColor text;                    // used for the count label
    double smallSize = 6;           // used for the diameter of a badge without a label
    double largeSize = 16;          // used for the height of a badge with a label
    double paddingHorizontal = 4;   // used for the space at both ends of the label
    double offsetX = 0;             // used for where a labelled badge starts, from the icon's centre line towards its end
    double offsetY = -4;            // used for where a labelled badge's top stands, from the icon's top (negative: above)
    TextStyle textStyle;            // used for the count label
};

struct ExpansionTileTheme {
    QColor background;              // used for the tile's background while expanded
    QColor collapsedBackground;     // used for the tile's background while collapsed
    QColor text;                    // used for the title while expanded
    QColor collapsedText;           // used for the title while collapsed
    QColor icon;                    // used for the expand arrow while expanded
    QColor collapsedIcon;           // used for the expand arrow while collapsed
    EdgeInsets tilePadding;         // used for the header tile's inner padding
    EdgeInsets childrenPadding;     // used for the space around the revealed children
    double iconSize = 24;           // used for the expand arrow
    int durationMs = 200;           // used for the reveal and the arrow turn, before motion::duration
};

struct ExpansionPanelTheme {
    QColor background;              // used for each panel's surface
    QColor icon;                    // used for the expand control's arrow
    QColor divider;                 // used for the lines between collapsed panels
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the M3 elevation tint (transparent in M2)
    double elevation = 2;           // used for the panels' elevation
    double radius = 4;              // used for the outer corners of the list
    double headerHeight = 48;       // used for a collapsed header's minimum height
    double expandedHeaderHeight = 64; // used for an expanded header's minimum height
    double expandedGap = 16;        // used for the space that opens around an expanded panel
    double iconSize = 24;           // used for the expand arrow
    int durationMs = 200;           // used for opening and closing, before motion::duration
};

struct CircleAvatarTheme {
    QColor background;              // used for the circle
    QColor foreground;              // used for the letters
    double radius = 20;             // used for the circle's radius
    TextStyle textStyle;            // used for the letters (recoloured with the foreground)
};

// The plain surface that other components stand on: the canvas type draws on the theme's
// canvas colour, the card type on its card colour.
struct MaterialPanelTheme {
    QColor canvas;                  // used for the canvas type's fill
    QColor card;                    // used for the card type's fill
    QColor shadow;                  // used for the elevation shadow
    QColor surfaceTint;             // used for the elevation tint (transparent: none; only under M3)
    bool tintApplies = true;        // used to decide whether a tint can show at all (M3 only)
    double radius = 0;              // used for the corner radius of the canvas type
    double cardRadius = 4;          // used for the corner radius of the card type
    double margin = 4;              // used for the room kept around the surface for its shadow
};

struct BannerTheme {
    QColor background;              // used for the banner surface
    QColor surfaceTint;             // used for the M3 elevation tint
    QColor shadow;                  // used for the elevation shadow
    QColor content;                 // used for the message text
    QColor leadingIcon;             // used for the leading icon
    QColor divider;                 // used for the line under a banner at elevation 0
    double elevation = 1;           // used for a queued banner's elevation
    EdgeInsets padding;             // used for the inset around icon and text
    TextStyle contentStyle;         // used for the message text
};

struct ToastTheme {
    QColor success;                 // used for the success kind's colour (icon, fill, bar)
    QColor info;                    // used for the info kind's colour
    QColor warning;                 // used for the warning kind's colour
    QColor error;                   // used for the error kind's colour
    QColor surface;                 // used for the container of the flat, minimal and simple styles
    QColor onSurface;               // used for the title and close icon on that container
    QColor outline;                 // used for the flat styles' border
    QColor shadow;                  // used for the elevation shadow
    double radius = 12;             // used for the corner radius
    double elevation = 3;           // used for the elevation
    double width = 400;             // used for the column width
    double bottomInset = 12;        // used for the column's distance from the bottom edge
    double spacing = 8;             // used for the gap between stacked toasts
    double progressHeight = 3;      // used for the time-left bar's thickness
    double blurRadius = 12;         // used for the blur of what lies behind a blurred toast
    TextStyle titleStyle;           // used for the title
};

class Theme {
public:
    Brightness brightness = Brightness::light;  // used to pick light/dark variants of everything
    bool useMaterial3 = true;                   // used by components to choose the M3 or M2 layout
    ColorRoles colors;                          // used for every colour role lookup
    QColor scaffoldBackground;                  // used for page backgrounds
    QColor dialogBackground;                    // used for dialog surfaces
    QColor canvas;                              // used for plain surfaces behind content (menus of stock widgets)
    QColor dividerColour;                       // used for lines between items
    QColor disabledColour;                      // used for disabled content with no own theme
    QColor hoverColour;                         // used for the hover state layer of generic controls
    QColor focusColour;                         // used for the focus state layer of generic controls
    QColor splashColour;                        // used for the ink of generic controls
    QColor highlightColour;                     // used for the pressed state layer of generic controls
    QString fontFamily;                         // used as the application font family (empty: the platform's own)
    bool hasOwnTextThemes = false;              // used to tell whether the application supplied its text themes
    TextTheme textTheme;                        // used for text on surfaces
    TextTheme primaryTextTheme;                 // used for text on the primary colour
    VisualDensity density;                      // used to grow or shrink control heights and widths
    TapTargetSize tapTargetSize = TapTargetSize::padded; // used for the 48 px minimum interactive size
    TargetPlatform platform = TargetPlatform::linux; // used for platform-adaptive behaviour
    SplashKind splash = SplashKind::inkRipple;  // used for the ink effect of all components
    std::optional<bool> applyThemeToAllCupertino; // used by iOS-style controls; set only when asked for
    double defaultRadius = 0;                   // used by custom components with no own theme (0: per component)
    double thinBorderWidth = 1;                 // used for thin outlines of custom components
    double thickBorderWidth = 2;                // used for thick outlines of custom components
    bool interactionEffects = false;            // used to tint hover/focus/press effects with the scheme
    bool tintedDisabledControls = false;        // used to tint disabled controls with the scheme
    bool alignedDropdown = false;               // used for drop-downs as wide as their button
    ThemeExtensions extensions;                 // used to carry application data (topic and code colours)

    ButtonTheme textButton;                     // used by text buttons
    ButtonTheme filledButton;                   // used by filled buttons
    ButtonTheme tonalButton;                    // used by filled tonal buttons
    ButtonTheme elevatedButton;                 // used by elevated buttons
    ButtonTheme outlinedButton;                 // used by outlined buttons
    ToggleButtonsTheme toggleButtons;           // used by toggle button groups
    SegmentedButtonTheme segmentedButton;       // used by segmented buttons
    FabTheme fab;                               // used by floating action buttons
    ChipTheme chip;                             // used by chips
    CardTheme card;                             // used by cards
    InputDecorationTheme inputDecoration;       // used by text fields, combo boxes and spin boxes
    TextSelectionTheme textSelection;           // used for cursors and selections
    ListTileTheme listTile;                     // used by list tiles and item views
    PopupMenuTheme popupMenu;                   // used by pop-up menus
    MenuTheme menu;                             // used by menus and drop-down menus
    MenuBarTheme menuBar;                       // used by menu bars
    MenuItemTheme menuItem;                     // used by menu items
    SearchBarTheme searchBar;                   // used by search bars
    SearchViewTheme searchView;                 // used by search views
    TooltipTheme tooltip;                       // used by tooltips
    DialogTheme dialog;                         // used by dialogs
    DatePickerTheme datePicker;                 // used by date pickers
    TimePickerTheme timePicker;                 // used by time pickers
    SnackBarTheme snackBar;                     // used by snack bars
    AppBarTheme appBar;                         // used by app bars
    BottomAppBarTheme bottomAppBar;             // used by bottom app bars
    TabBarTheme tabBar;                         // used by tab bars
    DrawerTheme drawer;                         // used by drawers
    NavigationDrawerTheme navigationDrawer;     // used by navigation drawers
    BottomSheetTheme bottomSheet;               // used by bottom sheets
    BottomNavigationBarTheme bottomNavigationBar; // used by bottom navigation bars
    NavigationBarTheme navigationBar;           // used by navigation bars
    NavigationRailTheme navigationRail;         // used by navigation rails
    SwitchTheme switchTheme;                    // used by switches
    CheckboxTheme checkbox;                     // used by check boxes
    RadioTheme radio;                           // used by radio buttons
    SliderTheme slider;                         // used by sliders
    ProgressIndicatorTheme progressIndicator;   // used by progress indicators and stock progress bars
    ScrollbarTheme scrollbar;                   // used by scroll bars
    DividerTheme divider;                       // used by dividers
    IconButtonTheme iconButton;                 // used by icon buttons
    BadgeTheme badge;                           // used by badges
    ExpansionTileTheme expansionTile;           // used by expansion tiles
    ExpansionPanelTheme expansionPanel;         // used by expansion panel lists
    CircleAvatarTheme circleAvatar;             // used by circle avatars
    MaterialPanelTheme materialPanel;           // used by plain Material panels
    BannerTheme banner;                         // used by material banners
    ToastTheme toast;                           // used by toasts

    bool isDark() const { return brightness == Brightness::dark; }
    QColor color(Role role) const { return colors(role); }

    // A copy whose drawer theme is the toolkit default except for `width`.
    Theme withDrawerWidth(double width) const;
};

} // namespace material
