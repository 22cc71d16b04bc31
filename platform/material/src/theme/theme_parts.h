#pragma once

#include "material/theme.h"

namespace material::detail {

// The drawer of a theme with no drawer options (shared by buildTheme and withDrawerWidth).
DrawerTheme defaultDrawer(const ColorRoles& colors, bool useMaterial3);

// `c` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor c, double opacity);

} // namespace material::detail
