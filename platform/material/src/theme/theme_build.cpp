/*
 * Turns a ThemeRecipe into a finished Theme by resolving component colours, sizes and text styles.
 * buildTheme wraps the recipe in a Ctx, settles the theme-wide values and the text themes, then
 * runs the component builders one after another on the same Theme. The builders ask Ctx for
 * values, which gives the option while sub-themes are on and the fallback otherwise. They also
 * read what earlier steps left in the Theme, such as text styles, the scaffold colour, the app bar
 * foreground and the card colour, so their order is part of the result.
 */
#include "material/theme_defaults.h"
#include "material/theme_recipe.h"
#include "theme_parts.h"

#include <algorithm>
#include <cmath>

namespace material {

namespace detail {

// Multiplies the alpha the colour already has instead of replacing it: 0.38 on a colour at half
// alpha gives 0.19, and a transparent colour stays transparent. A non-finite opacity returns the
// colour unchanged, since clamping would let a NaN through.
QColor withOpacity(QColor c, double opacity)
{
    if (!std::isfinite(opacity))
        return c;
    c.setAlphaF(float(std::clamp(c.alphaF() * opacity, 0.0, 1.0)));
    return c;
}

// Shared by buildBars, which lays the drawer options over the result, and by
// Theme::withDrawerWidth, which then changes the width. It sees no options, so the outcome depends
// on the scheme and the Material version alone.
DrawerTheme defaultDrawer(const ColorRoles& colors, bool useMaterial3)
{
    const ComponentDefaults& d = componentDefaults(useMaterial3);
    DrawerTheme t;
    t.background = colors(useMaterial3 ? Role::surfaceContainerLow : Role::surface);
    t.shadow = colors(Role::shadow);
    t.surfaceTint = useMaterial3 ? colors(Role::surfaceTint) : QColor(Qt::transparent);
    t.scrim = withOpacity(colors(Role::scrim), 0.32);
    t.radius = d.drawerRadius;
    t.elevation = d.drawerElevation;
    t.width = d.drawerWidth;
    return t;
}

} // namespace detail

namespace {

using detail::withOpacity;

// Resolution context: the scheme, the defaults for the M3 flag, the options (none when
// sub-themes are off) and the platform.
struct Ctx {
    // Kept by reference, so a Ctx must not outlive the recipe it was made from.
    const ThemeRecipe& recipe;
    const ComponentDefaults& d;
    const SubThemesOptions& o;
    bool sub;  // component sub-themes on
    bool m3;
    bool dark;

    QColor role(Role r) const { return recipe.colors(r); }
    // Does not test sub itself. Callers pass the option through r() first, which turns it into
    // "not set" while sub-themes are off, and the fallback role then applies.
    QColor role(const OptRole& r, Role fallback) const { return recipe.colors(r.value_or(fallback)); }
    QColor tone(const RoleTone& t) const { return withOpacity(role(t.role), t.opacity); }

