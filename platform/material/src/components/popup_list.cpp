/*
 * Popup window with a scrollable list of choices that answers an opening with either the chosen
 * index or a dismissal. Opening sizes the window through arrange(), moves and shows it, then
 * highlights a starting row. The list holds the items, handles keys and paints the surface with
 * its shadow; the view inside the scroll area paints the rows, maps the mouse to rows and reads
 * the items back from the list. Mouse and keyboard both end in choose(), whose flag tells
 * hideEvent() not to report a dismissal.
 */
#include "material/components/popup_list.h"

#include "component_support.h"
#include "material/elevation_painter.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <motion/motion.h>

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kDisabled = 0.38;

double padTop(const Theme& t) { return std::max(8.0, t.menu.padding.top); }
double padBottom(const Theme& t) { return std::max(8.0, t.menu.padding.bottom); }

// An invalid or fully transparent theme colour counts as not set; the colours in paintEvent()
// below follow the same rule.
QColor itemForeground(const Theme& t)
{
    const QColor c = t.menuItem.foreground;
    return c.isValid() && c.alpha() > 0 ? c : t.color(Role::onSurface);
}

// The list is announced as a list whose value is the highlighted item.
class PopupListAccessible : public QAccessibleWidget {
public:
    explicit PopupListAccessible(PopupListView* view) : QAccessibleWidget(view, QAccessible::List) {}
    QString text(QAccessible::Text t) const override
    {
        auto* view = static_cast<PopupListView*>(widget());
        // The view sits inside the scroll area, so the list is reached through window(), which is
        // the popup itself.
        auto* list = qobject_cast<PopupList*>(view->window());
        if (t == QAccessible::Value && list && view->current() >= 0 && view->current() < list->items().size())
            return list->items().at(view->current()).text;
        return QAccessibleWidget::text(t);
    }
};

// Returning null leaves other classes to the remaining accessibility factories.
QAccessibleInterface* popupListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("material::PopupListView") && object && object->isWidgetType())
        return new PopupListAccessible(static_cast<PopupListView*>(object));
    return nullptr;
}

} // namespace

