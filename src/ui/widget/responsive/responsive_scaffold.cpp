/*
 * Lays out the app's frame: a side menu that is full width, narrowed to a rail of icons or hidden,
 * an app bar with the page below it, and a drawer that holds a second menu. The window's width and
 * the menu's toggle button set a few flags; from these activeMenuWidth() derives a target width,
 * animatePanel() moves the panel there and updateChrome() brings title, drawer button and tools
 * into line. Each step of the panel's width resizes its AppMenu, which passes the new width on so
 * the rows pick their wide, rail or empty form. A row's activation ends in AppMenu::choose(),
 * which stores the selection, repaints and emits it; the scaffold forwards it as menuSelected.
 * Rows read selection and width from their AppMenu and keep no copy, so they need a refresh or
 * repaint after either changes.
 */
#include "ui/widget/responsive/responsive_scaffold.h"

#include "core/colors_are_close.h"

#include <material/components/app_bar.h>
#include <material/components/bottom_sheet.h>
#include <material/components/divider.h>
#include <material/components/drawer.h>
#include <material/components/icon_button.h>
#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <material/components/tooltip.h>
#include <material/focus_ring.h>
#include <material/ink_ripple.h>
#include <material/material_icons.h>
#include <material/state_layer.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <motion/motion.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace ostrivane {

namespace {

constexpr int kRowHeight = 50;      // a leaf row, without its 2 + 2 of padding
constexpr int kTileHeight = 52;     // a group's tile
constexpr int kSubLineHeight = 20;  // a sub-entry's text box
constexpr int kGroupOpenMs = 200;
constexpr int kIconSize = 24;
constexpr int kTooltipWaitMs = 500;

// The result is a reference into the current theme, so use it within one paint or measuring call
// and do not store it. A widget without a theme gets a default-built one that lives as long as the
// program.
const material::Theme& themeOf(const QWidget* w)
{
    static const material::Theme fallback;
    const auto theme = material::ThemeScope::themeFor(w);
    // The theme host keeps the current theme alive between changes.
    return theme ? *theme : fallback;
}

// Schemes without a container colour fall back to the plain primary, so the selected fill and the
// sub-entry panel still have a colour.
QColor primaryContainer(const material::Theme& t)
{
    return t.colors.has(material::Role::primaryContainer) ? t.color(material::Role::primaryContainer)
                                                          : t.color(material::Role::primary);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// `top` (with its alpha) laid over the opaque `base`.
QColor over(const QColor& top, const QColor& base)
{
    // Blends each channel as top * a + base * (1 - a). With a = 0.6, a red of 0 over a red of 1
    // gives 0.4. The result is opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + base.redF() * (1 - a)), float(top.greenF() * a + base.greenF() * (1 - a)),
                            float(top.blueF() * a + base.blueF() * (1 - a)), 1.0f);
}

// Disabled icons are the text colour at 85/255, one third. Enabled ones mix the primary into it at
// about 50 % on dark themes and 60 % on light ones, and come out opaque.
QColor iconColour(const material::Theme& t, bool enabled)
{
    const QColor onSurface = t.color(material::Role::onSurface);
    if (!enabled)
        return withAlpha(onSurface, 85);
    return over(withAlpha(t.color(material::Role::primary), t.isDark() ? 127 : 153), onSurface);
}

QColor textColour(const material::Theme& t, bool enabled)
{
    // 204/255 is 80 % for enabled text, 85/255 one third for disabled text, the same as for
    // disabled icons.
    return withAlpha(t.color(material::Role::onSurface), enabled ? 204 : 85);
}

// Callers compute rectangles as if for left-to-right, and this flips them. In a 280 wide widget a
// rectangle from 12 to 112 moves to 168 to 268. QRectF::right() is left plus width, so no
// correction by one is needed here, unlike with QRect.
QRectF mirroredRect(const QWidget* w, QRectF r)
{
    if (w->layoutDirection() == Qt::RightToLeft)
        r.moveLeft(w->width() - r.right());
    return r;
}

// A weight of 0 keeps the style's own weight; any positive value replaces it. The style's colour
// is not used, the caller passes one.
void paintText(QPainter& p, const QRectF& r, const QString& text, const material::TextStyle& style, const QColor& colour,
               Qt::LayoutDirection dir, int weight = 0)
{
    QFont f = style.font;
    if (weight > 0)
        f.setWeight(QFont::Weight(weight));
    p.setFont(f);
    p.setPen(colour);
    // Measured with the final font, after the weight is set, because bold text is wider and would
    // otherwise be cut too late. A negative width counts as 0.
    const QString shown = QFontMetricsF(f).elidedText(text, Qt::ElideRight, std::max(0.0, r.width()));
    // The painter mirrors the leading edge in a right-to-left widget.
    (void)dir;
    p.drawText(r, int(Qt::AlignVCenter) | Qt::AlignLeft, shown);
}

// The title drawn in a bar's own foreground and title style.
class BarTitle : public QWidget {
public:
    explicit BarTitle(QWidget* parent) : QWidget(parent)
    {
        // Clicks on the title go through to the bar underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        material::ThemeSubscriber::attach(this);
    }
    void setText(const QString& text)
    {
        m_text = text;
        // The text is painted by hand, so assistive tools can read it only through the accessible
        // name.
        setAccessibleName(text);
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const material::Theme& t = themeOf(this);
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintText(p, rect(), m_text, t.appBar.titleStyle, t.appBar.foreground, layoutDirection());
    }

private:
    QString m_text;
};

// The menu's top bar: an app bar whose menu button fills a slot as wide as the rail, so it
// lines up with the rail's icons, with the title right after it.
class MenuTopBar : public material::AppBar {
public:
    MenuTopBar(int railWidth, QWidget* parent) : material::AppBar(parent), m_rail(railWidth)
    {
        m_button = new material::IconButton(QStringLiteral("menu"), material::IconButton::Variant::standard, this);
        m_button->setObjectName(QStringLiteral("menuToggle"));
        m_button->setToolTip(QStringLiteral("Menu"));
        m_button->setAccessibleName(QStringLiteral("Menu"));
        m_title = new BarTitle(this);
    }
    material::IconButton* button() const { return m_button; }
    BarTitle* titleView() const { return m_title; }
    void setRail(int rail)
    {
        m_rail = rail;
        place();
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        material::AppBar::resizeEvent(e);
        place();
    }
    void changeEvent(QEvent* e) override
    {
        material::AppBar::changeEvent(e);
        if (e->type() == QEvent::LayoutDirectionChange)
            place();
    }

private:
    // Places button and title by hand. With a rail of 60, a 40 x 40 button and a 56 high toolbar,
    // the button sits at x 10, y 8 and the title starts at 60. In a 280 wide right-to-left bar the
    // button moves to x 230, which leaves the same 10 at the right edge.
    void place()
    {
        const int h = int(toolbarHeight());
        const QSize hint = m_button->sizeHint();
        // On a rail narrower than the button's hint the button shrinks to the rail, so it never
        // reaches into the title.
        const int bw = std::min(hint.width(), m_rail);
        QRect b((m_rail - bw) / 2, (h - hint.height()) / 2, bw, hint.height());
        QRect t(m_rail, 0, std::max(0, width() - m_rail), h);
        if (layoutDirection() == Qt::RightToLeft) {
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1.
            b.moveLeft(width() - b.right() - 1);
            t.moveLeft(width() - t.right() - 1);
        }
        m_button->setGeometry(b);
        m_title->setGeometry(t);
    }

