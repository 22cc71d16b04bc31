/*
 * Paints a navigation drawer and slides it over a host widget above a scrim. DrawerScaffold puts
 * the drawer inside an overlay that covers the host, and adds a narrow strip at the host's start
 * edge for dragging it open. One animated openness from 0 to 1 drives everything: drags set it
 * through dragBy, while open, close and the end of a drag go through settle. Each change calls
 * back into layout, which places the drawer, strip and overlay. The separate m_open flag holds the
 * settled intent, and openChanged follows that flag rather than the animation.
 */
#include "material/components/drawer.h"

#include "nav_item.h"

#include "material/drag_marker.h"
#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace material {

Drawer::Drawer(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::Pane));
    setAccessibleName(QStringLiteral("Drawer"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    ThemeSubscriber::attach(this);
}

Drawer::~Drawer() = default;

void Drawer::setDrawerTheme(std::optional<DrawerTheme> style)
{
    // The lambda holds its own copy of the theme values, so later theme changes do not alter a
    // fixed style. Passing nullopt stores an empty override, and drawerTheme falls back to the
    // current theme.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void Drawer::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    updateGeometry();
    update();
}

DrawerTheme Drawer::drawerTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->drawer;
}

QColor Drawer::baseColour() const
{
    return drawerTheme().background;
}

double Drawer::elevation() const
{
    return drawerTheme().elevation;
}

QColor Drawer::surfaceColour() const
{
    return detail::elevatedSurface(*detail::themeOf(this), baseColour(), drawerTheme().surfaceTint, elevation());
}

QPainterPath Drawer::shape() const
{
    const QRectF r(rect());
    // A radius above half the shorter side would make the corners overlap, so it is capped there.
    // A zero-sized widget ends up with radius 0 and takes the plain rectangle path.
    const double rad = std::clamp(drawerTheme().radius, 0.0, std::min(r.width(), r.height()) / 2);
    QPainterPath path;
    if (rad <= 0) {
        path.addRect(r);
        return path;
    }
    // Square on the start edge (it meets the window edge), rounded on the end edge.
    QPainterPath rounded;
    rounded.addRoundedRect(r, rad, rad);
    QPainterPath square;
    if (layoutDirection() == Qt::RightToLeft)
        square.addRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()));
    else
        square.addRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()));
    // The square half covers the two rounded corners on the start side, so the union keeps only
    // the end side round. simplified() merges the overlapping pieces into one outline.
    return rounded.united(square).simplified();
}

QSize Drawer::sizeHint() const
{
    const QSize content = m_layout->sizeHint();
    // The width comes from the theme, not from the content; the height follows the content but
    // asks for at least 200.
    return QSize(int(std::round(drawerTheme().width)), std::max(200, content.height()));
}

QSize Drawer::minimumSizeHint() const
{
    return QSize(int(std::round(drawerTheme().width)), m_layout->minimumSize().height());
}

void Drawer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape(), surfaceColour());
}

// ----- DrawerScaffold -----

class DrawerOverlay : public QWidget {
public:
    DrawerOverlay(DrawerScaffold* scaffold, QWidget* host) : QWidget(host), m_scaffold(scaffold)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Close navigation menu"));
        setProperty("m3accessibleRole", int(QAccessible::Pane));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_scaffold->m_drawer)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor scrim = m_scaffold->m_drawer->drawerTheme().scrim;
        // The scrim fades in step with the drawer: a theme alpha of 0.5 at openness 0.4 paints at
        // 0.2.
        scrim.setAlphaF(float(scrim.alphaF() * m_scaffold->openness()));
        p.fillRect(rect(), scrim);
        // The shadow falls outside the drawer's own rectangle, where the drawer cannot paint, so
        // its parent draws it around the drawer's geometry.
        Drawer* d = m_scaffold->m_drawer;
        const DrawerTheme s = d->drawerTheme();
        if (s.elevation > 0 && s.shadow.isValid())
            ElevationPainter::paintShadow(&p, QRectF(d->geometry()), s.radius, s.elevation, s.shadow,
                                          ThemeScope::generationFor(this));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Presses that the drawer's children ignore propagate up to here, so the position must be
        // tested against the drawer. Closing takes both press and release outside it; a drag that
        // starts in the drawer and ends on the scrim leaves it open.
        if (m_scaffold->m_drawer && !m_scaffold->m_drawer->geometry().contains(e->position().toPoint()))
            m_pressedOutside = true;
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (m_pressedOutside && m_scaffold->m_drawer && !m_scaffold->m_drawer->geometry().contains(e->position().toPoint()))
            m_scaffold->close();
        m_pressedOutside = false;
    }