PopupList::PopupList(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_scroll(new QScrollArea(this)), m_view(new PopupListView(this)), m_fade(new QVariantAnimation(this))
{
    detail::installAccessibleFactoryOnce(popupListFactory);
    // The window is larger than its surface, and the margin around it must stay see-through for
    // the shadow.
    setAttribute(Qt::WA_TranslucentBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("List"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area, like its bar below, refuses focus so that key presses keep reaching the
    // list.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->setWidget(m_view);
    m_view->setAutoFillBackground(false);  // setWidget() turned it on; the surface shows through
    m_scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setWindowOpacity(v.toDouble()); });
    ThemeSubscriber::attach(this, [this] {
        // A hidden list needs no update here, since popupAt() arranges it again before showing.
        if (isVisible())
            arrange(width() - 2 * shadowMargin());
    });
}

// The old highlight is cleared because its index referred to the previous items. The window is not
// resized here; arrange() does that on the next opening.
void PopupList::setItems(const QList<PopupListItem>& items)
{
    m_items = items;
    m_view->setCurrent(-1);
    m_view->updateGeometry();
    m_view->update();
}

// The selected index is separate from the highlighted one: it does not move with mouse or keys and
// is only passed to an item's `leading` painter.
void PopupList::setSelectedIndex(int index)
{
    m_selected = index;
    m_view->update();
}

// Rounded up to whole pixels. Painting, hit testing and sizing all use this value, so rows and
// clicks line up.
int PopupList::itemHeight() const
{
    const auto t = detail::themeOf(this);
    return int(std::ceil(t->menuItem.height + detail::densityV(*t)));
}

// Zero without a visible shadow, otherwise the shadow's extent rounded up and capped: 10.2 gives
// 11, 23 gives 16.
int PopupList::shadowMargin() const
{
    const auto t = detail::themeOf(this);
    const QColor s = t->menu.shadow;
    if (!s.isValid() || s.alpha() == 0)
        return 0;
    return int(std::clamp(std::ceil(ElevationPainter::shadowExtent(t->menu.elevation)), 0.0, 16.0));
}

bool PopupList::scrolls() const
{
    return m_scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

int PopupList::currentIndex() const
{
    return m_view->current();
}

// A negative index clears the highlight without scrolling.
void PopupList::setCurrentIndex(int index)
{
    m_view->setCurrent(index);
    if (index >= 0) {
        const QRect r = m_view->rowRect(index);
        // The vertical margin of half a row plus one pixel brings the whole row into view, not
        // just its centre: 25 for a row 48 high.
        m_scroll->ensureVisible(r.center().x(), r.center().y(), 0, r.height() / 2 + 1);
    }
}

// Takes the width of the surface, not of the window, which gets the shadow margin on every side.
// Ten rows of 48 with 16 of padding need 496; with a limit of 300 the surface becomes 300 high,
// the scroll area 284, and the view inside keeps its full 480.
void PopupList::arrange(int width)
{
    const auto t = detail::themeOf(this);
    const int m = shadowMargin();
    const int content = int(m_items.size()) * itemHeight();
    const int pads = int(padTop(*t) + padBottom(*t));
    int limit = m_maxHeight;
    // Without a set maximum the screen's free height decides, less the shadow margins and 16
    // pixels; 480 stands in when there is no screen.
    if (limit <= 0) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        limit = screen ? screen->availableGeometry().height() - 2 * m - 16 : 480;
    }
    const bool scroll = content + pads > limit;
    const int surfaceH = scroll ? limit : content + pads;
    m_scroll->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->setFixedHeight(content);
    resize(width + 2 * m, surfaceH + 2 * m);
    m_scroll->setGeometry(m, m + int(padTop(*t)), width, surfaceH - pads);
}

void PopupList::popup(QWidget* anchor)
{
    const int w = m_width > 0 ? m_width : anchor->width();
    setLayoutDirection(anchor->layoutDirection());
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    QPoint pos = anchor->mapToGlobal(QPoint(rtl ? anchor->width() : 0, anchor->height()));
    // Arranged before positioning because the check below needs the final height.
    arrange(w);
    const int m = shadowMargin();
    const QScreen* screen = anchor->screen();
    if (screen) {
        const QRect avail = screen->availableGeometry();
        const int surfaceH = height() - 2 * m;
        // Flips above the anchor only if the list does not fit below and does fit above. With 1000
        // pixels available, an anchor from 700 to 740 and a surface of 300, 740 + 300 is too far,
        // so the list starts at 400. If neither side fits, it stays below.
        if (pos.y() + surfaceH > avail.bottom() && anchor->mapToGlobal(QPoint(0, 0)).y() - surfaceH >= avail.top())
            pos.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - surfaceH);
    }
    popupAt(pos, w);
}

// The order of leading painter before icon and the gap of 12 must match the row painting, or texts
// would be cut short. Text 60 wide with an 18 icon and padding of 12 gives 60 + 18 + 12 + 24 =
// 114, just above the minimum of 112.
int PopupList::naturalWidth() const
{
    const auto t = detail::themeOf(this);
    const MenuItemTheme& mi = t->menuItem;
    double widest = 0;
    for (const PopupListItem& item : m_items) {
        double w = detail::textWidth(mi.labelStyle, item.text);
        if (item.leading && !item.leadingSize.isEmpty())
            w += item.leadingSize.width() + 12;
        else if (!item.icon.isEmpty())
            w += mi.iconSize + 12;
        widest = std::max(widest, w);
    }
    const int bar = m_scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    return std::max(112, int(std::ceil(widest + 2 * mi.paddingHorizontal)) + bar);
}

// The point is the top corner of the visible surface on the start side, which is the right one in
// right-to-left layouts. For (500, 200), width 200 and margin 16, the window goes to x = 484, or
// to 284 when mirrored, where the surface spans 300 to 500.
void PopupList::popupAt(const QPoint& globalTopStart, int width)
{
    if (width <= 0)
        width = naturalWidth();
    arrange(width);
    const int m = shadowMargin();
    QPoint pos = globalTopStart - QPoint(m, m);
    if (layoutDirection() == Qt::RightToLeft)
        pos.rx() -= width;
    move(pos);
    // Reset for each opening, so that closing without a choice is reported.
    m_chosen = false;
    show();
    int start = m_initial;
    // An initial index that is out of range or disabled gives way to the first enabled item, or to
    // no highlight if there is none.
    if (start < 0 || start >= m_items.size() || !m_items.at(start).enabled) {
        start = -1;
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items.at(i).enabled) {
                start = i;
                break;
            }
    }
    setCurrentIndex(start);
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

