/*
 * Manages the overlays shown above one container widget: stacking, placement, keyboard focus and
 * closing. open() records an entry, adds a barrier for a modal overlay, then places, shows and
 * raises it; close() removes the entry first and then undoes the rest. The order of m_entries is
 * the stacking order, and the newest modal entry decides where Tab, Escape and stray focus go.
 * Event filters on the container, the overlays, their owners' pages and, while a modal overlay is
 * open, the application feed eventFilter(). A host is a child of its container and is found by
 * walking up the widget tree.
 */
#include "material/components/overlay_host.h"

#include "material/theme.h"
#include "overlay_common.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>

namespace material {

namespace {

// A guarded pointer, so it turns null when the host is deleted along with its container.
QPointer<OverlayHost> g_wholeWindow;

// Dims the container under a modal overlay and swallows every pointer event, so nothing
// behind it reacts; a click (press and release on it) is reported as a tap.
class OverlayBarrier : public QWidget {
public:
    OverlayBarrier(QWidget* parent, QColor colour, std::function<void()> tapped)
        : QWidget(parent), m_colour(colour), m_tapped(std::move(tapped))
    {
        setObjectName(QStringLiteral("m3OverlayBarrier"));
        // Stops mouse events from travelling on to the container, which is the barrier's parent.
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("Dismiss"));
        setMouseTracking(true);
    }

    int eatenPresses() const { return m_presses; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With a fully transparent colour nothing is painted, but the widget still lies over the
        // content and takes its pointer events.
        if (m_colour.alpha() == 0)
            return;
        QPainter p(this);
        p.fillRect(rect(), m_colour);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        ++m_presses;
        m_pressed = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        // A tap needs a press that began here and a release inside. A drag that starts on the
        // barrier and ends outside does not count.
        const bool tap = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        // The flag is cleared before this call because the handler may close the overlay. close()
        // disposes of the barrier with deleteLater(), so the object survives until this handler
        // has returned.
        if (tap && m_tapped)
            m_tapped();
    }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    // The second press of a double click arrives here and leaves m_pressed false, so its release
    // does not count as another tap.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }

private:
    QColor m_colour;
    std::function<void()> m_tapped;
    bool m_pressed = false;
    int m_presses = 0;
};

} // namespace

OverlayHost::OverlayHost(QWidget* container) : QObject(container), m_container(container)
{
    setObjectName(QStringLiteral("m3OverlayHost"));
    container->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &OverlayHost::onFocusChanged);
}

OverlayHost::~OverlayHost()
{
    if (m_appFilter)
        qApp->removeEventFilter(this);
}

// Mounting twice on one container returns the existing host. With wholeWindow the host replaces
// the earlier fallback; without it the fallback stays as it was.
OverlayHost* OverlayHost::mount(QWidget* container, bool wholeWindow)
{
    if (!container)
        return nullptr;
    OverlayHost* host = on(container);
    if (!host)
        host = new OverlayHost(container);
    if (wholeWindow)
        g_wholeWindow = host;
    return host;
}

OverlayHost* OverlayHost::on(const QWidget* container)
{
    // Looks at direct children only, so a host mounted on a nested container is not taken for this
    // one's.
    return container ? container->findChild<OverlayHost*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The nearest host above the widget wins. The whole-window host is the fallback, for a null widget
// too, and the result is null when neither exists.
OverlayHost* OverlayHost::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (OverlayHost* host = on(w))
            return host;
    return g_wholeWindow;
}

OverlayHost* OverlayHost::request(const QWidget* widget, const char* what)
{
    OverlayHost* host = of(widget);
    if (!host)
        qWarning().noquote() << QStringLiteral("OverlayHost: no overlay host above %1; %2 not shown")
                                    .arg(widget ? widget->objectName() : QStringLiteral("(none)"),
                                         QLatin1String(what));
    return host;
}

OverlayHost* OverlayHost::wholeWindowHost()
{
    return g_wholeWindow;
}

// Climbs from inside until it meets a widget that its parent's host has open, so for nested
// overlays the innermost one closes. Returns false when inside lies in no open overlay.
bool OverlayHost::closeOverlayOf(QWidget* inside, const QVariant& result)
{
    for (QWidget* w = inside; w; w = w->parentWidget()) {
        if (OverlayHost* host = on(w->parentWidget()); host && host->isOpen(w))
            return host->close(w, result);
    }
    return false;
}

