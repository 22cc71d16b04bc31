/*
 * Restyles QComboBox as a Material dropdown button with a label, an arrow and a thin underline.
 * The button paints itself, while PaddedItemDelegate paints the popup's rows; both read the theme,
 * and the delegate asks the button for its padding and row height so that rows and button match.
 * Focus events record whether the keyboard brought the focus, which decides if paintEvent draws
 * the focus ring.
 */
#include "material/components/dropdown_button.h"

#include "component_support.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kArrow = 24;
constexpr double kDisabled = 0.38;

QColor foreground(const Theme& t)
{
    // An invalid or fully transparent menu colour counts as not set, and the text falls back to
    // onSurface.
    const QColor c = t.menuItem.foreground;
    return c.isValid() && c.alpha() > 0 ? c : t.color(Role::onSurface);
}

// List rows with the button's own start and end padding.
class PaddedItemDelegate : public QStyledItemDelegate {
public:
    explicit PaddedItemDelegate(DropdownButton* button) : QStyledItemDelegate(button), m_button(button) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto t = detail::themeOf(m_button);
        const MenuItemTheme& mi = t->menuItem;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool enabled = option.state & QStyle::State_Enabled;
        // The current row and the hovered row share one highlight. A disabled row gets none, even
        // under the mouse.
        const bool active = enabled && (option.state & (QStyle::State_Selected | QStyle::State_MouseOver));
        const QColor fg = foreground(*t);
        if (active) {
            // Without a usable indicator colour, the highlight is the text colour faded to the
            // hover opacity, so it still contrasts with the row.
            const QColor ind = mi.indicatorBackground.isValid() && mi.indicatorBackground.alpha() > 0
                                   ? mi.indicatorBackground
                                   : detail::faded(fg, stateopacity::hover);
            p->fillRect(option.rect, ind);
        }
        const int pad = m_button->itemPadding();
        const QRectF r = QRectF(option.rect).adjusted(pad, 0, -pad, 0);
        detail::paintText(p, r, index.data(Qt::DisplayRole).toString(), t->textTheme.bodyLarge,
                          enabled ? fg : detail::faded(fg, kDisabled), Qt::AlignVCenter | Qt::AlignLeft);
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const auto t = detail::themeOf(m_button);
        const double w = detail::textWidth(t->textTheme.bodyLarge, index.data(Qt::DisplayRole).toString());
        // The width is rounded up so a fractional text width does not clip the last letter, with
        // padding on both sides.
        return QSize(int(std::ceil(w)) + 2 * m_button->itemPadding(), m_button->itemHeight());
    }

private:
    DropdownButton* m_button;
};

} // namespace

DropdownButton::DropdownButton(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new PaddedItemDelegate(this));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ThemeSubscriber::attach(this);
}

void DropdownButton::setItemPadding(int padding)
{
    // Negative padding is taken as 0. The delegate reads this value when it paints, so no copy
    // needs updating there.
    m_padding = std::max(0, padding);
    updateGeometry();
    update();
}

int DropdownButton::itemHeight() const
{
    const auto t = detail::themeOf(this);
    // The row is never lower than the tap target. An item height of 48 with a density change of -8
    // gives 40, and a tap target of 48 lifts it back to 48.
    return int(std::ceil(std::max(t->popupMenu.itemHeight + detail::densityV(*t), detail::tapTarget(*t))));
}

QSize DropdownButton::sizeHint() const
{
    const auto t = detail::themeOf(this);
    double w = 0;
    // The widest entry sets the width, not the current one, so the button keeps its size when the
    // choice changes. With a widest text of 80 and a padding of 16, the hint is 80 + 32 + 24 =
    // 136.
    for (int i = 0; i < count(); ++i)
        w = std::max(w, detail::textWidth(t->textTheme.bodyLarge, itemText(i)));
    return QSize(int(std::ceil(w)) + 2 * m_padding + int(kArrow), itemHeight());
}

QSize DropdownButton::minimumSizeHint() const
{
    // Equal to the size hint, so a layout does not squeeze the button below its longest entry.
    return sizeHint();
}

void DropdownButton::paintEvent(QPaintEvent*)
{
    const auto t = detail::themeOf(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QColor fg = enabled ? foreground(*t) : detail::faded(foreground(*t), kDisabled);
    const QRectF bounds(rect());
    const QRectF arrow(width() - kArrow, (height() - kArrow) / 2, kArrow, kArrow);
    // Both rectangles are worked out with the arrow at the right and then go through
    // detail::visual. At width 136 and padding 16 the text spans 16 to 96 and the arrow starts at
    // 112. The width stops at 0 when the button is too narrow for any text.
    const QRectF text(m_padding, 0, std::max(0.0, width() - kArrow - 2.0 * m_padding), height());
    detail::paintText(&p, detail::visual(this, bounds, text), currentText(), t->textTheme.bodyLarge, fg,
                      Qt::AlignVCenter | Qt::AlignLeft);
    MaterialIcons::paint(&p, detail::visual(this, bounds, arrow), u"arrow_drop_down",
                         enabled ? t->color(Role::onSurfaceVariant) : detail::faded(t->color(Role::onSurface), kDisabled));
    // The thin underline of the Material 2 button.
    p.fillRect(QRectF(0, height() - 1, width(), 1), detail::faded(t->color(Role::onSurface), enabled ? 0.38 : 0.12));
    if (hasFocus() && m_keyboardFocus)
        detail::paintFocusRing(&p, bounds.adjusted(2, 2, -2, -2), 4, *t);
}

void DropdownButton::focusInEvent(QFocusEvent* e)
{
    // Tab, Backtab and shortcuts count as keyboard focus. A mouse click gives another reason and
    // so shows no ring.
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
                      || e->reason() == Qt::ShortcutFocusReason;
    QComboBox::focusInEvent(e);
    update();
}

void DropdownButton::focusOutEvent(QFocusEvent* e)
{
    m_keyboardFocus = false;
    QComboBox::focusOutEvent(e);
    update();
}

} // namespace material
