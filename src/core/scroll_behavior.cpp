/*
 * An application-wide event filter that turns left-button drags into scroll bar movement. A press
 * inside an area that may be dragged is cloned and swallowed; the move, release, double click or
 * hold timer that follows decides whether it becomes a scroll or is replayed through
 * deliverPress(). The gesture's state lives from the press until reset(): m_press marks a gesture
 * under way, m_delivered that the content has the press, and m_scrolling that the drag has passed
 * the start distance.
 */
#include "core/scroll_behavior.h"

#include <material/drag_marker.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace ostrivane {

AppScrollBehavior::AppScrollBehavior(QObject* parent) : QObject(parent)
{
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kPressDelayMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &AppScrollBehavior::deliverPress);
}

AppScrollBehavior::~AppScrollBehavior()
{
    // The application object may already be gone when the filter is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

void AppScrollBehavior::install()
{
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

bool AppScrollBehavior::dragScrolls(const QAbstractScrollArea* area)
{
    if (!area || !area->viewport())
        return false;
    if (material::ownsDrag(area) || material::ownsDrag(area->viewport()))
        return false;
    if (qobject_cast<const QTextEdit*>(area) || qobject_cast<const QPlainTextEdit*>(area))
        return false;
    if (auto* view = qobject_cast<const QAbstractItemView*>(area)) {
        if (view->dragEnabled() || view->dragDropMode() != QAbstractItemView::NoDragDrop)
            return false;
        // In these modes dragging across rows selects them, so the view needs the moves itself.
        const auto mode = view->selectionMode();
        if (mode == QAbstractItemView::ExtendedSelection || mode == QAbstractItemView::MultiSelection)
            return false;
        if (auto* list = qobject_cast<const QListView*>(view); list && list->viewMode() == QListView::IconMode)
            return false;
    }
    return true;
}

bool AppScrollBehavior::keepsItsDrag(const QWidget* widget)
{
    if (!widget)
        return false;
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || widget->acceptDrops() || material::ownsDrag(widget);
}

QAbstractScrollArea* AppScrollBehavior::scrollingAncestor(QWidget* widget) const
{
    // The innermost scroll area whose viewport holds the widget; a control on the way that
    // drags on its own keeps the press.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (keepsItsDrag(w))
            return nullptr;
        // The walk ends at the innermost area even when that one refuses: a press in a text view
        // inside a scrolled page does not scroll the page.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w)
            return dragScrolls(area) ? area : nullptr;
    }
    return nullptr;
}

void AppScrollBehavior::deliverPress()
{
    // Reached from the timer, a release or a double click; the test below lets the press through
    // once per gesture, whichever comes first.
    m_holdTimer.stop();
    if (!m_press || m_delivered || !m_target)
        return;
    m_delivered = true;
    // While this is set the filter passes everything on, including events that arrive while the
    // content handles the replayed press.
    m_replaying = true;
    QCoreApplication::sendEvent(m_target, m_press.get());
    m_replaying = false;
}

void AppScrollBehavior::reset()
{
    m_holdTimer.stop();
    m_press.reset();
    m_area.clear();
    m_target.clear();
    m_scrolling = false;
    m_delivered = false;
}

bool AppScrollBehavior::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse events also pass through the window object, which is not a widget; the cast below
    // needs this test.
    if (m_replaying || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A further press during a gesture goes straight on, so the held press is not overwritten.
        if (mouse->button() != Qt::LeftButton || m_press)
            return false;
        QAbstractScrollArea* area = scrollingAncestor(widget);
        if (!area)
            return false;
        m_area = area;
        m_target = widget;
        // Qt's event object does not outlive its dispatch, so the replay needs a copy.
        m_press.reset(static_cast<QMouseEvent*>(mouse->clone()));
        m_pressGlobal = mouse->globalPosition().toPoint();
        // Each move is worked out from these starting values, not from the previous move, so
        // rounding and clamping do not add up.
        m_startH = area->horizontalScrollBar()->value();
        m_startV = area->verticalScrollBar()->value();
        m_holdTimer.start();
        return true;
    }
    case QEvent::MouseMove: {
        // Once the press is delivered the moves belong to the content, whose own drag can then
        // start.
        if (!m_press || widget != m_target || m_delivered)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The button went up without a release arriving here, so the gesture is dropped and its
        // press is not replayed.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            reset();
            return false;
        }
        QPoint delta = mouse->globalPosition().toPoint() - m_pressGlobal;
        // With a start distance of 10, a move by (3, 4) counts 7 and is swallowed, and one by (6,
        // 5) counts 11 and starts the scroll. After that m_scrolling keeps it going even if the
        // pointer returns to the start.
        if (!m_scrolling && delta.manhattanLength() < QApplication::startDragDistance())
            return true;
        m_scrolling = true;
        m_holdTimer.stop();
        if (m_area) {
            // In a right-to-left layout the horizontal bar's value grows towards the left, so the
            // sign is turned.
            if (m_area->isRightToLeft())
                delta.rx() = -delta.x();
            m_area->horizontalScrollBar()->setValue(m_startH - delta.x());
            // The content follows the pointer: from a value of 120, dragging down by 30 gives 90.
            // setValue() clamps at the ends of the range.
            m_area->verticalScrollBar()->setValue(m_startV - delta.y());
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: the content must see it before the double click.
        if (m_press && widget == m_target && !m_delivered && !m_scrolling)
            deliverPress();
        return false;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_press || mouse->button() != Qt::LeftButton || widget != m_target)
            return false;
        // Read before reset() clears it. Returning true after a scroll swallows the release, since
        // the content never saw its press.
        const bool scrolled = m_scrolling;
        if (!scrolled)
            deliverPress(); // a click: the press first, then this release
        reset();
        return scrolled;
    }
    default:
        return false;
    }
}

} // namespace ostrivane
