/*
 * Keeps both children in a stacked layout and raises the one that fits the width of the enclosing
 * window. The choice is made again when this widget is shown or resized and, through an event
 * filter, when the window is resized, since that need not resize this widget.
 */
#include "core/app_responsive.h"

#include <QEvent>
#include <QStackedLayout>

namespace ostrivane {

AppResponsive::AppResponsive(QWidget* mobile, QWidget* desktop, QWidget* parent)
    : QWidget(parent), mobile_(mobile), desktop_(desktop)
{
    auto* layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mobile_);
    layout->addWidget(desktop_);
    showWantedChild();
}

bool AppResponsive::isDesktop(const QWidget* context)
{
    if (!context)
        return false;
    const QWidget* window = context->window();
    return isDesktopWidth(window ? window->width() : context->width());
}

QWidget* AppResponsive::current() const
{
    // The cast relies on the constructor having installed a QStackedLayout; replacing the layout
    // would break it.
    return static_cast<QStackedLayout*>(layout())->currentWidget();
}

void AppResponsive::showWantedChild()
{
    auto* stack = static_cast<QStackedLayout*>(layout());
    QWidget* wanted = isDesktop(this) ? desktop_ : mobile_;
    if (stack->currentWidget() != wanted)
        stack->setCurrentWidget(wanted);
}

void AppResponsive::watchWindow()
{
    QWidget* window = this->window();
    // A widget that is its own window needs no filter, because its resizeEvent already reports the
    // change.
    if (window == watchedWindow_ || window == this)
        return;
    // After a move to another window the old one must stop reporting here. The QPointer is null if
    // that window has been destroyed.
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    window->installEventFilter(this);
}

bool AppResponsive::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        showWantedChild();
    return QWidget::eventFilter(watched, event);
}

void AppResponsive::showEvent(QShowEvent* event)
{
    watchWindow();
    showWantedChild();
    QWidget::showEvent(event);
}

void AppResponsive::resizeEvent(QResizeEvent* event)
{
    showWantedChild();
    QWidget::resizeEvent(event);
}

} // namespace ostrivane
