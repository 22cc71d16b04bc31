/*
 * Flattens a resolved Theme into the Tokens snapshot used by the style layer. tokensFromTheme
 * copies the switches and colour roles first, lets deriveComponentDefaults fill in component
 * values, then lays the theme's own component settings over them, keeping the earlier value in
 * many places where the theme gives none. The order matters, because later fallbacks read fields
 * set earlier, such as the surface text colour and the menu item text. Two colour measures decide
 * whether the tab colours can be read on the page. The result goes out as a shared pointer to
 * const, so its holders share one snapshot.
 */
#include "style_tokens.h"

#include "material/state_layer.h"
#include "material/theme.h"

#include <cmath>

namespace material::detail {
namespace {

// Two splash kinds share the ripple. A value outside the enum drops out of the switch and also
// gives ripple, so the function returns a usable kind for whatever it is passed.
InkSplash inkFor(SplashKind k)
{
    switch (k) {
    case SplashKind::inkSplash:
    case SplashKind::inkRipple: return InkSplash::ripple;
    case SplashKind::inkSparkle: return InkSplash::sparkle;
    case SplashKind::instantSplash: return InkSplash::instant;
    case SplashKind::noSplash: return InkSplash::none;
    }
    return InkSplash::ripple;
}

ButtonTokens buttonFrom(const ButtonTheme& b)
{
    ButtonTokens out;
    out.container = b.container;
    out.content = b.content;
    out.outline = b.outline;
    out.disabledContainer = b.disabledContainer;
    out.disabledContent = b.disabledContent;
    out.disabledOutline = b.disabledOutline;
    out.shadow = b.shadow;
    out.surfaceTint = b.surfaceTint;
    // Width follows visibility: an outline with zero alpha gets width 0 whatever number the theme
    // holds, so a width of 0 stands for no outline.
    out.outlineWidth = b.outline.alpha() > 0 ? b.outlineWidth : 0;
    // Zero or less means the theme sets no pressed width, and the resting width computed on the
    // line above is used. With a resting width of 1, a pressed width of 0 gives 1 and a pressed
    // width of 2 gives 2.
    out.pressedOutlineWidth = b.pressedOutlineWidth > 0 ? b.pressedOutlineWidth : out.outlineWidth;
    out.radius = b.radius;
    out.elevation = b.elevation;
    out.hoverElevation = b.hoverElevation;
    out.height = b.height;
    out.paddingH = b.paddingHorizontal;
    out.minWidth = b.minWidth;
    return out;
}

// Validity decides here, not alpha: a valid but fully transparent colour is kept, and the fallback
// replaces just a default-constructed, unset QColor or one that is otherwise invalid.
QColor opaqueOr(const QColor& c, const QColor& fallback) { return c.isValid() ? c : fallback; }

// Relative luminance as WCAG defines it: the sRGB gamma is undone per channel, then the channels
// are weighted, green most. The weights add up to 1, so black gives 0 and white gives 1. Alpha is
// not read.
double luminance(const QColor& c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Putting the lighter colour on top makes the argument order irrelevant. The result runs from 1
// for equal luminance to 21 for black on white: (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

std::shared_ptr<const Tokens> tokensFromTheme(const Theme& th, std::uint64_t generation)
{
    auto tp = std::make_shared<Tokens>();
    Tokens& t = *tp;
    t.generation = generation;
    t.dark = th.isDark();
    t.useMaterial3 = th.useMaterial3;
    t.splash = inkFor(th.splash);
    t.densityH = th.density.horizontal;
    t.densityV = th.density.vertical;
    t.paddedTapTarget = th.tapTargetSize == TapTargetSize::padded;

    const ColorRoles& c = th.colors;
    // A role the scheme lacks comes back as the placeholder colour, so these fields hold valid
    // colours and can serve as fallbacks further down.
    t.primary = c(Role::primary);
    t.onPrimary = c(Role::onPrimary);
    t.primaryContainer = c(Role::primaryContainer);
    t.onPrimaryContainer = c(Role::onPrimaryContainer);
    t.secondary = c(Role::secondary);
    t.onSecondary = c(Role::onSecondary);
    t.secondaryContainer = c(Role::secondaryContainer);
    t.onSecondaryContainer = c(Role::onSecondaryContainer);
    t.tertiary = c(Role::tertiary);
    t.error = c(Role::error);
    t.onError = c(Role::onError);
    t.surface = c(Role::surface);
    t.onSurface = c(Role::onSurface);
    t.onSurfaceVariant = c(Role::onSurfaceVariant);
    t.surfaceContainerLowest = c(Role::surfaceContainerLowest);
    t.surfaceContainerLow = c(Role::surfaceContainerLow);
    t.surfaceContainer = c(Role::surfaceContainer);
    t.surfaceContainerHigh = c(Role::surfaceContainerHigh);
    t.surfaceContainerHighest = c(Role::surfaceContainerHighest);
    t.inverseSurface = c(Role::inverseSurface);
    t.onInverseSurface = c(Role::onInverseSurface);
    t.outline = c(Role::outline);
    t.outlineVariant = c(Role::outlineVariant);
    t.shadow = c(Role::shadow);
    t.surfaceTint = c(Role::surfaceTint);
    t.scaffold = th.scaffoldBackground;

    // Component defaults first, so any value the theme leaves invalid still paints sensibly.
    deriveComponentDefaults(t);

    // The assignment replaces the whole struct, so nothing that was derived for these five buttons
    // survives it.
    t.elevated = buttonFrom(th.elevatedButton);
    t.filled = buttonFrom(th.filledButton);
    t.tonal = buttonFrom(th.tonalButton);
    t.outlined = buttonFrom(th.outlinedButton);
    t.textButton = buttonFrom(th.textButton);

    const InputDecorationTheme& in = th.inputDecoration;
    TextFieldTokens& f = t.field;
    f.outline = in.borderType == InputBorderType::outline;
    f.filled = in.filled;
    f.dense = in.dense;
    f.fill = in.fill;
    // A missing hover colour falls back to the theme's resting colour, so hovering then changes
    // nothing. The disabled border and the hint fall back to what f already holds instead.
    f.hoverFill = opaqueOr(in.hoverFill, in.fill);
    f.border = in.border;
    f.hoverBorder = opaqueOr(in.hoverBorder, in.border);
    f.focusedBorder = in.focusedBorder;
    f.disabledBorder = opaqueOr(in.disabledBorder, f.disabledBorder);
    f.hint = opaqueOr(in.hint, f.hint);
    f.radius = in.radius;
    f.borderWidth = in.borderWidth;
    f.focusedBorderWidth = in.focusedBorderWidth;
    f.focusedHasBorder = in.focusedHasBorder;
    f.unfocusedHasBorder = in.unfocusedHasBorder;
    f.text = opaqueOr(in.inputStyle.colour, t.onSurface);
    f.icon = opaqueOr(in.suffixIcon, t.onSurfaceVariant);
    // A dense field is capped at 48 but not raised to it: 56 becomes 48, while 40 stays 40.
    f.height = in.dense ? std::min(in.height, 48.0) : in.height;
    // Input text starts where the theme's content padding puts it.
    f.paddingH = in.contentPadding.start > 0 ? in.contentPadding.start : f.paddingH;

    t.checkbox = th.checkbox.fill;
    t.onCheckbox = th.checkbox.check;
    t.checkboxBorder = th.checkbox.border;
    t.toggleDisabled = opaqueOr(th.checkbox.disabled, t.toggleDisabled);
    t.radio = th.radio.fill;
    t.radioUnselected = th.radio.unselected;

    t.sliderTrackHeight = th.slider.trackHeight;
    t.sliderActive = th.slider.activeTrack;
    t.sliderInactive = th.slider.inactiveTrack;
    t.sliderThumb = th.slider.thumb;
    t.sliderDisabled = opaqueOr(th.slider.disabled, t.sliderDisabled);
    t.sliderThumbRadius = th.slider.thumbRadius;

    t.progress = opaqueOr(th.progressIndicator.colour, t.progress);
    t.progressTrack = opaqueOr(th.progressIndicator.linearTrack, t.progressTrack);
    // Zero or less counts as not set, because a bar without height would not show.
    t.progressHeight = th.progressIndicator.linearHeight > 0 ? th.progressIndicator.linearHeight : t.progressHeight;

    t.scrollBarThickness = th.scrollbar.thickness;
    t.scrollThumb = th.scrollbar.thumb;
    t.scrollThumbHover = opaqueOr(th.scrollbar.thumbHover, th.scrollbar.thumb);
    t.scrollThumbMin = th.scrollbar.minThumbLength;

    // Context menus are pop-up menus; combo-box lists are drop-down menus.
    t.menuRadius = th.popupMenu.radius;
    t.menuElevation = th.popupMenu.elevation;
    t.menuBackground = th.popupMenu.colour;
    t.menuOpacity = 1.0;  // the theme's colour carries its opacity
    t.menuSurfaceTint = th.popupMenu.surfaceTint;
    t.menuItemHeight = th.popupMenu.itemHeight;
    t.menuItemPaddingH = th.popupMenu.itemPaddingHorizontal;
    t.menuItemText = opaqueOr(th.popupMenu.text, t.onSurface);
    // The top and bottom padding is at least 8, so a theme value of 4 becomes 8 and 12 stays 12.
    // The side padding is taken as it is.
    t.menuPadding = QMarginsF(th.menu.padding.start, std::max(8.0, th.menu.padding.top), th.menu.padding.end,
                              std::max(8.0, th.menu.padding.bottom));
    // An indicator with zero alpha would leave the highlighted item looking like the others, so
    // the other branch makes one from the item text colour at hover opacity. Both branches need
    // menuItemText, which is set above.
    if (th.menuItem.indicatorBackground.alpha() > 0) {
        t.menuIndicator = th.menuItem.indicatorBackground;
        t.menuIndicatorText = opaqueOr(th.menuItem.indicatorForeground, t.menuItemText);
    } else {
        t.menuIndicator = StateLayer::withOpacity(t.menuItemText, stateopacity::hover);
        t.menuIndicatorText = t.menuItemText;
    }
    t.menuIndicatorRadius = th.menuItem.indicatorRadius;
    t.menuDisabledText = opaqueOr(th.menuItem.disabledForeground, t.menuDisabledText);
    t.alignedDropdown = th.alignedDropdown;
    t.dropdownBackground = th.menu.background;
    t.dropdownRadius = th.menu.radius;
    t.menuShadow = th.popupMenu.shadow;
    t.menuBarBackground = th.menuBar.background;
    t.menuBarShadow = th.menuBar.shadow;
    t.menuBarText = opaqueOr(th.menuItem.foreground, t.onSurface);
    t.menuBarDisabledText = t.menuDisabledText;
    t.menuBarRadius = th.menuBar.radius;
    t.menuBarElevation = th.menuBar.elevation;
    t.menuBarHeight = th.menuBar.height;

    t.tabSelected = th.tabBar.label;
    t.tabUnselected = th.tabBar.unselectedLabel;
    t.tabIndicator = th.tabBar.indicator;
    t.tabDivider = th.tabBar.divider;
    t.tabIndicatorWeight = th.tabBar.indicatorWeight;
    t.tabIndicatorIsLabelWidth = th.tabBar.indicatorSize == TabBarIndicatorSize::label;
    t.tabIndicatorTopRadius = th.tabBar.indicatorTopRadius;
    t.tabHeight = th.tabBar.height;
    // Tab colours made for a primary-coloured app bar are unreadable on a page's surface,
    // where stock tab bars sit: there they take the surface's own tab colours.
    if (contrast(t.tabSelected, th.scaffoldBackground) < 3.0) {
        // White labels on a white page measure 1.05 / 1.05 = 1, below the limit of 3, and are
        // replaced. The selected and unselected colours change together so that they still match.
        t.tabSelected = t.primary;
        t.tabUnselected = t.onSurfaceVariant;
        // The indicator is measured by itself, so one that can already be seen on the page keeps
        // its colour even though the labels were replaced.
        if (contrast(t.tabIndicator, th.scaffoldBackground) < 3.0)
            t.tabIndicator = t.primary;
    }

    // A transparent tile colour means the theme sets none, and the derived highlight stays.
    if (th.listTile.selectedTile.alpha() > 0)
        t.listSelectedTile = th.listTile.selectedTile;
    t.listSelectedText = opaqueOr(th.listTile.selectedContent, t.listSelectedText);
    t.listText = opaqueOr(th.listTile.text, t.listText);

    t.tooltipBackground = th.tooltip.background;
    t.tooltipText = th.tooltip.text;
    t.tooltipRadius = th.tooltip.radius;
    t.tooltipWaitMs = th.tooltip.waitMs;
    t.tooltipShowMs = th.tooltip.showMs;

    t.divider = opaqueOr(th.divider.colour, th.dividerColour);
    return tp;
}

} // namespace material::detail
