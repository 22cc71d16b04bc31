/*
 * A floating action button drawn by hand: an icon in a compact shape or, when it has text, a bar
 * that widens to show its label. m_extension runs from 0 collapsed to 1 extended; setExtended
 * animates it, and each step asks for a new layout and a repaint. sizeHint and containerRect apply
 * the same width formula, one to ask for room and the other to place the shape in the room given,
 * so they must change together. Sizes and colours come from fabTheme, looked up afresh on each
 * use.
 */
#include "material/components/fab.h"

#include "component_support.h"
#include "material/elevation_painter.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <motion/motion.h>

#include <QEvent>
#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace material {

namespace {
constexpr int kExtendMs = 200;
constexpr double kExtendedPadding = 16;  // before the icon and after the label
constexpr double kLabelGap = 12;
} // namespace

FloatingActionButton::FloatingActionButton(const QString& iconName, Size size, QWidget* parent)
    : QAbstractButton(parent), m_size(size), m_iconName(iconName), m_tracker(new InteractionTracker(this)),
      m_animation(new QVariantAnimation(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_extension = v.toDouble();
        updateGeometry();
        update();
    });
    detail::wireKeyboardClick(this, m_tracker);
    ThemeSubscriber::attach(this);
}

// Sets the flag and the fraction directly, so the button appears extended with no animation. The
// two must agree, or a later setExtended(true) would return early and leave the button collapsed.
FloatingActionButton* FloatingActionButton::extended(const QString& iconName, const QString& label, QWidget* parent)
{
    auto* fab = new FloatingActionButton(iconName, Size::regular, parent);
    fab->setText(label);
    fab->m_extended = true;
    fab->m_extension = 1;
    return fab;
}

void FloatingActionButton::setFabSize(Size size)
{
    m_size = size;
    updateGeometry();
    update();
}

void FloatingActionButton::setIconName(const QString& name)
{
    m_iconName = name;
    update();
}

void FloatingActionButton::setExtended(bool extended)
{
    if (extended == m_extended)
        return;
    m_extended = extended;
    const double target = extended ? 1.0 : 0.0;
    m_animation->stop();
    const int ms = motion::duration(kExtendMs);
    if (ms <= 0) {
        m_extension = target;
        updateGeometry();
        update();
        return;
    }
    m_animation->setDuration(ms);
    // Starts from the current fraction, so a change of direction midway carries on without a jump.
    m_animation->setStartValue(m_extension);
    m_animation->setEndValue(target);
    m_animation->start();
}

void FloatingActionButton::setFabTheme(std::optional<FabTheme> style)
{
    // Wraps a copy of the style in a function that ignores the theme, so the style stays the same
    // under another theme. An empty optional clears the override.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void FloatingActionButton::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    update();
}

FabTheme FloatingActionButton::fabTheme() const
{
    const auto theme = detail::componentTheme(this);
    return m_override ? m_override(*theme) : theme->fab;
}

// Text takes precedence over m_size, even while collapsed: a labelled button keeps extendedHeight,
// so the animation changes its width alone.
double FloatingActionButton::edge(const FabTheme& t) const
{
    if (!text().isEmpty())
        return t.extendedHeight;
    switch (m_size) {
    case Size::small: return t.smallSize;
    case Size::large: return t.largeSize;
    case Size::regular: break;
    }
    return t.size;
}

// Uses the resting elevation, so hovering does not resize the button. A shadow extent of 12 gives
// 0.7 * 12 = 8.4, rounded up to 9, unless ringRoom is larger.
double FloatingActionButton::margin(const FabTheme& t) const
{
    // Room for most of the resting shadow (its faint outer rim may be cut) and the focus ring.
    return std::max(detail::ringRoom, std::ceil(0.7 * ElevationPainter::shadowExtent(t.elevation)));
}

double FloatingActionButton::extendedWidth(const FabTheme& t) const
{
    return kExtendedPadding + t.iconSize + kLabelGap + detail::textWidth(t.label, text()) + kExtendedPadding + 4;
}

QSize FloatingActionButton::sizeHint() const
{
    const auto theme = detail::componentTheme(this);
    const FabTheme t = fabTheme();
    const double h = edge(t);
    double w = h;
    // Goes from the square to the full width: with h = 56, a full width of 136 and m_extension =
    // 0.5, w = 56 + 80 * 0.5 = 96. The inner max keeps a short label from making the bar narrower
    // than the square.
    if (!text().isEmpty())
        w = h + (std::max(h, extendedWidth(t)) - h) * m_extension;
    // The tap target is a lower bound for the widget, not for the drawn shape.
    const double tap = detail::tapTarget(*theme);
    return QSize(int(std::ceil(std::max(w + 2 * margin(t), tap))), int(std::ceil(std::max(h + 2 * margin(t), tap))));
}

