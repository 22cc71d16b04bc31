/*
 * Lays out, paints and handles input for a compact button with an optional leading avatar or check
 * mark and an optional delete icon. containerRect() and deleteRect() supply the geometry for both
 * painting and hit testing, so what is drawn and what reacts stay in step. A left press goes one
 * of two ways: on the delete icon it is tracked here and may end in deleteRequested(); elsewhere
 * it goes to QAbstractButton, with a timer that can turn it into a long press. Setters that affect
 * the layout call updateGeometry() as well as update().
 */
#include "material/components/chip.h"

#include "component_support.h"
#include "material/drag_marker.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/theme_subscriber.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace material {

namespace {
constexpr double kLabelInset = 8;  // between the padding and the label, or the avatar and the label
} // namespace

Chip::Chip(Kind kind, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_tracker(new InteractionTracker(this))
{
    setText(label);
    // Kinds that are not selectable stay uncheckable, so clicking them emits clicked() without
    // changing a checked flag.
    setCheckable(isSelectable());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    detail::wireKeyboardClick(this, m_tracker);
    ThemeSubscriber::attach(this);
}

void Chip::setAvatarIcon(const QString& iconName)
{
    m_avatarIcon = iconName;
    updateGeometry();
    update();
}

void Chip::setAvatarPixmap(const QPixmap& pixmap)
{
    m_avatarPixmap = pixmap;
    updateGeometry();
    update();
}

void Chip::setDeletable(bool deletable)
{
    m_deletable = deletable;
    updateGeometry();
    update();
}

void Chip::setShowCheckmark(bool show)
{
    m_showCheckmark = show;
    updateGeometry();
    update();
}

void Chip::setLongPressEnabled(bool enabled)
{
    // Stops a repeated enable from creating a second timer while the first stays alive as a child
    // of the chip.
    if (enabled == isLongPressEnabled())
        return;
    if (enabled) {
        m_longPress = new QTimer(this);
        m_longPress->setSingleShot(true);
        connect(m_longPress, &QTimer::timeout, this, [this] {
            // Set before the signal so that the release ending this gesture is swallowed by
            // mouseReleaseEvent() instead of becoming a click.
            m_longPressFired = true;
            emit longPressed();
        });
    } else {
        // Deleting the timer also cancels a pending timeout. The pointer must then be null,
        // because the mouse handlers test it to see whether there is a timer to use.
        delete m_longPress;
        m_longPress = nullptr;
    }
    setOwnsDrag(this, enabled);
}

void Chip::setChipTheme(std::optional<ChipTheme> style)
{
    // The lambda keeps its own copy of the style and ignores the theme, so later theme changes do
    // not affect it. It shares one slot with setStyleOverride(): the last call wins, and an empty
    // optional removes either kind of override.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void Chip::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    update();
}

ChipTheme Chip::chipTheme() const
{
    const auto theme = detail::componentTheme(this);
    return m_override ? m_override(*theme) : theme->chip;
}

QColor Chip::containerColour() const
{
    const ChipTheme t = chipTheme();
    const bool selected = isSelectable() && isChecked();
    if (!isEnabled()) {
        const QColor onSurface = detail::componentTheme(this)->color(Role::onSurface);
        // A disabled chip gets a tint if it had a visible container before or is selected. An
        // unselected one with a fully transparent container stays transparent and keeps just its
        // outline.
        if (selected || t.container.alpha() > 0)
            return StateLayer::withOpacity(onSurface, stateopacity::disabledContainer);
        return Qt::transparent;
    }
    if (selected)
        return m_kind == Kind::choice ? t.secondarySelectedContainer : t.selectedContainer;
    return t.container;
}

QColor Chip::labelColour() const
{
    const ChipTheme t = chipTheme();
    // Disabled is tested first, so it wins over the selected colour.
    if (!isEnabled())
        return t.disabledLabel;
    return isSelectable() && isChecked() ? t.selectedLabel : t.label;
}

// Returns the space taken by what is shown now, and 0 when nothing leads. sizeHint() instead
// reserves room for a check mark that may appear later, so the two can differ.
double Chip::leadingWidth(const ChipTheme& t) const
{
    return (hasAvatar() || showsCheck()) ? t.iconSize + kLabelInset : 0;
}

QSize Chip::sizeHint() const
{
    const auto theme = detail::componentTheme(this);
    const ChipTheme t = chipTheme();
    // A selectable chip keeps room for its check mark so selecting it does not move its neighbours.
    const bool roomForCheck = isSelectable() && m_showCheckmark;
    // With an 18 px icon, the leading part is 18 + 8 = 26 when an avatar or a possible check mark
    // needs room, and 8 otherwise.
    const double leading = (hasAvatar() || roomForCheck) ? t.iconSize + kLabelInset : kLabelInset;
    const double trailing = m_deletable ? kLabelInset + t.iconSize : kLabelInset;
    const double w = t.padding.start + leading + detail::textWidth(t.labelStyle, text()) + trailing + t.padding.end
                     + detail::densityH(*theme);
    // The visible height is at least the icon's, even at a tight density. The widget itself may be
    // taller, to fit the focus ring and the tap target.
    const double visual = std::max(t.iconSize, t.height + detail::densityV(*theme));
    const double h = std::max(visual + 2 * detail::ringRoom, detail::tapTarget(*theme));
    return QSize(int(std::ceil(w + 2 * detail::ringRoom)), int(std::ceil(h)));
}

QSize Chip::minimumSizeHint() const { return sizeHint(); }

QRectF Chip::containerRect() const
{
    const auto theme = detail::componentTheme(this);
    const ChipTheme t = chipTheme();
    // Capped at the widget's height so a squeezed chip stays inside its bounds. In a widget 48
    // high with a visual height of 32, the container starts at y = 8.
    const double visual = std::min(double(height()), std::max(t.iconSize, t.height + detail::densityV(*theme)));
    const QRectF full = QRectF(rect()).adjusted(detail::ringRoom, 0, -detail::ringRoom, 0);
    return QRectF(full.left(), (height() - visual) / 2.0, full.width(), visual);
}

QRectF Chip::deleteRect() const
{
    if (!m_deletable)
        return {};
    const ChipTheme t = chipTheme();
    const QRectF box = containerRect();
    // Computed for left-to-right layout and then mirrored within the container, so painting and
    // hit testing agree in both directions.
    const QRectF r(box.right() - t.padding.end - t.iconSize, box.center().y() - t.iconSize / 2, t.iconSize, t.iconSize);
    return detail::mirrored(r, box, layoutDirection() == Qt::RightToLeft);
}

bool Chip::hitButton(const QPoint& pos) const
{
    // The 4 px margin around the delete icon belongs to deletion, not to the chip's click. Keep it
    // equal to the margins in the press and release handlers, or some points would do both or
    // neither.
    return containerRect().contains(pos) && !deleteRect().adjusted(-4, -4, 4, 4).contains(pos);
}

void Chip::mousePressEvent(QMouseEvent* event)
{
    // Clears a flag left from an earlier gesture, so it cannot swallow this press's release.
    m_longPressFired = false;
    if (event->button() == Qt::LeftButton && m_deletable && deleteRect().adjusted(-4, -4, 4, 4).contains(event->position())) {
        // Returning before the timer and the base class means a press on the delete icon starts
        // neither a long press nor a click.
        m_deletePressed = true;
        event->accept();
        return;
    }
    if (m_longPress && event->button() == Qt::LeftButton)
        m_longPress->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    QAbstractButton::mousePressEvent(event);
}

void Chip::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_longPress)
        m_longPress->stop();
    if (m_deletePressed) {
        // Reset before the signal, so the chip is no longer in a delete press when slots run.
        // Releasing away from the icon cancels the deletion.
        m_deletePressed = false;
        if (deleteRect().adjusted(-4, -4, 4, 4).contains(event->position()))
            emit deleteRequested();
        event->accept();
        return;
    }
    if (m_longPressFired) {
        // A long press is its own gesture, not also a tap.
        m_longPressFired = false;
        // The base press handler may have set the button down, and its release handler, which
        // would undo that, is skipped here.
        setDown(false);
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void Chip::keyPressEvent(QKeyEvent* event)
{
    // Emits the same request as the delete icon; the chip does not remove itself, so the receiver
    // has to do it.
    if (m_deletable && isEnabled() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit deleteRequested();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Chip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(event);
}

void Chip::paintEvent(QPaintEvent*)
{
    const auto theme = detail::componentTheme(this);
    const ChipTheme t = chipTheme();
    InteractionState s = m_tracker->state();
    // The button can be down without the tracker seeing a press, for instance through setDown(),
    // so either source gives the pressed look.
    s.pressed = s.pressed || isDown();
    s.checked = isSelectable() && isChecked();
    const QRectF box = containerRect();
    // Half the height is the largest useful radius: a radius of 100 on a container 32 high becomes
    // 16 and gives round ends.
    const double radius = std::min(t.radius, box.height() / 2.0);
    const QPainterPath shape = detail::roundedPath(box, radius);
    const QColor label = labelColour();
    const bool rtl = layoutDirection() == Qt::RightToLeft;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = containerColour();
    if (fill.alpha() > 0)
        p.fillPath(shape, fill);
    // Selected chips drop their outline; a disabled outline fades with the content.
    if (t.outlineWidth > 0 && !s.checked) {
        const QColor onSurface = theme->color(Role::onSurface);
        const QColor outline = s.disabled ? StateLayer::withOpacity(onSurface, stateopacity::disabledContainer) : t.outline;
        const double w = t.outlineWidth;
        p.setPen(QPen(outline, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(detail::roundedPath(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius - w / 2));
    }
    if (!s.disabled) {
        StateLayer::paint(&p, shape, label, s);
        m_tracker->ink()->paint(&p, shape, label);
    }
    double x = box.left() + t.padding.start;
    const QRectF lead(x, box.center().y() - t.iconSize / 2, t.iconSize, t.iconSize);
    const QRectF leadShown = detail::mirrored(lead, box, rtl);
    // One item is drawn in the leading square, in this order: check mark, pixmap, icon. A shown
    // check mark therefore replaces the avatar.
    if (showsCheck()) {
        MaterialIcons::paint(&p, leadShown, u"check", s.disabled ? t.disabledLabel : t.selectedLabel);
    } else if (!m_avatarPixmap.isNull()) {
        // Saved because the circular clip and the lowered opacity would otherwise apply to the
        // label and the delete icon too.
        p.save();
        QPainterPath circle;
        circle.addEllipse(leadShown);
        p.setClipPath(circle);
        if (s.disabled)
            p.setOpacity(stateopacity::disabledContent);
        p.drawPixmap(leadShown, m_avatarPixmap, QRectF(m_avatarPixmap.rect()));
        p.restore();
    } else if (!m_avatarIcon.isEmpty()) {
        MaterialIcons::paint(&p, leadShown, m_avatarIcon, s.disabled ? t.disabledLabel : t.icon);
    }
    x += leadingWidth(t) > 0 ? leadingWidth(t) : kLabelInset;
    // Splits the room kept for the check mark evenly. With an 18 px icon and no delete icon the
    // spare space is 26 + 8 = 34, so the label starts 8 + 9 = 17 after the padding and has 17
    // behind it.
    if (isSelectable() && m_showCheckmark && !hasAvatar() && !showsCheck())
        x = box.left() + t.padding.start + kLabelInset + (t.iconSize) / 2.0;  // centred in the kept room
    const double textW = detail::textWidth(t.labelStyle, text());
    // One extra pixel on each side leaves slack around the measured text without moving its
    // centre.
    const QRectF labelRect(x - 1, box.top(), textW + 2, box.height());
    detail::paintText(&p, detail::mirrored(labelRect, box, rtl), text(), t.labelStyle, label, Qt::AlignCenter);
    if (m_deletable) {
        const QColor del = s.disabled ? t.disabledLabel : t.deleteIcon;
        MaterialIcons::paint(&p, deleteRect(), u"close", del);
    }
    if (s.focused && !s.disabled)
        detail::paintFocusRing(&p, box, radius, *theme);
}

} // namespace material