    int m_rail;
    material::IconButton* m_button;
    BarTitle* m_title;
};

} // namespace

// ---- rows --------------------------------------------------------------------------------

namespace {

// The common part of the menu's rows: hover, press and focus through the interaction tracker,
// an accessible role, and activation by pointer or keyboard.
class MenuRow : public QWidget {
public:
    MenuRow(AppMenu* menu, QAccessible::Role role, QWidget* parent) : QWidget(parent), m_menu(menu), m_role(role)
    {
        m_tracker = new material::InteractionTracker(this);
        // activate() is virtual and runs only when the signal arrives, after the subclass has been
        // built, so connecting in this base constructor is fine.
        QObject::connect(m_tracker, &material::InteractionTracker::activated, this, [this] { activate(); });
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        material::ThemeSubscriber::attach(this);
    }
    QAccessible::Role accessibleRole() const { return m_role; }
    virtual bool isSelectedRow() const { return false; }
    // No value means the row has nothing to open; true or false tells whether its sub-entries are
    // open. The accessible state depends on this difference.
    virtual std::optional<bool> isOpen() const { return std::nullopt; }
    virtual void activate() = 0;
    virtual void refresh() { updateGeometry(); update(); }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        // Tabbing through a long menu keeps the focused row in view.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(this, 0, 0);
                break;
            }
    }
    // The menu's width, not the row's own. A vertical scroll bar narrows the rows but not the
    // menu, so it cannot tip a row into its rail form.
    int availableWidth() const { return m_menu->width(); }
    bool expanded() const { return m_menu->isExpandedWidth(); }
    int rail() const { return m_menu->railWidth(); }
    // Gap at the trailing edge: 12 in the wide menu, 8 on a rail of 60 or more, 5 on a narrower
    // one. On a rail of 60 a leaf's box is therefore 52 wide.
    int endInset() const { return expanded() ? 12 : (rail() >= 60 ? 8 : 5); }
    int startInset() const { return expanded() ? 12 : 0; }

    // Draws hover and press, then the ink, then the focus ring, so the ring stays on top. Callers
    // fill the shape first, or the fill would cover all of this, and set their clip afterwards, so
    // the ring is not cut at the shape's edge.
    void paintStates(QPainter& p, const QPainterPath& shape, const QColor& content, const material::Theme& t)
    {
        const material::InteractionState s = m_tracker->state();
        material::StateLayer::paint(&p, shape, content, s);
        m_tracker->ink()->paint(&p, shape, content);
        if (s.focused)
            material::focusring::paint(&p, shape, t);
    }

    AppMenu* m_menu;
    QAccessible::Role m_role;
    material::InteractionTracker* m_tracker;
};