private:
    DrawerScaffold* m_scaffold;
    bool m_pressedOutside = false;
};

class DrawerEdgeStrip : public QWidget {
public:
    DrawerEdgeStrip(DrawerScaffold* scaffold, QWidget* host) : QWidget(host), m_scaffold(scaffold)
    {
        setOwnsDrag(this);
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        m_start = e->globalPosition().x();
        m_dragging = true;
        setDragging(this, true);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!m_dragging)
            return;
        double dx = e->globalPosition().x() - m_start;
        // In a right-to-left layout the drawer is pulled leftwards, so the sign is turned to keep
        // an opening drag positive.
        if (layoutDirection() == Qt::RightToLeft)
            dx = -dx;
        // The distance becomes a share of the drawer's width: 75 pixels on a 300 pixel drawer give
        // 0.25. The lower bound of 1 avoids dividing by zero when drawerWidth returns 0.
        m_scaffold->dragBy(std::clamp(dx / std::max(1.0, m_scaffold->drawerWidth()), 0.0, 1.0));
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (!m_dragging)
            return;
        m_dragging = false;
        setDragging(this, false);
        // Let go at half way or beyond and the drawer runs on to fully open; below that it slides
        // back.
        m_scaffold->settle(m_scaffold->openness() >= 0.5);
    }

private:
    DrawerScaffold* m_scaffold;
    double m_start = 0;
    bool m_dragging = false;
};

DrawerScaffold::DrawerScaffold(QWidget* host, Drawer* drawer) : QObject(host), m_host(host), m_drawer(drawer)
{
    m_overlay = new DrawerOverlay(this, host);
    m_strip = new DrawerEdgeStrip(this, host);
    m_openness = std::make_unique<detail::AnimatedValue>(m_overlay, 0.0, 250);
    m_openness->setEasing(QEasingCurve::OutCubic);
    // Both value and target must be at zero before the overlay hides. Testing the value alone
    // would hide it at the start of an opening animation, while the value is still 0.
    m_openness->setOnChange([this] {
        layout();
        if (m_openness->value() <= 0 && m_openness->target() <= 0)
            m_overlay->hide();
    });
    // setParent hides a widget, so show() is needed again. The drawer still stays off screen until
    // the overlay itself is shown.
    drawer->setParent(m_overlay);
    drawer->show();
    m_overlay->hide();
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), m_overlay);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &DrawerScaffold::close);
    host->installEventFilter(this);
    // While open the drawer is modal: Tab does not wander to the page under the scrim.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_open && now && m_host && m_host->isAncestorOf(now) && now != m_overlay && !m_overlay->isAncestorOf(now))
            focusInside();
    });
    layout();
}

DrawerScaffold::~DrawerScaffold()
{
    // The callback captures this and calls layout(), so it is removed before the members it uses
    // are torn down.
    m_openness->setOnChange({});
    if (m_host)
        m_host->removeEventFilter(this);
}

QWidget* DrawerScaffold::overlay() const
{
    return m_overlay;
}

QWidget* DrawerScaffold::edgeSwipeArea() const
{
    return m_strip;
}

double DrawerScaffold::openness() const
{
    return m_openness->value();
}

double DrawerScaffold::drawerWidth() const
{
    if (!m_drawer || !m_host)
        return 0;
    // A fixed width set on the drawer widget, seen as equal minimum and maximum, wins over the
    // theme's width. The result is then capped at the host's width less 56: a 304 pixel drawer in
    // a 320 pixel host gets 264, and a host narrower than 56 gets 0.
    const int fixed = m_drawer->minimumWidth() == m_drawer->maximumWidth() ? m_drawer->maximumWidth() : 0;
    const int want = fixed > 0 ? fixed : m_drawer->sizeHint().width();
    // Leave a strip of the page visible to tap, as on a phone.
    return std::max(0, std::min(want, m_host->width() - 56));
}

