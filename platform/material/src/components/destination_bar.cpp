/*
 * Keeps a list of navigation items and the selected index, and lays the items out again when the
 * theme, size, direction, selection or list changes. An activated item comes back through a
 * callback into setSelectedIndex, which emits the signal.
 */
#include "material/components/destination_bar.h"

#include "nav_item.h"

#include "material/theme_subscriber.h"

#include <QEvent>

namespace material {

DestinationBar::DestinationBar(bool vertical, QWidget* parent) : QWidget(parent), m_vertical(vertical)
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::PageTabList));
    ThemeSubscriber::attach(this, [this] {
        relayout();
        for (auto* item : m_items)
            item->update();
    });
}

int DestinationBar::addDestination(const NavigationDestination& destination)
{
    detail::NavItem* item = createItem(destination);
    m_items.append(item);
    // A child added to a parent that is already visible stays hidden until it is shown.
    item->show();
    detail::wireItem(this, m_items, item, m_selected, m_vertical, [this](int i) { setSelectedIndex(i); });
    relayout();
    updateGeometry();
    return int(m_items.size()) - 1;
}

void DestinationBar::setSelectedIndex(int index)
{
    bool changed = false;
    // A false result stops here, with no layout and no signal. An accepted index that changes
    // nothing is laid out again but not announced.
    if (!detail::selectItem(m_items, m_selected, index, changed))
        return;
    relayout();  // labels that show only when selected change the layout
    if (changed)
        emit destinationSelected(index);
}

QWidget* DestinationBar::destinationWidget(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

void DestinationBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void DestinationBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(event);
}

} // namespace material
