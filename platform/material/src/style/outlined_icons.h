#pragma once

#include <QByteArray>
#include <QStringView>

namespace material::detail {

// Our own 24x24 SVG drawing for `name`, or an empty array.
QByteArray outlinedIconSvg(QStringView name);

} // namespace material::detail
