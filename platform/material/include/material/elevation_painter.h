#pragma once

#include <QColor>
#include <QRectF>

#include <cstdint>

class QPainter;

namespace material {

// Paints a raised container: soft shadows from a cached blurred rounded rectangle (drawn as a
// nine-patch, so one pixmap serves every size) and, under Material 3, the surface-tint overlay
// whose strength follows the elevation. One painter for every component, so no widget needs
// a graphics effect of its own.
class ElevationPainter {
public:
    struct Container {
        QRectF rect;
        double radius = 0;         // corner radius, clamped to half the shorter side
        double elevation = 0;      // in logical pixels (the Material "dp" levels 0, 1, 3, 6, 8, 12)
        QColor surface;            // container colour before the tint
        QColor tint;               // surface tint; invalid for none (Material 2 in light)
        QColor shadow;             // shadow colour; invalid or transparent for none
        std::uint64_t generation = 0; // theme generation, the key of the cached shadows
        QRectF visible;            // the part being repainted, when known (see paintShadow)
    };

    // Opacity of the Material 3 surface tint at `elevation` (0, 5, 8, 11, 12, 14 % at the six
    // levels, linear between).
    static double tintOpacity(double elevation);
    // Opacity of the Material 2 dark-theme white overlay at `elevation`.
    static double overlayOpacityM2(double elevation);
    // `surface` with `tint` laid over it at the tint opacity of `elevation`, scaled by the
    // tint's own alpha; an invalid or fully transparent tint leaves `surface` as it is.
    static QColor tintedSurface(const QColor& surface, const QColor& tint, double elevation);

    // `visible`, when given, is the part of the painter's device being repainted: the shadow of
    // a container much taller or wider than it is drawn only across it. `underOpaque`: an opaque
    // container will be painted over `rect`, so the shadow beneath its middle is left out.
    static void paintShadow(QPainter* painter, const QRectF& rect, double radius, double elevation,
                            const QColor& shadow, std::uint64_t generation, const QRectF& visible = QRectF(),
                            bool underOpaque = false);
    // Shadow, then the (tinted) container.
    static void paint(QPainter* painter, const Container& c);

    // How far the shadow of `elevation` reaches beyond the container, for update regions.
    static double shadowExtent(double elevation);

    static int cachedShadowCount();
    static void clearCache();
};

} // namespace material
