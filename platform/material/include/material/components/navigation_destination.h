#pragma once

// One destination of a navigation component (tab bar, bottom navigation bar, navigation bar,
// navigation rail, navigation drawer): its icon, its label and an optional count badge.

#include <QString>

#include <utility>

namespace material {

struct NavigationDestination {
    NavigationDestination() = default;
    NavigationDestination(QString iconName, QString text, QString badgeText = {}, QString selectedIconName = {})
        : icon(std::move(iconName)), label(std::move(text)), badge(std::move(badgeText)),
          selectedIcon(std::move(selectedIconName))
    {
    }

    QString icon;          // Material icon name
    QString label;         // shown text and accessible name
    QString badge;         // small count label on the icon; empty: no badge
    QString selectedIcon;  // icon while selected; empty: the same icon
};

} // namespace material