// Presents a MenuRow to assistive tools as a selectable item, and as an expandable one if isOpen()
// has a value. The press action calls activate() directly, without passing through the interaction
// tracker.
class MenuRowAccessible : public QAccessibleWidget {
public:
    explicit MenuRowAccessible(MenuRow* row) : QAccessibleWidget(row, row->accessibleRole()) {}
    MenuRow* row() const { return static_cast<MenuRow*>(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = row()->isSelectedRow();
        if (const auto open = row()->isOpen()) {
            s.expandable = true;
            s.expanded = *open;
            s.collapsed = !*open;
        }
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            row()->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

// MenuRow carries no Q_OBJECT, so its class name does not show up in the meta-object and the row
// has to be found by dynamic_cast. Returning null leaves other objects to Qt's remaining
// factories.
QAccessibleInterface* menuRowFactory(const QString&, QObject* object)
{
    if (auto* row = dynamic_cast<MenuRow*>(object))
        return new MenuRowAccessible(row);
    return nullptr;
}

// Each AppMenu calls this and the scaffold creates two, but the static initialiser installs the
// factory once per process.
void installRowAccessibility()
{
    static const bool once = [] {
        QAccessible::installFactory(menuRowFactory);
        return true;
    }();
    (void)once;
}

// A top-level entry without sub-entries: icon and label in a rounded box, of which the rail shows
// just the icon.
class LeafRow : public MenuRow {
public:
    LeafRow(AppMenu* menu, const ResponsiveMenuItems& item, bool enabled, QWidget* parent)
        : MenuRow(menu, QAccessible::MenuItem, parent), m_item(item), m_enabled(enabled)
    {
        // An id that names no member makes the row stand for the dashboard.
        m_member = item.member().value_or(MainMenuType::dashboard);
        setObjectName(QStringLiteral("menuRow_") + item.id);
        setAccessibleName(item.label);
        setEnabled(enabled);
        m_tip = material::Tooltip::attach(this);
        m_tip->setWaitMs(kTooltipWaitMs);
        refresh();
    }
    bool isSelectedRow() const override { return m_menu->selectedMenu() == m_member; }
    void activate() override
    {
        // The accessible press action gets here without the tracker, so the row checks its own
        // flag.
        if (m_enabled)
            m_menu->choose(m_member);
    }
    void refresh() override
    {
        // The label tip only on the bare rail, where the label is not shown.
        m_tip->setText(availableWidth() == rail() && m_enabled ? m_item.label : QString());
        // 50 plus 2 above and 2 below gives 54. Under 4 pixels of menu width the row collapses to
        // nothing, which happens while the side panel slides to 0.
        setFixedHeight(availableWidth() < 4 ? 0 : kRowHeight + 4);
        MenuRow::refresh();
    }
    // A width of 0 means the row asks for no room; the column stretches it to the list's width.
    QSize sizeHint() const override { return QSize(0, availableWidth() < 4 ? 0 : kRowHeight + 4); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (availableWidth() < 4)
            return;
        const material::Theme& t = themeOf(this);
        const bool selected = isSelectedRow();
        const Qt::LayoutDirection dir = layoutDirection();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // In a 280 wide menu the box runs from 12 to 268; on the rail it starts at 0.
        const QRectF box = mirroredRect(this, QRectF(startInset(), 2, std::max(0, width() - startInset() - endInset()), kRowHeight));
        QPainterPath shape;
        shape.addRoundedRect(box, 16, 16);
        if (selected)
            p.fillPath(shape, primaryContainer(t));
        const QColor primary = t.color(material::Role::primary);
        paintStates(p, shape, selected ? primary : t.color(material::Role::onSurface), t);
        // Icon and label are clipped to the rounded box, because the rail square and a half-grown
        // label can reach past it while the width animates.
        p.save();
        p.setClipPath(shape);
        // A square as wide as the rail, centred vertically on the box: with a rail of 60 its top
        // is 2 + (50 - 60) / 2 = -3 and its centre 27, the middle of the box. On the rail the icon
        // is thus centred in the rail and not in the narrower box, which lines it up with the menu
        // button above.
        const QRectF square = mirroredRect(this, QRectF(startInset(), 2 + (kRowHeight - rail()) / 2.0, rail(), rail()));
        const QRectF icon(square.center() - QPointF(kIconSize / 2.0, kIconSize / 2.0), QSizeF(kIconSize, kIconSize));
        material::MaterialIcons::paint(&p, icon, m_item.icon, selected ? primary : iconColour(t, m_enabled));
        // The label needs at least 10 pixels beyond the rail. GroupTile uses the same limit, so
        // the labels of both kinds appear together.
        if (availableWidth() >= rail() + 10) {
            const double x = startInset() + rail();
            // Top 4 and height 46 put the label's centre at 27 as well, level with the icon.
            const QRectF label = mirroredRect(this, QRectF(x, 4, std::max(0.0, width() - x - endInset()), kRowHeight - 4));
            paintText(p, label, m_item.label, t.textTheme.bodyLarge, selected ? primary : textColour(t, m_enabled), dir);
        }
        p.restore();
    }

private:
    ResponsiveMenuItems m_item;
    bool m_enabled;
    MainMenuType m_member;
    material::Tooltip* m_tip;
};

// One entry inside an open group. It has no enabled flag of its own, and it shows the selection by
// colour and bold text instead of a filled box.
class SubRow : public MenuRow {
public:
    SubRow(AppMenu* menu, const ResponsiveMenuItems& item, QWidget* parent)
        : MenuRow(menu, QAccessible::MenuItem, parent), m_item(item)
    {
        m_member = item.member().value_or(MainMenuType::dashboard);
        setObjectName(QStringLiteral("menuRow_") + item.id);
        setAccessibleName(item.label);
        // 36 in total. The group's open height is the sum of these rows, so three sub-entries open
        // to 108.
        setFixedHeight(2 + 6 + kSubLineHeight + 6 + 2);
    }
    bool isSelectedRow() const override { return m_menu->selectedMenu() == m_member; }
    void activate() override { m_menu->choose(m_member); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const material::Theme& t = themeOf(this);
        const bool selected = isSelectedRow();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int c = endInset();
        const QRectF well = mirroredRect(this, QRectF(0, 2, std::max(0, width() - c), height() - 4));
        QPainterPath shape;
        shape.addRect(well);
        paintStates(p, shape, t.color(material::Role::onSurface), t);
        const double x = 6 + rail();
        // The text starts 6 after the rail. With a width of 280, a rail of 60 and an inset of 12
        // it has 280 - 66 - 24 - 6 = 184 pixels.
        const QRectF label = mirroredRect(this, QRectF(x, 6 + 2, std::max(0.0, width() - x - 2 * c - 6), kSubLineHeight));
        const QColor colour = selected ? t.color(material::Role::primary) : textColour(t, true);
        paintText(p, label, m_item.label, t.textTheme.bodyMedium, colour, layoutDirection(), selected ? 700 : 0);
    }

private:
    ResponsiveMenuItems m_item;
    MainMenuType m_member;
};

// The head row of a group. It keeps only the collapsed flag that its arrow and accessible state
// show; the sub-entry panel belongs to MenuEntryWidget, which passes in the toggle callback.
class GroupTile : public MenuRow {
public:
    GroupTile(AppMenu* menu, const ResponsiveMenuItems& item, bool enabled, std::function<void()> toggle, QWidget* parent)
        : MenuRow(menu, QAccessible::ButtonMenu, parent), m_item(item), m_enabled(enabled), m_toggle(std::move(toggle))
    {
        setObjectName(QStringLiteral("menuRow_") + item.id);
        setAccessibleName(item.label);
        setEnabled(enabled);
        setFixedHeight(kTileHeight + 4);
    }
    // Compares names, since the children carry ids and the menu holds an enum value. The head is
    // highlighted for a selected child even while the group is closed.
    bool childSelected() const
    {
        const QString current = mainMenuName(m_menu->selectedMenu());
        return std::any_of(m_item.children.begin(), m_item.children.end(),
                           [&](const ResponsiveMenuItems& c) { return c.id == current; });
    }
    bool isSelectedRow() const override { return childSelected(); }
    std::optional<bool> isOpen() const override { return !m_collapsed; }
    bool collapsed() const { return m_collapsed; }
    // Changes just the flag and the arrow. To move the panel as well, go through
    // MenuEntryWidget::setCollapsed().
    void setCollapsed(bool c)
    {
        m_collapsed = c;
        update();
    }
    void activate() override
    {
        if (!m_enabled)
            return;
        // Where labels are visible the group opens in place. On the rail there is no room for
        // sub-entries, so they come as a pop-up.
        if (availableWidth() >= rail() + 10)
            m_toggle();
        else
            popUp();
    }
    // On the rail, the sub-entries open in a pop-up beside it.
    void popUp()
    {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("railPopup"));
        // Each opening builds a new menu that deletes itself on closing. The tile is its parent,
        // so a rebuilt entry list takes an open pop-up with it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setAccessibleName(m_item.label);
        const MainMenuType selected = m_menu->selectedMenu();
        for (const ResponsiveMenuItems& child : m_item.children) {
            QAction* a = menu->addAction(child.label);
            const auto member = child.member();
            if (member && *member == selected) {
                QFont f = menu->font();
                f.setWeight(QFont::Bold);
                a->setFont(f);
            }
            // The action fires after this loop has ended, so the handler holds copies of the
            // pointer and the member and not the loop's references. A child whose id names no
            // member does nothing when chosen.
            QPointer<AppMenu> owner(m_menu);
            QObject::connect(a, &QAction::triggered, m_menu, [owner, member] {
                if (owner && member)
                    owner->choose(*member);
            });
        }
        // popup() returns at once and the choice arrives later through triggered. In right-to-left
        // layout the anchor is width minus rail, since the rail's inner edge is then on the left.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The pop-up starts at the rail's outer edge.
        menu->popup(mapToGlobal(QPoint(rtl ? width() - rail() : rail(), 0)));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The expand arrow toggles at any width; on the rail the rest of the tile pops up.
        MenuRow::mousePressEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (availableWidth() < 4)
            return;
        const material::Theme& t = themeOf(this);
        const bool sel = childSelected();
        const int c = endInset();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = mirroredRect(this, QRectF(startInset(), 2, std::max(0, width() - startInset() - c), kTileHeight));
        QPainterPath shape;
        shape.addRoundedRect(box, 16, 16);
        const QColor tile = sel ? primaryContainer(t) : t.navigationDrawer.background;
        // A theme may leave the drawer colour unset; then nothing is filled and the panel's own
        // surface shows through.
        if (tile.isValid())
            p.fillPath(shape, tile);
        const QColor primary = t.color(material::Role::primary);
        paintStates(p, shape, sel ? primary : t.color(material::Role::onSurface), t);
        p.save();
        p.setClipPath(shape);
        const QColor ic = sel ? primary : iconColour(t, m_enabled);
        const QRectF square = mirroredRect(this, QRectF(startInset(), 2 + (kTileHeight - rail()) / 2.0, rail(), rail()));
        material::MaterialIcons::paint(&p, QRectF(square.center() - QPointF(12, 12), QSizeF(24, 24)), m_item.icon, ic);
        if (availableWidth() >= rail() + 10) {
            const double x = startInset() + rail();
            const double arrow = 25;
            // The label leaves room for the 25 pixel arrow and a gap of 4 on either side of it. At
            // width 280, rail 60 and inset 12 the label runs from 72 to 235, the arrow from 239 to
            // 264, and the box ends at 268.
            const QRectF label = mirroredRect(this, QRectF(x, 2, std::max(0.0, width() - x - c - arrow - 8), kTileHeight));
            paintText(p, label, m_item.label, t.textTheme.bodyLarge, sel ? primary : textColour(t, m_enabled), layoutDirection());
            const QRectF a = mirroredRect(this, QRectF(width() - c - arrow - 4, 2 + (kTileHeight - arrow) / 2.0, arrow, arrow));
            material::MaterialIcons::paint(&p, a, m_collapsed ? u"expand_more" : u"expand_less", ic);
        }
        p.restore();
    }

private:
    ResponsiveMenuItems m_item;
    bool m_enabled;
    std::function<void()> m_toggle;
    // Groups start closed, matching the hidden panel that MenuEntryWidget sets up.
    bool m_collapsed = true;
};

// The sub-entries of an open group, on the primary container at 40 %.
class SubPanel : public QWidget {
public:
    explicit SubPanel(QWidget* parent) : QWidget(parent)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        material::ThemeSubscriber::attach(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor c = primaryContainer(themeOf(this));
        // Scales the alpha instead of replacing it, so a container colour that is already
        // translucent becomes fainter still.
        c.setAlphaF(c.alphaF() * 0.4f);
        p.fillRect(rect(), c);
    }
};

// A caption above an entry ("Custom", "App" ...): its text while the menu is wide, then a
// line at every width.
class CaptionView : public QWidget {
public:
    CaptionView(AppMenu* menu, const QString& text, QWidget* parent) : QWidget(parent), m_menu(menu), m_text(text)
    {
        setAccessibleName(text);
        material::ThemeSubscriber::attach(this);
    }
    QSize sizeHint() const override
    {
        if (!m_menu->isExpandedWidth())
            return QSize(0, 1);
        // With a line height of 24 this is 8 + 24 + 8 plus 1 for the line, 41 in all. Fractions
        // are rounded up so the text is not cut.
        return QSize(0, int(std::ceil(8 + themeOf(this).textTheme.titleMedium.lineHeight + 8)) + 1);
    }
    // The height depends on the menu's width, so it has to be set again after each width change;
    // MenuEntryWidget::refresh() does that.
    void refresh()
    {
        setFixedHeight(sizeHint().height());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const material::Theme& t = themeOf(this);
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), t.dividerColour);
        if (m_menu->isExpandedWidth()) {
            // 17 is the padding above and below plus the line, so the box is again as high as the
            // text line.
            const QRectF r = mirroredRect(this, QRectF(25, 8, std::max(0, width() - 25), height() - 17));
            paintText(p, r, m_text, t.textTheme.titleMedium, t.textTheme.titleMedium.colour.isValid() ? t.textTheme.titleMedium.colour
                                                                                                       : t.color(material::Role::onSurface),
                      layoutDirection());
        }
    }

private:
    AppMenu* m_menu;
    QString m_text;
};

} // namespace

