/*
 * Lays out and paints a vertical list of panels, each with a header, an expand control and a body
 * that is revealed as it opens. Every panel carries a progress t from 0 to 1, which setExpanded
 * animates and each tick feeds into relayout. layoutFor turns widths, theme sizes and t into
 * rectangles, and placement, painting and height queries all use it, so they stay consistent.
 * Panels are addressed by id, and the lookup is repeated on each use because a panel may be
 * removed in the meantime. setExpanded is silent; the press paths emit expansionChanged
 * themselves.
 */
#include "material/components/expansion_panel_list.h"

#include "component_support.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/ink_ripple.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <motion/motion.h>

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kControlSize = 48;  // the expand control's tap target
constexpr double kControlInset = 8;  // its distance from the panel's end edge

} // namespace

// The round expand control at the end of a panel's header: an arrow that turns as the panel
// opens.
class ExpandControl : public QWidget {
public:
    ExpandControl(ExpansionPanelList* list, int id) : QWidget(list), m_list(list), m_id(id), m_tracker(this)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // The control knows its panel by id, and the list looks the panel up when the press
        // arrives.
        connect(&m_tracker, &InteractionTracker::activated, this, [this] { m_list->pressControl(m_id); });
    }
    int id() const { return m_id; }
    // The list writes this from the panel's progress. It turns the arrow by up to 180 degrees: 0.5
    // gives 90, and 1 points it the other way.
    double fraction = 0;
    bool expanded = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto theme = detail::themeOf(this);
        const ExpansionPanelTheme s = m_list->resolvedStyle();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QPainterPath circle;
        circle.addEllipse(r.adjusted(4, 4, -4, -4));
        const QColor c = isEnabled() ? s.icon : theme->disabledColour;
        StateLayer::paint(&p, circle, c, m_tracker.state());
        m_tracker.ink()->paint(&p, circle, c);
        p.save();
        // Moving the origin to the centre makes the arrow turn about its own middle; the icon
        // rectangle is therefore centred on 0, 0.
        p.translate(r.center());
        p.rotate(180.0 * fraction);
        const double half = s.iconSize / 2;
        MaterialIcons::paint(&p, QRectF(-half, -half, s.iconSize, s.iconSize), u"expand_more", c);
        p.restore();
        if (m_tracker.state().focused) {
            QPainterPath ring;
            ring.addEllipse(r.adjusted(2, 2, -2, -2));
            focusring::paint(&p, ring, *theme);
        }
    }

private:
    ExpansionPanelList* m_list;
    int m_id;
    InteractionTracker m_tracker;
};

namespace {

class ExpandControlAccessible : public QAccessibleWidget {
public:
    explicit ExpandControlAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    const ExpandControl* control() const { return static_cast<const ExpandControl*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        // A name set by the application wins. Otherwise the name states what a press would do, so
        // it changes with the panel.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return control()->expanded ? ExpansionPanelList::tr("Collapse") : ExpansionPanelList::tr("Expand");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.expandable = true;
        st.expanded = control()->expanded;
        st.collapsed = !control()->expanded;
        return st;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled()) {
            // The cast relies on the control being a direct child of its list, as its constructor
            // makes it. The signal is emitted here because setExpanded does not send it, which
            // makes this action match a real press.
            auto* list = static_cast<ExpansionPanelList*>(widget()->parentWidget());
            const int id = control()->id();
            const bool next = !list->isExpanded(id);
            list->setExpanded(id, next);
            emit list->expansionChanged(id, next);
        }
    }
};

} // namespace

// State of one panel. expanded is where the panel is heading, while t is how far it has got, so
// the two differ during an animation.
struct ExpansionPanelList::Panel {
    int id = 0;
    // Guarded pointers, because the application supplied these widgets and may delete them; they
    // then read as null and the layout skips them.
    QPointer<QWidget> header;
    QPointer<QWidget> body;
    // The control and the animation are children of the list, so its QObject cleanup frees them
    // when the panel is not removed first.
    ExpandControl* control = nullptr;
    QVariantAnimation* anim = nullptr;
    bool expanded = false;
    double t = 0;
};