// The pointer refers into m_entries, so do not keep it across open() or close(), which add and
// remove entries.
OverlayHost::Entry* OverlayHost::find(const QWidget* overlay)
{
    for (Entry& e : m_entries)
        if (e.overlay == overlay)
            return &e;
    return nullptr;
}

const OverlayHost::Entry* OverlayHost::find(const QWidget* overlay) const
{
    return const_cast<OverlayHost*>(this)->find(overlay);
}

// A null overlay, or one already open here, is ignored and no signal is emitted.
void OverlayHost::open(QWidget* overlay, OverlayOptions options)
{
    if (!overlay || find(overlay))
        return;
    Entry entry;
    entry.overlay = overlay;
    entry.options = std::move(options);
    if (entry.options.modal) {
        QColor scrim = entry.options.barrierColour;
        if (!scrim.isValid())
            scrim = detail::themeOf(m_container)->bottomSheet.scrim;
        // The entry is looked up again at the time of the tap, so a tap after the overlay has gone
        // does nothing.
        auto* barrier = new OverlayBarrier(m_container, scrim, [this, overlay] {
            const Entry* e = find(overlay);
            if (e && e->options.barrierDismissible)
                close(overlay);
        });
        barrier->setGeometry(m_container->rect());
        barrier->show();
        entry.barrier = barrier;
        // Must be read before focusInto() below moves the focus; close() uses it to give the focus
        // back.
        entry.previousFocus = QApplication::focusWidget();
    }
    if (entry.options.owner) {
        // Ties the overlay to the page of a stacked widget that its owner lies on, or to the owner
        // itself when there is no such page. Hiding or destroying that widget then closes the
        // overlay.
        entry.page = detail::pageOf(entry.options.owner);
        QWidget* watched = entry.page ? entry.page.data() : entry.options.owner;
        watched->installEventFilter(this);
        // The overlay may be deleted before the watched widget, so the connection holds a guarded
        // pointer and does nothing once that is null.
        connect(watched, &QObject::destroyed, this, [this, p = QPointer<QWidget>(overlay)] {
            if (p)
                close(p);
        });
        if (!entry.page)
            entry.page = watched;
    }
    // Changing the parent hides a widget, which is why show() follows. Placing it in between makes
    // it appear at its final geometry.
    overlay->setParent(m_container);
    connect(overlay, &QObject::destroyed, this, [this, overlay] {
        // Deleted while open (with its owner, say): forget it without touching it.
        const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                     [overlay](const Entry& e) { return e.overlay.data() == nullptr || e.overlay == overlay; });
        // The barrier is a separate child of the container and would go on blocking input if it
        // were left behind. The application filter is checked again because this may have been the
        // last modal overlay.
        if (it != m_entries.end()) {
            if (it->barrier)
                it->barrier->deleteLater();
            m_entries.erase(it);
            updateAppFilter();
        }
    });
    overlay->installEventFilter(this);
    m_entries.push_back(entry);
    place(m_entries.back());
    overlay->show();
    restack();
    updateAppFilter();
    // A non-modal overlay leaves the focus where it is.
    if (entry.options.modal)
        focusInto(overlay);
    emit opened(overlay);
}

bool OverlayHost::close(QWidget* overlay, const QVariant& result)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [overlay](const Entry& e) { return e.overlay == overlay; });
    if (it == m_entries.end())
        return false;
    // The entry is copied and erased before anything else happens. Code reached from hide(), a
    // focus change or onClosed therefore finds the overlay closed, and a second close() returns
    // false.
    Entry entry = *it;
    m_entries.erase(it);
    updateAppFilter();
    if (entry.page)
        entry.page->removeEventFilter(this);
    overlay->removeEventFilter(this);
    // Has to be determined before hide(), because hiding a widget takes the focus away from it.
    const bool hadFocus = overlay->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == overlay;
    overlay->hide();
    if (entry.barrier)
        entry.barrier->deleteLater();
    // If another modal overlay remains and the earlier focus was outside it, the focus goes into
    // that overlay; otherwise it returns to the earlier widget if that is visible. A non-modal
    // overlay takes part only if it held the focus, and has no earlier widget recorded.
    if (entry.options.modal || hadFocus) {
        QWidget* back = entry.previousFocus;
        if (QWidget* top = topModal(); top && !(back && top->isAncestorOf(back)))
            focusInto(top);
        else if (back && back->isVisible())
            back->setFocus(Qt::OtherFocusReason);
    }
    if (entry.options.onClosed)
        entry.options.onClosed(result);
    emit closed(overlay, result);
    // Comes last, so onClosed and receivers of closed() called directly can still read the
    // overlay. The host disposes of it here, so a closed overlay cannot be opened again.
    overlay->deleteLater();
    return true;
}

