/*
 * Lays out and paints a top bar by hand, with no QLayout: relayout() positions the child widgets,
 * and paintEvent() draws the surface, the toolbar title and the larger headline below it.
 * Scrolling enters by two routes: setCollapsedBy() takes height away from the expanded area, and
 * setScrolledUnder() starts an animation whose value blends the elevation. Colours and sizes are
 * looked up through appBarTheme() when needed, but icon buttons hold their own style, so
 * restyleIcons() has to push it again after a change. ScrollingAppBar puts such a bar in a scroll
 * area's viewport and turns the scroll bar's value into either a collapse or an upward shift.
 */
#include "material/components/app_bar.h"

#include "nav_item.h"

#include "material/components/icon_button.h"
#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kLeadingWidth = 56;   // the leading slot
constexpr double kTitleSpacing = 16;   // between the leading slot (or the start edge) and the title
constexpr double kExpandedTitleInset = 16;

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Standard icon buttons on the bar take the bar's icon colours, as a derived copy of their style.
void restyleIcon(QWidget* w, const QColor& colour, const Theme& theme)
{
    auto* b = qobject_cast<IconButton*>(w);
    // The cast gives null for a null pointer and for other widget types, so callers may pass
    // whatever sits on the bar; buttons of other variants keep their own colours.
    if (!b || b->variant() != IconButton::Variant::standard)
        return;
    IconButtonTheme s = theme.iconButton;
    s.content = colour;
    b->setIconButtonTheme(s);
}

} // namespace

AppBar::AppBar(QWidget* parent) : AppBar(QString(), parent) {}

AppBar::AppBar(const QString& title, QWidget* parent)
    : QWidget(parent), m_title(title), m_lift(std::make_unique<detail::AnimatedValue>(this, 0.0, 200))
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::ToolBar));
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The subscriber itself follows this callback with updateGeometry() and update(), so the
    // callback handles just the icons and the child positions. Icons come first because a new
    // style may change a button's size hint, which relayout() reads.
    ThemeSubscriber::attach(this, [this] {
        restyleIcons();
        relayout();
    });
}

AppBar::~AppBar() = default;

void AppBar::setTitle(const QString& title)
{
    // The accessible name follows the title while it is empty or still equal to the old title; a
    // name chosen by the caller stays. The comparison needs the old m_title, so it must come
    // before the assignment below.
    if (accessibleName().isEmpty() || accessibleName() == m_title)
        setAccessibleName(title);
    m_title = title;
    update();
}

void AppBar::setLeading(QWidget* leading)
{
    // Setting the same widget again must stop here, or the delete below would destroy the widget
    // being installed. The bar owns its leading widget, and passing null removes it.
    if (m_leading == leading)
        return;
    delete m_leading;
    m_leading = leading;
    if (leading) {
        leading->setParent(this);
        leading->show();
    }
    restyleIcons();
    relayout();
}

void AppBar::addActionWidget(QWidget* action)
{
    if (!action)
        return;
    action->setParent(this);
    action->show();
    m_actions.append(action);
    restyleIcons();
    relayout();
}

QList<QWidget*> AppBar::actionWidgets() const
{
    QList<QWidget*> out;
    // Entries can be null, so the loops over m_actions test each pointer before using it, and this
    // list may be shorter than m_actions.
    for (const auto& a : m_actions)
        if (a)
            out.append(a);
    return out;
}

void AppBar::setBottom(QWidget* bottom)
{
    if (m_bottom == bottom)
        return;
    delete m_bottom;
    m_bottom = bottom;
    if (bottom) {
        bottom->setParent(this);
        bottom->show();
    }
    // The bottom widget's height is part of sizeHint(), so the parent layout has to ask again.
    updateGeometry();
    relayout();
}

void AppBar::setSize(Size size)
{
    m_size = size;
    // The new size may have less to collapse: a large bar collapsed by 88 is cut to 48 on becoming
    // medium, and to 0 on becoming small. Otherwise sizeHint() would subtract more than the bar
    // has.
    m_collapsed = std::clamp(m_collapsed, 0.0, expandedExtent());
    updateGeometry();
    relayout();
}

double AppBar::toolbarHeight() const
{
    switch (m_size) {
    case Size::regular:
        return appBarTheme().height;
    case Size::small:
        return 56;
    case Size::medium:
    case Size::large:
        return 64;
    }
    return 56;
}

// The height below the toolbar row when nothing is collapsed: 48 for medium and 88 for large. The
// 64 subtracted here is what toolbarHeight() returns for these sizes, so the two must change
// together.
double AppBar::expandedExtent() const
{
    switch (m_size) {
    case Size::medium:
        return 112 - 64;
    case Size::large:
        return 152 - 64;
    default:
        return 0;
    }
}