ExpansionPanelList::ExpansionPanelList(QWidget* parent) : QWidget(parent)
{
    detail::installAccessibleFactoryOnce([](const QString&, QObject* object) -> QAccessibleInterface* {
        // ExpandControl has no Q_OBJECT macro, so qobject_cast cannot tell it from another widget
        // and dynamic_cast does the test. Returning null leaves other objects to other factories.
        if (auto* w = qobject_cast<QWidget*>(object); w && dynamic_cast<ExpandControl*>(w))
            return new ExpandControlAccessible(w);
        return nullptr;
    });
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Headers and bodies may wrap their text, so the height depends on the width; this flag makes
    // a parent layout ask heightForWidth.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    ThemeSubscriber::attach(this, [this] { relayout(); });
}

ExpansionPanelList::~ExpansionPanelList()
{
    // Panel is a plain struct outside Qt's ownership, so it is freed here; the widgets go with the
    // list as its children.
    for (Panel* p : m_panels)
        delete p;
}

int ExpansionPanelList::addPanel(QWidget* header, QWidget* body, bool expanded)
{
    auto* p = new Panel;
    // Ids count upwards and are not reused after a removal, so an old id finds no panel instead of
    // a newer one.
    p->id = m_nextId++;
    p->header = header;
    p->body = body;
    p->expanded = expanded;
    p->t = expanded ? 1 : 0;
    p->control = new ExpandControl(this, p->id);
    p->control->expanded = expanded;
    p->control->fraction = p->t;
    p->anim = new QVariantAnimation(this);
    const int id = p->id;
    // The lambda captures the id rather than the pointer. If the panel has been removed, find
    // returns null and the tick does nothing.
    connect(p->anim, &QVariantAnimation::valueChanged, this, [this, id](const QVariant& v) {
        if (Panel* q = find(id)) {
            q->t = v.toDouble();
            q->control->fraction = q->t;
            relayout();
        }
    });
    // Either widget may be null. Reparenting makes the list the owner and also hides the widget,
    // hence the explicit show.
    if (header) {
        header->setParent(this);
        header->show();
    }
    if (body) {
        body->setParent(this);
        body->setVisible(expanded);
    }
    p->control->show();
    m_panels.push_back(p);
    relayout();
    return p->id;
}

bool ExpansionPanelList::removePanel(int id)
{
    const auto it = std::find_if(m_panels.begin(), m_panels.end(), [id](Panel* p) { return p->id == id; });
    if (it == m_panels.end())
        return false;
    Panel* p = *it;
    // The panel leaves the list before anything is torn down, so the relayout below and any lookup
    // no longer meet it.
    m_panels.erase(it);
    p->anim->stop();
    p->anim->deleteLater();
    // Header and body are deleted along with their panel. Deletion waits for the event loop, so
    // the widgets are also hidden below; otherwise they would linger on screen.
    if (p->header)
        p->header->deleteLater();
    if (p->body)
        p->body->deleteLater();
    // A control may be removing its own panel from its press handler.
    p->control->hide();
    p->control->deleteLater();
    if (p->header)
        p->header->hide();
    if (p->body)
        p->body->hide();
    delete p;
    relayout();
    return true;
}

std::vector<int> ExpansionPanelList::panelIds() const
{
    std::vector<int> ids;
    for (Panel* p : m_panels)
        ids.push_back(p->id);
    return ids;
}

int ExpansionPanelList::indexOf(int id) const
{
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i]->id == id)
            return int(i);
    return -1;
}

ExpansionPanelList::Panel* ExpansionPanelList::find(int id) const
{
    for (Panel* p : m_panels)
        if (p->id == id)
            return p;
    return nullptr;
}