QSize FloatingActionButton::minimumSizeHint() const { return sizeHint(); }

QRectF FloatingActionButton::containerRect() const
{
    const FabTheme t = fabTheme();
    // The shape shrinks when the widget gets less height than its edge; spare room ends up evenly
    // around it.
    const double h = std::min(double(height()), edge(t));
    double w = h;
    if (!text().isEmpty())
        w = h + (std::max(h, extendedWidth(t)) - h) * m_extension;
    w = std::min(double(width()), w);
    const QRectF bounds(rect());
    const QRectF box((width() - w) / 2.0, (height() - h) / 2.0, w, h);
    return box.intersected(bounds);
}

void FloatingActionButton::paintEvent(QPaintEvent*)
{
    const auto theme = detail::componentTheme(this);
    const FabTheme t = fabTheme();
    InteractionState s = m_tracker->state();
    s.pressed = s.pressed || isDown();
    const QRectF box = containerRect();
    // The themed radius is that of the regular button; the other sizes scale it.
    double radius = t.alwaysCircular ? box.height() / 2.0 : t.radius * edge(t) / std::max(1.0, t.size);
    if (!text().isEmpty() && !t.alwaysCircular)
        radius = t.radius;
    // Caps the radius at half the shorter side, where the ends are fully round. Before this, a
    // themed radius of 16 for size 56 becomes 16 * 40 / 56, about 11.4, on a button of 40 without
    // a label.
    radius = std::min(radius, std::min(box.width(), box.height()) / 2.0);
    const QPainterPath shape = detail::roundedPath(box, radius);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor onSurface = theme->color(Role::onSurface);
    if (s.disabled) {
        p.fillPath(shape, StateLayer::withOpacity(onSurface, stateopacity::disabledContainer));
    } else {
        const double elevation = s.hovered && !s.pressed ? t.hoverElevation : t.elevation;
        ElevationPainter::paint(&p, {box, radius, elevation, t.container, QColor(), t.shadow,
                                     ThemeScope::generationFor(this)});
        StateLayer::paint(&p, shape, t.overlay, s);
        m_tracker->ink()->paint(&p, shape, t.overlay);
    }
    const QColor content = s.disabled ? StateLayer::withOpacity(onSurface, stateopacity::disabledContent) : t.content;
    const double iconSize = m_size == Size::large && text().isEmpty() ? 36.0 : t.iconSize;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    p.save();
    p.setClipPath(shape);
    if (text().isEmpty() || m_extension <= 0.0) {
        const QRectF icon(box.center().x() - iconSize / 2, box.center().y() - iconSize / 2, iconSize, iconSize);
        MaterialIcons::paint(&p, icon, m_iconName, content);
    } else {
        // The icon slides from the centre of the collapsed button to its extended place while the
        // label fades in behind it.
        const double collapsedX = box.left() + (box.height() - iconSize) / 2.0;
        // With a box height of 48 and an icon of 24, the icon's distance from the left edge goes
        // from 12 collapsed to 16 extended, and is 14 at m_extension = 0.5.
        const double x = collapsedX + (kExtendedPadding - (box.height() - iconSize) / 2.0) * m_extension;
        const QRectF icon(x, box.center().y() - iconSize / 2, iconSize, iconSize);
        // Both rectangles are worked out left to right and mirrored as they are painted. The label
        // is placed from the unmirrored icon, so it must not use the mirrored one.
        MaterialIcons::paint(&p, detail::mirrored(icon, box, rtl), m_iconName, content);
        const QRectF label(icon.right() + kLabelGap, box.top(), box.right() - icon.right() - kLabelGap, box.height());
        QColor labelColour = content;
        labelColour.setAlphaF(float(labelColour.alphaF() * m_extension));
        detail::paintText(&p, detail::mirrored(label, box, rtl), text(), t.label, labelColour,
                          (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // Lifts the clip before the focus ring is drawn, which would otherwise lose whatever lies
    // outside the shape.
    p.restore();
    if (s.focused && !s.disabled)
        detail::paintFocusRing(&p, box, radius, *theme);
}

void FloatingActionButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(event);
}

bool FloatingActionButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        detail::nameFromToolTip(this, m_tipName);
    return QAbstractButton::event(event);
}

} // namespace material
