/*
 * An icon-only button that can also show a selected state. The variant and the checkable, selected
 * and enabled flags pick the fill in containerColour and the icon tint in contentColour;
 * paintEvent then layers fill, outline, interaction feedback, icon and focus ring in that order.
 * Sizes and colours come from iconButtonTheme, read on each use, so a new style needs no more than
 * a new layout and a repaint. sizeHint and containerRect share the density arithmetic and must
 * stay in step.
 */
#include "material/components/icon_button.h"

#include "component_support.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/theme_subscriber.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace material {

IconButton::IconButton(const QString& iconName, Variant variant, QWidget* parent)
    : QAbstractButton(parent), m_variant(variant), m_iconName(iconName), m_tracker(new InteractionTracker(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    detail::wireKeyboardClick(this, m_tracker);
    ThemeSubscriber::attach(this);
}

// A repaint is enough, as the size does not depend on the variant.
void IconButton::setVariant(Variant variant)
{
    m_variant = variant;
    update();
}

void IconButton::setIconName(const QString& name)
{
    m_iconName = name;
    update();
}

void IconButton::setSelectedIconName(const QString& name)
{
    m_selectedIconName = name;
    update();
}

void IconButton::setIconButtonTheme(std::optional<IconButtonTheme> style)
{
    // The stored function returns a copy of the given style whatever the theme; an empty optional
    // goes back to the theme's own style.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void IconButton::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    update();
}

IconButtonTheme IconButton::iconButtonTheme() const
{
    const auto theme = detail::componentTheme(this);
    return m_override ? m_override(*theme) : theme->iconButton;
}

// The isCheckable() test gives a plain action button the full filled or tonal colour, which a
// checkable one gets when selected. An outlined button has a fill when selected, in place of the
// outline that paintEvent then leaves out.
QColor IconButton::containerColour() const
{
    const IconButtonTheme t = iconButtonTheme();
    const bool selected = isSelected();
    const bool disabled = !isEnabled();
    switch (m_variant) {
    case Variant::standard:
        return Qt::transparent;
    case Variant::filled:
        if (disabled)
            return t.disabledContainer;
        return isCheckable() && !selected ? t.filledUnselectedContainer : t.filledContainer;
    case Variant::filledTonal:
        if (disabled)
            return t.disabledContainer;
        return isCheckable() && !selected ? t.tonalUnselectedContainer : t.tonalContainer;
    case Variant::outlined:
        if (selected)
            return disabled ? t.disabledContainer : t.outlinedSelectedContainer;
        return Qt::transparent;
    }
    return Qt::transparent;
}

// Disabled wins over variant and selection. The cases follow those of containerColour, so that
// each content colour meets the fill it belongs to.
QColor IconButton::contentColour() const
{
    const IconButtonTheme t = iconButtonTheme();
    if (!isEnabled())
        return t.disabledContent;
    const bool selected = isSelected();
    switch (m_variant) {
    case Variant::standard:
        return selected ? t.selectedContent : t.content;
    case Variant::filled:
        return isCheckable() && !selected ? t.filledUnselectedContent : t.filledContent;
    case Variant::filledTonal:
        return isCheckable() && !selected ? t.tonalUnselectedContent : t.tonalContent;
    case Variant::outlined:
        return selected ? t.outlinedSelectedContent : t.content;
    }
    return t.content;
}

QSize IconButton::sizeHint() const
{
    const auto theme = detail::componentTheme(this);
    const IconButtonTheme t = iconButtonTheme();
    // Density shifts the size but cannot take it below the icon: with size 40 and an icon of 24, a
    // density of -8 gives 32, while -20 would give 20 and is raised to 24.
    const double visualH = std::max(t.iconSize, t.size + detail::densityV(*theme));
    const double visualW = std::max(t.iconSize, t.size + detail::densityH(*theme));
    const double tap = detail::tapTarget(*theme);
    // The tap target can make the widget larger than what is drawn: if a container of 32 needs 36
    // with its ring room, a tap target of 48 still asks for 48.
    return QSize(int(std::ceil(std::max(visualW + 2 * detail::ringRoom, tap))),
                 int(std::ceil(std::max(visualH + 2 * detail::ringRoom, tap))));
}

QSize IconButton::minimumSizeHint() const { return sizeHint(); }

// Repeats the visual size from sizeHint without the ring room and the tap target, so that surplus
// stays as empty space around the centred container.
QRectF IconButton::containerRect() const
{
    const auto theme = detail::componentTheme(this);
    const IconButtonTheme t = iconButtonTheme();
    const double w = std::min(double(width()), std::max(t.iconSize, t.size + detail::densityH(*theme)));
    const double h = std::min(double(height()), std::max(t.iconSize, t.size + detail::densityV(*theme)));
    return QRectF((width() - w) / 2.0, (height() - h) / 2.0, w, h);
}

void IconButton::paintEvent(QPaintEvent*)
{
    const auto theme = detail::componentTheme(this);
    const IconButtonTheme t = iconButtonTheme();
    InteractionState s = m_tracker->state();
    s.pressed = s.pressed || isDown();
    s.checked = isSelected();
    const QRectF box = containerRect();
    const double radius = std::min(t.radius, std::min(box.width(), box.height()) / 2.0);
    const QPainterPath shape = detail::roundedPath(box, radius);
    const QColor content = contentColour();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = containerColour();
    if (fill.alpha() > 0)
        p.fillPath(shape, fill);
    if (m_variant == Variant::outlined && !isSelected() && t.outlineWidth > 0) {
        // A pen is centred on its path, so the path moves in by half the width to keep the stroke
        // inside the box: with width 2 and radius 20 it is inset by 1 and its radius becomes 19.
        const double w = t.outlineWidth;
        p.setPen(QPen(s.disabled ? t.disabledOutline : t.outline, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(detail::roundedPath(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius - w / 2));
    }
    if (!s.disabled) {
        StateLayer::paint(&p, shape, content, s);
        m_tracker->ink()->paint(&p, shape, content);
    }
    // Without a selected icon name, the normal icon stays in the selected state and the colours
    // alone show it.
    const QString name = isSelected() && !m_selectedIconName.isEmpty() ? m_selectedIconName : m_iconName;
    const QRectF icon(box.center().x() - t.iconSize / 2, box.center().y() - t.iconSize / 2, t.iconSize, t.iconSize);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Flips an icon in a right-to-left layout when mirrorsInRtl names it as one to mirror; the
    // others keep their drawing.
    MaterialIcons::paint(&p, icon, name, content, rtl && MaterialIcons::mirrorsInRtl(name));
    if (s.focused && !s.disabled)
        detail::paintFocusRing(&p, box, radius, *theme);
}

bool IconButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTipChange:
        // An icon has no text: the tooltip names it unless the caller named it.
        detail::nameFromToolTip(this, m_tipName);
        break;
    case QEvent::EnabledChange:
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

} // namespace material