void ExpansionPanelList::setExpanded(int id, bool expanded)
{
    Panel* p = find(id);
    // An unknown id or an unchanged state is ignored, which also avoids restarting a running
    // animation.
    if (!p || p->expanded == expanded)
        return;
    p->expanded = expanded;
    p->control->expanded = expanded;
    p->anim->stop();
    const int ms = motion::duration(resolvedStyle().durationMs);
    // An opening body is shown at once. A closing one stays visible until relayout sees t reach 0.
    if (p->body && expanded)
        p->body->show();
    // Without an animation there are no ticks to drive the layout, so the end state is set and
    // laid out directly.
    if (ms <= 0) {
        p->t = expanded ? 1 : 0;
        p->control->fraction = p->t;
        relayout();
    } else {
        // Starting from the current t lets a change of direction carry on smoothly: a panel
        // reversed at 0.4 closes from 0.4 and does not jump to 1 first.
        p->anim->setStartValue(p->t);
        p->anim->setEndValue(expanded ? 1.0 : 0.0);
        p->anim->setDuration(ms);
        p->anim->setEasingCurve(QEasingCurve::InOutCubic);
        p->anim->start();
    }
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // In this event the flags name the states that have changed, not their new values, so both
        // are set whichever way the panel moved.
        changed.expanded = changed.collapsed = true;
        QAccessibleStateChangeEvent ev(p->control, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

bool ExpansionPanelList::isExpanded(int id) const
{
    const Panel* p = find(id);
    return p && p->expanded;
}

QWidget* ExpansionPanelList::header(int id) const
{
    const Panel* p = find(id);
    return p ? p->header.data() : nullptr;
}

QWidget* ExpansionPanelList::body(int id) const
{
    const Panel* p = find(id);
    return p ? p->body.data() : nullptr;
}

QWidget* ExpansionPanelList::expandControl(int id) const
{
    const Panel* p = find(id);
    return p ? p->control : nullptr;
}

void ExpansionPanelList::pressControl(int id)
{
    // An unknown id reads as collapsed. The new state is kept in a local, so the signal does not
    // depend on the panel after setExpanded.
    const bool next = !isExpanded(id);
    setExpanded(id, next);
    emit expansionChanged(id, next);
}

void ExpansionPanelList::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    relayout();
}

ExpansionPanelTheme ExpansionPanelList::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->expansionPanel;
}

// Computes one Geometry per panel, in list order, for any given width and without moving a widget.
// The rectangles run left to right; callers pass them through detail::visual before placing or
// painting.
std::vector<ExpansionPanelList::Geometry> ExpansionPanelList::layoutFor(double width, double* totalHeight) const
{
    const ExpansionPanelTheme s = resolvedStyle();
    const double margin = 4;  // room for the surface's shadow
    const double w = std::max(0.0, width - 2 * margin);
    std::vector<Geometry> out;
    double y = margin;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const Panel* p = m_panels[i];
        Geometry g;
        // The gap opens as soon as either neighbour does. With a gap of 16, a panel at t 0 below
        // one at t 0.25 gets 4. The first panel gets none.
        if (i > 0)
            g.gapBefore = s.expandedGap * std::max(p->t, m_panels[i - 1]->t);
        y += g.gapBefore;
        // At width 400, w is 392, the header gets 392 - 48 - 8 = 336, and the control starts at
        // 340, just where the header ends.
        const double headerW = std::max(0.0, w - kControlSize - kControlInset);
        // The header grows with the progress: from 48 to 64, it is 56 half way. A header widget
        // that needs more height still gets it.
        double headerH = s.headerHeight + (s.expandedHeaderHeight - s.headerHeight) * p->t;
        if (p->header) {
            const int hfw = p->header->hasHeightForWidth() ? p->header->heightForWidth(int(headerW))
                                                           : p->header->sizeHint().height();
            headerH = std::max(headerH, double(hfw));
        }
        g.header = QRectF(margin, y, headerW, headerH);
        g.control = QRectF(margin + w - kControlInset - kControlSize, y + (headerH - kControlSize) / 2, kControlSize,
                           kControlSize);
        double bodyFull = 0;
        if (p->body)
            bodyFull = p->body->hasHeightForWidth() ? p->body->heightForWidth(int(w)) : p->body->sizeHint().height();
        // Whole pixels keep the panels below from landing on fractions during the animation. A
        // body of 101 at t 0.5 takes 51.
        const double bodyH = std::round(bodyFull * p->t);
        g.body = QRectF(margin, y + headerH, w, bodyH);
        g.surface = QRectF(margin, y, w, headerH + bodyH);
        y += headerH + bodyH;
        out.push_back(g);
    }
    if (totalHeight)
        *totalHeight = y + margin;
    return out;
}

