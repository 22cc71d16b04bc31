#include "core/scroll_behavior.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScroller>
#include <QTextEdit>

namespace ostrivane {

namespace {

const char* const kGrabbed = "ostrivaneDragScroll";

QAbstractScrollArea* scrolledAncestor(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            if (area->viewport() && area->viewport()->property(kGrabbed).toBool())
                return area;
    }
    return nullptr;
}

} // namespace

AppScrollBehavior::AppScrollBehavior(QObject* parent) : QObject(parent) {}

AppScrollBehavior::~AppScrollBehavior()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void AppScrollBehavior::install()
{
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    // Areas that exist already were polished before we listened.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            grab(area);
}

bool AppScrollBehavior::dragScrolls(const QAbstractScrollArea* area)
{
    if (!area || !area->viewport())
        return false;
    if (qobject_cast<const QTextEdit*>(area) || qobject_cast<const QPlainTextEdit*>(area))
        return false;
    if (auto* view = qobject_cast<const QAbstractItemView*>(area)) {
        if (view->dragEnabled() || view->dragDropMode() != QAbstractItemView::NoDragDrop)
            return false;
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
    if (qobject_cast<const QScrollBar*>(widget))
        return false; // a scroll bar scrolls anyway
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || widget->acceptDrops();
}

void AppScrollBehavior::grab(QAbstractScrollArea* area)
{
    QWidget* viewport = area->viewport();
    if (!viewport || viewport->property(kGrabbed).toBool() || !dragScrolls(area))
        return;
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    viewport->setProperty(kGrabbed, true);
}

bool AppScrollBehavior::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (auto* area = qobject_cast<QAbstractScrollArea*>(watched))
            grab(area);
        break;
    case QEvent::Enter:
        // The gesture is decided before any filter sees the press, so it must step aside
        // as soon as the pointer is over a control that drags on its own.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && keepsItsDrag(widget)) {
            if (QAbstractScrollArea* area = scrolledAncestor(widget)) {
                QScroller::ungrabGesture(area->viewport());
                m_released = area->viewport();
            }
        }
        break;
    case QEvent::Leave:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && m_released && keepsItsDrag(widget)) {
            QScroller::grabGesture(m_released, QScroller::LeftMouseButtonGesture);
            m_released.clear();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostrivane
