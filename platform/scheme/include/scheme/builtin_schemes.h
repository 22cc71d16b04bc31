#pragma once

// The toolkit's built-in schemes, in the stored order of QuilloScheme.

#include "scheme/color_set.h"
#include "scheme/scheme_enums.h"

namespace scheme {

// 66 schemes: QuilloScheme::material (0) to QuilloScheme::paletteYellow (65).
int builtInSchemeCount();

// The scheme of a member. paletteZinc, which has no data of its own, gives its nearest
// neighbour paletteGray; custom gives the Material 3 baseline (materialBaseline).
const SchemeRecord& builtInScheme(QuilloScheme which);

// The member a stored index names, mapped like builtInScheme (out-of-range: baseline).
QuilloScheme builtInSchemeFromIndex(int index);

} // namespace scheme