// One top-level entry: its caption, then a leaf row or a group with its sub-entries.
class MenuEntryWidget : public QWidget {
public:
    MenuEntryWidget(AppMenu* menu, const ResponsiveMenuItems& item, bool enabled, QWidget* parent)
        : QWidget(parent), m_menu(menu), m_id(item.id)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        if (item.caption) {
            m_caption = new CaptionView(menu, *item.caption, this);
            l->addWidget(m_caption);
        }
        if (item.children.empty()) {
            m_leaf = new LeafRow(menu, item, enabled, this);
            l->addWidget(m_leaf);
        } else {
            m_tile = new GroupTile(menu, item, enabled, [this] { toggle(); }, this);
            l->addWidget(m_tile);
            m_sub = new SubPanel(this);
            for (const ResponsiveMenuItems& child : item.children) {
                auto* row = new SubRow(menu, child, m_sub);
                m_sub->layout()->addWidget(row);
                m_subRows.append(row);
            }
            m_sub->setMaximumHeight(0);
            m_sub->hide();
            l->addWidget(m_sub);
            m_anim = new QVariantAnimation(this);
            m_anim->setEasingCurve(QEasingCurve::InOutCubic);
            // The column gives the panel no more than its maximum height, so animating that one
            // number uncovers or hides the rows, which keep their own fixed heights.
            connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
                m_sub->setMaximumHeight(v.toInt());
            });
            // finished comes when the animation has already stopped, so the running check in
            // settleSub() lets this call through.
            connect(m_anim, &QVariantAnimation::finished, this, [this] { settleSub(); });
        }
    }

    QString id() const { return m_id; }
    void ensureVisible()
    {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(this, 0, 0);
                return;
            }
    }
    // Finds the entry's own row or one of its sub-rows by the object name built from the id, and
    // returns null if neither matches. A sub-row is returned even while its group is closed.
    QWidget* rowFor(const QString& id) const
    {
        if (id == m_id)
            return m_leaf ? static_cast<QWidget*>(m_leaf) : m_tile;
        for (SubRow* r : m_subRows)
            if (r->objectName() == QStringLiteral("menuRow_") + id)
                return r;
        return nullptr;
    }
    bool collapsed() const { return !m_tile || m_tile->collapsed(); }
    void setCollapsed(bool c)
    {
        // A leaf has nothing to open, and an unchanged state must not start the animation again.
        if (!m_tile || m_tile->collapsed() == c)
            return;
        // The flag goes first, because animateSub() reads it through subShown() to choose its
        // target.
        m_tile->setCollapsed(c);
        animateSub();
        // Keyboard users see the rows that just opened.
        if (!c && !m_subRows.isEmpty())
            QTimer::singleShot(0, this, [this] { ensureVisible(); });
    }
    void toggle()
    {
        // Keeps the focus on the head, so it does not stay on a sub-row that is about to
        // disappear.
        if (m_tile)
            m_tile->setFocus(Qt::OtherFocusReason);
        setCollapsed(!collapsed());
    }
    void refresh()
    {
        if (m_caption)
            m_caption->refresh();
        if (m_leaf)
            m_leaf->refresh();
        if (m_tile) {
            m_tile->setFixedHeight(m_menu->width() < 4 ? 0 : kTileHeight + 4);
            m_tile->refresh();
            for (SubRow* r : m_subRows)
                r->update();
            // On the rail this hides the panel of an open group but leaves its collapsed flag
            // alone, so the group is open again when the menu widens.
            settleSub();
        }
    }
    void repaintRows()
    {
        if (m_leaf)
            m_leaf->update();
        if (m_tile)
            m_tile->update();
        for (SubRow* r : m_subRows)
            r->update();
    }