void ExpansionPanelList::relayout()
{
    double total = 0;
    const auto geo = layoutFor(width(), &total);
    const QRectF bounds = rect();
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        Panel* p = m_panels[i];
        // layoutFor returns its entries in the order of m_panels, so the same index fits both.
        const Geometry& g = geo[i];
        if (p->header)
            p->header->setGeometry(detail::visual(this, bounds, g.header).toRect());
        p->control->setGeometry(detail::visual(this, bounds, g.control).toRect());
        p->control->update();
        if (p->body) {
            // The body keeps its full height and is clipped by its reveal.
            QRectF full = g.body;
            // Measured at the same width as in layoutFor, which gives the same full height. Sizing
            // the body to its reveal instead would make its content lay out afresh on every tick.
            const int bodyFull = p->body->hasHeightForWidth() ? p->body->heightForWidth(int(g.body.width()))
                                                               : p->body->sizeHint().height();
            full.setHeight(bodyFull);
            p->body->setGeometry(detail::visual(this, bounds, full).toRect());
            // A fully closed body is hidden, not just masked, which also takes its controls out of
            // the Tab order.
            const bool visible = p->t > 0;
            p->body->setVisible(visible);
            // The mask shows the top part of the body: 30 of 100 pixels at t 0.3. Once fully open
            // the mask is cleared, so later growth is not cut off by an old one.
            if (visible && g.body.height() < bodyFull)
                p->body->setMask(QRegion(0, 0, int(g.body.width()), int(g.body.height())));
            else
                p->body->clearMask();
        }
    }
    // The height changes with t, so the parent layout is told on every pass, including each
    // animation tick.
    updateGeometry();
    update();
}

QRect ExpansionPanelList::panelRect(int id) const
{
    const int i = indexOf(id);
    if (i < 0)
        return {};
    const auto geo = layoutFor(width(), nullptr);
    return detail::visual(this, rect(), geo[std::size_t(i)].surface).toRect();
}

QSize ExpansionPanelList::sizeHint() const
{
    int w = 0;
    for (const Panel* p : m_panels) {
        if (p->header)
            w = std::max(w, p->header->sizeHint().width() + int(kControlSize + kControlInset));
        if (p->body)
            w = std::max(w, p->body->sizeHint().width());
    }
    // Makes up for the 4 pixel margin that layoutFor takes off on each side.
    w += 8;
    return QSize(w, heightForWidth(w));
}

QSize ExpansionPanelList::minimumSizeHint() const { return QSize(120, heightForWidth(120)); }

int ExpansionPanelList::heightForWidth(int width) const
{
    double total = 0;
    layoutFor(width, &total);
    // Rounded up, so a fractional total does not cut off the bottom margin.
    return int(std::ceil(total));
}

void ExpansionPanelList::resizeEvent(QResizeEvent*) { relayout(); }

void ExpansionPanelList::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(e);
}

void ExpansionPanelList::paintEvent(QPaintEvent*)
{
    if (m_panels.empty())
        return;
    const auto theme = detail::themeOf(this);
    const ExpansionPanelTheme s = resolvedStyle();
    const auto geo = layoutFor(width(), nullptr);
    const QRectF bounds = rect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Panels that touch form one surface; a gap starts a new one.
    std::size_t start = 0;
    // Paints panels from through to, both included, as a single rounded surface with one shadow.
    // Separate surfaces would show rounded corners between touching panels.
    auto paintRun = [&](std::size_t from, std::size_t to) {
        QRectF r = geo[from].surface;
        for (std::size_t k = from + 1; k <= to; ++k)
            r = r.united(geo[k].surface);
        ElevationPainter::Container c;
        c.rect = detail::visual(this, bounds, r);
        c.radius = s.radius;
        c.elevation = s.elevation;
        c.surface = s.background;
        // The surface tint applies under Material 3; otherwise an invalid colour is passed.
        c.tint = theme->useMaterial3 ? s.surfaceTint : QColor();
        c.shadow = s.shadow;
        c.generation = ThemeScope::generationFor(this);
        ElevationPainter::paint(&p, c);
    };
    // Runs one step past the last panel to paint the final run. With three panels and a gap before
    // index 2, it paints 0 to 1 and then 2 alone.
    for (std::size_t i = 1; i <= geo.size(); ++i) {
        if (i == geo.size() || geo[i].gapBefore > 0.5) {
            paintRun(start, i - 1);
            start = i;
        }
    }
    // Dividers between touching panels.
    for (std::size_t i = 1; i < geo.size(); ++i) {
        // Uses the same half pixel limit as the runs above, so a divider appears exactly where two
        // panels share a surface.
        if (geo[i].gapBefore > 0.5)
            continue;
        // The line sits on the top edge of the lower panel and is drawn after the surfaces, which
        // would otherwise cover it.
        const QRectF line(geo[i].surface.left(), geo[i].surface.top(), geo[i].surface.width(), theme->divider.thickness);
        p.fillRect(detail::visual(this, bounds, line), s.divider);
    }
}

} // namespace material