void OverlayHost::closeAll()
{
    // Closes from the newest down and reads the list afresh on each pass, because a close handler
    // may change it. An overlay opened by such a handler is closed as well.
    while (!m_entries.empty()) {
        QWidget* w = m_entries.back().overlay;
        if (!w) {
            m_entries.pop_back();
            continue;
        }
        close(w);
    }
}

bool OverlayHost::isOpen(const QWidget* overlay) const
{
    return overlay && find(overlay) != nullptr;
}

QList<QWidget*> OverlayHost::overlays() const
{
    QList<QWidget*> out;
    for (const Entry& e : m_entries)
        if (e.overlay)
            out.append(e.overlay);
    return out;
}

// Searches from the end, so the modal overlay opened last is found even when non-modal ones lie
// above it.
QWidget* OverlayHost::topModal() const
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (it->overlay && it->options.modal)
            return it->overlay;
    return nullptr;
}

QWidget* OverlayHost::barrierOf(const QWidget* overlay) const
{
    const Entry* e = find(overlay);
    return e ? e->barrier.data() : nullptr;
}

// Widgets are kept in the order they were added, without duplicates, and are raised above the
// overlays whenever the host restacks.
void OverlayHost::keepOnTop(QWidget* widget)
{
    if (widget && !m_onTop.contains(widget))
        m_onTop.append(widget);
    restack();
}

void OverlayHost::restack()
{
    // Raising from oldest to newest, barrier before overlay, gives barrier 1, overlay 1, barrier
    // 2, overlay 2. The second barrier thus covers the first overlay too.
    for (const Entry& e : m_entries) {
        if (e.barrier)
            e.barrier->raise();
        if (e.overlay)
            e.overlay->raise();
    }
    for (const auto& w : std::as_const(m_onTop))
        if (w)
            w->raise();
}

void OverlayHost::relayout()
{
    for (const Entry& e : m_entries)
        place(e);
}

void OverlayHost::place(const Entry& entry)
{
    QWidget* w = entry.overlay;
    if (!w)
        return;
    const QRect area = m_container->rect();
    if (entry.barrier)
        entry.barrier->setGeometry(area);
    switch (entry.options.placement) {
    case OverlayPlacement::fill:
        w->setGeometry(area);
        break;
    case OverlayPlacement::centre: {
        const QRect room = area.marginsRemoved(entry.options.inset);
        QSize size = w->sizeHint().expandedTo(w->minimumSizeHint());
        // The room can be negative when the insets exceed the container, so it is clamped to 0
        // here and for the height. The height is worked out from the final width, since wrapped
        // text grows as the width shrinks.
        int width = std::min(size.width(), std::max(room.width(), 0));
        if (entry.options.maxWidth > 0)
            width = std::min(width, int(entry.options.maxWidth));
        int height = w->hasHeightForWidth() ? w->heightForWidth(width) : size.height();
        height = std::min(height, std::max(room.height(), 0));
        // The centre of an integer QRect with an even size falls one pixel short, which the + 1
        // makes up for: in a 400 wide area the centre is 199, and a width of 300 gives 199 - 150 +
        // 1 = 50.
        w->setGeometry(QRect(area.center().x() - width / 2 + 1, area.center().y() - height / 2 + 1, width, height));
        break;
    }
    case OverlayPlacement::bottom: {
        int width = area.width();
        if (entry.options.maxWidth > 0)
            width = std::min(width, int(entry.options.maxWidth));
        int height = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
        // A sheet leaves the top of the container free, as a modal sheet does on a phone.
        height = std::min(height, area.height() * 9 / 10);
        // A positive offset pushes the sheet down: in an 800 high container a 300 high sheet sits
        // at 500, and at 620 with an offset of 120. Without the property it is 0. A new value
        // takes effect at the next placement.
        const int offset = int(w->property("m3overlayOffset").toDouble());
        w->setGeometry(QRect((area.width() - width) / 2, area.height() - height + offset, width, height));
        break;
    }
    }
}

