#pragma once

// The resolved values MaterialStyle paints with: one flat struct per theme, made from the
// Theme once per theme generation (style_tokens.cpp), so painting never resolves roles.

#include "material/ink_ripple.h"

#include <QColor>
#include <QMarginsF>

#include <cstdint>
#include <memory>

namespace material {
class Theme;
}

namespace material::detail {

enum class ButtonKind { elevated, filled, tonal, outlined, text };

struct ButtonTokens {
    QColor container;      // container colour (transparent for outlined and text buttons)
    QColor content;        // label and icon colour, also the state-layer colour
    QColor outline;        // outline colour (outlined buttons)
    QColor disabledContainer; // container of a disabled button (none for outlined and text)
    QColor disabledContent;   // label and icon of a disabled button
    QColor disabledOutline;
    QColor shadow, surfaceTint;
    double hoverElevation = 0;
    double outlineWidth = 0;
    double pressedOutlineWidth = 0;
    double radius = 20;    // corner radius, clamped to half the height
    double elevation = 0;  // resting elevation
    double height = 40;    // visual height before density
    double paddingH = 24;  // horizontal padding of the label
    double minWidth = 64;
};

struct TextFieldTokens {
    bool outline = true;          // outline border, else underline
    bool filled = false;
    bool dense = false;
    QColor fill;                  // fill colour with its alpha
    QColor hoverFill;             // fill under the pointer
    QColor border;                // unfocused border colour
    QColor hoverBorder;
    QColor focusedBorder;         // focused border colour (the primary role by default)
    QColor disabledBorder;
    QColor hint;
    double radius = 4;
    double borderWidth = 1;
    double focusedBorderWidth = 2;
    bool focusedHasBorder = true;
    bool unfocusedHasBorder = true;
    QColor text;
    QColor icon;                  // trailing icon of combo boxes
    double height = 56;           // before density
    double paddingH = 16;
    double width = 0;
};

struct Tokens {
    std::uint64_t generation = 0;
    bool dark = false;
    bool useMaterial3 = true;
    InkSplash splash = InkSplash::ripple;
    double densityH = 0;          // visual density steps, 4 px each
    double densityV = 0;
    bool paddedTapTarget = true;  // 48 px minimum interactive size

    // Colour roles used by the stock widgets.
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary;
    QColor error, onError;
    QColor surface, onSurface, onSurfaceVariant;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest;
    QColor inverseSurface, onInverseSurface;
    QColor outline, outlineVariant, shadow, surfaceTint;
    QColor scaffold;

    ButtonTokens elevated, filled, tonal, outlined, textButton;
    TextFieldTokens field;

    // Check boxes and radios.
    QColor checkbox, onCheckbox, checkboxBorder, radio, radioUnselected, toggleDisabled;

    // Sliders.
    double sliderTrackHeight = 4;
    QColor sliderActive, sliderInactive, sliderThumb, sliderDisabled;
    double sliderThumbRadius = 10;

    // Scroll bars.
    double scrollBarThickness = 8;
    double scrollThumbMin = 36;
    QColor scrollThumb, scrollThumbHover;

    // Menus and combo popups.
    double menuRadius = 4;
    double menuElevation = 3;
    QColor menuBackground;
    double menuOpacity = 1;
    QMarginsF menuPadding{0, 8, 0, 8};
    double menuItemHeight = 48;
    double menuItemPaddingH = 12;
    QColor menuSurfaceTint;
    QColor menuItemText, menuIndicator, menuIndicatorText;
    double menuIndicatorRadius = 0;
    QColor menuDisabledText;
    bool alignedDropdown = false;  // combo popups drop below, as wide as the field
    QColor dropdownBackground;     // popup list of a combo box
    double dropdownRadius = 4;
    QColor menuShadow;             // pop-up menu shadow; transparent: none

    // Menu bars.
    QColor menuBarBackground, menuBarShadow, menuBarText, menuBarDisabledText;
    double menuBarRadius = 4;
    double menuBarElevation = 3;
    double menuBarHeight = 40;

    // Tab bars.
    QColor tabSelected, tabUnselected, tabIndicator, tabDivider;
    double tabIndicatorWeight = 3;
    bool tabIndicatorIsLabelWidth = true;
    double tabIndicatorTopRadius = 3;
    double tabHeight = 48;

    // Item views.
    QColor listSelectedTile, listSelectedText, listText;

    // Progress bars.
    QColor progress, progressTrack;
    double progressHeight = 4;

    // Tooltips.
    QColor tooltipBackground, tooltipText;
    double tooltipRadius = 4;
    int tooltipWaitMs = 700;
    int tooltipShowMs = 1500;

    // Focus ring drawn around keyboard-focused controls.
    QColor focusRing;
    double focusRingWidth = 3;

    // Dividers and frames.
    QColor divider;

    const ButtonTokens& button(ButtonKind kind) const;
    double densityStep() const { return densityV * 4.0; }
    double minTapSize() const { return paddedTapTarget ? 48.0 : 0.0; }
};

// The Material 3 (or Material 2) baseline look, for use before any theme is applied.
std::shared_ptr<const Tokens> baselineTokens(bool dark, bool useMaterial3);

// Fills the component tokens from the colour roles with the Material defaults.
void deriveComponentDefaults(Tokens& t);

// The tokens of a theme; `generation` keys the caches of derived pixels.
std::shared_ptr<const Tokens> tokensFromTheme(const Theme& theme, std::uint64_t generation);

} // namespace material::detail