void DrawerScaffold::layout()
{
    if (!m_host)
        return;
    const QRect area = m_host->rect();
    m_overlay->setGeometry(area);
    const bool rtl = m_host->layoutDirection() == Qt::RightToLeft;
    const int w = int(std::round(drawerWidth()));
    const double shown = w * openness();
    if (m_drawer) {
        // The drawer keeps its full width and moves, rather than growing. At width 300 and
        // openness 0.25, 75 pixels show: x is -225 from the left, or 725 in an 800 pixel
        // right-to-left host.
        const int x = rtl ? int(std::round(area.width() - shown)) : int(std::round(shown - w));
        m_drawer->setGeometry(x, 0, w, area.height());
    }
    m_strip->setGeometry(rtl ? area.width() - edgeSwipeWidth : 0, 0, edgeSwipeWidth, area.height());
    // The strip is offered only when the drawer is closed and at rest. It is raised each time so
    // that sibling widgets of the host do not cover it.
    m_strip->setVisible(m_swipeEnabled && !m_open && openness() <= 0);
    if (m_strip->isVisible())
        m_strip->raise();
    m_overlay->update();
}

// Moves the drawer without touching m_open or emitting openChanged; settle decides the outcome
// when the drag ends.
void DrawerScaffold::dragBy(double value)
{
    if (!m_overlay->isVisible()) {
        m_overlay->show();
        m_overlay->raise();
    }
    m_openness->jumpTo(value);
}

void DrawerScaffold::settle(bool open)
{
    const bool was = m_open;
    if (open) {
        // Focus is remembered only on the step from closed to open. A second settle(true) would
        // otherwise store a widget inside the drawer as the place to return to.
        if (!m_open)
            m_returnFocus = QApplication::focusWidget();
        m_open = true;
        m_overlay->show();
        m_overlay->raise();
        m_openness->animateTo(1.0);
        focusInside();
    } else {
        // m_open must be cleared before focus goes back to the page, or the focusChanged handler
        // would pull it straight into the drawer again.
        m_open = false;
        m_openness->animateTo(0.0);
        if (m_returnFocus)
            m_returnFocus->setFocus(Qt::OtherFocusReason);
        m_returnFocus = nullptr;
    }
    layout();
    // A drag that falls back to closed ends with the same m_open as before, so it emits nothing.
    if (was != open)
        emit openChanged(open);
}

// Walks the focus chain from the drawer until a widget inside it accepts Tab focus. The chain is a
// ring, so coming back to the drawer means there is none, and the overlay takes the focus.
// Visibility is tested relative to the drawer, so the hidden state of its parents does not matter.
void DrawerScaffold::focusInside()
{
    // Keyboard users land on the drawer's first control (or the scrim when it has none).
    QWidget* first = m_drawer ? m_drawer->nextInFocusChain() : nullptr;
    auto takes = [this](QWidget* w) {
        return m_drawer->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(m_drawer);
    };
    while (first && first != m_drawer && !takes(first))
        first = first->nextInFocusChain();
    if (first && first != m_drawer && takes(first))
        first->setFocus(Qt::PopupFocusReason);
    else
        m_overlay->setFocus(Qt::PopupFocusReason);
}

void DrawerScaffold::open()
{
    if (!m_open || openness() < 1)
        settle(true);
}

void DrawerScaffold::close()
{
    // Openness is checked as well as m_open, so a drawer that was only dragged part way, with
    // m_open still false, can also be closed.
    if (m_open || openness() > 0)
        settle(false);
}

void DrawerScaffold::setEdgeSwipeEnabled(bool enabled)
{
    m_swipeEnabled = enabled;
    layout();
}

bool DrawerScaffold::eventFilter(QObject* watched, QEvent* event)
{
    // The overlay and strip are not in a layout of the host, so they must be placed again when it
    // resizes or changes direction. The event is passed on, not consumed.
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        layout();
    return QObject::eventFilter(watched, event);
}

} // namespace material