private:
    // Open and visible are two things: a group may be open by its flag while the rail has no room
    // for its rows.
    bool subShown() const { return m_tile && !m_tile->collapsed() && m_menu->isExpandedWidth(); }
    int subHeight() const { return m_sub->layout()->sizeHint().height(); }
    // Moves the panel from its present height to its target. A group reversed at 50 of 108 pixels
    // closes from 50 and does not jump. The start must be read before show(), since a hidden panel
    // counts as 0 whatever its maximum height is.
    void animateSub()
    {
        const int to = subShown() ? subHeight() : 0;
        const int from = m_sub->isVisible() ? std::min(m_sub->maximumHeight(), subHeight()) : 0;
        m_sub->show();
        m_anim->stop();
        const int ms = motion::duration(kGroupOpenMs);
        // With no duration or no distance there will be no finished signal, so the end state is
        // set here directly.
        if (ms <= 0 || from == to) {
            m_sub->setMaximumHeight(to);
            settleSub();
            return;
        }
        m_anim->setDuration(ms);
        m_anim->setStartValue(from);
        m_anim->setEndValue(to);
        m_anim->start();
    }
    // Puts the panel into its resting state. A running animation is left alone, otherwise a
    // refresh in mid-movement would jump to the end; its finished signal calls this again.
    void settleSub()
    {
        if (m_anim && m_anim->state() == QAbstractAnimation::Running)
            return;
        const bool shown = subShown();
        m_sub->setMaximumHeight(shown ? subHeight() : 0);
        m_sub->setVisible(shown);
    }

    AppMenu* m_menu;
    QString m_id;
    CaptionView* m_caption = nullptr;
    LeafRow* m_leaf = nullptr;
    GroupTile* m_tile = nullptr;
    SubPanel* m_sub = nullptr;
    QList<SubRow*> m_subRows;
    QVariantAnimation* m_anim = nullptr;
};

// ---- AppMenu -----------------------------------------------------------------------------

AppMenu::AppMenu(int menuWidth, int railWidth, QWidget* parent) : QWidget(parent), m_menuWidth(menuWidth), m_railWidth(railWidth)
{
    installRowAccessibility();
    setObjectName(QStringLiteral("AppMenu"));
    setAccessibleName(QStringLiteral("Main menu"));
    auto* top = new MenuTopBar(railWidth, this);
    m_topBar = top;
    m_toggle = top->button();
    m_titleView = top->titleView();
    // The menu does not change its own width; it only reports the click and its owner decides what
    // happens.
    connect(m_toggle, &QAbstractButton::clicked, this, &AppMenu::toggled);

    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("menuList"));
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    // Header and entries are inserted before these two items, so the divider ends up below the
    // last entry and the stretch takes the free space under it.
    m_listLayout->addWidget(new material::Divider(Qt::Horizontal, m_list));
    m_listLayout->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("menuScroll"));
    m_scroll->setAccessibleName(QStringLiteral("Menu entries"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Makes the list follow the viewport's width, from which the rows get theirs.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(m_list);
    // setWidget() switches the list's background fill on, so this has to come after it for the
    // side panel's colour to show through.
    m_list->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topBar);
    layout->addWidget(m_scroll, 1);
    material::ThemeSubscriber::attach(this);
}

void AppMenu::setTitle(const QString& title)
{
    static_cast<BarTitle*>(m_titleView)->setText(title);
}

QString AppMenu::title() const
{
    return static_cast<BarTitle*>(m_titleView)->text();
}

// The menu owns the header and deletes the previous one, so passing the same widget again is not
// allowed. Null removes the header.
void AppMenu::setHeader(QWidget* header)
{
    delete m_header;
    m_header = header;
    if (header) {
        // The header stays at index 0; setEntries() relies on that when it starts its entries at
        // 1.
        m_listLayout->insertWidget(0, header);
        header->setVisible(showsHeader());
    }
}

bool AppMenu::showsHeader() const
{
    // With a rail of 60 the header appears from 71 pixels, so it is not squeezed onto the rail.
    return width() > m_railWidth + 10;
}

// Replaces all entry widgets but keeps the selection, which lives in the menu. Entries beyond the
// end of the enabled list count as enabled.
void AppMenu::setEntries(const std::vector<ResponsiveMenuItems>& entries, const QList<bool>& enabled)
{
    // A new tree (after a language change) keeps the groups open that were open.
    QSet<QString> open;
    for (MenuEntryWidget* e : std::as_const(m_entries)) {
        // Open groups are remembered by id, because labels change with the language.
        if (!e->collapsed())
            open.insert(e->id());
        delete e;
    }
    m_entries.clear();
    const int first = m_header ? 1 : 0;
    for (int i = 0; i < int(entries.size()); ++i) {
        auto* e = new MenuEntryWidget(this, entries[size_t(i)], i < enabled.size() ? enabled[i] : true, m_list);
        m_listLayout->insertWidget(first + i, e);
        m_entries.append(e);
        if (open.contains(e->id()))
            e->setCollapsed(false);
    }
    // New rows do not have their heights for the present width yet. Groups reopened above keep
    // their running animation through this.
    relayoutForWidth();
}

