#pragma once

// One entry of the side menu's tree, and the per-entry icon state the shell hands through the
// scaffold. Entries are built with the tree and never changed; a new language builds a new
// tree.

#include "core/main_menu_type.h"

#include <QString>

#include <optional>
#include <vector>

namespace ostrivane {

struct ResponsiveMenuItems {
    // Section heading drawn above the entry with a divider ("Custom", "App", ...).
    std::optional<QString> caption;
    // The shown text, already translated when the tree was built.
    QString label;
    // A Material icon name for material::MaterialIcons ("dashboard_outlined", "info").
    QString icon;
    // The name of a MainMenuType member ("ecommerceDashboard").
    QString id;
    // Sub-entries; empty for a leaf.
    std::vector<ResponsiveMenuItems> children;

    // The member `id` names (always one for the entries of the menu tree).
    std::optional<MainMenuType> member() const { return mainMenuTypeFromName(id); }
};

enum class ResponsiveMenuItemIconState { primary };

} // namespace ostrivane
