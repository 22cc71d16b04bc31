/*
 * A layout that fills lines from the leading edge and starts a new one when the next item doesn't
 * fit. arrange() does the work for both measuring and placing: heightForWidth() runs it without
 * moving items and setGeometry() runs it for real, so the promised height matches the result.
 * Changes to spacing, alignment or items call invalidate(), which makes Qt ask for sizes again.
 */
#include "material/components/wrap_layout.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace material {

WrapLayout::WrapLayout(QWidget* parent, int spacing, int runSpacing)
    : QLayout(parent), m_spacing(std::max(0, spacing)), m_runSpacing(std::max(0, runSpacing))
{
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout()
{
    // The layout owns its items. takeAt() unlinks an item before it is deleted, and a caller using
    // takeAt() takes over that ownership.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrapLayout::setSpacing(int spacing)
{
    m_spacing = std::max(0, spacing);
    invalidate();
}

void WrapLayout::setRunSpacing(int runSpacing)
{
    m_runSpacing = std::max(0, runSpacing);
    invalidate();
}

void WrapLayout::setLineAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped, because arrange() centres items vertically within their line.
    m_lineAlignment = alignment & Qt::AlignHorizontal_Mask;
    invalidate();
}

void WrapLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* WrapLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* WrapLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int WrapLayout::heightForWidth(int width) const
{
    // A box layout asks with the width it has, even for a fixed-width row it will centre.
    if (const QWidget* host = parentWidget())
        width = std::min(width, host->maximumWidth());
    const QMargins m = contentsMargins();
    return arrange(QRect(0, 0, width, 0), false) + m.top() + m.bottom();
}

QSize WrapLayout::minimumSize() const
{
    // The widest item alone on its line; the height follows from heightForWidth.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize WrapLayout::sizeHint() const
{
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // The preferred width puts everything on one line. Counting shown items keeps hidden ones
        // from adding a gap: three items 50 wide with a spacing of 8 give 166.
        width += hint.width() + (shown++ > 0 ? m_spacing : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void WrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the height of the lines without the margins, which heightForWidth() adds. With apply
// false no item is touched.
int WrapLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int available = std::max(0, area.width());
    const QWidget* host = parentWidget();
    const bool rtl = host ? host->isRightToLeft() : QGuiApplication::isRightToLeft();

    struct Placed {
        QLayoutItem* item;
        QSize size;
    };
    QList<Placed> line;
    int lineWidth = 0;
    int y = area.top();
    bool firstLine = true;

    auto flush = [&] {
        if (line.isEmpty())
            return;
        int lineHeight = 0;
        for (const Placed& p : line)
            lineHeight = std::max(lineHeight, p.size.height());
        // The gap goes before each line but the first, so none is left below the last.
        if (!firstLine)
            y += m_runSpacing;
        firstLine = false;
        if (apply) {
            const int free = std::max(0, available - lineWidth);
            int offset = 0;  // from the line's leading edge
            const Qt::Alignment a = m_lineAlignment;
            if (a & Qt::AlignHCenter)
                offset = free / 2;
            else if (a & (Qt::AlignTrailing | Qt::AlignRight))
                offset = free;
            int x = offset;
            for (const Placed& p : line) {
                // Here x counts from the leading edge. In a right-to-left area 200 wide starting
                // at 0, an item 50 wide at x = 0 gets 200 - 0 - 50 = 150.
                const int left = rtl ? area.left() + available - x - p.size.width() : area.left() + x;
                const int top = y + (lineHeight - p.size.height()) / 2;
                p.item->setGeometry(QRect(QPoint(left, top), p.size));
                x += p.size.width() + m_spacing;
            }
        }
        y += lineHeight;
        line.clear();
        lineWidth = 0;
    };

    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
        // An item wider than the line gets the whole line, and its height for that width.
        if (size.width() > available) {
            // The item's minimum width wins over the line's, so such an item may stick out of the
            // area.
            size.setWidth(std::max(available, item->minimumSize().width()));
            if (item->hasHeightForWidth())
                size.setHeight(item->heightForWidth(size.width()));
        }
        // With 100 available and a spacing of 8, widths 40, 40 and 30 need 40, 88 and then 126, so
        // the third starts a new line. An item that is first on its line is accepted at any width,
        // which avoids empty lines.
        const int needed = line.isEmpty() ? size.width() : lineWidth + m_spacing + size.width();
        if (!line.isEmpty() && needed > available) {
            flush();
            lineWidth = size.width();
        } else {
            lineWidth = needed;
        }
        line.append({item, size});
    }
    // The last line is still pending when the loop ends. With no visible items nothing is flushed
    // and the height is 0.
    flush();
    return y - area.top();
}

} // namespace material
