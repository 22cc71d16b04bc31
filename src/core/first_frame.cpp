/*
 * Delays a piece of work until the first paint under a given root. A self-owned watcher filters
 * the application's events, and either that paint or a one-second timer leads to finish(), which
 * runs the work and deletes the watcher. Without an application or a root the work runs
 * immediately, inside the call.
 */
#include "core/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ostrivane {
namespace {

// Watches the application's events until the first paint inside the root; the work then
// waits for the rest of the frame.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget* root, std::function<void()> work)
        : QObject(QCoreApplication::instance()), m_root(root), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { finish(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && m_root
            && (watched == m_root || m_root->isAncestorOf(static_cast<QWidget*>(watched)))) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The filter sees the paint event before the widget handles it, so the work is queued
            // for a later turn of the event loop.
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    void finish()
    {
        if (!m_work)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        // m_work is emptied before the call, so the other timer finds nothing to do if it fires
        // while the work is running.
        std::exchange(m_work, nullptr)();
        deleteLater();
    }

    QPointer<QWidget> m_root;
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget* root, std::function<void()> work)
{
    if (!QCoreApplication::instance() || !root) {
        work();
        return;
    }
    new FirstFrameWatch(root, std::move(work));
}

} // namespace ostrivane