void AppBar::setCollapsedBy(double px)
{
    // std::clamp() would let NaN through, and NaN never equals m_collapsed, so non-finite input is
    // turned into 0 first. Infinity therefore means not collapsed, rather than fully collapsed.
    const double v = std::clamp(std::isfinite(px) ? px : 0.0, 0.0, expandedExtent());
    // This return also ends a loop: updateGeometry() posts a LayoutRequest to the parent, and
    // ScrollingAppBar answers that by laying out the bar and calling this method again with the
    // same value.
    if (v == m_collapsed)
        return;
    m_collapsed = v;
    updateGeometry();
    relayout();
    update();
}

void AppBar::setScrolledUnder(bool scrolledUnder)
{
    if (m_scrolledUnder == scrolledUnder)
        return;
    m_scrolledUnder = scrolledUnder;
    m_lift->animateTo(scrolledUnder ? 1.0 : 0.0);
}

void AppBar::followScrollArea(QAbstractScrollArea* area)
{
    // Drops the connection to the previous area's scroll bar; otherwise both areas would drive the
    // lifted state. Passing null stops following and leaves that state as it stands.
    if (m_followed)
        disconnect(m_followed->verticalScrollBar(), nullptr, this, nullptr);
    m_followed = area;
    if (!area)
        return;
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { setScrolledUnder(value > 0); });
    // valueChanged reports later moves, so an area that is already scrolled has to be read once
    // here.
    setScrolledUnder(area->verticalScrollBar()->value() > 0);
}

void AppBar::setAppBarTheme(std::optional<AppBarTheme> style)
{
    // A fixed style is wrapped in a function that ignores the theme, so both kinds of override
    // share one path. No value gives an empty function, and appBarTheme() then falls back to the
    // theme's style.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void AppBar::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    restyleIcons();
    updateGeometry();
    relayout();
    update();
}

AppBarTheme AppBar::appBarTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->appBar;
}

double AppBar::currentElevation() const
{
    const AppBarTheme s = appBarTheme();
    if (!s.scrollUnderEffect)
        return s.elevation;
    // The animated value runs between 0 and 1. With elevations 0 and 3, a bar halfway through the
    // animation has 1.5.
    return lerp(s.elevation, s.scrolledUnderElevation, m_lift->value());
}

QColor AppBar::currentBackground() const
{
    const AppBarTheme s = appBarTheme();
    const QColor tint = s.scrollUnderEffect ? s.surfaceTint : QColor();
    return detail::elevatedSurface(*detail::themeOf(this), s.background, tint, currentElevation());
}

double AppBar::leadingSlot() const
{
    // As wide as the toolbar is high, but kept between 40 and 56: a height of 64 gives 56, 48
    // gives 48, and 30 gives 40.
    return m_leading ? std::min(kLeadingWidth, std::max(toolbarHeight(), 40.0)) : 0.0;
}

double AppBar::actionsWidth() const
{
    double w = 0;
    // isHidden() is tested rather than isVisible(), so actions are counted even before the bar
    // itself has been shown.
    for (const auto& a : m_actions)
        if (a && !a->isHidden())
            w += a->sizeHint().width();
    return w + (w > 0 && detail::themeOf(this)->useMaterial3 ? 4 : 0);
}

// Computes the title's place as if the text ran left to right and mirrors it at the end. The room
// is what remains between the leading slot and the actions, with at least 16 kept free at the end
// edge.
QRectF AppBar::titleRect() const
{
    const AppBarTheme s = appBarTheme();
    const double tb = toolbarHeight();
    const QFontMetricsF fm(detail::fontFor(s.titleStyle));
    const double start = m_leading ? leadingSlot() + kTitleSpacing : kTitleSpacing;
    const double end = std::max(actionsWidth(), kTitleSpacing);
    double w = std::max(0.0, width() - start - end);
    double x = start;
    if (s.centerTitle) {
        const double want = std::min(fm.horizontalAdvance(m_title) + 1, w);
        const double centred = (width() - want) / 2;
        // Centres on the whole bar, then shifts as far as needed to clear the neighbours. In a bar
        // 400 wide with start 72 and actions 100, the room is 228; a title needing 220 would
        // centre at 90 but is held to 80. Since want never exceeds w, the clamp's bounds stay in
        // order.
        x = std::clamp(centred, start, start + w - want);
        w = want;
    }
    QRectF r(x, 0, w, tb);
    if (layoutDirection() == Qt::RightToLeft)
        r.moveLeft(width() - r.right());
    return r;
}

QSize AppBar::sizeHint() const
{
    const double bottomH = m_bottom ? m_bottom->sizeHint().height() : 0;
    // A large bar collapsed by 30 with no bottom widget asks for 64 + 88 - 30 = 122, so the hint
    // shrinks as the bar collapses.
    const double h = toolbarHeight() + expandedExtent() - m_collapsed + bottomH;
    return QSize(int(std::ceil(leadingSlot() + actionsWidth() + 200)), int(std::ceil(h)));
}