void AppMenu::setRailWidth(int railWidth)
{
    if (m_railWidth == railWidth)
        return;
    m_railWidth = railWidth;
    // The top bar has its own copy of the rail width for its button slot and must be told as well.
    static_cast<MenuTopBar*>(m_topBar)->setRail(railWidth);
    relayoutForWidth();
}

// Returns to the starting selection with every group closed. Unlike choose() it emits nothing, so
// the page does not change.
void AppMenu::resetState()
{
    m_selected = MainMenuType::cryptoDashboard;
    for (MenuEntryWidget* e : std::as_const(m_entries))
        e->setCollapsed(true);
    // setCollapsed() does nothing for leaves and closed groups, so the old highlight has to be
    // cleared by a separate repaint.
    for (MenuEntryWidget* e : std::as_const(m_entries))
        e->repaintRows();
}

// Choosing the current member again still emits. The signal comes last, when the menu already
// holds the new selection. Only this menu is updated, not the scaffold's other one.
void AppMenu::choose(MainMenuType member)
{
    m_selected = member;
    for (MenuEntryWidget* e : std::as_const(m_entries))
        e->repaintRows();
    emit selected(member);
}

QWidget* AppMenu::rowFor(const QString& id) const
{
    for (MenuEntryWidget* e : m_entries)
        if (QWidget* w = e->rowFor(id))
            return w;
    return nullptr;
}

QAbstractButton* AppMenu::toggleButton() const
{
    return m_toggle;
}

void AppMenu::paintEvent(QPaintEvent*)
{
    // A line on the end side when the panel would melt into the page beside it.
    const material::Theme& t = themeOf(this);
    if (!colorsAreClose(t.canvas.rgba(), t.scaffoldBackground.rgba(), !t.isDark()))
        return;
    QPainter p(this);
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : width() - 1;
    // Starts below the top bar, which keeps its full width.
    p.fillRect(QRect(x, m_topBar->height(), 1, height() - m_topBar->height()), t.dividerColour);
}

void AppMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Row forms depend on the width alone, so a change of height needs no new layout.
    if (event->oldSize().width() != event->size().width())
        relayoutForWidth();
}

// Applies the current width to scroll bar, header and entries. It runs at each step of the panel's
// slide, so it must stay cheap and must not restart animations. Below 4 pixels the whole list is
// hidden.
void AppMenu::relayoutForWidth()
{
    // On the rail a scroll bar would eat the icons' room; the wheel and drags still scroll.
    m_scroll->setVerticalScrollBarPolicy(isExpandedWidth() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (m_header)
        m_header->setVisible(showsHeader());
    for (MenuEntryWidget* e : std::as_const(m_entries))
        e->refresh();
    m_list->setVisible(width() >= 4);
}

// ---- ResponsiveScaffold ------------------------------------------------------------------

namespace {

// The side panel's surface: the navigation drawer's colour, else the canvas; a new theme's
// colour fades in over 200 ms.
class SidePanel : public QWidget {
public:
    static constexpr int kColourMs = 200;
    explicit SidePanel(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("sidePanel"));
        m_fade = new QVariantAnimation(this);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_shown = v.value<QColor>();
            update();
        });
        material::ThemeSubscriber::attach(this, [this] { retarget(); });
        // Sets the first colour directly, so the panel does not fade in from an invalid one.
        m_shown = target();
    }
    void setMenu(QWidget* menu) { m_menu = menu; }
    QColor colour() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_shown);
    }
    void resizeEvent(QResizeEvent*) override
    {
        // The menu is placed by hand over the whole panel, so each step of the width animation
        // reaches AppMenu::resizeEvent().
        if (m_menu)
            m_menu->setGeometry(rect());
    }

private:
    QColor target() const
    {
        const material::Theme& t = themeOf(this);
        return t.navigationDrawer.background.isValid() ? t.navigationDrawer.background : t.canvas;
    }
    // Fades from the colour on screen, so a second theme change in mid-fade goes on from there. A
    // hidden panel takes the new colour at once, as nobody would see the fade.
    void retarget()
    {
        const QColor to = target();
        m_fade->stop();
        const int ms = motion::duration(kColourMs);
        if (ms <= 0 || !m_shown.isValid() || !isVisible()) {
            m_shown = to;
            return;
        }
        m_fade->setDuration(ms);
        m_fade->setStartValue(m_shown);
        m_fade->setEndValue(to);
        m_fade->start();
    }

    QWidget* m_menu = nullptr;
    QVariantAnimation* m_fade = nullptr;
    QColor m_shown;
};

} // namespace

// Builds the side panel, the page and the drawer with a menu of its own. The final updateChrome()
// reads the app bar, the panel, its animation and the drawer, so it has to stay behind the
// creation of all four.
ResponsiveScaffold::ResponsiveScaffold(QWidget* body, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResponsiveScaffold"));

    auto* panel = new SidePanel(this);
    m_panel = panel;
    m_sideMenu = new AppMenu(m_menuWidth, m_railWidth, panel);
    m_sideMenu->setObjectName(QStringLiteral("sideMenu"));
    panel->setMenu(m_sideMenu);
    panel->setFixedWidth(m_menuWidth);
    connect(m_sideMenu, &AppMenu::toggled, this, &ResponsiveScaffold::toggleSideMenu);
    connect(m_sideMenu, &AppMenu::selected, this, &ResponsiveScaffold::menuSelected);

    m_panelAnimation = new QVariantAnimation(this);
    m_panelAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(m_panelAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // A fixed width makes the row layout give the rest to the page at each step.
        m_panel->setFixedWidth(int(std::round(v.toDouble())));
    });
    connect(m_panelAnimation, &QVariantAnimation::finished, this, &ResponsiveScaffold::panelSettled);

    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("scaffoldPage"));
    m_appBar = new material::AppBar(m_page);
    m_appBar->setObjectName(QStringLiteral("shellAppBar"));
    // The tools are not in the bar's layout, so eventFilter() has to notice when the bar changes
    // and place them again.
    m_appBar->installEventFilter(this);
    m_content = new QWidget(m_page);
    m_content->setObjectName(QStringLiteral("DashboardContent"));
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    if (body)
        contentLayout->addWidget(body);
    // The child pages' dialogs, sheets, snack bars and banners stay over the content area.
    material::OverlayHost::mount(m_content);
    material::PageMessenger::mount(m_content);

    auto* pageLayout = new QVBoxLayout(m_page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(m_appBar);
    pageLayout->addWidget(m_content, 1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_panel);
    row->addWidget(m_page, 1);

    m_drawerPanel = new material::Drawer;
    m_drawerPanel->setObjectName(QStringLiteral("menuDrawer"));
    m_drawerPanel->setFixedWidth(m_menuWidth);
    m_drawerMenu = new AppMenu(m_menuWidth, m_railWidth);
    m_drawerMenu->setObjectName(QStringLiteral("drawerMenu"));
    m_drawerPanel->contentLayout()->setContentsMargins(0, 0, 0, 0);
    m_drawerPanel->contentLayout()->addWidget(m_drawerMenu);
    m_drawer = new material::DrawerScaffold(this, m_drawerPanel);
    connect(m_drawerMenu, &AppMenu::toggled, this, &ResponsiveScaffold::toggleDrawerMenu);
    connect(m_drawerMenu, &AppMenu::selected, this, [this](MainMenuType member) {
        // The drawer is asked to close before the page hears of the choice.
        m_drawer->close();
        emit menuSelected(member);
    });
    // The drawer's menu is a new one at every opening.
    connect(m_drawer, &material::DrawerScaffold::openChanged, this, [this](bool open) {
        if (!open)
            m_drawerMenu->resetState();
    });

    material::ThemeSubscriber::attach(this, [this] {
        restyleBarIcons();
        placeTools();
    });
    updateChrome();
}

