/*
 * Shows a row of widgets that scrolls sideways by drag, wheel, key or controller and resizes them
 * as they move. The scroll state is one number, m_position, counted in items when flex weights are
 * set and in pixels when they are not. Every way of scrolling ends in setPosition, which clamps
 * the value and has relayout place the items. logicalSpan works out each item's place from left to
 * right, and itemRect mirrors it for right-to-left layouts, so m_position itself does not depend
 * on direction.
 */
#include "material/components/carousel.h"

#include "component_support.h"
#include "material/drag_marker.h"
#include "material/theme_subscriber.h"

#include <motion/motion.h>

#include <QAccessibleWidget>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr int settleMs = 300;
// Sideways pixels a press must travel before it becomes a drag; below that it remains a click for
// the item under it.
constexpr double dragThreshold = 6;
// Pixels one wheel notch scrolls when the carousel does not snap.
constexpr double wheelPixels = 60;

// Reports the carousel as a list and names it "Carousel" until the application sets a name of its
// own.
class CarouselAccessible : public QAccessibleWidget {
public:
    explicit CarouselAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::List) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Carousel");
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* carouselFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("material::Carousel") && object && object->isWidgetType())
        return new CarouselAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// A negative start is taken as 0, because a negative m_pendingItem in the carousel means that no
// item is waited for.
CarouselController::CarouselController(int initialItem, QObject* parent)
    : QObject(parent), m_initialItem(std::max(0, initialItem))
{
}

CarouselController::~CarouselController() = default;

// Without an attached carousel the call does nothing, and it is not kept for later.
void CarouselController::animateToItem(int index, bool animate)
{
    if (m_carousel)
        m_carousel->scrollToItem(index, animate);
}

Carousel::Carousel(QWidget* parent) : QWidget(parent)
{
    detail::installAccessibleFactoryOnce(carouselFactory);
    setOwnsDrag(this);
    ThemeSubscriber::attach(this);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_anim = new QVariantAnimation(this);
    m_anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_anim, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setPosition(v.toDouble()); });
}

Carousel::~Carousel()
{
    // The controller must not keep a pointer to a destroyed carousel. It is compared with this
    // first, because another carousel may have taken the same controller since.
    if (m_controller && m_controller->m_carousel == this)
        m_controller->m_carousel = nullptr;
}

// Negative weights count as 0. A list without a positive weight is dropped altogether, which puts
// the carousel back to fixed item extents.
void Carousel::setFlexWeights(const QList<int>& weights)
{
    m_weights.clear();
    for (int w : weights)
        m_weights.append(std::max(0, w));
    if (std::all_of(m_weights.begin(), m_weights.end(), [](int w) { return w == 0; }))
        m_weights.clear();
    setPosition(m_position);
}

void Carousel::setConsumeMaxWeight(bool consume)
{
    m_consumeMaxWeight = consume;
    setPosition(m_position);
}

void Carousel::setItemExtent(double extent)
{
    // Kept at 1 or more because positions are divided by it to find the item number.
    m_itemExtent = std::max(1.0, extent);
    setPosition(m_position);
}

void Carousel::setShrinkExtent(double extent)
{
    m_shrinkExtent = std::max(0.0, extent);
    relayout();
}

void Carousel::setItemSnapping(bool snapping) { m_snapping = snapping; }

void Carousel::setMaximumExtent(int height)
{
    m_maxExtent = std::max(0, height);
    setFixedHeight(m_maxExtent);
    updateGeometry();
}

void Carousel::addItem(QWidget* item)
{
    item->setParent(this);
    // A press on an item goes to that widget and not to the carousel, so the filter is what lets a
    // drag begin there.
    item->installEventFilter(this);
    m_items.append(item);
    // Changing the parent hides a widget. relayout below then decides whether this one is in view,
    // and hides it again if not.
    item->show();
    applyPendingItem();
    relayout();
}

void Carousel::setController(CarouselController* controller)
{
    // Only a link that still points here is cut; the old controller may already serve another
    // carousel.
    if (m_controller && m_controller->m_carousel == this)
        m_controller->m_carousel = nullptr;
    m_controller = controller;
    if (!controller)
        return;
    controller->m_carousel = this;
    // The initial item may not be added yet: keep asking until it is.
    m_pendingItem = controller->initialItem();
    applyPendingItem();
}

