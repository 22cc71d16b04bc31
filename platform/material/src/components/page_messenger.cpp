/*
 * Shows snack bars and banners over a container widget, one of each kind at a time, while later
 * ones wait in a queue per kind. Showing a message moves it into the container and queues it; the
 * next-step method takes the front entry, places it out of sight and slides it in. Hiding slides
 * it back, and the animation's finished handler then disposes of the widget and starts the next
 * one. The `shown` value, 0 to 1, links animation and placement. Event filters keep positions in
 * step with the container's size and drop messages whose page is hidden.
 */
#include "material/components/page_messenger.h"

#include "material/components/banner.h"
#include "material/components/overlay_host.h"
#include "overlay_common.h"

#include <motion/motion.h>

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QVariantAnimation>

namespace material {

namespace {
// Fallback for widgets with no messenger above them. The guarded pointer turns null when that
// messenger is destroyed.
QPointer<PageMessenger> g_wholeWindow;
} // namespace

// Being a child of the container lets on() find the messenger and ends its life with the
// container. The container is used unchecked here; mount() filters out null.
PageMessenger::PageMessenger(QWidget* container) : QObject(container), m_container(container)
{
    setObjectName(QStringLiteral("m3PageMessenger"));
    container->installEventFilter(this);
    m_barTimer = new QTimer(this);
    m_barTimer->setSingleShot(true);
    connect(m_barTimer, &QTimer::timeout, this, [this] { hideCurrentSnackBar(SnackBarClosedReason::timeout); });

    const auto makeSlide = [this](bool bar) {
        auto* a = new QVariantAnimation(this);
        a->setEasingCurve(QEasingCurve::OutCubic);
        connect(a, &QVariantAnimation::valueChanged, this, [this, bar](const QVariant& v) {
            if (bar) {
                m_bar.shown = v.toDouble();
                placeBar();
            } else {
                m_banner.shown = v.toDouble();
                placeBanner();
            }
        });
        // The same handler ends both directions, so `leaving` tells them apart. The display timer
        // starts only after the slide-in, so the animation does not eat into the bar's duration; a
        // duration of 0 or less leaves the bar up until something else closes it.
        connect(a, &QVariantAnimation::finished, this, [this, bar] {
            if (bar) {
                if (m_bar.leaving)
                    finishBar(m_leavingReason);
                else if (m_bar.widget && m_bar.widget->durationMs() > 0)
                    m_barTimer->start(m_bar.widget->durationMs());
            } else if (m_banner.leaving) {
                finishBanner();
            }
        });
        return a;
    };
    m_barSlide = makeSlide(true);
    m_bannerSlide = makeSlide(false);
}

// Mounting twice on one container returns the existing messenger. A later whole-window mount takes
// over the fallback role from an earlier one.
PageMessenger* PageMessenger::mount(QWidget* container, bool wholeWindow)
{
    if (!container)
        return nullptr;
    PageMessenger* m = on(container);
    if (!m)
        m = new PageMessenger(container);
    if (wholeWindow)
        g_wholeWindow = m;
    return m;
}

PageMessenger* PageMessenger::on(const QWidget* container)
{
    // Direct children only, so a messenger of a nested container is not mistaken for this one's.
    return container ? container->findChild<PageMessenger*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The search starts at the widget itself and the nearest messenger wins. A null widget goes
// straight to the whole-window fallback.
PageMessenger* PageMessenger::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (PageMessenger* m = on(w))
            return m;
    return g_wholeWindow;
}

PageMessenger* PageMessenger::request(const QWidget* widget, const char* what)
{
    PageMessenger* m = of(widget);
    if (!m)
        qWarning().noquote() << QStringLiteral("PageMessenger: no messenger above %1; %2 not shown")
                                    .arg(widget ? widget->objectName() : QStringLiteral("(none)"), QLatin1String(what));
    return m;
}

void PageMessenger::watchPage(QWidget* page)
{
    if (!page || m_watched.contains(page))
        return;
    m_watched.append(page);
    page->installEventFilter(this);
    // The page is already being torn down when this runs, so the pointer serves only for
    // comparison.
    connect(page, &QObject::destroyed, this, [this, page] {
        m_watched.removeAll(page);
        dropPage(page);
    });
}

// A message without an owner gets a null page and is not tied to any page being hidden.
void PageMessenger::showSnackBar(SnackBar* bar, QWidget* owner)
{
    if (!bar)
        return;
    bar->hide();
    bar->setParent(m_container);
    QWidget* page = owner ? detail::pageOf(owner) : nullptr;
    watchPage(page);
    connect(bar, &SnackBar::dismissRequested, this, [this, bar](SnackBarClosedReason reason) {
        // A request from a bar that is still queued is ignored; otherwise it would close the one
        // on screen.
        if (m_bar.widget == bar)
            hideCurrentSnackBar(reason);
    });
    m_barQueue.push_back({bar, page});
    if (!m_bar.widget)
        nextBar();
}

void PageMessenger::nextBar()
{
    // dropPage() empties entries in place instead of erasing them, so blank ones are skipped here.
    while (!m_barQueue.empty() && !m_barQueue.front().widget)
        m_barQueue.pop_front();
    if (m_barQueue.empty())
        return;
    m_bar = {m_barQueue.front().widget, m_barQueue.front().page, 0, false};
    m_barQueue.pop_front();
    // Placed at shown = 0 before show(), so the bar first appears just below the container's
    // bottom edge.
    placeBar();
    m_bar.widget->show();
    restackHost();
    emit snackBarShown(m_bar.widget);
    slide(true, 1);
}

void PageMessenger::hideCurrentSnackBar(SnackBarClosedReason reason)
{
    // A bar already on its way out keeps the reason of the first call.
    if (!m_bar.widget || m_bar.leaving)
        return;
    m_barTimer->stop();
    m_bar.leaving = true;
    m_leavingReason = reason;
    slide(true, 0);
}

void PageMessenger::removeCurrentSnackBar()
{
    if (!m_bar.widget)
        return;
    // Stopping midway does not emit finished, so finishBar() is called directly.
    m_barSlide->stop();
    finishBar(SnackBarClosedReason::remove);
}

void PageMessenger::clearSnackBars()
{
    for (auto& p : m_barQueue)
        if (p.widget)
            p.widget->deleteLater();
    // The queue must be empty before the current bar goes, because finishBar() would otherwise
    // bring up the next waiting one.
    m_barQueue.clear();
    removeCurrentSnackBar();
}

void PageMessenger::finishBar(SnackBarClosedReason reason)
{
    m_barTimer->stop();
    SnackBar* bar = m_bar.widget;
    m_bar = {};
    if (bar) {
        const QString text = bar->text();
        bar->hide();
        // Deferred deletion matters: without animation this can run inside the bar's own
        // dismissRequested signal.
        bar->deleteLater();
        emit snackBarClosed(text, reason);
    }
    nextBar();
}

// Works like showSnackBar(), but no timer is set, so a banner stays until it is hidden, removed or
// its page is dropped.
void PageMessenger::showBanner(MaterialBanner* banner, QWidget* owner)
{
    if (!banner)
        return;
    banner->hide();
    banner->setParent(m_container);
    QWidget* page = owner ? detail::pageOf(owner) : nullptr;
    watchPage(page);
    m_bannerQueue.push_back({banner, page});
    if (!m_banner.widget)
        nextBanner();
}

void PageMessenger::nextBanner()
{
    while (!m_bannerQueue.empty() && !m_bannerQueue.front().widget)
        m_bannerQueue.pop_front();
    if (m_bannerQueue.empty())
        return;
    m_banner = {m_bannerQueue.front().widget, m_bannerQueue.front().page, 0, false};
    m_bannerQueue.pop_front();
    placeBanner();
    m_banner.widget->show();
    restackHost();
    emit bannerShown(m_banner.widget);
    slide(false, 1);
}

void PageMessenger::hideCurrentBanner()
{
    if (!m_banner.widget || m_banner.leaving)
        return;
    m_banner.leaving = true;
    slide(false, 0);
}

void PageMessenger::removeCurrentBanner()
{
    if (!m_banner.widget)
        return;
    m_bannerSlide->stop();
    finishBanner();
}

void PageMessenger::clearBanners()
{
    for (auto& p : m_bannerQueue)
        if (p.widget)
            p.widget->deleteLater();
    // Emptied first for the same reason as in clearSnackBars().
    m_bannerQueue.clear();
    removeCurrentBanner();
}

void PageMessenger::finishBanner()
{
    MaterialBanner* banner = m_banner.widget;
    m_banner = {};
    if (banner) {
        const QString text = banner->text();
        banner->hide();
        banner->deleteLater();
        emit bannerClosed(text);
    }
    nextBanner();
}

// Starts from the current position, so hiding a message that is 0.4 in runs from 0.4 to 0 without
// a jump.
void PageMessenger::slide(bool bar, double to)
{
    QVariantAnimation* a = bar ? m_barSlide : m_bannerSlide;
    const double from = bar ? m_bar.shown : m_banner.shown;
    a->stop();
    a->setStartValue(from);
    a->setEndValue(to);
    a->setDuration(motion::duration(slideMs));
    if (a->duration() == 0) {
        // No animation: land at once (QVariantAnimation with zero length still waits a turn).
        if (bar)
            m_bar.shown = to;
        else
            m_banner.shown = to;
        bar ? placeBar() : placeBanner();
        // Emitted by hand so the finished handler still starts the timer or disposes of the
        // message.
        emit a->finished();
        return;
    }
    a->start();
}

// For a floating bar the shadow margin is added to the width and taken off the bottom gap, so the
// visible surface keeps the inset and the 600 limit applies to it alone.
void PageMessenger::placeBar()
{
    SnackBar* bar = m_bar.widget;
    if (!bar)
        return;
    const QRect area = m_container->rect();
    const bool floating = bar->behavior() == SnackBarBehavior::floating;
    const int m = bar->shadowMargin();
    const int inset = floating ? int(SnackBar::floatingInset) : 0;
    int width = area.width() - 2 * inset + (floating ? 2 * m : 0);
    if (floating)
        width = std::min(width, 600 + 2 * m);
    const int height = bar->heightForWidth(width);
    const int restY = area.height() - height - (floating ? inset - m : 0);
    // With a fixed bar 48 high in a container 800 high, restY is 752: shown = 0 gives y = 800, 0.5
    // gives 776 and 1 gives 752.
    const int y = restY + int((1.0 - m_bar.shown) * (area.height() - restY));
    bar->setGeometry((area.width() - width) / 2, y, width, height);
}

void PageMessenger::placeBanner()
{
    MaterialBanner* banner = m_banner.widget;
    if (!banner)
        return;
    const QRect area = m_container->rect();
    const int height = banner->heightForWidth(area.width());
    // A banner 80 high sits at y = -80 when shown is 0, at -60 when it is 0.25 and at 0 when fully
    // in.
    const int y = -int((1.0 - m_banner.shown) * height);
    banner->setGeometry(0, y, area.width(), height);
}

// The order of the raises is the stacking order: the banner ends up above the snack bar.
void PageMessenger::restackHost()
{
    if (m_bar.widget)
        m_bar.widget->raise();
    if (m_banner.widget)
        m_banner.widget->raise();
    // Dialogs and sheets of the same container stay above the messages.
    if (OverlayHost* host = OverlayHost::on(m_container))
        host->restack();
}

void PageMessenger::dropPage(const QObject* page)
{
    // Ownerless messages also carry a null page, so a null argument would match them all.
    if (!page)
        return;
    const auto drop = [page](auto& queue) {
        for (auto& p : queue)
            if (p.page == page && p.widget) {
                p.widget->deleteLater();
                p.widget = nullptr;
            }
    };
    // Queues go first: removing the current message starts the next, which could belong to the
    // same page.
    drop(m_barQueue);
    drop(m_bannerQueue);
    if (m_bar.widget && m_bar.page == page)
        removeCurrentSnackBar();
    if (m_banner.widget && m_banner.page == page)
        removeCurrentBanner();
}

bool PageMessenger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container) {
        if (event->type() == QEvent::Resize) {
            placeBar();
            placeBanner();
        }
        return false;
    }
    // Spontaneous hides come from the window system, for example on minimising, and must not cost
    // the page its messages.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType())
        dropPage(static_cast<QWidget*>(watched));
    return false;
}

} // namespace material