QSize AppBar::minimumSizeHint() const
{
    return QSize(int(leadingSlot() + actionsWidth() + 48), sizeHint().height());
}

void AppBar::restyleIcons()
{
    const auto theme = detail::themeOf(this);
    const AppBarTheme s = appBarTheme();
    if (m_leading)
        restyleIcon(m_leading, s.icon, *theme);
    for (const auto& a : m_actions)
        if (a)
            restyleIcon(a, s.actionsIcon, *theme);
}

// Places the children from their size hints and the bar's present size. Positions are worked out
// left to right, and place() mirrors them for right-to-left layouts, so the code after it needs no
// direction test.
void AppBar::relayout()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double tb = toolbarHeight();
    auto place = [&](QWidget* w, double x, double width) {
        const QSize hint = w->sizeHint();
        // A child taller than the toolbar row is cut to its height, which also keeps the centring
        // offset from going negative.
        const double h = std::min<double>(hint.height(), tb);
        const double vx = rtl ? this->width() - x - width : x;
        w->setGeometry(QRect(int(std::round(vx)), int(std::round((tb - h) / 2)), int(std::round(width)), int(std::round(h))));
    };
    if (m_leading) {
        const double slot = leadingSlot();
        const double w = std::min<double>(m_leading->sizeHint().width(), slot);
        place(m_leading, (slot - w) / 2, w);
    }
    double x = width() - (detail::themeOf(this)->useMaterial3 && !m_actions.isEmpty() ? 4 : 0);
    // Walks from the last action back to the first, moving inwards from the end edge, so the
    // actions keep the order they were added in. In a Material 3 bar 400 wide, actions of 40 and
    // 48 start at 308 and 348.
    for (int i = int(m_actions.size()) - 1; i >= 0; --i) {
        QWidget* a = m_actions[i];
        if (!a || a->isHidden())
            continue;
        const double w = a->sizeHint().width();
        x -= w;
        place(a, x, w);
    }
    if (m_bottom) {
        const int h = m_bottom->sizeHint().height();
        // Held to the lower edge of the actual height, not the hinted one, so it moves when the
        // bar is resized; resizeEvent() runs the layout again for that.
        m_bottom->setGeometry(0, height() - h, width(), h);
    }
}

void AppBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void AppBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

bool AppBar::event(QEvent* event)
{
    // With no QLayout installed, a child whose size hint changes, or that is shown or hidden,
    // reports it through this event. The bar passes the change on to its own parent and
    // repositions the children.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        relayout();
    }
    return QWidget::event(event);
}

void AppBar::paintEvent(QPaintEvent*)
{
    const auto theme = detail::themeOf(this);
    const AppBarTheme s = appBarTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect());
    c.elevation = currentElevation();
    c.surface = currentBackground();
    c.shadow = s.shadow;
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);

    const double extent = expandedExtent();
    // Runs from 0 (expanded) to 1 (collapsed). Sizes with no expanded area count as collapsed, so
    // they show the toolbar title in full and skip the headline.
    const double collapse = extent > 0 ? m_collapsed / extent : 1.0;
    // The toolbar title shows once the expanded headline has mostly gone.
    const double toolbarTitleOpacity = extent > 0 ? std::clamp((collapse - 0.5) * 2, 0.0, 1.0) : 1.0;
    // On a medium bar, whose extent is 48, the toolbar title is still absent at a collapse of 24
    // and half opaque at 36.
    if (!m_title.isEmpty() && toolbarTitleOpacity > 0) {
        p.setOpacity(toolbarTitleOpacity);
        p.setFont(detail::fontFor(s.titleStyle));
        p.setPen(s.foreground);
        const QRectF r = titleRect();
        const QString text = QFontMetricsF(p.font()).elidedText(m_title, Qt::ElideRight, r.width());
        p.drawText(r, Qt::AlignVCenter | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft), text);
        // This branch does not save the painter, so the opacity is put back by hand for what
        // follows.
        p.setOpacity(1);
    }
    if (extent > 0 && !m_title.isEmpty() && collapse < 1) {
        const TextStyle& big = m_size == Size::large ? theme->textTheme.headlineMedium : theme->textTheme.headlineSmall;
        const double bottomInset = m_size == Size::large ? 28 : 20;
        const double regionTop = toolbarHeight();
        const double regionBottom = toolbarHeight() + extent - m_collapsed;
        p.save();
        // The headline slides up as the bar collapses; the clip stops it from running over the
        // toolbar row by more than 8 pixels.
        p.setClipRect(QRectF(0, regionTop - 8, width(), regionBottom - regionTop + 8));
        p.setOpacity(1 - collapse);
        p.setFont(detail::fontFor(big));
        p.setPen(s.foreground);
        const QFontMetricsF fm(p.font());
        // For a large bar the baseline starts at 64 + 88 - 28 = 124 and rises one pixel for each
        // pixel collapsed, keeping its distance from the lower edge of the expanded area.
        const double baseline = toolbarHeight() + extent - bottomInset - m_collapsed;
        QRectF r(kExpandedTitleInset, baseline - fm.ascent(), std::max(0.0, width() - 2 * kExpandedTitleInset), fm.height());
        if (layoutDirection() == Qt::RightToLeft)
            r.moveLeft(width() - r.right());
        p.drawText(r, Qt::AlignVCenter | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
                   fm.elidedText(m_title, Qt::ElideRight, r.width()));
        p.restore();
    }
}