// The initial item is reached only once enough items (and, uncontained, enough width) exist;
// until then every change tries again. The user's first scroll ends the wait.
void Carousel::applyPendingItem()
{
    if (m_pendingItem < 0 || count() == 0)
        return;
    scrollToItem(m_pendingItem, false);
    // scrollToItem stops at what can be reached now, so the result is compared with the true goal.
    // With an extent of 200 and a width of 400, three items allow a position of 200. Item 2 lies
    // at 400, so the wait goes on until a fourth item is added.
    const double target = isWeighted() ? double(m_pendingItem) : m_pendingItem * m_itemExtent;
    if (std::abs(m_position - target) < 1e-9)
        m_pendingItem = -1;
}

// The slot in which the item at m_position sits. Consuming the largest weight puts it there, so
// that the first and last items can reach that slot as well. With weights 1, 3, 1 this is slot 1,
// and among equal weights the first one wins.
int Carousel::leadSlot() const
{
    if (!m_consumeMaxWeight || m_weights.isEmpty())
        return 0;
    return int(std::max_element(m_weights.begin(), m_weights.end()) - m_weights.begin());
}

// When the largest weight is consumed, the last item may go as far as the lead slot, so five items
// give 4. Otherwise scrolling stops with the slots filled: five items with three weights give 2.
// Without weights the end of the row stops at the end of the widget.
double Carousel::maximumPosition() const
{
    if (count() == 0)
        return 0;
    if (isWeighted()) {
        if (m_consumeMaxWeight)
            return count() - 1;
        return std::max(0, count() - int(m_weights.size()));
    }
    return std::max(0.0, count() * m_itemExtent - width());
}

// The nearest item, so the answer changes half-way between two; -1 means that there are no items.
int Carousel::currentItem() const
{
    if (count() == 0)
        return -1;
    const double unit = isWeighted() ? m_position : m_position / m_itemExtent;
    return std::clamp(int(std::lround(unit)), 0, count() - 1);
}

void Carousel::scrollToItem(int index, bool animate)
{
    if (count() == 0)
        return;
    index = std::clamp(index, 0, count() - 1);
    const double target = isWeighted() ? double(index) : index * m_itemExtent;
    if (animate)
        animateTo(target);
    else {
        // A slide still running would move the row away again with its next value.
        m_anim->stop();
        setPosition(target);
    }
}

bool Carousel::isSettling() const { return m_anim->state() == QAbstractAnimation::Running; }

// The width is shared out by weight: 500 pixels with weights 1, 3, 1 give 100, 300 and 100. A slot
// outside the list, or a list without weights, gives 0.
double Carousel::slotExtent(int slot) const
{
    int total = 0;
    for (int w : m_weights)
        total += w;
    if (total <= 0 || slot < 0 || slot >= m_weights.size())
        return 0;
    return width() * double(m_weights[slot]) / total;
}

// Start of the slot at (fractional) relative index r; between whole slots it is linear, so an
// item's extent (knot(r + 1) - knot(r)) changes continuously as it moves.
double Carousel::knot(double r) const
{
    const int n = int(m_weights.size());
    // Beyond either end the slots go on at the size of the first or last one, so items can move
    // out of view evenly. With slots of 100, 300 and 100, the values for k from -1 to 4 are -100,
    // 0, 100, 400, 500 and 600.
    auto at = [&](int k) {
        if (k <= 0)
            return k * slotExtent(0);
        double x = 0;
        for (int j = 0; j < std::min(k, n); ++j)
            x += slotExtent(j);
        if (k > n)
            x += (k - n) * slotExtent(n - 1);
        return x;
    };
    const double f = std::floor(r);
    const double t = r - f;
    const double a = at(int(f));
    // With those slots, r = 1.5 lies half-way between 100 and 400, at 250.
    return t == 0 ? a : a + (at(int(f) + 1) - a) * t;
}

