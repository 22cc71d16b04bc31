/*
 * A grid of selectable colours, exposed to assistive technology as a list. Layout is computed from
 * the width rather than stored: itemRect() serves painting, mouse hits and accessible rectangles
 * alike, so the three agree. Mouse and keys go through pick(), which sets the choice and emits,
 * while setCurrent() and setCurrentColour() set it silently. The accessible factory here also
 * serves ColorWheel, and both widgets install it from their constructors.
 */
#include "colourpicker/swatch_grid.h"

#include <colour/colour_ops.h>
#include <material/focus_ring.h>
#include <material/material_icons.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace colourpicker {

namespace {

// One colour of a grid, for assistive technology: a list item named by its colour.
class SwatchItemAccessible : public QAccessibleInterface {
public:
    SwatchItemAccessible(SwatchGrid* grid, int index) : m_grid(grid), m_index(index) {}
    // Turns false once the grid is destroyed, because m_grid is a QPointer, or when setItems()
    // leaves too few items for this index.
    bool isValid() const override { return m_grid && m_index < m_grid->items().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const SwatchGrid::Item& it = m_grid->items().at(m_index);
        return QStringLiteral("%1 #%2").arg(it.name, colour::hex8(it.colour.rgba())).trimmed();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Items have fractional widget coordinates; assistive tools need whole screen pixels, so
        // the enclosing rectangle is mapped to global.
        const QRect r = m_grid->itemRect(m_index).toAlignedRect();
        return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.selectable = true;
        st.focusable = true;
        // Items hold no Qt focus of their own; the current one counts as focused while the grid
        // has it.
        st.selected = isValid() && m_grid->current() == m_index;
        st.focused = st.selected && m_grid->hasFocus();
        return st;
    }

private:
    QPointer<SwatchGrid> m_grid;
    int m_index;
};

class SwatchGridAccessible : public QAccessibleWidget {
public:
    explicit SwatchGridAccessible(SwatchGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    SwatchGrid* grid() const { return static_cast<SwatchGrid*>(widget()); }
    int childCount() const override { return int(grid()->items().size()); }
    // Creates item interfaces on demand and remembers their registry ids by index, 0 meaning none
    // yet. An id whose interface has left the registry is renewed. The interface belongs to the
    // position, so after setItems() it speaks for the item now standing there.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Cached by the registry so repeated queries give the same interface.
        auto& ids = m_ids;
        if (index >= ids.size())
            ids.resize(index + 1, 0);
        if (ids[index] == 0 || !QAccessible::accessibleInterface(ids[index]))
            ids[index] = QAccessible::registerAccessibleInterface(new SwatchItemAccessible(grid(), index));
        return QAccessible::accessibleInterface(ids[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < m_ids.size(); ++i)
            if (m_ids[i] && QAccessible::accessibleInterface(m_ids[i]) == child)
                return i;
        return -1;
    }
    // Registered interfaces are owned by the accessibility registry, so they are removed through
    // it by id.
    ~SwatchGridAccessible() override
    {
        for (QAccessible::Id id : m_ids)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

private:
    mutable QList<QAccessible::Id> m_ids;
};

// The strings must equal the namespace-qualified class names, so renaming either widget means
// changing them here. A null result lets Qt go on to other factories.
QAccessibleInterface* swatchFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("colourpicker::SwatchGrid") && object && object->isWidgetType())
        return new SwatchGridAccessible(static_cast<SwatchGrid*>(object));
    if (className == QLatin1String("colourpicker::ColorWheel") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ColorChooser);
    return nullptr;
}

} // namespace

namespace detail {
// The grid's and the wheel's accessible interfaces, installed once.
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(swatchFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace detail

SwatchGrid::SwatchGrid(double itemSize, double spacing, QWidget* parent)
    : QWidget(parent), m_size(itemSize), m_spacing(spacing)
{
    detail::installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag, layouts would not ask heightForWidth() and the rows could not follow the
    // width.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    material::ThemeSubscriber::attach(this);
}

// New items drop the choice, since the old index could now mean another colour or none.
void SwatchGrid::setItems(const QList<Item>& items)
{
    m_items = items;
    m_current = -1;
    updateGeometry();
    update();
    describe();
}

// Keeps m_current at -1 or a valid index, which describe() relies on; out-of-range values clear
// the choice.
void SwatchGrid::setCurrent(int index)
{
    if (index < -1 || index >= m_items.size())
        index = -1;
    if (index == m_current)
        return;
    m_current = index;
    update();
    describe();
}

// Alpha is compared too, so a half-transparent red does not select an opaque one. The first of
// several equal colours wins, and no match clears the choice.
void SwatchGrid::setCurrentColour(const QColor& colour)
{
    int found = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).colour.rgba() == colour.rgba()) {
            found = i;
            break;
        }
    }
    setCurrent(found);
}

void SwatchGrid::setSingleRow(bool single)
{
    m_singleRow = single;
    updateGeometry();
    update();
}

// In single-row mode items shrink to share the width, but not below 4 px. Ten items with spacing 4
// in 236 px get at most (236 - 36) / 10 = 20 px.
double SwatchGrid::itemSize(int width) const
{
    if (!m_singleRow || m_items.isEmpty())
        return m_size;
    const double n = double(m_items.size());
    return std::max(4.0, std::min(m_size, (width - (n - 1) * m_spacing) / n));
}

int SwatchGrid::columns(int width) const
{
    if (m_singleRow)
        return std::max<int>(1, int(m_items.size()));
    // One spacing is added because n items have n - 1 gaps: size 24 and spacing 4 in 108 px give
    // 112 / 28 = 4 columns. The minimum of 1 keeps later divisions by the column count valid.
    return std::max(1, int(std::floor((width + m_spacing) / (m_size + m_spacing))));
}

