/*
 * Compares the squared RGB distance with a limit: two greys 2 apart give 12, which is close in
 * dark but not in light.
 */
#include "core/colors_are_close.h"

namespace ostrivane {

bool colorsAreClose(QRgb a, QRgb b, bool isLight)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    const int distance = dr * dr + dg * dg + db * db;
    return distance < (isLight ? 10 : 65);
}

} // namespace ostrivane
