/*
 * Draws an on/off switch whose thumb can be clicked, toggled by key or dragged. The shown place of
 * the thumb, m_position (0 off, 1 on), is kept apart from the checked state: geometry() turns it
 * into pixels and paintEvent() blends colours by it. A change of checked state reaches
 * checkStateSet(), which slides m_position to the matching end, while a drag writes m_position
 * directly and lets the release choose the state. Clicks and keys come from the tracker instead,
 * so the mouse handlers here never toggle for a press that did not drag.
 */
#include "material/components/switch.h"

#include "material/drag_marker.h"
#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/theme.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "selection_support.h"

#include <motion/motion.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace material {

namespace {
constexpr int kSlideMs = 200;        // thumb travel between the ends
constexpr double kPressedGrowth = 4; // the M3 thumb grows while pressed
constexpr double kIconSize = 16;
} // namespace

// Pixel layout for one moment, worked out from m_position by painting and dragging alike, so the
// thumb follows the same travel in both.
struct Switch::Geometry {
    QRectF track;
    double travelStart = 0; // thumb centre x when off
    double travelEnd = 0;   // thumb centre x when on
    QPointF thumbCentre;
    double thumbDiameter = 0;
};

Switch::Switch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Before the name: naming may already make the interface, which must have our role.
    selection::installAccessibility();
    setAccessibleName(QStringLiteral("Switch"));
    setOwnsDrag(this);
    m_tracker = new InteractionTracker(this);
    // The tracker reports a click or Space/Enter; a drag that moved the thumb ends by position.
    connect(m_tracker, &InteractionTracker::activated, this, [this] {
        if (!m_dragged)
            click();
    });
    m_slide = new QVariantAnimation(this);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_position = v.toDouble();
        update();
    });
    ThemeSubscriber::attach(this);
}

Switch::~Switch() = default;

void Switch::setThumbIcons(const QString& onIcon, const QString& offIcon)
{
    m_onIcon = onIcon;
    m_offIcon = offIcon;
    update();
}

void Switch::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    update();
}

SwitchTheme Switch::style() const
{
    const auto theme = selection::themeOf(this);
    return m_override ? m_override(*theme) : theme->switchTheme;
}

QSize Switch::sizeHint() const
{
    const auto theme = selection::themeOf(this);
    const SwitchTheme s = m_override ? m_override(*theme) : theme->switchTheme;
    // Wide enough for the reaction circle around the thumb at either end.
    const double overhang = std::max(0.0, selection::reactionRadius - s.trackHeight / 2);
    // With a reaction radius of 20, a 52 by 32 track gets 4 extra at each end, so 60 wide.
    const double w = s.trackWidth + 2 * overhang;
    const double h = selection::tapEdge(*theme, 2 * selection::reactionRadius, theme->density.vertical);
    // The max lets a positive density widen the switch but keeps a negative one from cutting into
    // the reaction circle's room.
    return QSize(int(std::ceil(std::max(w, w + 4 * theme->density.horizontal))), int(std::ceil(h)));
}

Switch::Geometry Switch::geometry(const Theme& theme, const SwitchTheme& s) const
{
    Geometry g;
    const QRectF r = rect();
    g.track = QRectF(r.center().x() - s.trackWidth / 2, r.center().y() - s.trackHeight / 2, s.trackWidth, s.trackHeight);
    // Half the track height puts the thumb centre on the centre of the rounded end. A 52 by 32
    // track has an inset of 16, leaving 20 of travel.
    const double inset = s.trackHeight / 2;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    g.travelStart = rtl ? g.track.right() - inset : g.track.left() + inset;
    g.travelEnd = rtl ? g.track.left() + inset : g.track.right() - inset;
    const double p = m_position;
    g.thumbCentre = QPointF(g.travelStart + (g.travelEnd - g.travelStart) * p, g.track.center().y());
    if (theme.useMaterial3) {
        // An icon in either state gives the off thumb the full size too. Without icons, sizes of
        // 16 and 24 give 20 at half travel.
        const bool hasIcon = !m_offIcon.isEmpty() || !m_onIcon.isEmpty();
        const double off = hasIcon ? s.selectedThumbSize : s.unselectedThumbSize;
        g.thumbDiameter = off + (s.selectedThumbSize - off) * p;
        // Replaces the blended size, so a held thumb is equally large at both ends: 28 for a
        // selected size of 24.
        if (m_tracker->state().pressed || m_held)
            g.thumbDiameter = s.selectedThumbSize + kPressedGrowth;
    } else {
        g.thumbDiameter = s.selectedThumbSize;
    }
    return g;
}