// Writes the start and size of an item as if the layout ran left to right. The result is false
// when the item is out of view or no more than half a pixel wide.
bool Carousel::logicalSpan(int index, double* start, double* extent) const
{
    const double v = width();
    if (isWeighted()) {
        // The item at m_position lands in the lead slot. With weights 1, 3, 1, the largest one
        // consumed and position 2, item 2 gets r = 1 and fills the wide middle slot.
        const double r = index - m_position + leadSlot();
        *start = knot(r);
        *extent = knot(r + 1) - *start;
    } else {
        const double e = m_itemExtent;
        const double a = index * e - m_position;
        *start = a;
        *extent = e;
        // With an extent of 200 and a shrink extent of 50, a = -120 gives a width of 80 starting
        // at 0, and a = -180 gives a width of 50 starting at -30. At the far end the start stays
        // where it is and only the size is cut, down to the same smallest width.
        if (a < 0) {
            // Leaving at the start: shrinks with its end fixed, then moves out at the smallest size.
            const double ex = std::max(std::min(e, m_shrinkExtent), e + a);
            *start = a + e - ex;
            *extent = ex;
        } else if (a + e > v) {
            *extent = std::max(std::min(e, m_shrinkExtent), v - a);
        }
    }
    return *extent > 0.5 && *start < v && *start + *extent > 0;
}

QRectF Carousel::itemRect(int index) const
{
    double start = 0, extent = 0;
    if (index < 0 || index >= count() || !logicalSpan(index, &start, &extent))
        return {};
    // The whole span is mirrored, so its end becomes its left edge: in a width of 400, a start of
    // 0 with an extent of 150 gives x = 250.
    const double x = rtl() ? width() - start - extent : start;
    return QRectF(x, 0, extent, height());
}

// How many pixels of drag or wheel change m_position by 1. Without weights the position is in
// pixels already. With weights 1, 3, 1 on a width of 500 it is the lead slot's 300 when the
// largest weight is consumed, and else the average slot of about 167. The result is at least 1,
// because callers divide by it.
double Carousel::pixelsPerUnit() const
{
    if (!isWeighted())
        return 1;
    if (m_consumeMaxWeight)
        return std::max(1.0, slotExtent(leadSlot()));
    return std::max(1.0, double(width()) / std::max<qsizetype>(1, m_weights.size()));
}

// The only place that writes m_position. It lays out even when the value stays the same, since
// callers also use it after the width, extent or weights have changed; the signal is sent only for
// a real change.
void Carousel::setPosition(double position)
{
    position = std::clamp(position, 0.0, maximumPosition());
    const bool changed = position != m_position;
    m_position = position;
    relayout();
    if (changed)
        emit positionChanged(m_position);
}

void Carousel::animateTo(double target)
{
    target = std::clamp(target, 0.0, maximumPosition());
    m_anim->stop();
    const int ms = motion::duration(settleMs);
    // A slide over no distance is not started, so isSettling stays false and the wheel can tell
    // that nothing moved.
    if (ms <= 0 || target == m_position) {
        setPosition(target);
        return;
    }
    m_anim->setDuration(ms);
    m_anim->setStartValue(m_position);
    m_anim->setEndValue(target);
    m_anim->start();
}

void Carousel::settle(double velocity)
{
    const double unitsPerItem = isWeighted() ? 1.0 : m_itemExtent;
    if (m_snapping) {
        // A quick flick goes on to the next item even when released short of half-way.
        double target = m_position / unitsPerItem;
        // Velocity is in position units per second, so the limit is half an item per second.
        // Released at 2.2, a flick forward goes to 3, a flick back goes to 2, and a slow release
        // rounds to 2. A goal outside the row is clamped by animateTo.
        if (std::abs(velocity) > 0.5 * unitsPerItem)
            target = velocity > 0 ? std::floor(target) + 1 : std::ceil(target) - 1;
        else
            target = std::round(target);
        animateTo(target * unitsPerItem);
    } else if (std::abs(velocity) > 0.5 * unitsPerItem) {
        // Without snapping, a flick glides on by as far as its speed would cover in 0.3 seconds:
        // 1000 pixels per second adds 300.
        animateTo(m_position + velocity * 0.3);
    }
}

void Carousel::relayout()
{
    const QRectF bounds = rect();
    for (int i = 0; i < count(); ++i) {
        QWidget* w = m_items[i];
        const QRectF r = itemRect(i);
        const QRectF inner = r.adjusted(itemPadding, itemPadding, -itemPadding, -itemPadding);
        // Items that are out of view, or have less than a pixel left inside the padding, are
        // hidden and not squeezed, so they take neither clicks nor focus.
        if (r.isEmpty() || inner.width() < 1 || inner.height() < 1 || !bounds.intersects(r)) {
            w->hide();
            continue;
        }
        w->setGeometry(inner.toAlignedRect());
        w->show();
    }
    update();
}