void PopupList::showEvent(QShowEvent* e)
{
    const int ms = m_animated ? motion::duration(fadeMs) : 0;
    m_fade->stop();
    if (ms > 0) {
        m_fade->setDuration(ms);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        // Made transparent before the window appears, so it does not flash at full opacity ahead
        // of the fade.
        setWindowOpacity(0);
        m_fade->start();
    } else {
        // Also undoes a partial opacity left by a fade that was cut off.
        setWindowOpacity(1);
    }
    QWidget::showEvent(e);
}

void PopupList::hideEvent(QHideEvent* e)
{
    m_fade->stop();
    QWidget::hideEvent(e);
    if (!m_chosen) {
        m_chosen = true;  // one answer per opening
        emit dismissed();
    }
}

// An invalid or disabled index is ignored and the list stays open.
void PopupList::choose(int index)
{
    if (index < 0 || index >= m_items.size() || !m_items.at(index).enabled)
        return;
    // Must be set before hide(), which runs hideEvent() at once and would otherwise emit dismissed
    // as well.
    m_chosen = true;
    hide();
    emit chosen(index);
}

void PopupList::keyPressEvent(QKeyEvent* e)
{
    const int n = int(m_items.size());
    // Finds the next enabled item without wrapping and stays put if there is none. With only item
    // 1 of three disabled, Down goes from 0 to 2 and then remains at 2.
    auto step = [&](int from, int dir) {
        for (int i = from + dir; i >= 0 && i < n; i += dir)
            if (m_items.at(i).enabled)
                return i;
        return from;
    };
    const int cur = currentIndex();
    switch (e->key()) {
    case Qt::Key_Down:
        setCurrentIndex(step(cur, 1));
        break;
    case Qt::Key_Up:
        // With no highlight, Up starts from past the end and so lands on the last enabled item.
        setCurrentIndex(cur < 0 ? step(n, -1) : step(cur, -1));
        break;
    case Qt::Key_Home:
        setCurrentIndex(step(-1, 1));
        break;
    case Qt::Key_End:
        setCurrentIndex(step(n, -1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(cur);
        break;
    case Qt::Key_Escape:
        // The flag is still unset, so this ends in dismissed.
        hide();
        break;
    default:
        QWidget::keyPressEvent(e);
        // Returns before accept(), leaving the base class's decision about the event in place.
        return;
    }
    e->accept();
}

void PopupList::paintEvent(QPaintEvent*)
{
    const auto t = detail::themeOf(this);
    const int m = shadowMargin();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect()).adjusted(m, m, -m, -m);
    c.radius = t->menu.radius;
    c.elevation = t->menu.elevation;
    c.surface = t->menu.background;
    c.tint = t->useMaterial3 ? t->menu.surfaceTint : QColor();
    c.shadow = t->menu.shadow;
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
}

// Mouse tracking delivers moves without a pressed button, which the hover highlight needs. The
// list pointer is kept because setWidget() later moves the view under the scroll area's viewport.
PopupListView::PopupListView(PopupList* list) : QWidget(list), m_list(list)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
    setAccessibleName(QStringLiteral("Choices"));
}

void PopupListView::setCurrent(int index)
{
    // Stops repeated repaints and announcements while the mouse moves within one row.
    if (m_current == index)
        return;
    m_current = index;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent ev(this, index >= 0 && index < m_list->items().size() ? m_list->items().at(index).text : QString());
        QAccessible::updateAccessibility(&ev);
    }
}

QRect PopupListView::rowRect(int index) const
{
    const int h = m_list->itemHeight();
    return QRect(0, index * h, width(), h);
}