void Switch::paintEvent(QPaintEvent*)
{
    const auto themePtr = selection::themeOf(this);
    const Theme& theme = *themePtr;
    const SwitchTheme s = m_override ? m_override(theme) : theme.switchTheme;
    const Geometry g = geometry(theme, s);
    InteractionState state = m_tracker->state();
    state.checked = isChecked();
    state.dragged = m_dragged;
    const double p = m_position;
    const bool m3 = theme.useMaterial3;
    const QColor surface = theme.color(Role::surface);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Container: the track.
    QColor track = selection::mix(s.unselectedTrack, s.selectedTrack, p);
    QColor outline = s.unselectedOutline;
    // The outline fades as the thumb nears the on end: a quarter of the way along, it keeps three
    // quarters of its alpha.
    outline.setAlphaF(float(outline.alphaF() * (1.0 - p)));
    QColor thumb = selection::mix(s.unselectedThumb, s.selectedThumb, p);
    if (state.disabled) {
        if (m3) {
            QColor offTrack = theme.color(Role::surfaceContainerHighest);
            offTrack.setAlphaF(float(stateopacity::disabledContainer));
            track = selection::mix(offTrack, s.disabledTrack, p);
            outline = s.disabledTrack;
            outline.setAlphaF(float(outline.alphaF() * (1.0 - p)));
            thumb = selection::mix(s.disabledThumb, surface, p);
        } else {
            track = s.disabledTrack;
            thumb = selection::over(surface, s.disabledThumb);
        }
    }
    QPainterPath trackShape;
    trackShape.addRoundedRect(g.track, g.track.height() / 2, g.track.height() / 2);
    painter.fillPath(trackShape, track);
    if (m3 && outline.alpha() > 0) {
        const double w = 2;
        QPainterPath inner;
        // A stroke is centred on its path, so moving the path in by half the pen width keeps the
        // outline inside the track.
        const QRectF in = g.track.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        inner.addRoundedRect(in, in.height() / 2, in.height() / 2);
        painter.strokePath(inner, QPen(outline, w));
    }

    // State layer and ink around the thumb.
    QPainterPath reaction;
    reaction.addEllipse(g.thumbCentre, selection::reactionRadius, selection::reactionRadius);
    // Follows the checked state, not m_position, so this colour changes at once on a toggle while
    // track and thumb still blend.
    const QColor layerColour = isChecked() ? s.overlay : theme.color(Role::onSurface);
    StateLayer::paint(&painter, reaction, layerColour, state);
    if (!state.disabled)
        m_tracker->ink()->paint(&painter, reaction, layerColour);

    // The thumb, raised under Material 2.
    const double d = g.thumbDiameter;
    const QRectF thumbRect(g.thumbCentre.x() - d / 2, g.thumbCentre.y() - d / 2, d, d);
    if (!m3 && !state.disabled)
        ElevationPainter::paintShadow(&painter, thumbRect, d / 2, 1, theme.color(Role::shadow),
                                      ThemeScope::generationFor(this));
    painter.setPen(Qt::NoPen);
    painter.setBrush(thumb);
    painter.drawEllipse(thumbRect);

    // Content: the thumb icon.
    const QString icon = p >= 0.5 ? m_onIcon : m_offIcon;
    if (!icon.isEmpty()) {
        QColor ic = p >= 0.5 ? s.selectedIcon : s.unselectedIcon;
        if (state.disabled)
            ic = StateLayer::withOpacity(p >= 0.5 ? theme.color(Role::onSurface) : theme.color(Role::surfaceContainerHighest),
                                         stateopacity::disabledContent);
        const QRectF ir(g.thumbCentre.x() - kIconSize / 2, g.thumbCentre.y() - kIconSize / 2, kIconSize, kIconSize);
        MaterialIcons::paint(&painter, ir, icon, ic);
    }

    if (state.focused && !state.disabled) {
        const double gap = focusring::gap + focusring::width / 2;
        QPainterPath ring;
        // Measured to the middle of the ring's line: half its width is added so that the inner
        // edge sits focusring::gap outside the track.
        const QRectF rr = g.track.adjusted(-gap, -gap, gap, gap);
        ring.addRoundedRect(rr, rr.height() / 2, rr.height() / 2);
        focusring::paint(&painter, ring, theme);
    }
}