// Gives the tools and both menu buttons the app bar's icon colours, with the bar's foreground
// where a colour is unset. It has to run again after each theme change and whenever new tools are
// set.
void ResponsiveScaffold::restyleBarIcons()
{
    // Icon buttons that the app bars do not place themselves take the bars' icon colours too.
    const auto theme = material::ThemeScope::themeFor(this);
    if (!theme)
        return;
    auto recolour = [&](QWidget* root, const QColor& colour) {
        if (!root)
            return;
        QList<material::IconButton*> buttons = root->findChildren<material::IconButton*>();
        // findChildren() does not include the root, so a root that is itself a button is added
        // here.
        if (auto* self = qobject_cast<material::IconButton*>(root))
            buttons << self;
        for (material::IconButton* b : buttons) {
            // The other variants draw a container of their own and keep their colours.
            if (b->variant() != material::IconButton::Variant::standard)
                continue;
            // Starts from the theme's full button style and replaces the content colour alone.
            material::IconButtonTheme s = theme->iconButton;
            s.content = colour;
            b->setIconButtonTheme(s);
        }
    };
    const material::AppBarTheme bar = m_appBar->appBarTheme();
    recolour(m_tools, bar.actionsIcon.isValid() ? bar.actionsIcon : bar.foreground);
    recolour(m_sideMenu->toggleButton(), bar.icon.isValid() ? bar.icon : bar.foreground);
    recolour(m_drawerMenu->toggleButton(), bar.icon.isValid() ? bar.icon : bar.foreground);
}

ResponsiveScaffold::~ResponsiveScaffold()
{
    // The window can outlive the scaffold and must not go on sending it events.
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

void ResponsiveScaffold::setTitle(const QString& title)
{
    m_title = title;
    updateChrome();
}

void ResponsiveScaffold::setMenuTitle(const QString& title)
{
    m_sideMenu->setTitle(title);
    m_drawerMenu->setTitle(title);
}

void ResponsiveScaffold::setAppBarTools(QWidget* tools)
{
    // Without this test, setting the same widget again would delete it and then use it.
    if (m_tools == tools)
        return;
    delete m_tools;
    m_tools = tools;
    if (tools) {
        tools->setParent(m_appBar);
        // setParent() hides a widget, so it has to be shown again.
        tools->show();
    }
    restyleBarIcons();
    placeTools();
}

void ResponsiveScaffold::addAction(QWidget* action)
{
    m_appBar->addActionWidget(action);
    placeTools();
}

// The factory runs twice, once for each menu, since a widget can have only one parent. It must
// return a new widget at every call; an empty factory removes both headers.
void ResponsiveScaffold::setMenuHeaderFactory(std::function<QWidget*()> factory)
{
    m_headerFactory = std::move(factory);
    m_sideMenu->setHeader(m_headerFactory ? m_headerFactory() : nullptr);
    m_drawerMenu->setHeader(m_headerFactory ? m_headerFactory() : nullptr);
}

void ResponsiveScaffold::setMenuEntries(const std::vector<ResponsiveMenuItems>& entries, const QList<bool>& enabled,
                                        const QList<ResponsiveMenuItemIconState>& iconState)
{
    m_entries = entries;
    const qsizetype n = qsizetype(entries.size());
    // A list of the wrong length is dropped as a whole: with 5 entries and 4 flags all five are
    // enabled. The icon states below are treated the same way.
    m_enabled = enabled.size() == n ? enabled : QList<bool>(n, true);
    m_iconState = iconState.size() == n ? iconState : QList<ResponsiveMenuItemIconState>(n, ResponsiveMenuItemIconState::primary);
    m_sideMenu->setEntries(m_entries, m_enabled);
    m_drawerMenu->setEntries(m_entries, m_enabled);
}

void ResponsiveScaffold::setRailWidth(int railWidth)
{
    if (m_railWidth == railWidth)
        return;
    m_railWidth = railWidth;
    m_sideMenu->setRailWidth(railWidth);
    m_drawerMenu->setRailWidth(railWidth);
    updateFrame();
}

material::BottomSheet* ResponsiveScaffold::showPersistentSheet(QWidget* content)
{
    return material::BottomSheet::showPersistent(m_content, content);
}

// Goes by the window's width and not the scaffold's own, which may be smaller when it is embedded.
bool ResponsiveScaffold::isWide() const
{
    return windowSize().width() >= m_breakpoint;
}

// The panel's width at rest. A wide window shows the full menu or the rail as m_menuExpanded says;
// a narrow one shows the rail, or 0 when hidden. The expanded choice survives a spell in a narrow
// window, because it is just not read there.
double ResponsiveScaffold::activeMenuWidth() const
{
    if (isWide())
        return m_menuExpanded ? m_menuWidth : m_railWidth;
    return m_menuHidden ? 0 : m_railWidth;
}

int ResponsiveScaffold::panelWidth() const
{
    // setFixedWidth() changes the maximum at once, while width() follows only with the next
    // layout, so this is the reliable figure during the animation.
    return m_panel->maximumWidth();
}

bool ResponsiveScaffold::showsTitle() const
{
    // A fully open menu has a title in its own top bar; the page title appears beside the rail or
    // with no menu at all.
    return m_menuHidden || activeMenuWidth() == m_railWidth;
}

bool ResponsiveScaffold::showsDrawerButton() const
{
    // Waits until the panel has finished sliding away, so the drawer button does not appear beside
    // a rail that is still moving.
    return !isWide() && m_menuHidden && m_menuHideSettled;
}

QAbstractButton* ResponsiveScaffold::drawerButton() const
{
    return m_drawerButton;
}

// In a wide window the button switches between full menu and rail. In a narrow one it hides the
// rail, which comes back through the drawer menu's button or a window resize.
void ResponsiveScaffold::toggleSideMenu()
{
    if (isWide())
        m_menuExpanded = !m_menuExpanded;
    else
        m_menuHidden = true;
    updateFrame();
}

// Closes the drawer first and brings the rail back kRailRestoreMs later.
void ResponsiveScaffold::toggleDrawerMenu()
{
    m_drawer->close();
    // A plain timer, so it runs with animations off too; gone with the scaffold.
    QTimer::singleShot(kRailRestoreMs, this, [this] {
        m_menuHidden = false;
        updateFrame();
    });
}

void ResponsiveScaffold::openDrawer()
{
    m_drawer->open();
}

QSize ResponsiveScaffold::windowSize() const
{
    const QWidget* w = window();
    return w ? w->size() : size();
}

// Moves the resize filter to the present top-level window, which can change when the scaffold gets
// another parent. If the scaffold is the window itself, resizeEvent() does the work and no filter
// is set.
void ResponsiveScaffold::watchWindow()
{
    QWidget* w = window();
    if (w == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = w;
    if (w && w != this)
        w->installEventFilter(this);
}

bool ResponsiveScaffold::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchWindow();
        // The new window may have another size; if it is the same, windowResized() returns early.
        windowResized();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ResponsiveScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (window() == this)
        windowResized();
}

bool ResponsiveScaffold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        windowResized();
    else if (watched == m_appBar && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
                                     || event->type() == QEvent::LayoutDirectionChange))
        QTimer::singleShot(0, this, [this] { placeTools(); });
    return QWidget::eventFilter(watched, event);
}