// The application-wide filter sees events for the whole program, so it is installed just while a
// modal overlay is open. m_appFilter keeps installs and removals paired.
void OverlayHost::updateAppFilter()
{
    const bool want = topModal() != nullptr;
    if (want == m_appFilter)
        return;
    m_appFilter = want;
    if (want)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void OverlayHost::focusInto(QWidget* overlay)
{
    const QList<QWidget*> focusables = detail::tabFocusables(overlay);
    if (!focusables.isEmpty()) {
        // Not a keyboard reason: the first control gets the focus without its keyboard ring.
        focusables.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // With nothing to focus inside, the overlay takes the focus itself, so that keys do not stay
    // with the covered content.
    if (overlay->focusPolicy() == Qt::NoFocus)
        overlay->setFocusPolicy(Qt::StrongFocus);
    overlay->setFocus(Qt::OtherFocusReason);
}

bool OverlayHost::cycleFocus(bool forward)
{
    QWidget* top = topModal();
    if (!top)
        return false;
    const QList<QWidget*> focusables = detail::tabFocusables(top);
    if (focusables.isEmpty()) {
        top->setFocus(Qt::TabFocusReason);
        return true;
    }
    const int current = focusables.indexOf(QApplication::focusWidget());
    const int n = int(focusables.size());
    // Wraps at both ends: with three controls, going back from 0 gives (0 + 2) % 3 = 2. When the
    // focus is on none of them, it starts at the first going forward and at the last going back.
    const int next = current < 0 ? (forward ? 0 : n - 1) : (current + (forward ? 1 : n - 1)) % n;
    focusables[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void OverlayHost::onFocusChanged(QWidget*, QWidget* now)
{
    // A click cannot reach behind the barrier, but focus can still be given to a widget of
    // the covered content (by a shortcut, say): it goes back into the modal overlay.
    QWidget* top = topModal();
    // A null widget means that nothing has the focus, as when the application becomes inactive,
    // and is left alone. The call to focusInto() below triggers this slot again, and the test for
    // the overlay ends that second round.
    if (!top || !now || now == top || top->isAncestorOf(now))
        return;
    if (m_container->isAncestorOf(now)) {
        // Another overlay of this host above the modal one (a toast) may keep it.
        for (const auto& w : std::as_const(m_onTop))
            if (w && (w == now || w->isAncestorOf(now)))
                return;
        focusInto(top);
    }
}

bool OverlayHost::eventFilter(QObject* watched, QEvent* event)
{
    // Container events are watched but not consumed; a resize places all overlays again.
    if (watched == m_container) {
        if (event->type() == QEvent::Resize)
            relayout();
        return false;
    }
    // A spontaneous hide comes from the window system, such as when the window is minimised, and
    // leaves overlays open.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // The page that opened these overlays left the screen.
        QList<QWidget*> closing;
        for (const Entry& e : m_entries)
            if (e.page == watched && e.overlay)
                closing.append(e.overlay);
        // Closing erases from m_entries, so the overlays are collected first instead of being
        // closed inside the loop above.
        for (QWidget* w : closing)
            close(w);
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* target = static_cast<QWidget*>(watched);
        if (QWidget* top = topModal()) {
            // Keys of this window only; other windows keep their own keyboard.
            if (target->window() != m_container->window())
                return false;
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                // Tab with Ctrl or Alt passes through, so shortcuts such as switching tabs keep
                // working.
                if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                    return false;
                return cycleFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            }
            if (key->key() == Qt::Key_Escape) {
                const Entry* e = find(top);
                if (e && e->options.escapeCloses)
                    close(top);
                // Escape is consumed even when escapeCloses is off, so the covered content does
                // not react to it.
                return true;
            }
            return false;
        }
        // Escape inside a non-modal overlay (a persistent sheet) closes it.
        if (key->key() == Qt::Key_Escape) {
            for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
                QWidget* w = it->overlay;
                // The host filters the overlay itself, so Escape pressed in one of its children
                // gets here once that child leaves the key unhandled and Qt passes it up to the
                // overlay.
                if (w && w == watched && it->options.escapeCloses) {
                    close(w);
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace material
