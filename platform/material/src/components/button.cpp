/*
 * Paints one push button in several kinds, which differ only in the theme entry they read.
 * buttonTheme returns that entry, or the override's answer, anew for each measurement and paint.
 * sizeHint and containerRect have to agree: the first adds room for the focus ring and the tap
 * target around the visible container, and the second takes it away again. Hover, focus and ink
 * come from the InteractionTracker, and paintEvent adds the button's own down and checked states.
 */
#include "material/components/button.h"

#include "component_support.h"
#include "material/elevation_painter.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace material {

// Text is the fallback, so there is a result for any value of kind. The reference points into
// theme and is valid only as long as that lives.
const ButtonTheme& buttonThemeFor(const Theme& theme, Button::Kind kind)
{
    switch (kind) {
    case Button::Kind::elevated: return theme.elevatedButton;
    case Button::Kind::filled: return theme.filledButton;
    case Button::Kind::tonal: return theme.tonalButton;
    case Button::Kind::outlined: return theme.outlinedButton;
    case Button::Kind::text: break;
    }
    return theme.textButton;
}

Button::Button(Kind kind, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_tracker(new InteractionTracker(this))
{
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);  // round corners show what lies behind
    detail::wireKeyboardClick(this, m_tracker);
    ThemeSubscriber::attach(this);
}

void Button::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    updateGeometry();
    update();
}

void Button::setIconName(const QString& name)
{
    if (name == m_iconName)
        return;
    m_iconName = name;
    updateGeometry();
    update();
}

void Button::setButtonTheme(std::optional<ButtonTheme> style)
{
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void Button::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    update();
}

ButtonTheme Button::buttonTheme() const
{
    const auto theme = detail::componentTheme(this);
    // An override replaces the entry of whichever kind is set, so m_kind has no part in the result
    // while one is present.
    return m_override ? m_override(*theme) : buttonThemeFor(*theme, m_kind);
}

QSize Button::sizeHint() const
{
    const auto theme = detail::componentTheme(this);
    const ButtonTheme b = buttonTheme();
    // A density that takes more than the padding has leaves zero, not a negative width.
    double pad = std::max(0.0, b.paddingHorizontal + detail::densityH(*theme) / 2.0);
    double width = 2 * pad + detail::textWidth(b.label, text());
    // With a pad of 24, an icon of 18 and a label this adds 18 + 8 - 8 = 18. Without a label there
    // is no gap, and it adds 10.
    if (!m_iconName.isEmpty())
        width += b.iconSize + (text().isEmpty() ? 0 : 8) - pad / 3.0;  // the icon side is a little tighter
    // The ring room is added after the minimum is applied, so minWidth holds for the visible
    // container and not for the widget.
    width = std::max(width, b.minWidth) + 2 * detail::ringRoom;
    const double visual = std::max(20.0, b.height + detail::densityV(*theme));
    // The widget may be taller than what it paints. A container of 40 with a tap target of 48
    // gives a widget of 48, and the extra height still takes clicks.
    const double height = std::max(visual, detail::tapTarget(*theme));
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QSize Button::minimumSizeHint() const { return sizeHint(); }

QRectF Button::containerRect() const
{
    const auto theme = detail::componentTheme(this);
    const ButtonTheme b = buttonTheme();
    // The same height as in sizeHint, but cut to the widget if a layout made it lower. A container
    // of 40 in a widget of 48 starts at 4.
    const double visual = std::min(double(height()), std::max(20.0, b.height + detail::densityV(*theme)));
    const QRectF full = QRectF(rect()).adjusted(detail::ringRoom, 0, -detail::ringRoom, 0);
    return QRectF(full.left(), (height() - visual) / 2.0, full.width(), visual);
}

void Button::paintEvent(QPaintEvent*)
{
    const auto theme = detail::componentTheme(this);
    const ButtonTheme b = buttonTheme();
    InteractionState s = m_tracker->state();
    // isDown brings in a press set on the button itself, for example through setDown.
    s.pressed = s.pressed || isDown();
    s.checked = isChecked();
    const QRectF box = containerRect();
    // A larger radius is cut to half the shorter side, which gives fully round ends.
    const double radius = std::min(b.radius, std::min(box.width(), box.height()) / 2.0);
    const QPainterPath shape = detail::roundedPath(box, radius);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Container, with its shadow and (Material 3) tint.
    if (s.disabled) {
        // A fully transparent container stands for a button without one, so it gets no fill when
        // disabled and no shadow when enabled.
        if (b.container.alpha() > 0)
            p.fillPath(shape, b.disabledContainer);
    } else if (b.container.alpha() > 0) {
        // The hover elevation is dropped during a press, even though the pointer is still over the
        // button.
        const double elevation = s.hovered && !s.pressed ? b.hoverElevation : b.elevation;
        ElevationPainter::paint(&p, {box, radius, elevation, b.container,
                                     theme->useMaterial3 ? b.surfaceTint : QColor(), b.shadow,
                                     ThemeScope::generationFor(this)});
    }
    if (b.outlineWidth > 0) {
        const double w = s.pressed ? b.pressedOutlineWidth : b.outlineWidth;
        const QColor colour = s.disabled ? b.disabledOutline
                              : (s.focused && theme->useMaterial3 ? theme->color(Role::primary) : b.outline);
        p.setPen(QPen(colour, w));
        p.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so the path moves in by half the width to keep the
        // outline within the box. The radius shrinks by the same amount to keep the corners
        // parallel.
        p.drawPath(detail::roundedPath(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius - w / 2));
    }
    // State layer and ink, clipped to the shape.
    if (!s.disabled) {
        StateLayer::paint(&p, shape, b.content, s);
        m_tracker->ink()->paint(&p, shape, b.content);
    }
    // Content: icon then label, centred, mirrored right to left.
    const QColor content = s.disabled ? b.disabledContent : b.content;
    const double textW = detail::textWidth(b.label, text());
    const bool hasIcon = !m_iconName.isEmpty();
    // The gap counts only between an icon and a label, so either of them alone sits exactly in the
    // middle.
    const double gap = hasIcon && textW > 0 ? 8 : 0;
    const double total = textW + gap + (hasIcon ? b.iconSize : 0);
    // Positions are worked out from left to right only; mirrored then flips each rectangle inside
    // the box for right-to-left layouts.
    double x = box.left() + (box.width() - total) / 2.0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (hasIcon) {
        const QRectF icon(x, box.center().y() - b.iconSize / 2, b.iconSize, b.iconSize);
        MaterialIcons::paint(&p, detail::mirrored(icon, box, rtl), m_iconName, content,
                             rtl && MaterialIcons::mirrorsInRtl(m_iconName));
        x += b.iconSize + gap;
    }
    // One pixel of slack on each side of the measured width leaves room for rounding.
    const QRectF label(x - 1, box.top(), textW + 2, box.height());
    detail::paintText(&p, detail::mirrored(label, box, rtl), text(), b.label, content, Qt::AlignCenter);
    if (s.focused && !s.disabled)
        detail::paintFocusRing(&p, box, radius, *theme);
}

void Button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace material
