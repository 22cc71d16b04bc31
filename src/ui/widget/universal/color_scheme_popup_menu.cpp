/*
 * Paints a colour swatch and runs a reveal tile for choosing one of the theme's colour roles, or
 * none. The setters store what they get and call refresh(), which rewrites the subtitle and the
 * trailing swatch from the value, the enabled state and the theme. A tap goes through openMenu(),
 * which builds a fresh list: item 0 means no role, item n the role with index n - 1. The choice
 * goes only to the callback, so the owner must call setValue() before the tile shows it. Tile and
 * menu rows share one static painter and so look alike.
 */
#include "ui/widget/universal/color_scheme_popup_menu.h"

#include <material/components/list_tile.h>
#include <material/material_icons.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <motion/motion.h>
#include <scheme/color_scheme.h>
#include <scheme/scheme_enums.h>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace ostrivane::universal {

namespace {

// Scales the alpha the colour already has instead of setting a fixed one, so a translucent colour
// keeps its proportion: 1.0 becomes 0.5 and 0.6 becomes 0.3.
QColor faded(QColor c, bool enabled)
{
    if (!enabled) c.setAlphaF(c.alphaF() * 0.5);
    return c;
}

} // namespace

ColorSchemeBox::ColorSchemeBox(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass through to what lies beneath, so a press on the swatch counts as a press
    // on the tile.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The colour on screen lives in m_shownBackground; m_background already holds the target while
    // the fade runs.
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_shownBackground = v.value<QColor>();
        update();
    });
    // The size hint is derived from the theme, so the layout has to ask for it again after a theme
    // change.
    material::ThemeSubscriber::attach(this, [this] { updateGeometry(); });
}

void ColorSchemeBox::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ColorSchemeBox::setIconColor(const QColor& colour)
{
    m_icon = colour;
    update();
}

void ColorSchemeBox::setBackgroundColor(const QColor& colour)
{
    // refresh() sets the colour on every call, and an unchanged target must not restart a running
    // fade.
    if (colour == m_background) return;
    // A change during a fade starts from the colour now on screen, which avoids a jump. Before the
    // first colour nothing is shown yet, so start and target are the same.
    const QColor from = m_shownBackground.isValid() ? m_shownBackground : colour;
    m_background = colour;
    m_fade.stop();
    const int ms = motion::duration(200);
    // With no animation time, or while hidden, the colour is applied at once.
    if (ms <= 0 || !isVisible()) {
        m_shownBackground = colour;
        update();
        return;
    }
    m_fade.setDuration(ms);
    m_fade.setStartValue(from);
    m_fade.setEndValue(colour);
    m_fade.start();
}

void ColorSchemeBox::setBorderColor(const QColor& colour)
{
    m_border = colour;
    update();
}

void ColorSchemeBox::setTextured(bool textured)
{
    m_textured = textured;
    update();
}

QSize ColorSchemeBox::boxSize(const material::Theme& theme)
{
    // Sizes of zero or less count as unset and fall back to 38 and 34. The extra 16 goes to the
    // width only, so an unset theme gives a box of 54 x 34.
    const auto& t = theme.toggleButtons;
    return {int((t.minWidth > 0 ? t.minWidth : 38) + 16), int(t.minHeight > 0 ? t.minHeight : 34)};
}

QSize ColorSchemeBox::sizeHint() const
{
    return boxSize(*material::ThemeScope::themeFor(this));
}