bool Switch::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void Switch::mousePressEvent(QMouseEvent* event)
{
    // The tracker shows the press; the switch handles the pointer itself so that a drag ends
    // where the thumb was let go, not in a toggle.
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    m_held = true;
    m_dragged = false;
    m_pressX = event->position().x();
    // The shown position rather than 0 or 1, so a thumb caught in mid-slide is dragged from where
    // it was pressed.
    m_pressPosition = m_position;
    setDragging(this, true);
    update();
    event->accept();
}

void Switch::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_held)
        return;
    const double dx = event->position().x() - m_pressX;
    // The distance only gates the start of a drag. Once begun, small offsets count too, so the
    // thumb can be brought back to where it started.
    if (!m_dragged && std::abs(dx) < QApplication::styleHints()->startDragDistance())
        return;
    m_dragged = true;
    const auto theme = selection::themeOf(this);
    const SwitchTheme s = m_override ? m_override(*theme) : theme->switchTheme;
    const Geometry g = geometry(*theme, s);
    const double travel = g.travelEnd - g.travelStart; // negative in right-to-left layouts
    // Guards the division below when the track is hardly wider than it is high. The gesture still
    // counts as a drag.
    if (std::abs(travel) < 1)
        return;
    // A running slide would go on writing m_position and pull the thumb away from the pointer.
    m_slide->stop();
    // Dividing by the signed travel handles mirroring: with a travel of -20, moving 10 to the left
    // from off gives 0 + -10 / -20 = 0.5.
    m_position = std::clamp(m_pressPosition + dx / travel, 0.0, 1.0);
    update();
}

void Switch::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_held || event->button() != Qt::LeftButton)
        return;
    const bool dragged = m_dragged;
    endHold();
    if (dragged) {
        // Dragged from off to 0.6, the switch clicks, and checkStateSet() slides the rest of the
        // way. Let go at 0.3, the state already matches, so no click is sent and the thumb only
        // slides back to 0.
        const bool on = m_position >= 0.5;
        if (on != isChecked())
            click();
        else
            animateTo(on ? 1.0 : 0.0);
    }
    m_dragged = false;
}

// Leaves m_dragged alone, because the release still needs it; callers clear it themselves.
void Switch::endHold()
{
    m_held = false;
    setDragging(this, false);
    update();
}

void Switch::checkStateSet()
{
    // QAbstractButton calls this hook for clicks and for setChecked() alike, so both move the
    // thumb through the same slide.
    QAbstractButton::checkStateSet();
    animateTo(isChecked() ? 1.0 : 0.0);
}

void Switch::animateTo(double target)
{
    m_slide->stop();
    // The time shrinks with the distance left: from 0.6 to 1 asks for 80 of the 200 ms. A switch
    // that is not visible, or is already at the target, gets 0 and takes the end position at once.
    const int ms = isVisible() ? motion::duration(int(kSlideMs * std::abs(target - m_position))) : 0;
    if (ms <= 0) {
        m_position = target;
        update();
        return;
    }
    m_slide->setDuration(ms);
    m_slide->setStartValue(m_position);
    m_slide->setEndValue(target);
    m_slide->start();
}

void Switch::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // A disabled widget gets no mouse events, so the release would never arrive. The hold ends
    // here and the thumb returns to the end that matches the unchanged checked state.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_held) {
        endHold();
        m_dragged = false;
        animateTo(isChecked() ? 1.0 : 0.0);
    }
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

} // namespace material