QSize Carousel::sizeHint() const { return QSize(400, m_maxExtent); }
QSize Carousel::minimumSizeHint() const { return QSize(0, m_maxExtent); }

void Carousel::paintEvent(QPaintEvent*)
{
    const auto theme = detail::themeOf(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor container = theme->colors(Role::surfaceContainer);
    for (int i = 0; i < count(); ++i) {
        const QRectF r = itemRect(i).adjusted(itemPadding, itemPadding, -itemPadding, -itemPadding);
        // An item out of view has an empty rectangle, and taking the padding off keeps it below
        // this limit.
        if (r.width() < 1)
            continue;
        // The radius is held to half the width, so that an item narrowed at the edge keeps a
        // proper shape.
        p.fillPath(detail::roundedPath(r, std::min(itemRadius, r.width() / 2)), container);
    }
    if (hasFocus() && m_keyboardFocus && count() > 0) {
        const QRectF r = itemRect(currentItem()).adjusted(itemPadding, itemPadding, -itemPadding, -itemPadding);
        if (r.width() >= 1)
            detail::paintFocusRing(&p, r, std::min(itemRadius, r.width() / 2), *theme);
    }
}

void Carousel::resizeEvent(QResizeEvent*)
{
    // The allowed range depends on the width, so the old position is clamped again and the items
    // are placed anew.
    setPosition(m_position);
    applyPendingItem();
}

// Notes where a possible drag starts, for presses on the carousel itself and, through eventFilter,
// on its items. It becomes a drag only once dragTo sees enough movement.
void Carousel::beginDrag(const QPointF& globalPos)
{
    m_anim->stop();
    m_pendingItem = -1;
    m_pressed = true;
    m_dragging = false;
    m_pressGlobal = globalPos;
    m_pressPosition = m_position;
    m_lastMoveMs = QDateTime::currentMSecsSinceEpoch();
    m_lastMoveX = globalPos.x();
    m_velocity = 0;
}

void Carousel::dragTo(const QPointF& globalPos)
{
    const double dx = globalPos.x() - m_pressGlobal.x();
    if (!m_dragging && std::abs(dx) < dragThreshold)
        return;
    if (!m_dragging) {
        m_dragging = true;
        setDragging(this, true);
    }
    // Dragging towards the start (left, or right in right-to-left) moves forward.
    const double sign = rtl() ? 1.0 : -1.0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const double step = sign * (globalPos.x() - m_lastMoveX) / pixelsPerUnit();
    // A running average, so that one uneven event does not decide a flick. Starting from rest
    // without weights, a step of 20 pixels in 10 ms gives 0.4 * 2000 = 800 per second. Events
    // within the same millisecond are left out to avoid a division by zero.
    if (now > m_lastMoveMs)
        m_velocity = 0.6 * m_velocity + 0.4 * step * 1000.0 / double(now - m_lastMoveMs);
    m_lastMoveMs = now;
    m_lastMoveX = globalPos.x();
    // Counted from the press, so the row stays in line with the pointer and rounding errors do not
    // add up over many moves.
    setPosition(m_pressPosition + sign * dx / pixelsPerUnit());
}

void Carousel::endDrag()
{
    const bool dragged = m_dragging;
    m_pressed = false;
    m_dragging = false;
    setDragging(this, false);
    // A pause before the release means no flick.
    const double velocity = QDateTime::currentMSecsSinceEpoch() - m_lastMoveMs > 100 ? 0 : m_velocity;
    // A plain click has already halted any slide in beginDrag, so a snapping carousel settles
    // again, with no speed, on the nearest item.
    if (dragged || m_snapping)
        settle(dragged ? velocity : 0);
}

void Carousel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Focus gained for this reason shows no ring, see focusInEvent.
    setFocus(Qt::MouseFocusReason);
    beginDrag(event->globalPosition());
    event->accept();
}

void Carousel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed)
        dragTo(event->globalPosition());
}

void Carousel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed && event->button() == Qt::LeftButton)
        endDrag();
}