    // An option read only while sub-themes are on.
    template <class T>
    std::optional<T> opt(const std::optional<T>& v) const
    {
        return sub ? v : std::nullopt;
    }
    // A negative or non-finite length counts as not set and gives the fallback, while 0 is a real
    // answer. With a fallback of 1, an option of 0 gives 0 and -2 gives 1. Calls can be nested, so
    // that a general option stands between a component's own option and its default.
    double len(const OptReal& v, double fallback) const
    {
        const OptReal clean = nonNegativeOrNull(opt(v));
        return clean.value_or(fallback);
    }
    // Unlike len(), this pulls numbers outside the range into it instead of dropping them: 1.4
    // becomes 1 and -0.2 becomes 0. An unset or non-finite option gives the fallback, which is
    // returned as it is.
    double opacity(const OptReal& v, double fallback) const
    {
        return opacityClamped(opt(v)).value_or(fallback);
    }
    // Needs sub-themes on, a configuration to be present, and the recipe's platform to be switched
    // on in it. isWebOverride, when set, replaces the recipe's web flag and so decides which of
    // the two platform lists is read.
    bool applies(const std::optional<AdaptiveConfig>& cfg) const
    {
        return sub && cfg && cfg->appliesTo(recipe.platform, cfg->isWebOverride.value_or(recipe.isWeb));
    }
    // The radius every component falls back to before its own token default.
    OptReal globalRadius() const
    {
        if (!sub)
            return std::nullopt;
        // An adaptive radius that is unset, negative or not finite does not end the search; the
        // plain default radius is tried next. With an adaptive radius of 4 and a default of 12,
        // the platforms switched on get 4 and the others 12.
        if (applies(o.adaptiveRadius)) {
            if (auto r = nonNegativeOrNull(o.defaultRadiusAdaptive))
                return r;
        }
        return nonNegativeOrNull(o.defaultRadius);
    }
    // The component's own radius comes first, then the global one, then the token default. With no
    // own radius, a global 8 and a token default of 20, the answer is 8. An own radius of 0 still
    // wins and gives square corners.
    double radius(const OptReal& own, double fallback) const
    {
        if (auto r = nonNegativeOrNull(opt(own)))
            return *r;
        return globalRadius().value_or(fallback);
    }
    OptRole r(const OptRole& v) const { return opt(v); }
};

// Keeps content readable where an option names a container but no content colour. The on-roles map
// back to their base, so a component coloured onPrimary gets primary content, and the fixed roles
// share one content role with their dim variants.
QColor onColourFor(const Ctx& c, Role container)
{
    // The content role that pairs with a container role.
    switch (container) {
    case Role::primary: return c.role(Role::onPrimary);
    case Role::primaryContainer: return c.role(Role::onPrimaryContainer);
    case Role::secondary: return c.role(Role::onSecondary);
    case Role::secondaryContainer: return c.role(Role::onSecondaryContainer);
    case Role::tertiary: return c.role(Role::onTertiary);
    case Role::tertiaryContainer: return c.role(Role::onTertiaryContainer);
    case Role::error: return c.role(Role::onError);
    case Role::errorContainer: return c.role(Role::onErrorContainer);
    case Role::primaryFixed:
    case Role::primaryFixedDim: return c.role(Role::onPrimaryFixed);
    case Role::secondaryFixed:
    case Role::secondaryFixedDim: return c.role(Role::onSecondaryFixed);
    case Role::tertiaryFixed:
    case Role::tertiaryFixedDim: return c.role(Role::onTertiaryFixed);
    case Role::inverseSurface: return c.role(Role::onInverseSurface);
    case Role::black: return c.role(Role::white);
    case Role::white: return c.role(Role::black);
    case Role::onPrimary: return c.role(Role::primary);
    case Role::onSecondary: return c.role(Role::secondary);
    case Role::onTertiary: return c.role(Role::tertiary);
    case Role::onError: return c.role(Role::error);
    case Role::onSurface:
    case Role::onSurfaceVariant: return c.role(Role::surface);
    case Role::onInverseSurface: return c.role(Role::inverseSurface);
    // Surface and the surface containers have no case of their own and land here. The pop-up menu
    // relies on this: it passes Role::surface when no role is chosen and gets onSurface.
    default: return c.role(Role::onSurface);
    }
}

// Works on a copy, so the text theme the style came from keeps its colour.
TextStyle recoloured(TextStyle s, const QColor& colour)
{
    s.colour = colour;
    return s;
}

// A size that is zero, negative or not finite leaves the style as it was. QFont needs a pixel size
// above 0, so a size of 0.3, which rounds to 0, is raised to 1 in the font while pixelSize keeps
// 0.3.
TextStyle resized(TextStyle s, double size)
{
    if (std::isfinite(size) && size > 0) {
        s.pixelSize = size;
        s.font.setPixelSize(std::max(1, int(std::lround(size))));
    }
    return s;
}

// Common base of the five button kinds. The outline starts out transparent and the border widths
// are not touched; buildButtons sets both on the outlined kind after this returns.
ButtonTheme button(const Ctx& c, const ButtonDefaults& bd, const TextTheme& tt, const QColor& container,
                   const QColor& content, double radius)
{
    ButtonTheme b;
    b.container = container;
    b.content = content;
    const QColor onSurface = c.role(Role::onSurface);
    // The container's alpha tells filled kinds from outlined and text buttons, which pass a
    // transparent one. Without this test, disabling a text button would put a box behind its
    // label.
    const bool filledKind = container.alpha() > 0;
    b.disabledContainer = filledKind ? withOpacity(onSurface, 0.12) : QColor(Qt::transparent);
    b.disabledContent = withOpacity(onSurface, 0.38);
    // Tinted disabling swaps the neutral on-surface fade for the button's own colour. A button
    // with a container takes its disabled text from the container colour at 38 %, and one without
    // takes it from its content colour.
    if (c.sub && c.o.tintedDisabledControls) {
        b.disabledContainer = filledKind ? withOpacity(content.alpha() ? container : onSurface, 0.12)
                                         : QColor(Qt::transparent);
        b.disabledContent = withOpacity(filledKind ? container : content, 0.38);
    }
    b.outline = QColor(Qt::transparent);
    b.disabledOutline = withOpacity(onSurface, 0.12);
    b.shadow = c.role(Role::shadow);
    b.surfaceTint = c.d.elevationTint ? c.role(Role::surfaceTint) : QColor(Qt::transparent);
    b.radius = radius;
    b.elevation = bd.elevation;
    b.hoverElevation = bd.hoverElevation;
    b.height = bd.height;
    b.minWidth = bd.minWidth;
    b.paddingHorizontal = bd.paddingHorizontal;
    b.iconSize = c.d.buttonIconSize;
    b.label = recoloured(tt.labelLarge, content);
    return b;
}

void buildButtons(Theme& t, const Ctx& c)
{
    const auto& o = c.o;
    const auto& d = c.d;
    const TextTheme& tt = t.textTheme;

    {   // filled
        // A chosen role sets both colours together, the content being the role's pair: tertiary as
        // container gives onTertiary text. Without a choice both come from the default tones, so
        // the two are not mixed.
        const OptRole role = c.r(o.filledButtonSchemeColor);
        const QColor bg = role ? c.role(*role) : c.tone(d.filledButton.container);
        const QColor fg = role ? onColourFor(c, *role) : c.tone(d.filledButton.content);
        t.filledButton = button(c, d.filledButton, tt, bg, fg, c.radius(o.filledButtonRadius, d.filledButton.radius));
    }
    {   // tonal: the container of the filled button's role
        // The colours come from the defaults alone. Of the filled button's options just the radius
        // reaches this kind, so the two keep the same corners when it is set.
        const QColor bg = c.tone(d.tonalButton.container);
        const QColor fg = c.tone(d.tonalButton.content);
        t.tonalButton = button(c, d.tonalButton, tt, bg, fg, c.radius(o.filledButtonRadius, d.tonalButton.radius));
    }
    {   // elevated: foreground role and optional container role
        const OptRole main = c.r(o.elevatedButtonSchemeColor);
        const OptRole second = c.r(o.elevatedButtonSecondarySchemeColor);
        // Both defaults stand until a role replaces them, so setting one role leaves the other
        // colour alone, apart from the Material 2 case further down.
        QColor fg = c.tone(d.elevatedButton.content);
        QColor bg = c.tone(d.elevatedButton.container);
        if (main)
            fg = c.role(*main);
        if (second)
            bg = c.role(*second);
        // Material 3 uses the main role for the text. Material 2 with a main role and no second
        // one uses it for the container and gives the text its pair: choosing primary yields a
        // primary button with onPrimary text. When a second role is given, the two roles keep
        // their separate places.
        if (!c.m3 && main && !second) {
            bg = c.role(*main);
            fg = onColourFor(c, *main);
        }
        t.elevatedButton = button(c, d.elevatedButton, tt, bg, fg, c.radius(o.elevatedButtonRadius, d.elevatedButton.radius));
    }
    {   // outlined
        const QColor fg = c.role(c.r(o.outlinedButtonSchemeColor), d.outlinedButton.content.role);
        t.outlinedButton = button(c, d.outlinedButton, tt, QColor(Qt::transparent), fg,
                                  c.radius(o.outlinedButtonRadius, d.outlinedButton.radius));
        const OptRole outlineRole = c.r(o.outlinedButtonOutlineSchemeColor);
        t.outlinedButton.outline = outlineRole ? c.role(*outlineRole) : c.tone(d.outlinedButtonOutline);
        // With sub-themes on and no width set, the resting border has the default width and the
        // pressed one 2. Setting just the thin width to 1.5 gives 1.5 at rest and still 2 when
        // pressed. With sub-themes off both are the default width, so pressing does not change the
        // border.
        const double thin = c.len(o.thinBorderWidth, d.outlinedButton.outlineWidth);
        const double thick = c.len(o.thickBorderWidth, c.sub ? 2.0 : d.outlinedButton.outlineWidth);
        t.outlinedButton.outlineWidth = c.len(o.outlinedButtonBorderWidth, thin);
        t.outlinedButton.pressedOutlineWidth = c.len(o.outlinedButtonPressedBorderWidth, c.sub ? thick : thin);
    }
    {   // text
        const QColor fg = c.role(c.r(o.textButtonSchemeColor), d.textButton.content.role);
        t.textButton = button(c, d.textButton, tt, QColor(Qt::transparent), fg,
                              c.radius(o.textButtonRadius, d.textButton.radius));
    }
    {   // toggle buttons
        ToggleButtonsTheme& g = t.toggleButtons;
        const Role main = c.r(o.toggleButtonsSchemeColor).value_or(Role::primary);
        // With sub-themes on, the selected button is filled with the solid role. With them off,
        // main is primary and the fill is a 12 % wash under primary content.
        g.selectedFill = c.sub ? c.role(main) : withOpacity(c.role(main), 0.12);
        g.selectedContent = c.sub ? c.role(c.r(o.toggleButtonsSelectedForegroundSchemeColor), Role::onPrimary)
                                  : c.role(main);
        // The onPrimary fallback above suits a primary fill. Without an explicit foreground, the
        // pair of the role really used is taken instead, so a secondary fill gets onSecondary
        // content.
        if (c.sub && !o.toggleButtonsSelectedForegroundSchemeColor)
            g.selectedContent = onColourFor(c, main);
        // With sub-themes on, unselected buttons show the main role as their content colour, which
        // matches the border; with them off they stay neutral.
        g.content = c.role(c.r(o.toggleButtonsUnselectedSchemeColor), c.sub ? main : Role::onSurface);
        g.unselectedFill = QColor(Qt::transparent);
        g.disabledContent = withOpacity(c.role(Role::onSurface), 0.38);
        g.border = c.sub ? c.role(c.r(o.toggleButtonsBorderSchemeColor), main)
                         : withOpacity(c.role(Role::onSurface), 0.12);
        g.selectedBorder = g.border;
        g.overlay = c.role(main);
        // The component's own width comes first, then the theme-wide thin width, then 1. The
        // segmented button below follows the same chain.
        g.borderWidth = c.len(o.toggleButtonsBorderWidth, c.len(o.thinBorderWidth, 1));
        g.radius = c.radius(o.toggleButtonsRadius, d.toggleButtonsRadius);
        g.minWidth = g.minHeight = d.toggleButtonsMinSize;
        g.label = recoloured(tt.labelLarge, g.content);
    }
    {   // segmented button
        SegmentedButtonTheme& g = t.segmentedButton;
        const OptRole main = c.r(o.segmentedButtonSchemeColor);
        // No chosen role means the secondary container with its on-colour. With a chosen role, the
        // selected content becomes that role's pair unless a foreground is given as well, in the
        // way the toggle buttons do it.
        g.selectedContainer = main ? c.role(*main) : c.role(Role::secondaryContainer);
        g.selectedContent = c.role(c.r(o.segmentedButtonSelectedForegroundSchemeColor),
                                   main ? Role::onPrimary : Role::onSecondaryContainer);
        if (main && !o.segmentedButtonSelectedForegroundSchemeColor)
            g.selectedContent = onColourFor(c, *main);
        // Role::transparent is set by the ColorRoles constructor, so this look-up gives a valid
        // colour and neither warns nor returns the placeholder.
        g.unselectedContainer = c.role(c.r(o.segmentedButtonUnselectedSchemeColor), Role::transparent);
        g.unselectedContent = c.role(c.r(o.segmentedButtonUnselectedForegroundSchemeColor), Role::onSurface);
        g.disabledContent = withOpacity(c.role(Role::onSurface), 0.38);
        g.border = c.role(c.r(o.segmentedButtonBorderSchemeColor), Role::outline);
        g.borderWidth = c.len(o.segmentedButtonBorderWidth, c.len(o.thinBorderWidth, 1));
        g.radius = c.radius(o.segmentedButtonRadius, d.segmentedButtonRadius);
        g.height = d.segmentedButtonHeight;
        g.iconSize = d.buttonIconSize;
        g.label = recoloured(tt.labelLarge, g.unselectedContent);
    }
}

void buildInputs(Theme& t, const Ctx& c)
{
    const auto& o = c.o;
    const auto& d = c.d;
    InputDecorationTheme& f = t.inputDecoration;
    // These three options are plain values, not optionals, so sub is tested by hand here. With
    // sub-themes off the field is underlined, unfilled and not dense.
    f.borderType = c.sub ? o.inputDecoratorBorderType : InputBorderType::underline;
    f.filled = c.sub ? o.inputDecoratorIsFilled : false;
    f.dense = c.sub ? o.inputDecoratorIsDense : false;
    const OptRole base = c.r(o.inputDecoratorSchemeColor);
    QColor fill = base ? c.role(*base) : c.role(d.textFieldFill);
    // An alpha option replaces the fill's alpha, and values outside 0 to 255 are clamped: 300
    // becomes 255. Without it, a chosen role is thinned to 20 of 255, about 8 %, in dark themes
    // and 13 of 255, about 5 %, in light ones. The default fill keeps the alpha it has.
    if (auto a = alphaClamped(c.opt(o.inputDecoratorBackgroundAlpha)))
        fill.setAlpha(*a);
    else if (base)
        fill.setAlpha(c.dark ? 0x14 : 0x0D);  // a faint tint of the chosen role
    f.fill = fill;
    f.hoverFill = withOpacity(c.role(Role::onSurface), 0.08);
    // The border option comes first, then the field's base role, then primary. The focused border
    // and the focused label both use the result, so they match.
    const Role borderRole = c.r(o.inputDecoratorBorderSchemeColor).value_or(base.value_or(Role::primary));
    f.focusedBorder = c.role(borderRole);
    // At rest an outlined field uses the outline role and an underlined one the stronger text-like
    // role.
    const QColor neutralBorder = c.role(f.borderType == InputBorderType::outline ? Role::outline : Role::onSurfaceVariant);
    // A coloured resting border is the focus colour at 65 %, so focusing the field still makes a
    // visible difference.
    f.border = (c.sub && o.inputDecoratorUnfocusedBorderIsColored) ? withOpacity(c.role(borderRole), 0.65) : neutralBorder;
    f.hoverBorder = c.role(Role::onSurface);
    f.errorBorder = c.role(Role::error);
    f.disabledBorder = withOpacity(c.role(Role::onSurface), 0.12);
    f.label = c.role(Role::onSurfaceVariant);
    f.focusedLabel = c.role(borderRole);
    f.hint = c.role(Role::onSurfaceVariant);
    f.helper = c.role(Role::onSurfaceVariant);
    f.error = c.role(Role::error);
    f.prefixIcon = c.role(c.r(o.inputDecoratorPrefixIconSchemeColor), Role::onSurfaceVariant);
    f.suffixIcon = c.role(c.r(o.inputDecoratorSuffixIconSchemeColor), Role::onSurfaceVariant);
    OptReal ownRadius = c.opt(o.inputDecoratorRadius);
    // The adaptive radius takes the place of the own radius where the platform is switched on and
    // the number is usable. A negative one leaves the own radius standing, and c.radius() then
    // goes on to the global radius and the default. The dialog radius below is chosen in the same
    // way.
    if (c.applies(o.adaptiveInputDecoratorRadius) && nonNegativeOrNull(o.inputDecoratorRadiusAdaptive))
        ownRadius = o.inputDecoratorRadiusAdaptive;
    f.radius = c.radius(ownRadius, d.textFieldRadius);
    f.borderWidth = c.len(o.inputDecoratorBorderWidth, c.len(o.thinBorderWidth, d.textFieldBorderWidth));
    // The focused border falls back to the theme-wide thick width where the resting one falls back
    // to the thin width, so the two general options alone are enough to tell the states apart.
    f.focusedBorderWidth = c.len(o.inputDecoratorFocusedBorderWidth, c.len(o.thickBorderWidth, d.textFieldFocusedBorderWidth));
    f.focusedHasBorder = c.sub ? o.inputDecoratorFocusedHasBorder : true;
    f.unfocusedHasBorder = c.sub ? o.inputDecoratorUnfocusedHasBorder : true;
    f.unfocusedBorderIsColored = c.sub && o.inputDecoratorUnfocusedBorderIsColored;
    // Without a themed padding, the layout's own default for the border kind and density.
    const bool outline = f.borderType == InputBorderType::outline;
    EdgeInsets layoutPadding = outline ? (f.dense ? d.textFieldOutlineDensePadding : d.textFieldOutlinePadding)
                                       : (f.dense ? d.textFieldUnderlineDensePadding : d.textFieldUnderlinePadding);
    // A fill gives the underlined field visible side edges, so its text is moved 12 in from them.
    // A themed padding replaces all four sides on the lines below, this adjustment included.
    if (!outline && f.filled)
        layoutPadding.start = layoutPadding.end = 12;
    f.contentPadding = c.opt(o.inputDecoratorContentPadding).value_or(layoutPadding);
    f.height = f.dense ? d.textFieldDenseHeight : d.textFieldHeight;
    // Copies a text style that buildTheme has already finished. The label takes the same base
    // style, so input and label agree in size and differ just in colour.
    f.inputStyle = recoloured(t.textTheme.bodyLarge, c.role(Role::onSurface));
    f.labelStyle = recoloured(t.textTheme.bodyLarge, f.label);

    TextSelectionTheme& s = t.textSelection;
    s.cursor = c.role(c.r(o.inputCursorSchemeColor), Role::primary);
    // The opacity thins the chosen or primary colour, 40 % when not set, so that the selected text
    // stays readable through the highlight.
    s.selection = withOpacity(c.role(c.r(o.inputSelectionSchemeColor), Role::primary),
                              c.opacity(o.inputSelectionOpacity, 0.4));
    s.selectionHandle = c.role(c.r(o.inputSelectionHandleSchemeColor), Role::primary);
}

void buildLists(Theme& t, const Ctx& c)
{
    const auto& o = c.o;
    const auto& d = c.d;
    ListTileTheme& l = t.listTile;
    const auto padding = c.opt(o.listTileContentPadding);
    // Records whether the padding was chosen, because contentPadding alone cannot tell a chosen
    // value from an equal default.
    l.hasContentPadding = padding.has_value();
    l.contentPadding = padding.value_or(d.listTilePadding);
    l.minVerticalPadding = c.len(o.listTileMinVerticalPadding, d.listTileMinVerticalPadding);
    l.horizontalTitleGap = c.len(o.listTileHorizontalTitleGap, 16);
    l.minLeadingWidth = d.listTileMinLeadingWidth;
    l.minHeight = d.listTileHeight;
    l.selectedContent = c.role(c.r(o.listTileSelectedSchemeColor), Role::primary);
    l.icon = c.role(c.r(o.listTileIconSchemeColor), Role::onSurfaceVariant);
    l.text = c.role(c.r(o.listTileTextSchemeColor), Role::onSurface);
    l.subtitle = c.role(Role::onSurfaceVariant);
    l.tile = c.role(c.r(o.listTileTileSchemeColor), Role::transparent);
    // Transparent stands for "no tile colour". tokensFromTheme tests the alpha and keeps its
    // derived highlight in that case.
    l.selectedTile = c.role(c.r(o.listTileSelectedTileSchemeColor), Role::transparent);
    l.style = c.opt(o.listTileStyle).value_or(ListTileStyle::list);
    l.titleAlignment = c.opt(o.listTileTitleAlignment).value_or(ListTileTitleAlignment::threeLine);
    // The title style depends on the Material version, and is recoloured last because l.text has
    // to be resolved first.
    l.titleStyle = recoloured(c.m3 ? t.textTheme.bodyLarge : t.textTheme.titleMedium, l.text);
    l.subtitleStyle = recoloured(t.textTheme.bodyMedium, l.subtitle);
}

void buildSurfaces(Theme& t, const Ctx& c)
{
    const auto& o = c.o;
    const auto& d = c.d;
    const QColor tint = d.elevationTint ? c.role(Role::surfaceTint) : QColor(Qt::transparent);
    const bool removeTint = c.applies(o.adaptiveRemoveElevationTint);
    // The tint goes when the Material version's defaults have none, or when the adaptive option
    // removes it on this platform. The surfaces below share this one value, so they gain or lose
    // the tint together.
    const QColor elevationTint = removeTint ? QColor(Qt::transparent) : tint;
    const QColor shadow = c.role(Role::shadow);

    {   // FAB
        FabTheme& f = t.fab;
        const OptRole bg = c.r(o.fabSchemeColor);
        f.container = bg ? c.role(*bg) : c.tone(d.fabContainer);
        // An explicit foreground comes first, then the pair of the chosen container, then the
        // default tone. Testing c.r() before the dereference makes sure the option holds a value
        // and sub-themes are on; the same pattern returns in many places below.
        f.content = c.r(o.fabForegroundSchemeColor) ? c.role(*o.fabForegroundSchemeColor)
                    : bg ? onColourFor(c, *bg) : c.tone(d.fabContent);
        f.overlay = f.content;
        f.shadow = shadow;
        // With sub-themes on the option decides, and with them off the defaults do, so a circular
        // default can be switched off by turning sub-themes on.
        f.alwaysCircular = (c.sub && o.fabAlwaysCircular) || (!c.sub && d.fabCircular);
        f.useShape = c.sub && o.fabUseShape;
        // Without useShape the radius options are ignored: a circular default gives half the size,
        // so a size of 56 would give 28, and other defaults give their own radius. The test after
        // this one lets alwaysCircular win over a chosen shape.
        f.radius = f.useShape ? c.radius(o.fabRadius, d.fabRadius) : (d.fabCircular ? d.fabSize / 2 : d.fabRadius);
        if (f.alwaysCircular)
            f.radius = d.fabSize / 2;
        f.size = d.fabSize;
        f.smallSize = d.fabSmallSize;
        f.largeSize = d.fabLargeSize;
        f.extendedHeight = d.fabSize;
        f.elevation = d.fabElevation;
        f.hoverElevation = d.fabHoverElevation;
        f.iconSize = 24;
        f.label = recoloured(t.textTheme.labelLarge, f.content);
    }
    {   // chips
        ChipTheme& ch = t.chip;
        const OptRole base = c.r(o.chipSchemeColor);
        // Blending is on by default while sub-themes are on, and off with them.
        const bool blend = c.sub && o.chipBlendColors.value_or(true);
        ch.blendColors = blend;
        // With blending, a chosen role becomes a 12 % wash; without it, the role is laid on solid.
        // The label follows suit: over the wash it stays the neutral onSurfaceVariant, while a
        // solid role needs its own pair.
        ch.container = base ? withOpacity(c.role(*base), blend ? 0.12 : 1.0)
                            : c.tone(d.chipContainer);
        ch.selectedContainer = c.role(c.r(o.chipSelectedSchemeColor), Role::secondaryContainer);
        ch.secondarySelectedContainer = c.role(c.r(o.chipSecondarySelectedSchemeColor), Role::secondaryContainer);
        ch.label = (base && !blend) ? onColourFor(c, *base) : c.role(Role::onSurfaceVariant);
        // Runs the pairing on the same role that selectedContainer resolves to, fallback included,
        // so the label fits the container in both cases.
        ch.selectedLabel = onColourFor(c, c.r(o.chipSelectedSchemeColor).value_or(Role::secondaryContainer));
        ch.deleteIcon = c.role(c.r(o.chipDeleteIconSchemeColor), Role::onSurfaceVariant);
        ch.icon = c.role(Role::primary);
        ch.outline = c.tone(d.chipOutline);
        ch.disabledLabel = withOpacity(c.role(Role::onSurface), 0.38);
        // A default of 0 means chips without an outline, and the thin width is then not consulted;
        // otherwise a general border option would give them one.
        ch.outlineWidth = d.chipOutlineWidth > 0 ? c.len(o.thinBorderWidth, d.chipOutlineWidth) : 0;
        ch.radius = c.radius(o.chipRadius, d.chipRadius);
        ch.height = d.chipHeight;
        ch.iconSize = c.len(o.chipIconSize, d.chipIconSize);
        ch.padding = c.opt(o.chipPadding).value_or(EdgeInsets::all(d.chipPadding));
        ch.labelStyle = recoloured(t.textTheme.labelLarge, ch.label);
        // A font size of 0 passes this test but is ignored by resized(), so the label keeps its
        // normal size.
        if (auto size = nonNegativeOrNull(c.opt(o.chipFontSize)))
            ch.labelStyle = resized(ch.labelStyle, *size);
    }
    {   // cards
        CardTheme& k = t.card;
        k.colour = c.role(d.cardColour);
        k.shadow = shadow;
        k.surfaceTint = elevationTint;
        k.radius = c.radius(o.cardRadius, d.cardRadius);
        k.elevation = d.cardElevation;
        k.margin = 4;
    }
    {   // pop-up menu
        PopupMenuTheme& p = t.popupMenu;
        // The opacity is laid over the role after it is looked up, so it works on a chosen role
        // and on the default menu colour alike.
        p.colour = withOpacity(c.role(c.r(o.popupMenuSchemeColor), d.menuColour), c.opacity(o.popupMenuOpacity, 1.0));
        p.text = onColourFor(c, c.r(o.popupMenuSchemeColor).value_or(Role::surface));
        p.shadow = shadow;
        p.surfaceTint = elevationTint;
        p.radius = c.radius(o.popupMenuRadius, d.popupMenuRadius);
        p.elevation = c.len(o.popupMenuElevation, d.popupMenuElevation);
        p.itemHeight = d.menuItemHeight;
        p.itemPaddingHorizontal = 12;
        p.labelStyle = recoloured(t.textTheme.labelLarge, p.text);
    }
    {   // menus and menu bar
        MenuTheme& m = t.menu;
        m.background = withOpacity(c.role(c.r(o.menuSchemeColor), d.menuColour), c.opacity(o.menuOpacity, 1.0));
        m.shadow = shadow;
        m.surfaceTint = elevationTint;
        m.radius = c.radius(o.menuRadius, d.menuRadius);
        m.elevation = c.len(o.menuElevation, d.menuElevation);
        m.padding = c.opt(o.menuPadding).value_or(d.menuPadding);

        MenuBarTheme& b = t.menuBar;
        b.background = c.role(c.r(o.menuBarBackgroundSchemeColor), d.menuColour);
        // This option is a finished colour, not a role, so it goes through opt() and is not looked
        // up in the scheme.
        b.shadow = c.opt(o.menuBarShadowColor).value_or(shadow);
        b.radius = c.radius(o.menuBarRadius, d.menuRadius);
        b.elevation = c.len(o.menuBarElevation, d.menuElevation);
        b.height = 40;

        MenuItemTheme& i = t.menuItem;
        i.background = c.role(c.r(o.menuItemBackgroundSchemeColor), Role::transparent);
        const OptRole fg = c.r(o.menuItemForegroundSchemeColor);
        // An explicit foreground comes first, then the pair of a chosen background, then
        // onSurface. A background option alone therefore brings matching text with it.
        i.foreground = fg ? c.role(*fg)
                          : (c.r(o.menuItemBackgroundSchemeColor) ? onColourFor(c, *o.menuItemBackgroundSchemeColor)
                                                                   : c.role(Role::onSurface));
        i.disabledForeground = withOpacity(c.role(Role::onSurface), 0.38);
        const OptRole ind = c.r(o.menuIndicatorBackgroundSchemeColor);
        // The default highlight is an 8 % wash, light enough for the normal item colour to stay on
        // top. A chosen indicator role is solid, so the item text switches to that role's pair
        // unless a foreground is given.
        i.indicatorBackground = ind ? c.role(*ind) : withOpacity(c.role(Role::onSurface), 0.08);
        i.indicatorForeground = c.r(o.menuIndicatorForegroundSchemeColor) ? c.role(*o.menuIndicatorForegroundSchemeColor)
                                : ind ? onColourFor(c, *ind) : i.foreground;
        i.indicatorRadius = c.len(o.menuIndicatorRadius, 0);
        i.height = d.menuItemHeight;
        i.paddingHorizontal = 12;
        i.iconSize = 24;
        i.labelStyle = recoloured(t.textTheme.labelLarge, i.foreground);
    }
    {   // search
        const bool global = c.sub && o.searchUseGlobalShape.value_or(false);
        SearchBarTheme& s = t.searchBar;
        s.background = c.role(c.r(o.searchBarBackgroundSchemeColor), d.searchColour);
        s.text = c.role(Role::onSurface);
        s.hint = c.role(Role::onSurfaceVariant);
        s.shadow = shadow;
        s.surfaceTint = elevationTint;
        // Search surfaces take the global radius just when the option asks for it. This is why
        // c.radius() is not used here: it would bring in the global radius whenever one is set.
        const OptReal gr = global ? c.globalRadius() : std::nullopt;
        s.radius = nonNegativeOrNull(c.opt(o.searchBarRadius)).value_or(gr.value_or(d.searchBarRadius));
        s.elevation = c.len(o.searchBarElevation, d.searchBarElevation);
        s.height = d.searchBarHeight;
        s.inputStyle = recoloured(t.textTheme.bodyLarge, s.text);

        SearchViewTheme& v = t.searchView;
        v.background = c.role(c.r(o.searchViewBackgroundSchemeColor), d.searchColour);
        v.divider = c.role(Role::outline);
        v.surfaceTint = elevationTint;
        v.radius = nonNegativeOrNull(c.opt(o.searchViewRadius)).value_or(gr.value_or(d.searchViewRadius));
        v.elevation = c.len(o.searchViewElevation, d.searchBarElevation);
        v.headerHeight = c.len(o.searchViewHeaderHeight, d.searchViewHeaderHeight);
    }
    {   // tooltip
        TooltipTheme& tp = t.tooltip;
        const OptRole role = c.r(o.tooltipSchemeColor);
        // Read from the scheme level, so this works with sub-themes off as well. A chosen tooltip
        // role still comes before it.
        const bool match = c.recipe.schemeLevel.tooltipsMatchBackground;
        QColor bg = role ? c.role(*role)
                    : match ? c.role(Role::surfaceContainer)
                    : c.role(d.tooltipBackground.role);
        // The background was looked up by role, without the default's opacity, so that the option
        // replaces this number instead of being multiplied by it. If the default were 0.9 and the
        // option 0.5, the result would be 0.5 and not 0.45. A chosen role or a matching background
        // starts out opaque.
        const double defaultOpacity = (role || match) ? 1.0 : d.tooltipBackground.opacity;
        tp.background = withOpacity(bg, c.opacity(o.tooltipOpacity, defaultOpacity));
        tp.text = role ? onColourFor(c, *role)
                  : match ? c.role(Role::onSurface)
                  : c.role(d.tooltipText);
        tp.radius = c.radius(o.tooltipRadius, d.tooltipRadius);
        // A negative time counts as not set, while 0 is kept, so a tooltip can be asked to appear
        // without waiting.
        auto ms = [&](const OptInt& v, int fallback) {
            const OptInt x = c.opt(v);
            return x && *x >= 0 ? *x : fallback;
        };
        tp.waitMs = ms(o.tooltipWaitMs, d.tooltipWaitMs);
        tp.showMs = ms(o.tooltipShowMs, d.tooltipShowMs);
        tp.height = d.tooltipHeight;
        tp.padding = EdgeInsets::symmetric(8, 4);
        tp.textStyle = recoloured(t.textTheme.bodySmall, tp.text);
    }
    {   // dialog and pickers
        DialogTheme& g = t.dialog;
        g.background = c.recipe.dialogBackground ? *c.recipe.dialogBackground
                                               : c.role(c.r(o.dialogBackgroundSchemeColor), d.dialogColour);
        // The sub-theme role comes last and so overrides both the colour from the recipe and the
        // default. The recipe's colour in turn comes before the default, whether sub-themes are on
        // or off.
        if (c.r(o.dialogBackgroundSchemeColor))
            g.background = c.role(*o.dialogBackgroundSchemeColor);
        g.shadow = shadow;
        g.surfaceTint = elevationTint;
        g.title = c.role(Role::onSurface);
        g.content = c.role(Role::onSurfaceVariant);
        OptReal own = c.opt(o.dialogRadius);
        if (c.applies(o.adaptiveDialogRadius) && nonNegativeOrNull(o.dialogRadiusAdaptive))
            own = o.dialogRadiusAdaptive;
        g.radius = c.radius(own, d.dialogRadius);
        g.elevation = c.len(o.dialogElevation, d.dialogElevation);
        g.useInputDecorationTheme = c.sub ? o.useInputDecoratorThemeInDialogs : true;
        g.titleStyle = recoloured(c.m3 ? t.textTheme.headlineSmall : t.textTheme.titleLarge, g.title);
        g.contentStyle = recoloured(t.textTheme.bodyMedium, g.content);
        // Updates the theme-wide copy that buildTheme set earlier, so both name the same colour
        // once an option has changed it. The date and time pickers read g.background from here
        // too.
        t.dialogBackground = g.background;

        DatePickerTheme& p = t.datePicker;
        p.background = g.background;
        const OptRole hb = c.r(o.datePickerHeaderBackgroundSchemeColor);
        // Without a chosen role, a Material 3 header blends into the dialog. In Material 2 it is
        // primary in light themes and surface in dark ones, and the foreground below follows the
        // same cases so that the two stay a pair.
        p.headerBackground = hb ? c.role(*hb)
                             : c.m3 ? g.background : c.role(c.dark ? Role::surface : Role::primary);
        p.headerForeground = c.r(o.datePickerHeaderForegroundSchemeColor)
                                 ? c.role(*o.datePickerHeaderForegroundSchemeColor)
                                 : hb ? onColourFor(c, *hb)
                                 : c.m3 ? c.role(Role::onSurfaceVariant) : c.role(c.dark ? Role::onSurface : Role::onPrimary);
        p.divider = c.role(c.r(o.datePickerDividerSchemeColor), Role::outlineVariant);
        p.dayForeground = c.role(Role::onSurface);
        p.selectedDayBackground = c.role(Role::primary);
        p.selectedDayForeground = c.role(Role::onPrimary);
        p.todayBorder = c.role(Role::primary);
        p.radius = c.radius(o.datePickerDialogRadius, d.pickerRadius);
        // The pickers have no elevation option of their own and follow the dialog, so this must
        // come after g.elevation is set.
        p.elevation = g.elevation;

        TimePickerTheme& tp = t.timePicker;
        tp.background = g.background;
        tp.dialBackground = c.role(d.timePickerDial);
        tp.dialHand = c.role(Role::primary);
        tp.hourMinuteBackground = c.role(Role::surfaceContainerHighest);
        tp.hourMinuteSelectedBackground = c.role(Role::primaryContainer);
        tp.radius = c.radius(o.timePickerDialogRadius, d.pickerRadius);
        tp.elementRadius = c.len(o.timePickerElementRadius, d.timePickerElementRadius);
        tp.elevation = g.elevation;
    }
    {   // snack bar
        SnackBarTheme& s = t.snackBar;
        const OptRole bg = c.r(o.snackBarSchemeColor);
        s.background = c.role(bg.value_or(Role::inverseSurface));
        // Uses the same role as the background, so the text is the pair of a chosen role, or
        // onInverseSurface by default.
        s.content = onColourFor(c, bg.value_or(Role::inverseSurface));
        s.action = c.role(c.r(o.snackBarActionSchemeColor), Role::inversePrimary);
        s.radius = c.radius(o.snackBarRadius, d.snackBarRadius);
        s.elevation = c.len(o.snackBarElevation, d.snackBarElevation);
        s.contentStyle = recoloured(t.textTheme.bodyMedium, s.content);
        if (!c.sub) {
            // Without component options the bar takes the toolkit's own colours: on-surface in
            // dark themes, inverse surface in light M3, 80 % on-surface over surface in light M2.
            s.background = c.dark ? c.role(Role::onSurface)
                           : c.m3 ? c.role(Role::inverseSurface)
                                  : QColor::fromRgba(colour::blend(c.role(Role::surface).rgba(),
                                                                   c.role(Role::onSurface).rgba(), 0.8));
            s.action = c.m3 ? c.role(Role::inversePrimary) : c.role(Role::secondary);
            // The background may be a blend with no role of its own, so the text is chosen by
            // estimated brightness: black on a light bar and white on a dark one.
            s.content = colour::estimateBrightness(s.background.rgba()) == Brightness::light ? QColor(Qt::black)
                                                                                             : QColor(Qt::white);
            // Made again because the style above was coloured before the content colour changed.
            s.contentStyle = recoloured(t.textTheme.bodyMedium, s.content);
        }
    }
    {   // bottom sheet
        BottomSheetTheme& b = t.bottomSheet;
        const Role base = d.bottomSheetColour;
        b.background = c.role(c.r(o.bottomSheetSchemeColor), base);
        b.modalBackground = c.role(c.r(o.bottomSheetModalSchemeColor), base);
        b.dragHandle = withOpacity(c.role(Role::onSurfaceVariant), 0.4);
        b.shadow = shadow;
        b.surfaceTint = elevationTint;
        b.scrim = withOpacity(c.role(Role::scrim), 0.32);
        b.radius = c.radius(o.bottomSheetRadius, d.bottomSheetRadius);
        b.elevation = c.len(o.bottomSheetElevation, d.bottomSheetElevation);
        b.modalElevation = c.len(o.bottomSheetModalElevation, d.bottomSheetModalElevation);
        b.maxWidth = 640;
        b.clip = c.opt(o.bottomSheetClipBehavior).value_or(Clip::none);
    }
    {   // material banner
        BannerTheme& n = t.banner;
        n.background = c.role(d.bannerColour);
        n.surfaceTint = elevationTint;
        n.shadow = shadow;
        n.content = c.role(Role::onSurface);
        n.leadingIcon = c.role(Role::onSurfaceVariant);
        // Material 3 has a role for quiet dividers; Material 2 uses on-surface at 12 %, as
        // buildToggles does for the general divider.
        n.divider = c.m3 ? c.role(Role::outlineVariant) : withOpacity(c.role(Role::onSurface), 0.12);
        n.elevation = d.bannerElevation;
        n.padding = EdgeInsets{16, 24, 16, 4};
        n.contentStyle = recoloured(t.textTheme.bodyMedium, n.content);
    }
    {   // toasts: the kinds' hues, a lighter tone of each in dark themes so they read on dark surfaces
        ToastTheme& x = t.toast;
        const auto hue = [&](QRgb rgb) {
            const QColor base = QColor::fromRgba(rgb);
            return c.dark ? QColor::fromRgba(colour::blend(base.rgba(), 0xFFFFFFFF, 0.35)) : base;
        };
        x.success = hue(d.toastSuccess);
        x.info = hue(d.toastInfo);
        x.warning = hue(d.toastWarning);
        // Material 3 takes the scheme's error role as it is, without the lightening that the fixed
        // hues get in dark themes.
        x.error = c.m3 ? c.role(Role::error) : hue(d.toastError);
        x.surface = c.role(c.m3 ? Role::surfaceContainerHigh : Role::surface);
        x.onSurface = c.role(Role::onSurface);
        x.outline = c.role(Role::outlineVariant);
        x.shadow = shadow;
        // Toasts have no radius option, so an empty one is passed and the global radius still
        // applies before the default.
        x.radius = c.radius(std::nullopt, d.toastRadius);
        x.elevation = d.toastElevation;
        x.titleStyle = recoloured(t.textTheme.titleSmall, x.onSurface);
    }
}

void buildBars(Theme& t, const Ctx& c)
{
    const auto& o = c.o;
    const auto& d = c.d;
    const auto& sl = c.recipe.schemeLevel;
    const QColor tint = d.elevationTint ? c.role(Role::surfaceTint) : QColor(Qt::transparent);
    const QColor elevationTint = c.applies(o.adaptiveRemoveElevationTint) ? QColor(Qt::transparent) : tint;
    const QColor shadow = c.role(Role::shadow);

    {   // app bar
        AppBarTheme& a = t.appBar;
        // The background is searched for in order: the sub-theme role, the scheme-level colour,
        // then surface for Material 3 or dark themes and primary for light Material 2. Three of
        // the four sources have a role to pair with; the scheme-level colour needs the extra steps
        // below.
        const OptRole bgRole = c.r(o.appBarBackgroundSchemeColor);
        QColor bg;
        QColor fg;
        if (bgRole) {
            bg = c.role(*bgRole);
            fg = onColourFor(c, *bgRole);
        } else if (sl.appBarBackground) {
            bg = *sl.appBarBackground;
            // A scheme-level colour comes without its role, so black or white is chosen by
            // lightness to begin with. The comparisons that follow replace that with the proper
            // on-colour where the background equals surface, the scaffold colour or primary. They
            // read t.scaffoldBackground, which has to be set before this runs.
            fg = bg.lightnessF() > 0.5 ? c.role(Role::black) : c.role(Role::white);
            if (bg == c.role(Role::surface) || bg == t.scaffoldBackground)
                fg = c.role(Role::onSurface);
            else if (bg == c.role(Role::primary))
                fg = c.role(Role::onPrimary);
        } else if (c.m3 || c.dark) {
            bg = c.role(Role::surface);
            fg = c.role(Role::onSurface);
        } else {
            bg = c.role(Role::primary);
            fg = c.role(Role::onPrimary);
        }
        // Opacity goes on after the foreground is chosen, because QColor compares alpha too and a
        // thinned background would no longer equal surface or primary. It applies to whichever
        // source gave the colour.
        if (auto op = opacityClamped(sl.appBarOpacity))
            bg = withOpacity(bg, *op);
        a.background = bg;
        a.foreground = c.r(o.appBarForegroundSchemeColor) ? c.role(*o.appBarForegroundSchemeColor) : fg;
        // Icons follow the foreground, so one foreground option recolours the title and the icons
        // unless they have options of their own.
        a.icon = c.r(o.appBarIconSchemeColor) ? c.role(*o.appBarIconSchemeColor) : a.foreground;
        // The softer onSurfaceVariant is used just on the untouched Material 3 bar. With a chosen
        // background it might not be readable, so the actions take the foreground instead.
        a.actionsIcon = c.r(o.appBarActionsIconSchemeColor) ? c.role(*o.appBarActionsIconSchemeColor)
                        : (c.m3 && !bgRole && !sl.appBarBackground) ? c.role(Role::onSurfaceVariant) : a.foreground;
        a.shadow = shadow;
        a.surfaceTint = elevationTint;
        // The scheme-level elevation is read directly and not through c.len(), so it also counts
        // when sub-themes are off.
        a.elevation = nonNegativeOrNull(sl.appBarElevation).value_or(d.appBarElevation);
        a.scrolledUnderElevation = c.len(o.appBarScrolledUnderElevation, d.appBarScrolledUnderElevation);
        a.scrollUnderEffect = !c.applies(o.adaptiveAppBarScrollUnderOff);
        a.centerTitle = c.opt(o.appBarCenterTitle).value_or(false);
        a.height = d.appBarHeight;
        a.titleStyle = recoloured(t.textTheme.titleLarge, a.foreground);
    }
    {   // bottom app bar
        BottomAppBarTheme& b = t.bottomAppBar;
        b.colour = c.role(c.r(o.bottomAppBarSchemeColor), d.bottomAppBarColour);
        b.surfaceTint = elevationTint;
        b.shadow = shadow;
        b.elevation = nonNegativeOrNull(sl.bottomAppBarElevation).value_or(d.bottomAppBarElevation);
        b.height = c.len(o.bottomAppBarHeight, d.bottomAppBarHeight);
    }
    {   // tab bar
        TabBarTheme& b = t.tabBar;
        // The tab-bar style picks colours for tabs on the app bar or on the page background.
        const auto style = sl.tabBarStyle.value_or(scheme::QuilloTabBarStyle::forAppBar);
        // Without a scheme-level style the tabs are coloured for an app bar. Other styles keep the
        // page colours set below, primary and onSurfaceVariant.
        const bool onAppBar = style == scheme::QuilloTabBarStyle::forAppBar;
        QColor label = c.role(Role::primary);
        QColor unselected = c.role(Role::onSurfaceVariant);
        // A light Material 2 app bar without a scheme-level colour is primary by default, and
        // primary labels would vanish on it, so onPrimary is used, at 70 % for the unselected
        // tabs.
        if (onAppBar && !c.m3 && !c.dark && !c.recipe.schemeLevel.appBarBackground) {
            label = c.role(Role::onPrimary);
            unselected = withOpacity(c.role(Role::onPrimary), 0.7);
        } else if (onAppBar && t.appBar.foreground.isValid() && c.sub) {
            // Uses the foreground resolved in the app bar block, which therefore has to come
            // first. The labels then fit a custom app bar colour too.
            label = t.appBar.foreground;
            unselected = withOpacity(t.appBar.foreground, 0.7);
        }
        b.label = c.r(o.tabBarItemSchemeColor) ? c.role(*o.tabBarItemSchemeColor) : label;
        QColor unsel = c.r(o.tabBarUnselectedItemSchemeColor) ? c.role(*o.tabBarUnselectedItemSchemeColor) : unselected;
        // Sets the alpha instead of multiplying it: an unselected colour at 0.7 with an option of
        // 0.5 ends at 0.5, not 0.35.
        if (auto op = opacityClamped(c.opt(o.tabBarUnselectedItemOpacity)))
            unsel.setAlphaF(float(*op));
        b.unselectedLabel = unsel;
        // Falls back to the label colour after the label's own option is applied, so recolouring
        // the tabs recolours the indicator with them.
        b.indicator = c.r(o.tabBarIndicatorSchemeColor) ? c.role(*o.tabBarIndicatorSchemeColor) : b.label;
        // The option is a finished colour and is used without a role look-up.
        b.divider = c.opt(o.tabBarDividerColor).value_or(c.tone(d.tabDivider));
        b.indicatorSize = c.opt(o.tabBarIndicatorSize).value_or(d.tabIndicatorSize);
        b.indicatorWeight = c.len(o.tabBarIndicatorWeight, d.tabIndicatorWeight);
        b.indicatorTopRadius = c.len(o.tabBarIndicatorTopRadius, d.tabIndicatorTopRadius);
        b.dividerHeight = 1;
        b.alignment = c.opt(o.tabBarTabAlignment).value_or(TabAlignment::start);
        b.indicatorAnimation = c.opt(o.tabBarIndicatorAnimation).value_or(TabIndicatorAnimation::linear);
        b.height = d.tabBarHeight;
        b.labelStyle = recoloured(t.textTheme.titleSmall, b.label);
    }
    {   // drawers
        // Starts from the defaults so that all fields are filled, then lets the options replace
        // single ones. The tint is replaced too, because the defaults know nothing of the adaptive
        // removal.
        t.drawer = detail::defaultDrawer(c.recipe.colors, c.m3);
        DrawerTheme& w = t.drawer;
        if (c.r(o.drawerBackgroundSchemeColor))
            w.background = c.role(*o.drawerBackgroundSchemeColor);
        w.surfaceTint = elevationTint;
        w.radius = c.radius(o.drawerRadius, d.drawerRadius);
        w.elevation = c.len(o.drawerElevation, d.drawerElevation);
        w.width = c.len(o.drawerWidth, d.drawerWidth);

        NavigationDrawerTheme& n = t.navigationDrawer;
        // The navigation drawer follows the drawer's background and elevation, options included,
        // so it is filled in after the drawer.
        n.background = w.background;
        const Role ind = c.r(o.drawerIndicatorSchemeColor).value_or(d.drawerIndicator.role);
        // Role and opacity have separate options. Choosing another role keeps the default opacity,
        // and choosing an opacity keeps the default role.
        n.indicator = withOpacity(c.role(ind), c.opacity(o.drawerIndicatorOpacity, d.drawerIndicator.opacity));
        // Without an option, Material 3 colours the selected item as the pair of the indicator's
        // role, whichever role that is, while Material 2 uses primary.
        n.selectedItem = c.r(o.drawerSelectedItemSchemeColor) ? c.role(*o.drawerSelectedItemSchemeColor)
                         : c.m3 ? onColourFor(c, ind) : c.role(Role::primary);
        n.unselectedItem = c.role(c.r(o.drawerUnselectedItemSchemeColor), Role::onSurfaceVariant);
        n.indicatorRadius = c.radius(o.drawerIndicatorRadius, d.drawerIndicatorRadius);
        n.indicatorWidth = c.len(o.drawerIndicatorWidth, d.drawerIndicatorWidth);
        n.tileHeight = d.drawerTileHeight;
        n.elevation = w.elevation;
        n.iconSize = 24;
        n.labelStyle = recoloured(t.textTheme.labelLarge, n.unselectedItem);
    }
    {   // bottom navigation bar
        BottomNavigationBarTheme& b = t.bottomNavigationBar;
        const Role bgRole = c.r(o.bottomNavigationBarBackgroundSchemeColor).value_or(d.barColour);
        b.background = withOpacity(c.role(bgRole), c.opacity(o.bottomNavigationBarOpacity, 1.0));
        b.selectedItem = c.role(c.r(o.bottomNavigationBarSelectedLabelSchemeColor), Role::primary);
        QColor unsel = c.role(c.r(o.bottomNavigationBarUnselectedLabelSchemeColor), Role::onSurface);
        // Muting is on unless switched off, unlike in the navigation bar below. It thins the
        // unselected colour whether that was chosen or is the default.
        const bool mute = c.opt(o.bottomNavigationBarMutedUnselectedLabel).value_or(true);
        b.unselectedItem = mute ? withOpacity(unsel, d.bottomNavigationUnselectedOpacity) : unsel;
        b.elevation = c.len(o.bottomNavigationBarElevation, d.bottomNavigationBarElevation);
        b.selectedLabelSize = c.len(o.bottomNavigationBarSelectedLabelSize, d.bottomNavigationSelectedLabelSize);
        b.unselectedLabelSize = c.len(o.bottomNavigationBarUnselectedLabelSize, 12);
        b.selectedIconSize = c.len(o.bottomNavigationBarSelectedIconSize, 24);
        // Follows the selected size, so setting just that one to 28 makes both icons 28 and they
        // do not change size on selection. The navigation bar and the rail use the same chain for
        // icons and labels.
        b.unselectedIconSize = c.len(o.bottomNavigationBarUnselectedIconSize, b.selectedIconSize);
        b.showSelectedLabels = c.opt(o.bottomNavigationBarShowSelectedLabels).value_or(true);
        b.showUnselectedLabels = c.opt(o.bottomNavigationBarShowUnselectedLabels).value_or(true);
        b.height = 56;
    }
    {   // navigation bar
        NavigationBarTheme& n = t.navigationBar;
        const Role bgRole = c.r(o.navigationBarBackgroundSchemeColor).value_or(d.barColour);
        n.background = withOpacity(c.role(bgRole), c.opacity(o.navigationBarOpacity, 1.0));
        const Role ind = c.r(o.navigationBarIndicatorSchemeColor).value_or(d.barIndicator.role);
        n.indicator = withOpacity(c.role(ind), c.opacity(o.navigationBarIndicatorOpacity, d.barIndicator.opacity));
        // The icon sits on the indicator, so in Material 3 it takes the indicator role's pair; a
        // chosen primary indicator gives an onPrimary icon.
        n.selectedIcon = c.r(o.navigationBarSelectedIconSchemeColor) ? c.role(*o.navigationBarSelectedIconSchemeColor)
                         : c.m3 ? onColourFor(c, ind) : c.role(Role::onSurface);
        n.selectedLabel = c.role(c.r(o.navigationBarSelectedLabelSchemeColor), Role::onSurface);
        const QColor unselIcon = c.role(c.r(o.navigationBarUnselectedIconSchemeColor), Role::onSurfaceVariant);
        const QColor unselLabel = c.role(c.r(o.navigationBarUnselectedLabelSchemeColor), Role::onSurfaceVariant);
        // Icons and labels have separate switches, both off unless set, and muting multiplies the
        // alpha by 0.7.
        n.unselectedIcon = c.opt(o.navigationBarMutedUnselectedIcon).value_or(false) ? withOpacity(unselIcon, 0.7) : unselIcon;
        n.unselectedLabel = c.opt(o.navigationBarMutedUnselectedLabel).value_or(false) ? withOpacity(unselLabel, 0.7) : unselLabel;
        // Two switches can remove this tint: the bar's own, and the general one, which is already
        // contained in elevationTint.
        n.surfaceTint = c.applies(o.adaptiveRemoveNavigationBarTint) ? QColor(Qt::transparent) : elevationTint;
        n.shadow = shadow;
        n.height = c.len(o.navigationBarHeight, d.navigationBarHeight);
        n.elevation = c.len(o.navigationBarElevation, d.navigationBarElevation);
        n.indicatorRadius = c.radius(o.navigationBarIndicatorRadius, d.navigationBarIndicatorRadius);
        n.indicatorWidth = 64;
        n.indicatorHeight = 32;
        n.selectedLabelSize = c.len(o.navigationBarSelectedLabelSize, 12);
        n.unselectedLabelSize = c.len(o.navigationBarUnselectedLabelSize, n.selectedLabelSize);
        n.selectedIconSize = c.len(o.navigationBarSelectedIconSize, 24);
        n.unselectedIconSize = c.len(o.navigationBarUnselectedIconSize, n.selectedIconSize);
        n.labelBehavior = c.opt(o.navigationBarLabelBehavior).value_or(NavigationBarLabelBehavior::alwaysShow);
        // The shared label style is made from the unselected colour and size, so both have to be
        // resolved before it.
        n.labelStyle = resized(recoloured(t.textTheme.labelMedium, n.unselectedLabel), n.unselectedLabelSize);
    }
    {   // navigation rail
        NavigationRailTheme& n = t.navigationRail;
        const Role bgRole = c.r(o.navigationRailBackgroundSchemeColor).value_or(Role::surface);
        n.background = withOpacity(c.role(bgRole), c.opacity(o.navigationRailOpacity, 1.0));
        // The default depends on the Material version's defaults. The indicator colour below is
        // resolved in either case, so it is filled in even when the indicator is off.
        n.useIndicator = c.opt(o.navigationRailUseIndicator).value_or(d.navigationRailUseIndicator);
        const Role ind = c.r(o.navigationRailIndicatorSchemeColor).value_or(d.barIndicator.role);
        n.indicator = withOpacity(c.role(ind), c.opacity(o.navigationRailIndicatorOpacity, d.barIndicator.opacity));
        n.selectedIcon = c.r(o.navigationRailSelectedIconSchemeColor) ? c.role(*o.navigationRailSelectedIconSchemeColor)
                         : c.m3 ? onColourFor(c, ind) : c.role(Role::primary);
        n.selectedLabel = c.role(c.r(o.navigationRailSelectedLabelSchemeColor), d.railSelectedLabel);
        const QColor unselIcon = c.role(c.r(o.navigationRailUnselectedIconSchemeColor), Role::onSurfaceVariant);
        const QColor unselLabel = c.role(c.r(o.navigationRailUnselectedLabelSchemeColor), Role::onSurfaceVariant);
        // The default depends on the Material version: muted to 64 % in Material 2, full strength
        // in Material 3. An explicit option wins in both.
        n.unselectedIcon = c.opt(o.navigationRailMutedUnselectedIcon).value_or(!c.m3) ? withOpacity(unselIcon, 0.64) : unselIcon;
        n.unselectedLabel = c.opt(o.navigationRailMutedUnselectedLabel).value_or(!c.m3) ? withOpacity(unselLabel, 0.64) : unselLabel;
        n.indicatorRadius = c.radius(o.navigationRailIndicatorRadius, d.navigationRailIndicatorRadius);
        n.elevation = c.len(o.navigationRailElevation, 0);
        n.minWidth = c.len(o.navigationRailMinWidth, d.navigationRailMinWidth);
        n.minExtendedWidth = c.len(o.navigationRailMinExtendedWidth, d.navigationRailMinExtendedWidth);
        // This option is a plain number, so sub is tested by hand, and -1 stands in when
        // sub-themes are off. The next line clamps to -1 to 1, so 1.5 becomes 1. It tests for
        // finite numbers first, as std::clamp would hand a NaN on.
        const double align = c.sub ? o.navigationRailGroupAlignment : -1.0;
        n.groupAlignment = std::isfinite(align) ? std::clamp(align, -1.0, 1.0) : -1.0;
        n.selectedLabelSize = c.len(o.navigationRailSelectedLabelSize, 12);
        n.unselectedLabelSize = c.len(o.navigationRailUnselectedLabelSize, n.selectedLabelSize);
        n.selectedIconSize = c.len(o.navigationRailSelectedIconSize, 24);
        n.unselectedIconSize = c.len(o.navigationRailUnselectedIconSize, n.selectedIconSize);
        n.labelType = c.opt(o.navigationRailLabelType).value_or(NavigationRailLabelType::none);
        n.labelStyle = resized(recoloured(t.textTheme.labelMedium, n.unselectedLabel), n.unselectedLabelSize);
    }
}

void buildToggles(Theme& t, const Ctx& c)
{
    const auto& o = c.o;
    const auto& d = c.d;
    const QColor onSurface = c.role(Role::onSurface);
    // Shared by the switch, the checkbox and the radio button, so one option colours the
    // unselected state of all three.
    const bool colouredOff = c.opt(o.unselectedToggleIsColored).value_or(false);
    {   // switch
        SwitchTheme& s = t.switchTheme;
        const Role main = c.r(o.switchSchemeColor).value_or(d.toggleColour);
        if (c.m3) {
            s.selectedTrack = c.role(main);
            // In Material 3 the thumb lies on a solid track and needs the role's pair. In Material
            // 2, in the other branch, the thumb has the role itself and the track is the same role
            // at half strength.
            s.selectedThumb = c.r(o.switchThumbSchemeColor) ? c.role(*o.switchThumbSchemeColor) : onColourFor(c, main);
            s.unselectedTrack = colouredOff ? withOpacity(c.role(main), 0.12) : c.role(Role::surfaceContainerHighest);
            s.unselectedThumb = colouredOff ? c.role(main) : c.role(Role::outline);
            s.unselectedOutline = colouredOff ? c.role(main) : c.role(Role::outline);
        } else {
            s.selectedThumb = c.r(o.switchThumbSchemeColor) ? c.role(*o.switchThumbSchemeColor) : c.role(main);
            s.selectedTrack = withOpacity(c.role(main), 0.5);
            s.unselectedThumb = c.dark ? QColor(0xFFBDBDBD) : QColor(0xFFFAFAFA);
            // The off track is 0x4D, about 30 %, of white in dark themes and 0x52, about 32 %, of
            // black in light ones. QColor::fromRgba is needed to keep that alpha, since the QColor
            // constructor that takes a QRgb ignores it.
            s.unselectedTrack = colouredOff ? withOpacity(c.role(main), 0.25)
                                            : QColor::fromRgba(c.dark ? 0x4DFFFFFF : 0x52000000);
            s.unselectedOutline = QColor(Qt::transparent);
        }
        s.disabledTrack = withOpacity(onSurface, 0.12);
        s.disabledThumb = withOpacity(onSurface, 0.38);
        s.overlay = c.role(main);
        // Thumb icons sit on the thumb: dark on the light selected thumb, light on the off one.
        s.selectedIcon = c.m3 ? c.role(Role::onPrimaryContainer) : onColourFor(c, main);
        s.unselectedIcon = c.m3 ? c.role(Role::surfaceContainerHighest) : withOpacity(onSurface, 0.6);
        s.trackWidth = d.switchTrackWidth;
        s.trackHeight = d.switchTrackHeight;
        s.selectedThumbSize = d.switchSelectedThumb;
        s.thumbFixedSize = c.sub && o.switchThumbFixedSize;
        // A fixed thumb uses the selected size in both states, so it does not grow when switched
        // on.
        s.unselectedThumbSize = s.thumbFixedSize ? d.switchSelectedThumb : d.switchUnselectedThumb;
        s.cupertinoLike = c.applies(o.switchAdaptiveCupertinoLike);
    }
    {   // checkbox and radio
        CheckboxTheme& k = t.checkbox;
        const Role main = c.r(o.checkboxSchemeColor).value_or(d.toggleColour);
        k.fill = c.role(main);
        // The tick takes the pair of the fill's role, so it stays visible whichever role is
        // chosen.
        k.check = onColourFor(c, main);
        k.border = colouredOff ? c.role(main) : c.tone(d.toggleUnselected);
        k.disabled = withOpacity(onSurface, 0.38);
        k.overlay = c.role(main);
        k.size = d.checkboxSize;
        k.radius = 2;
        k.borderWidth = 2;

        RadioTheme& r = t.radio;
        // The radio button has its own role option. With none set, it and the checkbox fall back
        // to the same default role.
        const Role rmain = c.r(o.radioSchemeColor).value_or(d.toggleColour);
        r.fill = c.role(rmain);
        r.unselected = colouredOff ? c.role(rmain) : c.tone(d.toggleUnselected);
        r.disabled = withOpacity(onSurface, 0.38);
        r.overlay = c.role(rmain);
        r.size = d.radioSize;
    }
    {   // slider
        SliderTheme& s = t.slider;
        const Role base = c.r(o.sliderBaseSchemeColor).value_or(Role::primary);
        s.activeTrack = c.role(base);
        // Material 3 has a neutral track as long as no base role is chosen. Choosing one, even
        // primary, switches to a 24 % tint of that role, which is also how Material 2 looks by
        // default.
        s.inactiveTrack = c.m3 && !c.r(o.sliderBaseSchemeColor) ? c.role(Role::surfaceContainerHighest)
                                                                  : withOpacity(c.role(base), 0.24);
        s.thumb = c.role(c.r(o.sliderThumbSchemeColor), base);
        // The thumb and the value bubble fall back to the base role, so one option recolours the
        // whole slider. The bubble's text is paired with the bubble's own role, not with the base.
        const Role ind = c.r(o.sliderIndicatorSchemeColor).value_or(base);
        s.valueIndicator = c.role(ind);
        // Thins the bubble to 85 % after its colour is chosen; the text colour below is not
        // affected.
        if (c.opt(o.sliderValueTinted).value_or(false))
            s.valueIndicator = withOpacity(s.valueIndicator, 0.85);
        s.valueIndicatorText = onColourFor(c, ind);
        s.disabled = withOpacity(onSurface, 0.38);
        s.overlay = c.role(base);
        s.trackHeight = c.len(o.sliderTrackHeight, d.sliderTrackHeight);
        s.thumbRadius = d.sliderThumbRadius;
        s.indicatorType = c.opt(o.sliderValueIndicatorType).value_or(scheme::QuilloSliderIndicatorType::rectangular);
        s.showValueIndicator = c.opt(o.sliderShowValueIndicator).value_or(ShowValueIndicator::onlyForDiscrete);
    }
    {   // progress indicators: the slider's track role, as for the stock progress bar
        ProgressIndicatorTheme& p = t.progressIndicator;
        p.colour = c.role(Role::primary);
        p.linearTrack = c.tone(d.progressLinearTrack);
        p.circularTrack = QColor(Qt::transparent);
        p.linearHeight = d.progressLinearHeight;
        p.circularStrokeWidth = d.progressCircularStroke;
        p.circularSize = d.progressCircularSize;
    }
    {   // scroll bar and divider
        ScrollbarTheme& s = t.scrollbar;
        s.thumb = withOpacity(onSurface, 0.26);
        s.thumbHover = withOpacity(onSurface, 0.45);
        s.track = QColor(Qt::transparent);
        s.thickness = d.scrollbarThickness;
        // Half the thickness gives the thumb fully rounded ends.
        s.radius = d.scrollbarThickness / 2;
        s.minThumbLength = 36;

        DividerTheme& v = t.divider;
        // Material 2 always has the 12 % on-surface line, while Material 3 uses the defaults' role
        // unless the option asks for the older look.
        const bool m2Style = !c.m3 || (c.sub && o.useM2StyleDividerInM3);
        v.colour = m2Style ? withOpacity(onSurface, 0.12) : c.role(d.dividerColour);
        v.thickness = d.dividerThickness;
        v.space = 16;
        // The theme-wide copy must equal the component's colour: tokensFromTheme falls back to it
        // when the component's is not valid.
        t.dividerColour = v.colour;
    }
    // Surfaces that stand on the card and divider values resolved above.
    const bool removeTint = c.applies(c.o.adaptiveRemoveElevationTint);
    // Worked out again here, as the value in buildSurfaces is local to it. The condition has to
    // stay the same, or panels and cards would disagree about the tint.
    const QColor elevationTint = (c.d.elevationTint && !removeTint) ? c.role(Role::surfaceTint) : QColor(Qt::transparent);
    const QColor shadow = c.role(Role::shadow);
    {   // badges
        BadgeTheme& b = t.badge;
        b.background = c.tone(d.badgeBackground);
        b.text = c.role(d.badgeText);
        b.smallSize = d.badgeSmallSize;
        b.largeSize = d.badgeLargeSize;
        b.paddingHorizontal = d.badgePadding;
        b.offsetX = 0;
        b.offsetY = -4;
        b.textStyle = recoloured(t.textTheme.labelSmall, b.text);
    }
    {   // expansion tiles and panel lists
        ExpansionTileTheme& e = t.expansionTile;
        e.background = QColor(Qt::transparent);
        e.collapsedBackground = QColor(Qt::transparent);
        e.text = c.tone(d.expansionText);
        e.collapsedText = c.role(Role::onSurface);
        e.icon = c.tone(d.expansionIcon);
        e.collapsedIcon = c.tone(d.expansionCollapsedIcon);
        e.tilePadding = {16, 0, 16, 0, true};
        e.childrenPadding = {};
        e.iconSize = 24;
        e.durationMs = 200;

        ExpansionPanelTheme& p = t.expansionPanel;
        // Copies the card colour resolved in buildSurfaces, so this function has to run after it.
        // The divider colour below comes from the block above.
        p.background = t.card.colour;
        p.icon = c.tone(d.expansionCollapsedIcon);
        p.divider = t.divider.colour;
        p.shadow = shadow;
        p.surfaceTint = elevationTint;
        p.elevation = d.expansionPanelElevation;
        p.radius = 4;
        p.headerHeight = 48;
        p.expandedHeaderHeight = 64;
        p.expandedGap = 16;
        p.iconSize = 24;
        p.durationMs = 200;
    }
    {   // circle avatars and plain Material panels
        CircleAvatarTheme& a = t.circleAvatar;
        a.background = c.role(d.avatarBackground);
        a.foreground = c.role(d.avatarForeground);
        a.radius = 20;
        a.textStyle = recoloured(t.textTheme.titleMedium, a.foreground);

        MaterialPanelTheme& m = t.materialPanel;
        m.canvas = c.role(Role::surface);  // the scheme has no separate background role
        m.card = t.card.colour;
        m.shadow = shadow;
        m.surfaceTint = QColor(Qt::transparent);  // a panel is tinted only when given a tint
        // Keeps the decision separate from the colour: the tint above is transparent, and this
        // flag says whether one that is given to a panel may take effect.
        m.tintApplies = d.elevationTint && !removeTint;
        m.radius = 0;
        m.cardRadius = d.materialCardRadius;
        m.margin = 4;
    }
}

// With sub-themes off the Material version decides. With them on, the adaptive splash is tried
// first, then the plain option, then that same default.
SplashKind splashFor(const Ctx& c)
{
    const auto defaultSplash = c.d.splash;
    if (!c.sub)
        return defaultSplash;
    // Both parts are needed. A platform that is switched on without an adaptive splash falls
    // through to the plain option instead of losing its effect.
    if (c.applies(c.o.adaptiveSplash) && c.o.splashTypeAdaptive)
        return *c.o.splashTypeAdaptive;
    return c.o.splashType.value_or(defaultSplash);
}

// Icon buttons have no options of their own. Their colours and sizes come from the defaults, and
// the outline alone listens to an option, the theme-wide thin border width.
void buildIconButtons(Theme& t, const Ctx& c)
{
    const auto& d = c.d;
    IconButtonTheme& ib = t.iconButton;
    const QColor onSurface = c.role(Role::onSurface);
    ib.content = c.tone(d.iconButtonContent);
    ib.selectedContent = c.tone(d.iconButtonSelectedContent);
    ib.disabledContent = withOpacity(onSurface, 0.38);
    ib.disabledContainer = withOpacity(onSurface, 0.12);
    ib.filledContainer = c.tone(d.iconButtonFilledContainer);
    ib.filledContent = c.tone(d.iconButtonFilledContent);
    ib.filledUnselectedContainer = c.tone(d.iconButtonFilledUnselected);
    ib.filledUnselectedContent = c.tone(d.iconButtonFilledUnselectedContent);
    ib.tonalContainer = c.tone(d.iconButtonTonalContainer);
    ib.tonalContent = c.tone(d.iconButtonTonalContent);
    ib.tonalUnselectedContainer = c.tone(d.iconButtonTonalUnselected);
    ib.tonalUnselectedContent = c.tone(d.iconButtonTonalUnselectedContent);
    ib.outline = c.tone(d.iconButtonOutline);
    ib.disabledOutline = withOpacity(onSurface, 0.12);
    ib.outlinedSelectedContainer = c.tone(d.iconButtonOutlinedSelected);
    ib.outlinedSelectedContent = c.tone(d.iconButtonOutlinedSelectedContent);
    ib.size = d.iconButtonSize;
    ib.iconSize = d.iconButtonIconSize;
    // Half the size makes the button a circle.
    ib.radius = d.iconButtonSize / 2;
    ib.outlineWidth = c.len(c.o.thinBorderWidth, 1);
}

} // namespace

Theme buildTheme(const ThemeRecipe& recipe)
{
    // Ctx keeps a reference to the options, so the empty set needs a lifetime longer than the
    // expression that picks it; static also saves building it on each call.
    static const SubThemesOptions noOptions{};
    const bool m3 = recipe.useMaterial3;
    const Ctx c{recipe, componentDefaults(m3), recipe.subThemes ? *recipe.subThemes : noOptions,
                recipe.subThemes.has_value(), m3, recipe.brightness == Brightness::dark};

    Theme t;
    t.brightness = recipe.brightness;
    t.useMaterial3 = m3;
    t.colors = recipe.colors;
    t.scaffoldBackground = recipe.scaffoldBackground.value_or(c.role(Role::surface));
    // The sub-theme role overrides the recipe's colour, which overrides surface. This must be
    // settled before buildBars compares the app bar colour with it.
    if (c.sub && c.o.scaffoldBackgroundSchemeColor)
        t.scaffoldBackground = c.role(*c.o.scaffoldBackgroundSchemeColor);
    // A first value; buildSurfaces replaces it with the dialog's final background, which takes the
    // sub-theme option into account.
    t.dialogBackground = recipe.dialogBackground.value_or(c.role(c.d.dialogColour));
    t.canvas = c.role(Role::surface);
    t.disabledColour = withOpacity(c.role(Role::onSurface), 0.38);
    // With interaction effects on, hover, focus, highlight and splash are tinted with primary,
    // otherwise with onSurface. The four differ just in opacity, between 8 % and 12 %.
    const QColor interaction = (c.sub && c.o.interactionEffects) ? c.role(Role::primary) : c.role(Role::onSurface);
    t.hoverColour = withOpacity(interaction, 0.08);
    t.focusColour = withOpacity(interaction, 0.10);
    t.highlightColour = withOpacity(interaction, 0.10);
    t.splashColour = withOpacity(interaction, 0.12);

    t.fontFamily = recipe.fontFamily.value_or(QString());
    t.hasOwnTextThemes = recipe.ownTextThemes;
    QStringList families = platformFontFamilies(recipe.platform);
    // The chosen family goes to the front and the platform's list stays behind it, so there are
    // still families to fall back on. An empty name is skipped, as it would name no font.
    if (recipe.fontFamily && !recipe.fontFamily->isEmpty())
        families.prepend(*recipe.fontFamily);
    // Material 3 can keep the older type scale, but just through a sub-theme option; with
    // sub-themes off the scale follows the Material version.
    const bool m3Type = m3 && (!c.sub || c.o.useMaterial3Typography);
    t.textTheme = typography(m3Type, recipe.brightness, families, recipe.colors);
    if (recipe.ownTextThemes) {
        // The application's own text theme sets only the weights: medium for titles and labels.
        for (TextStyle* s : {&t.textTheme.titleMedium, &t.textTheme.titleSmall, &t.textTheme.labelLarge,
                             &t.textTheme.labelMedium, &t.textTheme.labelSmall}) {
            s->weight = 500;
            s->font.setWeight(QFont::Medium);
        }
        for (TextStyle* s : {&t.textTheme.displayLarge, &t.textTheme.displayMedium, &t.textTheme.displaySmall,
                             &t.textTheme.headlineLarge, &t.textTheme.headlineMedium, &t.textTheme.headlineSmall,
                             &t.textTheme.titleLarge, &t.textTheme.bodyLarge, &t.textTheme.bodyMedium,
                             &t.textTheme.bodySmall}) {
            s->weight = 400;
            s->font.setWeight(QFont::Normal);
        }
    }
    // Copied after the weights are settled, so both text themes share sizes and weights and differ
    // in colour alone.
    t.primaryTextTheme = t.textTheme;
    for (TextStyle* s : {&t.primaryTextTheme.displayLarge, &t.primaryTextTheme.displayMedium,
                         &t.primaryTextTheme.displaySmall, &t.primaryTextTheme.headlineLarge,
                         &t.primaryTextTheme.headlineMedium, &t.primaryTextTheme.headlineSmall,
                         &t.primaryTextTheme.titleLarge, &t.primaryTextTheme.titleMedium,
                         &t.primaryTextTheme.titleSmall, &t.primaryTextTheme.bodyLarge,
                         &t.primaryTextTheme.bodyMedium, &t.primaryTextTheme.bodySmall,
                         &t.primaryTextTheme.labelLarge, &t.primaryTextTheme.labelMedium,
                         &t.primaryTextTheme.labelSmall})
        s->colour = c.role(Role::onPrimary);

    // A density that is not finite becomes 0 and others are limited to -4 to 4: 6 becomes 4 and -2
    // stays. The two axes are handled separately, so one bad number does not discard the other.
    t.density = {std::clamp(std::isfinite(recipe.density.horizontal) ? recipe.density.horizontal : 0.0, -4.0, 4.0),
                 std::clamp(std::isfinite(recipe.density.vertical) ? recipe.density.vertical : 0.0, -4.0, 4.0)};
    t.tapTargetSize = recipe.tapTargetSize;
    t.platform = recipe.platform;
    t.splash = splashFor(c);
    t.applyThemeToAllCupertino = recipe.applyThemeToAllCupertino;
    // A 0 here can mean that no global radius is set. Components do not read this field; they ask
    // globalRadius() itself and so still reach their own defaults.
    t.defaultRadius = c.globalRadius().value_or(0);
    t.thinBorderWidth = c.len(c.o.thinBorderWidth, 1);
    t.thickBorderWidth = c.len(c.o.thickBorderWidth, 2);
    t.interactionEffects = c.sub && c.o.interactionEffects;
    t.tintedDisabledControls = c.sub && c.o.tintedDisabledControls;
    t.alignedDropdown = c.sub && c.o.alignedDropdown;
    t.extensions = recipe.extensions;

    // The order matters: buildBars needs the scaffold colour from above, and buildToggles needs
    // the card colour from buildSurfaces. The text theme has to be complete before the first of
    // these calls, as builders copy styles out of it and later changes would not reach the copies.
    buildButtons(t, c);
    buildInputs(t, c);
    buildLists(t, c);
    buildSurfaces(t, c);
    buildBars(t, c);
    buildToggles(t, c);
    buildIconButtons(t, c);
    return t;
}

} // namespace material