int SwatchGrid::heightForWidth(int width) const
{
    if (m_items.isEmpty())
        return 0;
    const int cols = columns(width);
    // Division rounded up: 10 items in 4 columns give 13 / 4 = 3 rows.
    const int rows = int((m_items.size() + cols - 1) / cols);
    return int(std::ceil(rows * itemSize(width) + (rows - 1) * m_spacing));
}

QSize SwatchGrid::sizeHint() const
{
    const int w = int(std::ceil(std::min<qsizetype>(m_items.size(), 10) * (m_size + m_spacing)));
    return QSize(w, heightForWidth(std::max(w, 1)));
}

QSize SwatchGrid::minimumSizeHint() const
{
    return QSize(int(std::ceil(m_size)), m_items.isEmpty() ? 0 : int(std::ceil(m_size)));
}

QRectF SwatchGrid::itemRect(int index) const
{
    const int cols = columns(width());
    const double size = itemSize(width());
    const int row = index / cols, col = index % cols;
    // The block of items stands centred; a short last row starts at the block's start edge.
    const int used = int(std::min<qsizetype>(cols, m_items.size()));
    const double block = used * size + (used - 1) * m_spacing;
    const double start = std::max(0.0, (width() - block) / 2);
    double x = start + col * (size + m_spacing);
    // Mirrors the finished position. At width 120, four 24 px items with spacing 4 form a block of
    // 108 starting at 6, so item 1 is at 34, or at 120 - 34 - 24 = 62 right to left.
    if (layoutDirection() == Qt::RightToLeft)
        x = width() - x - size;
    return QRectF(x, row * (size + m_spacing), size, size);
}

void SwatchGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto theme = material::ThemeScope::themeFor(this);
    const double size = itemSize(width());
    const double radius = std::min(4.0, size / 6);
    for (int i = 0; i < m_items.size(); ++i) {
        const QRectF r = itemRect(i);
        const QColor c = m_items.at(i).colour;
        QPainterPath path;
        path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.fillPath(path, c);
        if (theme) {
            // A faint outline keeps items close to the surface colour visible.
            QColor line = theme->color(material::Role::outlineVariant);
            p.setPen(QPen(line, 1));
            p.drawPath(path);
        }
        if (i == m_current) {
            const QColor on = QColor::fromRgb(colour::onColorFor(c.rgb()));
            const double s = std::min(size * 0.65, 24.0);
            material::MaterialIcons::paint(&p, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s),
                                           u"check", on);
            if (m_keyboardFocus && hasFocus() && theme) {
                QPainterPath ring;
                const double g = material::focusring::gap;
                ring.addRoundedRect(r.adjusted(-g + 1, -g + 1, g - 1, g - 1), radius + g, radius + g);
                material::focusring::paint(&p, ring, material::focusring::colour(*theme), 2);
            }
        }
    }
    // With nothing chosen, the ring goes round the first item, the one an arrow key or Space would
    // pick.
    if (m_keyboardFocus && hasFocus() && m_current < 0 && theme && !m_items.isEmpty()) {
        QPainterPath ring;
        ring.addRoundedRect(itemRect(0).adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
        material::focusring::paint(&p, ring, material::focusring::colour(*theme), 2);
    }
}

// The choice is set before the signal, so slots see the new current(). Picking the current item
// again still emits, as Space does.
void SwatchGrid::pick(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    setCurrent(index);
    emit picked(index, m_items.at(index).colour);
}

void SwatchGrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    m_keyboardFocus = false;
    for (int i = 0; i < m_items.size(); ++i) {
        if (itemRect(i).contains(e->position())) {
            pick(i);
            return;
        }
    }
}

void SwatchGrid::keyPressEvent(QKeyEvent* e)
{
    if (m_items.isEmpty())
        return QWidget::keyPressEvent(e);
    const int cols = columns(width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int at = m_current < 0 ? 0 : m_current;
    int next = -2;
    switch (e->key()) {
    case Qt::Key_Right: next = at + (rtl ? -1 : 1); break;
    case Qt::Key_Left: next = at + (rtl ? 1 : -1); break;
    case Qt::Key_Down: next = at + cols; break;
    case Qt::Key_Up: next = at - cols; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = int(m_items.size()) - 1; break;
    case Qt::Key_Space: next = at; break;
    default: return QWidget::keyPressEvent(e);
    }
    m_keyboardFocus = true;
    if (m_current < 0 && e->key() != Qt::Key_Home && e->key() != Qt::Key_End)
        next = 0;
    // Moves past either end are dropped: Down from index 8 of 10 items in 4 columns aims at 12 and
    // stays put. Left and Right run on into the neighbouring row. The key is accepted either way,
    // so it does not reach the parent.
    if (next >= 0 && next < m_items.size())
        pick(next);
    e->accept();
}

void SwatchGrid::focusInEvent(QFocusEvent* e)
{
    // Focus by shortcut shows the ring here too, unlike in ColorWheel.
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
        || e->reason() == Qt::ShortcutFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void SwatchGrid::focusOutEvent(QFocusEvent* e)
{
    m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(e);
}

void SwatchGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    update();
}

// Has to run after each change to m_items or m_current, because the description is stored text,
// not computed on request.
void SwatchGrid::describe()
{
    // The accessible name is the grid's purpose (set by the owner); the choice is its description.
    if (m_current < 0) {
        setAccessibleDescription(tr("%n colours, none chosen", nullptr, int(m_items.size())));
    } else {
        const Item& it = m_items.at(m_current);
        setAccessibleDescription(QStringLiteral("%1 #%2").arg(it.name, colour::hex8(it.colour.rgba())).trimmed());
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

} // namespace colourpicker