// Watches the items' mouse events on behalf of the carousel. Returning true keeps an event from
// the item, which happens only for moves and the release of a real drag.
bool Carousel::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !m_items.contains(static_cast<QWidget*>(watched)))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton)
            beginDrag(me->globalPosition());
        return false; // the item still sees its press
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!m_pressed)
            return false;
        dragTo(me->globalPosition());
        // Small moves below the threshold still reach the item.
        return m_dragging;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!m_pressed || me->button() != Qt::LeftButton)
            return false;
        // Read before endDrag, which clears m_dragging.
        const bool dragged = m_dragging;
        endDrag();
        // A drag is no tap: the item never sees its release.
        return dragged;
    }
    default:
        return false;
    }
}

void Carousel::wheelEvent(QWheelEvent* event)
{
    // Horizontal wheels and Shift+wheel scroll the row; a plain vertical wheel stays with the page.
    QPoint angle = event->angleDelta();
    QPoint pixels = event->pixelDelta();
    double delta = 0;
    bool fromPixels = false;
    if (angle.x() != 0 || pixels.x() != 0) {
        delta = pixels.x() != 0 ? pixels.x() : angle.x();
        fromPixels = pixels.x() != 0;
    } else if (event->modifiers() & Qt::ShiftModifier) {
        delta = pixels.y() != 0 ? pixels.y() : angle.y();
        fromPixels = pixels.y() != 0;
    } else {
        event->ignore();
        return;
    }
    if (rtl() && event->inverted() == false && (angle.x() != 0 || pixels.x() != 0))
        delta = -delta;
    m_pendingItem = -1;
    // Compared at the end, to learn whether this event has moved the row.
    const double atStartBefore = m_position;
    if (m_snapping && !fromPixels) {
        // Fine wheels send less than a full notch of 120 at a time. Three events of 40 add up to
        // one item, and whatever is left over is kept for the next event.
        m_wheelRemainder += delta;
        const int steps = int(m_wheelRemainder / 120);
        if (steps != 0) {
            m_wheelRemainder -= steps * 120;
            // During a slide the count starts from the slide's goal, so quick notches add up and
            // do not depend on where the row happens to be.
            const int from = isSettling() ? int(std::lround(m_anim->endValue().toDouble() / (isWeighted() ? 1.0 : m_itemExtent)))
                                          : currentItem();
            scrollToItem(from - steps);
        }
    } else {
        // Pixel deltas are used as they are, while a notch of 120 becomes wheelPixels, and one of
        // 60 half of that.
        const double px = fromPixels ? delta : delta / 120.0 * wheelPixels;
        m_anim->stop();
        setPosition(m_position - px / pixelsPerUnit());
        if (m_snapping)
            settle(0);
    }
    // At an end the wheel passes on to the page.
    if (m_position == atStartBefore && !isSettling())
        event->ignore();
    else
        event->accept();
}

void Carousel::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason r = event->reason();
    m_keyboardFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void Carousel::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

void Carousel::keyPressEvent(QKeyEvent* event)
{
    // Using a key shows the ring even if the focus came from a click.
    m_keyboardFocus = true;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Right: step = rtl() ? -1 : 1; break;
    case Qt::Key_Left: step = rtl() ? 1 : -1; break;
    case Qt::Key_Home: scrollToItem(0); return;
    case Qt::Key_End: scrollToItem(count() - 1); return;
    default: return QWidget::keyPressEvent(event);
    }
    m_pendingItem = -1;
    // As with the wheel, repeated keys count from the goal of a running slide.
    const int from = isSettling() ? int(std::lround(m_anim->endValue().toDouble() / (isWeighted() ? 1.0 : m_itemExtent)))
                                  : currentItem();
    // The upper bound is held at 0 for an empty carousel, because std::clamp needs its bounds in
    // order.
    const int target = std::clamp(from + step, 0, std::max(0, count() - 1));
    // At an end the key goes on to the base class. The position is checked as well, because the
    // row can still be short of its end when the item number is already at its limit.
    if (target == from && (step > 0 ? m_position >= maximumPosition() : m_position <= 0))
        return QWidget::keyPressEvent(event);
    scrollToItem(target);
    update();
}

void Carousel::changeEvent(QEvent* event)
{
    // m_position means the same in both directions, so placing the items again is enough.
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(event);
}

} // namespace material
