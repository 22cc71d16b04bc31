/*
 * Reduces a colour to hue and chroma, then solves that pair for each requested tone.
 */
#include "colour/tonal_palette.h"

#include "colour/hct.h"

namespace colour {

TonalPalette TonalPalette::fromArgb(QRgb argb)
{
    const Hct hct = Hct::fromArgb(argb);
    return TonalPalette(hct.hue(), hct.chroma());
}

QRgb TonalPalette::tone(double tone) const
{
    return Hct::solveToArgb(hue_, chroma_, tone);
}

} // namespace colour
