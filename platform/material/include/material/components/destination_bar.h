#pragma once

// DestinationBar: what the bottom navigation bar, the navigation bar and the navigation rail have
// in common. Destinations are added in order, each one a focusable child item that the arrow keys
// move along; the first one added is selected until another is. The bar places its items again
// on resizes, direction and theme changes.

#include <material/components/navigation_destination.h>

#include <QList>
#include <QWidget>

namespace material {

namespace detail {
class NavItem;
}

class DestinationBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY destinationSelected)
public:
    int addDestination(const NavigationDestination& destination);
    int count() const { return int(m_items.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QWidget* destinationWidget(int index) const;

signals:
    void destinationSelected(int index);

protected:
    // `vertical`: Up and Down move along the bar (else Left and Right, mirrored right to left).
    DestinationBar(bool vertical, QWidget* parent);

    // The item of a new destination, a child of the bar.
    virtual detail::NavItem* createItem(const NavigationDestination& destination) = 0;
    // Places the items (and anything that follows from the selection) in the bar as it is now.
    virtual void relayout() = 0;
    const QList<detail::NavItem*>& items() const { return m_items; }

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QList<detail::NavItem*> m_items;
    int m_selected = -1;
    bool m_vertical;
};

} // namespace material
