#pragma once

// The colour data of the picker: ten-shade and four-shade swatches, the Material Design 2
// palettes, colour names and the parse of a typed or pasted colour code.

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace colourpicker {

// A named run of shades of one colour. Primary swatches have ten shades (50, 100, 200 ... 900),
// accent swatches four (A100, A200, A400, A700).
struct Swatch {
    QString name;
    QList<QColor> shades;
    bool accent = false;
    // The colour that stands for the whole swatch in the grid: 500, or A200 for an accent.
    QColor main() const;
    // The label of shade `index`: "500", "A200".
    QString shadeLabel(int index) const;
};

// The ten shades our own generator makes of `colour`: lighter shades blend towards white,
// darker ones towards black, and shade 500 is the colour itself.
QList<QColor> primaryShades(const QColor& colour);
// The four accent shades of `colour`; A200 is the colour itself.
QList<QColor> accentShades(const QColor& colour);

// A named swatch built by our generator from one colour (ten shades, or four for an accent).
Swatch customSwatch(const QString& name, const QColor& colour, bool accent = false);

// The Material Design 2 primary palettes (19 of ten shades) and accent palettes (16 of four).
const QList<Swatch>& materialPrimaries();
const QList<Swatch>& materialAccents();

// "Blue [500]", "Red accent [A200]", or a custom swatch's "Name [700]": the first swatch that
// holds exactly `colour` (alpha ignored), custom ones first. Empty when none does.
QString materialName(const QColor& colour, const QList<Swatch>& custom = {});
// The nearest SVG colour name (QColor::colorNames(), without "transparent") by RGB distance,
// first letter upper case: "Mediumpurple".
QString colorName(const QColor& colour);

// The colour of a typed or pasted code, which is untrusted: surrounding blanks are trimmed, then
// an optional "#" or "0x" and exactly 6 (opaque) or 8 (AARRGGBB) hex digits. Anything else: none.
std::optional<QColor> parseColourCode(const QString& text);

} // namespace colourpicker