void ResponsiveScaffold::windowResized()
{
    const QSize now = windowSize();
    // A mere show event with the same size must not undo a rail the user has hidden.
    if (now == m_previousSize)
        return;
    m_previousSize = now;
    // Every resize decides the hidden rail anew from the width alone.
    m_menuHidden = now.width() < kHideBelowWidth;
    updateFrame();
}

void ResponsiveScaffold::updateFrame()
{
    // Comes first, because updateChrome() keeps the panel visible if the animation is running. A
    // panel growing from 0 would otherwise stay hidden.
    animatePanel();
    updateChrome();
}

void ResponsiveScaffold::animatePanel()
{
    const double target = activeMenuWidth();
    // Dragging the window's edge calls this many times. A panel that is at the target or on its
    // way there is left alone, or each event would start the slide over.
    if (target == m_targetWidth && (m_panelAnimation->state() == QAbstractAnimation::Running || panelWidth() == int(target)))
        return;
    m_targetWidth = target;
    m_panelAnimation->stop();
    const int ms = motion::duration(kPanelAnimationMs);
    if (ms <= 0 || panelWidth() == int(target)) {
        m_panel->setFixedWidth(int(target));
        // No animation runs here, so no finished signal would do this.
        panelSettled();
        return;
    }
    m_panelAnimation->setDuration(ms);
    // Starts at the present width, so a reversal in mid-slide does not jump.
    m_panelAnimation->setStartValue(double(panelWidth()));
    m_panelAnimation->setEndValue(target);
    m_panelAnimation->start();
}

void ResponsiveScaffold::panelSettled()
{
    // Records that the hiding is complete; the updateChrome() below can then show the drawer
    // button.
    m_menuHideSettled = m_menuHidden;
    updateChrome();
}

void ResponsiveScaffold::updateChrome()
{
    m_appBar->setTitle(showsTitle() ? m_title : QString());
    const bool button = showsDrawerButton();
    // The button is created when first needed and dropped when not, so the bar keeps no empty
    // leading slot.
    if (button && !m_drawerButton) {
        m_drawerButton = new material::IconButton(QStringLiteral("menu"));
        m_drawerButton->setObjectName(QStringLiteral("drawerButton"));
        m_drawerButton->setToolTip(QStringLiteral("Open navigation menu"));
        connect(m_drawerButton, &QAbstractButton::clicked, this, &ResponsiveScaffold::openDrawer);
        m_appBar->setLeading(m_drawerButton);
    } else if (!button && m_drawerButton) {
        m_appBar->setLeading(nullptr);
        m_drawerButton = nullptr;
    }
    // The edge swipe is on as soon as the rail is hidden and does not wait for the slide to end,
    // unlike the button.
    m_drawer->setEdgeSwipeEnabled(!isWide() && m_menuHidden);
    // A panel resting at 0 is hidden, which takes its rows out of the focus order.
    m_panel->setVisible(panelWidth() > 0 || m_panelAnimation->state() == QAbstractAnimation::Running);
    placeTools();
}

// Puts the tools right after the title, in the room the bar leaves for it. With a title area from
// 60 to 460 and 100 pixels of text, 116 are taken and 284 are free: tools that want 320 get 284
// and start at 176. In right-to-left layout they end 116 before the area's right edge.
void ResponsiveScaffold::placeTools()
{
    if (!m_tools)
        return;
    const material::AppBarTheme style = m_appBar->appBarTheme();
    const QRectF area = m_appBar->titleRect();
    const QString shown = m_appBar->title();
    // The 16 is the gap between title and tools; without a title neither is reserved.
    const double textWidth = shown.isEmpty() ? 0 : QFontMetricsF(style.titleStyle.font).horizontalAdvance(shown) + 16;
    const double tb = m_appBar->toolbarHeight();
    const QSize hint = m_tools->sizeHint();
    const double avail = std::max(0.0, area.width() - textWidth);
    const int w = int(std::min<double>(hint.width(), avail));
    const int h = std::min<int>(hint.height(), int(tb));
    const bool rtl = m_appBar->layoutDirection() == Qt::RightToLeft;
    const double x = rtl ? area.right() - textWidth - w : area.left() + textWidth;
    m_tools->setGeometry(int(std::round(x)), int(std::round((tb - h) / 2)), w, h);
    // The tools lie over the title area, so they have to be above the bar's other children to be
    // seen and clicked.
    m_tools->raise();
}

} // namespace ostrivane