int PopupListView::rowAt(const QPoint& pos) const
{
    const int h = m_list->itemHeight();
    const int i = h > 0 ? pos.y() / h : -1;
    // The check for negative y is needed because integer division rounds towards zero: -5 / 48
    // would give row 0. Positions below the last row also yield -1.
    return pos.y() >= 0 && i < m_list->items().size() ? i : -1;
}

QSize PopupListView::sizeHint() const
{
    return QSize(112, int(m_list->items().size()) * m_list->itemHeight());
}

void PopupListView::paintEvent(QPaintEvent*)
{
    const auto t = detail::themeOf(this);
    const MenuItemTheme& mi = t->menuItem;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fg = itemForeground(*t);
    const QColor disabled = mi.disabledForeground.isValid() && mi.disabledForeground.alpha() > 0
                                ? mi.disabledForeground
                                : detail::faded(t->color(Role::onSurface), kDisabled);
    const auto& items = m_list->items();
    for (int i = 0; i < items.size(); ++i) {
        const QRect row = rowRect(i);
        const PopupListItem& item = items.at(i);
        // A disabled row is not drawn as highlighted, even if its index is current.
        const bool current = i == m_current && item.enabled;
        if (current) {
            const QColor ind = mi.indicatorBackground.isValid() && mi.indicatorBackground.alpha() > 0
                                   ? mi.indicatorBackground
                                   : detail::faded(fg, stateopacity::hover);
            const double inset = mi.indicatorRadius > 0 ? 4 : 0;
            p.fillPath(detail::roundedPath(QRectF(row).adjusted(inset, 0, -inset, 0), mi.indicatorRadius), ind);
        }
        // Disabled wins over highlighted, and the highlight has its own text colour only if the
        // theme sets one.
        QColor colour = !item.enabled ? disabled
                        : (current && mi.indicatorForeground.isValid() && mi.indicatorForeground.alpha() > 0 ? mi.indicatorForeground : fg);
        double x = mi.paddingHorizontal;
        if (item.leading && !item.leadingSize.isEmpty()) {
            const QSizeF ls = item.leadingSize;
            const QRectF box(x, row.top() + (row.height() - ls.height()) / 2, ls.width(), ls.height());
            // Keeps pen, brush or transform changes made by the item's painter from leaking into
            // the rest of the row.
            p.save();
            item.leading(&p, detail::visual(this, QRectF(rect()), box), i == m_list->selectedIndex());
            p.restore();
            x += ls.width() + 12;
        } else if (!item.icon.isEmpty()) {
            const QRectF icon(x, row.center().y() - mi.iconSize / 2 + 0.5, mi.iconSize, mi.iconSize);
            MaterialIcons::paint(&p, detail::visual(this, QRectF(rect()), icon), item.icon,
                                 item.enabled ? t->color(Role::onSurfaceVariant) : disabled);
            x += mi.iconSize + 12;
        }
        // Clamped so that a very narrow row yields an empty box, not a negative width.
        const QRectF text(x, row.top(), std::max(0.0, row.width() - x - mi.paddingHorizontal), row.height());
        detail::paintText(&p, detail::visual(this, QRectF(rect()), text), item.text, mi.labelStyle, colour,
                          Qt::AlignVCenter | Qt::AlignLeft);
    }
}

QString PopupListView::toolTipAt(const QPoint& pos) const
{
    const int i = rowAt(pos);
    return i >= 0 ? m_list->items().at(i).toolTip : QString();
}

bool PopupListView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QString tip = toolTipAt(he->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), tip, this, rowRect(rowAt(he->pos())));
        return true;
    }
    return QWidget::event(e);
}

void PopupListView::mouseMoveEvent(QMouseEvent* e)
{
    const int i = rowAt(e->pos());
    // Over a disabled row or empty space the previous highlight stays.
    if (i >= 0 && m_list->items().at(i).enabled)
        setCurrent(i);
}

void PopupListView::mouseReleaseEvent(QMouseEvent* e)
{
    // Rows that are missing or disabled are rejected by choose(), so no check is needed here.
    if (e->button() == Qt::LeftButton)
        m_list->choose(rowAt(e->pos()));
}

// The highlight is kept when the mouse leaves, so the arrow keys carry on from that row.
void PopupListView::leaveEvent(QEvent*)
{
    update();
}

} // namespace material
