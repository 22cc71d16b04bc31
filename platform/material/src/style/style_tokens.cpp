/*
 * Produces the colours and measurements the style paints with, in two stages. Colour roles are
 * filled in first, then deriveComponentDefaults computes the values of buttons, fields, menus and
 * other controls from them. baselineTokens runs both stages for a built-in scheme. The derived
 * values are copies, so changing a role afterwards does not reach the components until the
 * derivation runs again.
 */
#include "style_tokens.h"

#include "material/state_layer.h"

namespace material::detail {
namespace {

QColor alpha(QColor c, double a) { return StateLayer::withOpacity(c, a); }

// Reads t.dark to choose the scheme, so the flag must be set before the call.
void fillBaselineRoles(Tokens& t)
{
    // Public Material 3 baseline scheme (purple seed); Material 2 keeps the same roles.
    auto c = [](QRgb v) { return QColor::fromRgb(v); };
    if (!t.dark) {
        t.primary = c(0xFF6750A4); t.onPrimary = c(0xFFFFFFFF);
        t.primaryContainer = c(0xFFEADDFF); t.onPrimaryContainer = c(0xFF21005D);
        t.secondary = c(0xFF625B71); t.onSecondary = c(0xFFFFFFFF);
        t.secondaryContainer = c(0xFFE8DEF8); t.onSecondaryContainer = c(0xFF1D192B);
        t.tertiary = c(0xFF7D5260);
        t.error = c(0xFFB3261E); t.onError = c(0xFFFFFFFF);
        t.surface = c(0xFFFEF7FF); t.onSurface = c(0xFF1D1B20); t.onSurfaceVariant = c(0xFF49454F);
        t.surfaceContainerLowest = c(0xFFFFFFFF); t.surfaceContainerLow = c(0xFFF7F2FA);
        t.surfaceContainer = c(0xFFF3EDF7); t.surfaceContainerHigh = c(0xFFECE6F0);
        t.surfaceContainerHighest = c(0xFFE6E0E9);
        t.inverseSurface = c(0xFF322F35); t.onInverseSurface = c(0xFFF5EFF7);
        t.outline = c(0xFF79747E); t.outlineVariant = c(0xFFCAC4D0);
    } else {
        t.primary = c(0xFFD0BCFF); t.onPrimary = c(0xFF381E72);
        t.primaryContainer = c(0xFF4F378B); t.onPrimaryContainer = c(0xFFEADDFF);
        t.secondary = c(0xFFCCC2DC); t.onSecondary = c(0xFF332D41);
        t.secondaryContainer = c(0xFF4A4458); t.onSecondaryContainer = c(0xFFE8DEF8);
        t.tertiary = c(0xFFEFB8C8);
        t.error = c(0xFFF2B8B5); t.onError = c(0xFF601410);
        t.surface = c(0xFF141218); t.onSurface = c(0xFFE6E0E9); t.onSurfaceVariant = c(0xFFCAC4D0);
        t.surfaceContainerLowest = c(0xFF0F0D13); t.surfaceContainerLow = c(0xFF1D1B20);
        t.surfaceContainer = c(0xFF211F26); t.surfaceContainerHigh = c(0xFF2B2930);
        t.surfaceContainerHighest = c(0xFF36343B);
        t.inverseSurface = c(0xFFE6E0E9); t.onInverseSurface = c(0xFF322F35);
        t.outline = c(0xFF938F99); t.outlineVariant = c(0xFF49454F);
    }
    t.shadow = c(0xFF000000);
    // These aliases come after the branch because they copy roles that it has just set.
    t.surfaceTint = t.primary;
    t.scaffold = t.surface;
}

} // namespace

// Returns a reference into this object, so it is valid only as long as the Tokens are kept alive.
const ButtonTokens& Tokens::button(ButtonKind kind) const
{
    switch (kind) {
    case ButtonKind::elevated: return elevated;
    case ButtonKind::filled: return filled;
    case ButtonKind::tonal: return tonal;
    case ButtonKind::outlined: return outlined;
    case ButtonKind::text: return textButton;
    }
    // Reached only by a value outside the enumeration; it falls back to the elevated look.
    return elevated;
}

// Needs the roles, `dark` and `useMaterial3` to be set beforehand. It overwrites the component
// values it covers, so individual overrides have to be applied afterwards; fields it does not
// touch, such as the densities, keep what they had.
void deriveComponentDefaults(Tokens& t)
{
    const bool m3 = t.useMaterial3;
    // Buttons: Material 3 is 40 high with a full radius; Material 2 is 36 high with radius 4.
    const double height = m3 ? 40 : 36;
    const double radius = m3 ? 20 : 4;
    const double pad = m3 ? 24 : 16;
    // Builds a fresh ButtonTokens, so each assignment from it discards all earlier values of that
    // button. That is why the disabled colours, shadow and tint are filled in by later loops.
    auto base = [&](QColor container, QColor content, double elevation) {
        ButtonTokens b;
        b.container = container;
        b.content = content;
        b.radius = radius;
        b.height = height;
        b.paddingH = pad;
        b.elevation = elevation;
        return b;
    };
    if (m3) {
        t.elevated = base(t.surfaceContainerLow, t.primary, 1);
        t.filled = base(t.primary, t.onPrimary, 0);
        t.tonal = base(t.secondaryContainer, t.onSecondaryContainer, 0);
    } else {
        // Material 2 puts its raised button on the primary colour, where Material 3 uses a pale
        // surface with primary text.
        t.elevated = base(t.primary, t.onPrimary, 2);
        t.filled = base(t.primary, t.onPrimary, 0);
        t.tonal = base(t.secondaryContainer, t.onSecondaryContainer, 0);
    }
    // Outlined and text buttons are left out because they have no container, so their
    // disabledContainer stays an invalid colour.
    for (ButtonTokens* b : {&t.elevated, &t.filled, &t.tonal}) {
        b->disabledContainer = alpha(t.onSurface, stateopacity::disabledContainer);
        // A raised button lifts by one level under the pointer, 1 to 2 in Material 3 and 2 to 3 in
        // Material 2; a flat one stays at 0.
        b->hoverElevation = b->elevation > 0 ? b->elevation + 1 : 0;
    }
    t.outlined = base(Qt::transparent, t.primary, 0);
    t.outlined.outline = m3 ? t.outline : alpha(t.onSurface, 0.12);
    t.outlined.outlineWidth = 1;
    t.outlined.pressedOutlineWidth = 1;
    t.textButton = base(Qt::transparent, t.primary, 0);
    // Text buttons are tighter than the shared base: 12 px of padding instead of 24 in Material 3,
    // and 8 instead of 16 in Material 2.
    t.textButton.paddingH = m3 ? 12 : 8;
    t.textButton.minWidth = m3 ? 48 : 64;
    for (ButtonTokens* b : {&t.elevated, &t.filled, &t.tonal, &t.outlined, &t.textButton}) {
        b->disabledContent = alpha(t.onSurface, stateopacity::disabledContent);
        b->disabledOutline = alpha(t.onSurface, stateopacity::disabledContainer);
        b->shadow = t.shadow;
        // An invalid colour stands for no tint, since Material 2 does not tint raised surfaces.
        b->surfaceTint = m3 ? t.surfaceTint : QColor();
    }

    TextFieldTokens& f = t.field;
    // The two flags are opposites here: Material 3 fields default to an outline, Material 2 fields
    // to a filled box with an underline.
    f.outline = m3;
    f.filled = !m3;
    // The Material 2 fill is a thin veil of the text colour, stronger in dark themes (9 % against
    // 4 %).
    f.fill = m3 ? t.surfaceContainerHighest : alpha(t.onSurface, t.dark ? 0.09 : 0.04);
    // Copied after `fill` is set, so by default the pointer does not change the background.
    f.hoverFill = f.fill;
    f.border = m3 ? t.outline : alpha(t.onSurface, 0.38);
    f.hoverBorder = t.onSurface;
    f.focusedBorder = t.primary;
    f.disabledBorder = alpha(t.onSurface, stateopacity::disabledContainer);
    f.hint = t.onSurfaceVariant;
    f.radius = 4;
    f.borderWidth = 1;
    f.focusedBorderWidth = 2;
    f.text = t.onSurface;
    f.icon = t.onSurfaceVariant;
    f.height = 56;
    f.paddingH = m3 ? 16 : 12;

    t.checkbox = t.primary;
    t.onCheckbox = t.onPrimary;
    t.checkboxBorder = t.onSurfaceVariant;
    t.radio = t.primary;
    t.radioUnselected = t.onSurfaceVariant;
    // One translucent colour serves both check boxes and radio buttons, so a disabled control lets
    // the surface show through.
    t.toggleDisabled = alpha(t.onSurface, stateopacity::disabledContent);

    t.sliderTrackHeight = 4;
    t.sliderActive = t.primary;
    t.sliderInactive = m3 ? t.surfaceContainerHighest : alpha(t.primary, 0.24);
    t.sliderThumb = t.primary;
    t.sliderDisabled = alpha(t.onSurface, stateopacity::disabledContent);

    t.scrollThumb = alpha(t.onSurface, 0.32);
    t.scrollThumbHover = alpha(t.onSurface, 0.5);

    t.menuRadius = 4;
    t.menuElevation = m3 ? 3 : 8;
    t.menuBackground = m3 ? t.surfaceContainer : t.surface;
    t.menuSurfaceTint = m3 ? t.surfaceTint : QColor();
    t.menuItemText = t.onSurface;
    t.menuIndicator = alpha(t.onSurface, stateopacity::hover);
    t.menuIndicatorText = t.onSurface;
    t.menuDisabledText = alpha(t.onSurface, stateopacity::disabledContent);
    // Has to follow the menu background above, which it copies so that combo popups match menus.
    t.dropdownBackground = t.menuBackground;

    t.tabSelected = t.primary;
    t.tabUnselected = t.onSurfaceVariant;
    t.tabIndicator = t.primary;
    t.tabDivider = t.outlineVariant;
    // Material 3 draws a 3 px bar as wide as the label with rounded top corners; Material 2 draws
    // a square 2 px bar that is not limited to the label.
    t.tabIndicatorWeight = m3 ? 3 : 2;
    t.tabIndicatorIsLabelWidth = m3;
    t.tabIndicatorTopRadius = m3 ? 3 : 0;

    t.listSelectedTile = m3 ? t.secondaryContainer : alpha(t.primary, 0.12);
    t.listSelectedText = m3 ? t.onSecondaryContainer : t.primary;
    t.listText = t.onSurface;

    t.progress = t.primary;
    t.progressTrack = m3 ? t.surfaceContainerHighest : alpha(t.primary, 0.24);

    // QColor ignores the alpha byte of a plain RGB number, so the grey starts opaque and the 0.9
    // alone sets its transparency.
    t.tooltipBackground = m3 ? t.inverseSurface : alpha(QColor(0xFF616161), 0.9);
    t.tooltipText = m3 ? t.onInverseSurface : QColor(Qt::white);

    t.focusRing = t.secondary;
    t.divider = t.outlineVariant;
}

// Builds a new object on each call and leaves `generation` at 0, so frequent callers should hold
// on to the result, as tokensFor does with its two static copies.
std::shared_ptr<const Tokens> baselineTokens(bool dark, bool useMaterial3)
{
    auto t = std::make_shared<Tokens>();
    t->dark = dark;
    t->useMaterial3 = useMaterial3;
    // The flags above must come first and the roles before the derivation, since each step reads
    // what the previous one wrote.
    fillBaselineRoles(*t);
    deriveComponentDefaults(*t);
    return t;
}

} // namespace material::detail
