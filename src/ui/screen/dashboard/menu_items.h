#pragma once

// The main menu's tree: seventeen top-level entries, most with sub-entries. Key labels are
// looked up in the current locale's table when the tree is built; fixed English labels stay
// as they are in every language. The shell builds a new tree after each language change.

#include "ui/widget/responsive/responsive_menu_items.h"

#include <vector>

namespace ostrivane {

std::vector<ResponsiveMenuItems> menuItems();

} // namespace ostrivane