void ColorSchemeBox::paintBox(QPainter* p, const QRectF& area, const material::Theme& theme, const QColor& fill,
                              const QColor& border, bool selected, bool textured, const QColor& iconColour)
{
    const double radius = theme.toggleButtons.radius > 0 ? theme.toggleButtons.radius : 20;
    const QSize s = boxSize(theme);
    QRectF box(area.center().x() - s.width() / 2.0, area.center().y() - s.height() / 2.0, s.width(), s.height());
    const double bw = selected ? 2 : 1;
    // A pen is centred on its path, so the rectangle shrinks by half the border on each side to
    // keep the stroke inside the box: 54 x 34 with a border of 2 gives a path of 52 x 32.
    box.adjust(bw / 2, bw / 2, -bw / 2, -bw / 2);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The radius may not pass half the shorter side. The fallback of 20 on a path 33 high becomes
    // 16.5, which makes the ends full half circles.
    const double r = std::min(radius, std::min(box.width(), box.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(box, r, r);
    p->fillPath(path, fill);
    p->strokePath(path, QPen(border, bw));
    const double icon = std::min(24.0, box.height() - 8);
    material::MaterialIcons::paint(p, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                                   textured ? QStringLiteral("texture_outlined") : QStringLiteral("palette_outlined"), iconColour);
    p->restore();
}

void ColorSchemeBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBox(&p, QRectF(rect()), *material::ThemeScope::themeFor(this), m_shownBackground.isValid() ? m_shownBackground : m_background,
             m_border, m_selected, m_textured, m_icon);
}

// For the older look the disabled name is searched from the most specific label to the least:
// disabled M2, disabled, M2, then the plain default. With only a default "a" and an M2 default "b"
// set, a disabled tile reads "b" there but "a" under Material 3.
QString colorSchemeDefaultName(const ColorSchemeDefaults& d, bool enabled, bool m3)
{
    if (enabled) return m3 ? d.defaultLabel : d.defaultLabelM2.value_or(d.defaultLabel);
    if (m3) return d.defaultDisabledLabel.value_or(d.defaultLabel);
    if (d.defaultDisabledLabelM2) return *d.defaultDisabledLabelM2;
    if (d.defaultDisabledLabel) return *d.defaultDisabledLabel;
    return d.defaultLabelM2.value_or(d.defaultLabel);
}

ColorSchemePopupMenu::ColorSchemePopupMenu(const QString& title, QWidget* parent)
    : ListTileReveal(title, parent), m_swatch(new ColorSchemeBox)
{
    setTrailing(m_swatch);
    setOnTap([this] { openMenu(); });
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void ColorSchemePopupMenu::setValue(std::optional<material::Role> value)
{
    m_value = value;
    refresh();
}

void ColorSchemePopupMenu::setLabels(const QString& prefix, const QString& suffix)
{
    m_prefix = prefix;
    m_suffix = suffix;
    refresh();
}

void ColorSchemePopupMenu::setDefaults(const ColorSchemeDefaults& defaults)
{
    m_defaults = defaults;
    refresh();
}

QString ColorSchemePopupMenu::defaultItemLabel() const
{
    return QStringLiteral("default (") + colorSchemeDefaultName(m_defaults, isEnabled(), material::ThemeScope::themeFor(this)->useMaterial3)
           + QLatin1Char(')');
}

QString ColorSchemePopupMenu::subtitleText() const
{
    // A stored role survives disabling; only the text falls back to the default name until the
    // tile is enabled again.
    const QString name = isEnabled() && m_value ? scheme::roleName(*m_value) : defaultItemLabel();
    return m_prefix + name + m_suffix;
}

int ColorSchemePopupMenu::initialItem() const { return isEnabled() && m_value ? scheme::enumIndex(*m_value) + 1 : 0; }

void ColorSchemePopupMenu::openMenu()
{
    if (!isEnabled()) return;
    // Closing deletes the old list through WA_DeleteOnClose, and the QPointer then clears itself,
    // so m_menu never dangles.
    if (m_menu) m_menu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto theme = material::ThemeScope::themeFor(this);
    const int selected = m_value ? scheme::enumIndex(*m_value) + 1 : 0;
    QList<material::PopupListItem> items;
    // The rows are painted after openMenu() has returned, so the returned painter captures the
    // theme and colours by value.
    auto swatch = [theme](QColor fill, QColor icon, bool textured) {
        return [theme, fill, icon, textured](QPainter* p, const QRectF& box, bool isSelected) {
            const QColor border = theme->color(isSelected ? material::Role::onSurface : material::Role::outline);
            ColorSchemeBox::paintBox(p, box, *theme, fill, border, isSelected, textured, icon);
        };
    };
    material::PopupListItem def{defaultItemLabel(), QString(), true, 0};
    def.leading = swatch(theme->color(material::Role::surface), theme->color(material::Role::onSurface), true);
    def.leadingSize = ColorSchemeBox::boxSize(*theme);
    items.append(def);
    for (int i = 0; i < scheme::memberCount<material::Role>(); ++i) {
        const material::Role role = *scheme::enumFromIndex<material::Role>(i);
        // Each row's number equals its place in the list, one above the role index because the
        // default comes first.
        material::PopupListItem item{scheme::roleName(role), QString(), true, i + 1};
        item.leading = swatch(theme->color(role), theme->color(scheme::contrastingRole(role)), false);
        item.leadingSize = def.leadingSize;
        items.append(item);
    }
    menu->setItems(items);
    menu->setSelectedIndex(selected);
    menu->setAnimated(false);
    menu->setExactWidth(300);
    menu->setMaxHeight(600);
    menu->setInitialIndex(initialItem());
    menu->scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_menu = menu;
    // Undoes the shift by one: item 0 or less reports null, item 6 reports the role with index 5.
    // The tile takes the focus back before the callback runs.
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        tile()->setFocus(Qt::PopupFocusReason);
        if (m_onChanged) m_onChanged(item <= 0 ? std::nullopt : scheme::enumFromIndex<material::Role>(item - 1));
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { tile()->setFocus(Qt::PopupFocusReason); });
    // The anchor is the tile's lower corner on the reading side, raised by 4 so that the list
    // overlaps the tile's edge.
    const QRect r = tile()->rect();
    menu->popupAt(tile()->mapToGlobal(isRightToLeft() ? r.bottomRight() : r.bottomLeft()) - QPoint(0, 4), 300);
}

void ColorSchemePopupMenu::changeEvent(QEvent* event)
{
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

void ColorSchemePopupMenu::refresh()
{
    setSubtitle(subtitleText());
    const auto theme = material::ThemeScope::themeFor(this);
    const bool enabled = isEnabled();
    using material::Role;
    if (enabled && m_value) {
        m_swatch->setBackgroundColor(theme->color(*m_value));
        m_swatch->setIconColor(theme->color(scheme::contrastingRole(*m_value)));
        m_swatch->setTextured(false);
    } else {
        m_swatch->setBackgroundColor(theme->color(Role::surface));
        m_swatch->setIconColor(faded(theme->color(Role::onSurface), enabled));
        // The texture icon stands for "no role stored", so a disabled tile that still holds a role
        // shows the palette icon on the plain surface colour.
        m_swatch->setTextured(!m_value);
    }
    m_swatch->setBorderColor(faded(theme->color(Role::outline), enabled));
    m_swatch->setSelected(false);
}

} // namespace ostrivane::universal
