/*
 * Turns an app-bar style, or the lack of one, into a label and a colour, and uses both for the
 * tile and for its popup menu so that the two agree. Data runs in a circle: refresh() reads the
 * controller into the widgets, and a tap or slider move writes to the controller. The row does not
 * repaint itself after a choice but waits for the theme subscriber to call refresh(). Light or
 * dark is decided anew at each read and write, so one set of widgets serves both modes.
 */
#include "ui/widget/universal/app_bar_style_row.h"

#include "app/theme/custom_scheme.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/panel_rows.h"
#include "ui/widget/app/color_scheme_box.h"

#include <material/components/list_tile.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QVBoxLayout>

namespace ostrivane::universal {

using scheme::QuilloAppBarStyle;

namespace {

const QColor kM2Dark(0xFF121212);

// Only a missing value takes the fallback. A stored colour keeps its alpha, so a fully transparent
// one is still used as it is.
QColor rgb(std::optional<QRgb> c, const QColor& fallback) { return c ? QColor::fromRgba(*c) : fallback; }

} // namespace

// The line break splits the label into a name and a remark. Blending matters only for the
// surface-like styles and the Material 3 default: no style with Material 3 and blending gives
// "Default (surface)", then "with blend (M3 spec)", while the Material 2 default ignores it.
QString appBarStyleLabel(std::optional<QuilloAppBarStyle> style, bool isLight, bool useMaterial3, bool isBlended)
{
    if (!style) {
        if (useMaterial3)
            return QStringLiteral("Default (surface)") + (isBlended ? QStringLiteral("\nwith blend ") : QStringLiteral("\n"))
                   + QStringLiteral("(M3 spec)");
        return isLight ? QStringLiteral("Default primary\n(M2 spec)") : QStringLiteral("Default #121212\n(M2 spec)");
    }
    switch (*style) {
    case QuilloAppBarStyle::primary: return QStringLiteral("Primary\n(M2 light default)");
    case QuilloAppBarStyle::material:
        return isLight ? QStringLiteral("Material white\n(M2 light spec)") : QStringLiteral("Material #121212\n(M2 dark spec)");
    case QuilloAppBarStyle::surface: return QStringLiteral("Surface") + (isBlended ? QStringLiteral("\nwith blend (M3 spec)") : QString());
    case QuilloAppBarStyle::background:
        return QStringLiteral("SurfaceContainerLow") + (isBlended ? QStringLiteral("\nwith blend") : QString());
    case QuilloAppBarStyle::scaffoldBackground:
        return QStringLiteral("ScaffoldBackground") + (isBlended ? QStringLiteral("\nwith blend") : QString());
    case QuilloAppBarStyle::custom: return QStringLiteral("Custom");
    }
    return {};
}

// Follows the same cases as appBarStyleLabel(), so a change to one needs the same change in the
// other. With no style, Material 3 gives surface; Material 2 gives primary in light mode and
// #121212 in dark mode.
QColor appBarStyleColor(std::optional<QuilloAppBarStyle> style, const material::Theme& theme, std::optional<QRgb> custom)
{
    using material::Role;
    const bool isLight = !theme.isDark();
    if (!style) return theme.useMaterial3 ? theme.color(Role::surface) : (isLight ? theme.color(Role::primary) : kM2Dark);
    switch (*style) {
    case QuilloAppBarStyle::primary: return theme.color(Role::primary);
    case QuilloAppBarStyle::material: return isLight ? QColor(Qt::white) : kM2Dark;
    case QuilloAppBarStyle::surface: return theme.color(Role::surface);
    case QuilloAppBarStyle::background:
        // A scheme may lack this role, and surface then stands in for it.
        return theme.colors.has(Role::surfaceContainerLow) ? theme.color(Role::surfaceContainerLow) : theme.color(Role::surface);
    case QuilloAppBarStyle::scaffoldBackground: return theme.scaffoldBackground;
    case QuilloAppBarStyle::custom: return rgb(custom, theme.color(Role::tertiaryContainer));
    }
    return theme.color(Role::surface);
}

AppBarStyleRow::AppBarStyleRow(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_style(new ListTileReveal),
      m_styleBox(new ColorSchemeBox),
      m_opacity(panelrows::slider(QStringLiteral("Opacity"), 0, 1, 100, 100))
{
    setObjectName(QStringLiteral("appBarStyleRow"));
    m_style->setTrailing(m_styleBox);
    m_style->setOnTap([this] { openMenu(); });
    m_opacity->setTexts({0, QStringLiteral(" %"), QStringLiteral("OPACITY"), QStringLiteral("100 %"), std::nullopt});
    // The mode is asked for when the slider moves, not when the row is built, so the value goes to
    // the mode then in use. An empty value is passed on unchanged.
    m_opacity->setOnChanged([this](std::optional<double> v) {
        if (isDark()) m_controller.setAppBarOpacityDark(v);
        else m_controller.setAppBarOpacityLight(v);
    });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(panelrows::pairRow(this, m_style, m_opacity));

    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    // The subscriber serves later theme changes; this call fills the row for the first time.
    refresh();
}

// The brightness comes from the theme host, while the colours come from the theme scope around
// this widget.
bool AppBarStyleRow::isDark() const { return material::ThemeHost::current()->isDark(); }

void AppBarStyleRow::refresh()
{
    const auto theme = material::ThemeScope::themeFor(this);
    const bool dark = isDark();
    const ThemeController& c = m_controller;
    const bool quillo = c.useQuilloColorScheme();

    // A chosen background role replaces the style while the component themes act on the bar.
    const auto bgRole = dark ? c.appBarBackgroundSchemeColorDark() : c.appBarBackgroundSchemeColorLight();
    // A background role blocks the style only together with component themes. With a role set and
    // component themes off, the style can still be chosen.
    const bool styleEnabled = quillo && (!bgRole || !c.useSubThemes());
    const auto value = dark ? c.appBarStyleDark() : c.appBarStyleLight();
    // A disabled tile shows the default, but the stored style is left alone and comes back when
    // the tile is enabled again.
    const auto shown = styleEnabled ? value : std::nullopt;
    const bool blended = (dark ? c.blendLevelDark() : c.blendLevelLight()) > 0;
    const scheme::SchemeRecord selected = selectedScheme(c);
    const auto custom = dark ? selected.dark.appBarColor : selected.light.appBarColor;
    m_style->setTitle(dark ? QStringLiteral("Dark AppBarStyle") : QStringLiteral("Light AppBarStyle"));
    m_style->setSubtitle(appBarStyleLabel(shown, !dark, theme->useMaterial3, blended));
    m_style->setEnabled(styleEnabled);
    m_styleBox->setBackgroundColor(appBarStyleColor(shown, *theme, custom));
    QColor outline = theme->color(material::Role::outline);
    if (!styleEnabled) outline.setAlphaF(0.5);
    m_styleBox->setBorderColor(outline);
    // The texture marks the default, so it also appears whenever the tile is disabled.
    m_styleBox->setTextured(!shown);
    m_styleBox->setSelected(false);

    m_opacity->setSubtitleReveal(dark ? QStringLiteral("The themed opacity of the AppBar in dark mode, try 85% to 98%\n")
                                      : QStringLiteral("The themed opacity of the AppBar in light mode, try 85% to 98%\n"));
    m_opacity->setEnabled(quillo);
    m_opacity->setValue(dark ? c.appBarOpacityDark() : c.appBarOpacityLight());
}

void AppBarStyleRow::openMenu()
{
    // This method is public and can be called without a tap, so the disabled state has to be
    // checked here too.
    if (!m_style->isEnabled()) return;
    if (m_menu) m_menu->close();
    const auto theme = material::ThemeScope::themeFor(this);
    const bool dark = isDark();
    const bool blended = (dark ? m_controller.blendLevelDark() : m_controller.blendLevelLight()) > 0;
    auto* menu = new material::PopupList(window());
    // The menu deletes itself on closing. The QPointer in m_menu then turns null, and menu()
    // cannot return a dangling pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const scheme::SchemeRecord record = selectedScheme(m_controller);
    const auto custom = dark ? record.dark.appBarColor : record.light.appBarColor;
    QList<material::PopupListItem> items;
    // Each item takes the current list size as its number, so numbers equal row positions as long
    // as items are only appended here.
    auto add = [&](std::optional<QuilloAppBarStyle> style) {
        using material::Role;
        material::PopupListItem item{appBarStyleLabel(style, !dark, theme->useMaterial3, blended), QString(), true, int(items.size())};
        const QColor fill = appBarStyleColor(style, *theme, custom);
        const QString icon = style ? QStringLiteral("palette_outlined") : QStringLiteral("texture_outlined");
        const QColor divider = theme->divider.colour.isValid() && theme->divider.colour.alpha() > 0
                                   ? theme->divider.colour
                                   : theme->color(Role::outlineVariant);
        // Everything is captured by value because the painter runs after openMenu() has returned
        // and its locals are gone.
        item.leading = [theme, fill, icon, divider](QPainter* p, const QRectF& box, bool isSelected) {
            const QColor border = isSelected ? theme->color(Role::onSurface) : divider;
            // The icon is black or white at 80% opacity (204 of 255), whichever stands out against
            // the fill.
            const QColor ink = ColorSchemeBox::isLight(fill) ? QColor(0, 0, 0, 204) : QColor(255, 255, 255, 204);
            ColorSchemeBox::paintSwatch(p, box, fill, border, isSelected, icon, ink);
        };
        item.leadingSize = ColorSchemeBox::swatchSize();
        items.append(item);
    };
    // The default must go first: row 0 means no style, and the enum values follow from row 1. The
    // index arithmetic below depends on this.
    add(std::nullopt);
    for (int i = 0; i < scheme::memberCount<QuilloAppBarStyle>(); ++i) add(scheme::enumFromIndex<QuilloAppBarStyle>(i));
    menu->setItems(items);
    menu->setAnimated(false);
    menu->setMaxHeight(560);
    const auto value = dark ? m_controller.appBarStyleDark() : m_controller.appBarStyleLight();
    // Shifted by one for the default row: enum index 2 is row 3, and no style is row 0.
    menu->setSelectedIndex(value ? scheme::enumIndex(*value) + 1 : 0);
    menu->setInitialIndex(value ? scheme::enumIndex(*value) + 1 : 0);
    m_menu = menu;
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        m_style->tile()->setFocus(Qt::PopupFocusReason);
        // Undoes the shift: row 3 gives enum index 2, and row 0 or a negative number clears the
        // style.
        const auto v = item <= 0 ? std::nullopt : scheme::enumFromIndex<QuilloAppBarStyle>(item - 1);
        if (isDark()) m_controller.setAppBarStyleDark(v);
        else m_controller.setAppBarStyleLight(v);
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { m_style->tile()->setFocus(Qt::PopupFocusReason); });
    QWidget* t = m_style->tile();
    // The menu starts at the tile's bottom corner on the reading side, raised by 4 pixels so that
    // it overlaps the tile. In right-to-left layouts that is the right corner, and the tile's
    // width is passed along.
    menu->popupAt(t->mapToGlobal(isRightToLeft() ? t->rect().bottomRight() : t->rect().bottomLeft()) - QPoint(0, 4),
                  isRightToLeft() ? t->width() : 0);
}

} // namespace ostrivane::universal
