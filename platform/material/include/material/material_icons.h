#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringView>

class QPainter;

namespace material {

// Material icons by name ("home", "settings", "dark_mode" ...), painted from the Material
// Icons font in any colour and size. Names ending in "_outlined" use our own drawings where
// the font has no outlined form; failing that the font's "_outline" or "_border" form, then
// the filled glyph. Names ending in "_rounded" resolve the same way. Without the font (some tests) nothing is painted and hasIcon() is false.
class MaterialIcons {
public:
    // Loads the font from <application dir>/fonts once; true when it is available.
    static bool ensureFont();
    // Loads the font from another folder (tests, tools). True when it is available.
    static bool loadFontFrom(const QString& folder);
    static bool fontAvailable();
    static QString fontFamily();

    // True when `name` can be painted (by the font or one of our drawings).
    static bool hasIcon(QStringView name);
    // True when one of our own drawings serves `name`.
    static bool hasDrawing(QStringView name);

    // Paints `name` centred in `rect`, as large as the shorter side, in `colour`. In a right-
    // to-left layout, direction icons are mirrored by the caller's `mirrored` flag.
    static void paint(QPainter* painter, const QRectF& rect, QStringView name, const QColor& colour,
                      bool mirrored = false);
    static QPixmap pixmap(QStringView name, int size, const QColor& colour, double devicePixelRatio = 1.0);

    // An icon for stock widgets. Disabled mode paints at the Material disabled opacity (38 %).
    static QIcon icon(const QString& name, const QColor& colour);

    // Icons that point along the reading direction and flip in right-to-left layouts.
    static bool mirrorsInRtl(QStringView name);
};

} // namespace material
