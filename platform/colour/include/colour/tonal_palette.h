#pragma once

// A tonal palette: every tone 0..100 of one hue and chroma.

#include <QRgb>

namespace colour {

class TonalPalette {
public:
    TonalPalette() = default;
    TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}
    // The palette of a colour's own hue and chroma.
    static TonalPalette fromArgb(QRgb argb);

    // The palette's colour at `tone` (0 black, 100 white), solved in HCT.
    QRgb tone(double tone) const;

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }

private:
    double hue_ = 0, chroma_ = 0;
};

} // namespace colour
