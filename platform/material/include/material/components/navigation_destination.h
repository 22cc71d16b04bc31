#pragma once

// One destination of a navigation component (tab bar, bottom navigation bar, navigation bar,
// navigation rail, navigation drawer): its icon, its label and an optional count badge.

#include <QString>

namespace material {

struct NavigationDestination {
    QString icon;          // Material icon name
    QString label;         // shown text and accessible name
    QString badge;         // small count label on the icon; empty: no badge
    QString selectedIcon;  // icon while selected; empty: the same icon
};

} // namespace material
