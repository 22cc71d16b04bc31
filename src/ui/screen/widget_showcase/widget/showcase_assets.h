#pragma once

// Pictures shared by the catalogue previews.

#include <QIcon>

namespace ostrivane::showcase {

// The neutral logo mark (a compiled-in SVG), rendered sharp at any size.
QIcon logoMark();

} // namespace ostrivane::showcase
