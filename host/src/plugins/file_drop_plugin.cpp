/*
 * Turns Qt's drag-and-drop events on one widget into the host's drop callbacks. A nested event
 * filter sees the view's events first, extracts local paths, converts positions to window
 * coordinates and calls whichever callbacks are set. It reads them from its owner at each event,
 * so setCallbacks() takes effect from the next event on.
 */
#include "plugins/file_drop_plugin.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace plugins {
namespace {

// Keeps the drag's order and skips remote URLs: a local /tmp/a.txt dragged along with a web
// address gives just /tmp/a.txt.
QStringList localPaths(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

class FileDropPlugin::Filter final : public QObject {
public:
    explicit Filter(FileDropPlugin& owner)
        : m_owner(owner)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = m_owner.m_view.data();
        // The QPointer turns null when the view dies, and a watched object is never null, so past
        // this test the view is alive and toWindow() may dereference it.
        if (watched != view)
            return false;
        const auto& cb = m_owner.m_callbacks;
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            // A drag without a single local file is not ours: refusing it keeps the cursor honest.
            if (localPaths(e->mimeData()).isEmpty()) {
                e->ignore();
                // True ends the handling here: the view itself does not see the event.
                return true;
            }
            e->acceptProposedAction();
            if (cb.entered)
                cb.entered(toWindow(e->position()));
            return true;
        }
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            // No second look at the URLs: Qt sends moves only after an accepted enter, which has
            // checked them.
            e->acceptProposedAction();
            if (cb.updated)
                cb.updated(toWindow(e->position()));
            return true;
        }
        case QEvent::DragLeave:
            if (cb.exited)
                cb.exited();
            return true;
        // Qt sends no DragLeave after a drop, so the receiver must take dropped, like exited, as
        // the end of the drag.
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            const QStringList paths = localPaths(e->mimeData());
            if (paths.isEmpty()) {
                e->ignore();
                return true;
            }
            e->acceptProposedAction();
            if (cb.dropped)
                cb.dropped(toWindow(e->position()), paths);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Adds the view's offset within its window: with the view at (0, 30), the view position (10.5,
    // 20) becomes (10.5, 50).
    QPointF toWindow(QPointF viewPos) const
    {
        QWidget* view = m_owner.m_view.data();
        const QPoint offset = view->mapTo(view->window(), QPoint(0, 0));
        return viewPos + QPointF(offset);
    }

    // A plain reference suffices because the owner holds the filter in a unique_ptr and so
    // outlives it.
    FileDropPlugin& m_owner;
};

FileDropPlugin::FileDropPlugin(QWidget* view)
    : m_view(view)
    , m_filter(std::make_unique<Filter>(*this))
{
    if (view) {
        view->setAcceptDrops(true);
        view->installEventFilter(m_filter.get());
    }
}

FileDropPlugin::~FileDropPlugin()
{
    // The view may have been destroyed first; then there is nothing to detach from.
    if (m_view)
        m_view->removeEventFilter(m_filter.get());
}

void FileDropPlugin::setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }

} // namespace plugins