// ----- ScrollingAppBar -----

ScrollingAppBar::ScrollingAppBar(AppBar::Size size, const QString& title, QWidget* parent)
    : QAbstractScrollArea(parent), m_bar(new AppBar(title, viewport())), m_pinned(size != AppBar::Size::small)
{
    // The regular size takes its height from the style, whereas small is a fixed 56, so regular is
    // replaced here.
    m_bar->setSize(size == AppBar::Size::regular ? AppBar::Size::small : size);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden scroll bar still holds the range and value, and layoutBar() derives the bar's
    // state from that value.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The view shows no focus of its own; keyboard users reach the bar's buttons, and the bar
    // follows the wheel and drags.
    setFocusPolicy(Qt::NoFocus);
    // What lies behind the view shows where the bar has moved away.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAccessibleName(title);
    ThemeSubscriber::attach(this, [this] {
        // The range comes first because setRange() clamps the value that layoutBar() then reads.
        updateRange();
        layoutBar();
    });
    updateRange();
    layoutBar();
}

void ScrollingAppBar::setPinned(bool pinned)
{
    m_pinned = pinned;
    updateRange();
    layoutBar();
}

// The height with nothing collapsed. Unlike the bar's own sizeHint() it ignores the current
// collapse, so the view keeps its size while the bar inside it shrinks or moves.
double ScrollingAppBar::expandedHeight() const
{
    const double bottomH = m_bar->bottom() ? m_bar->bottom()->sizeHint().height() : 0;
    return m_bar->toolbarHeight() + m_bar->expandedExtent() + bottomH;
}

QSize ScrollingAppBar::sizeHint() const
{
    return QSize(m_bar->sizeHint().width(), int(std::ceil(expandedHeight())));
}

QSize ScrollingAppBar::minimumSizeHint() const
{
    return QSize(m_bar->minimumSizeHint().width(), int(std::ceil(expandedHeight())));
}

void ScrollingAppBar::updateRange()
{
    // A pinned bar scrolls only as far as its expanded area; an unpinned one moves away whole.
    const int range = int(std::round(m_pinned ? m_bar->expandedExtent() : expandedHeight()));
    // For a large bar without a bottom widget the range is 88 when pinned and 152 when not.
    verticalScrollBar()->setRange(0, range);
    verticalScrollBar()->setPageStep(std::max(1, int(expandedHeight())));
    verticalScrollBar()->setSingleStep(8);
}

void ScrollingAppBar::layoutBar()
{
    const int offset = verticalScrollBar()->value();
    const int w = viewport()->width();
    if (m_pinned) {
        // Must precede the height calculation, which reads back the clamped collapsedBy().
        m_bar->setCollapsedBy(offset);
        const int h = int(std::ceil(expandedHeight() - m_bar->collapsedBy()));
        m_bar->setGeometry(0, 0, w, h);
        // The bar lifts once its expanded area is used up. A pinned small bar has no such area and
        // so stays flat.
        m_bar->setScrolledUnder(m_bar->expandedExtent() > 0 && m_bar->collapsedBy() >= m_bar->expandedExtent());
    } else {
        m_bar->setCollapsedBy(0);
        // An unpinned bar keeps its full height and moves up out of the viewport instead of
        // shrinking.
        m_bar->setGeometry(0, -offset, w, int(std::ceil(expandedHeight())));
        m_bar->setScrolledUnder(false);
    }
}

void ScrollingAppBar::scrollContentsBy(int, int)
{
    // The deltas are ignored and the position is taken from the scroll bar's value, so rounding
    // cannot add up over many steps.
    layoutBar();
}

void ScrollingAppBar::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutBar();
}

bool ScrollingAppBar::viewportEvent(QEvent* event)
{
    // The bar is a child of the viewport, so changes in its size hint arrive here. They can alter
    // the scroll range as well as the layout.
    if (event->type() == QEvent::LayoutRequest) {
        updateRange();
        layoutBar();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace material
