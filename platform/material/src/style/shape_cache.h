#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <array>
#include <cstdint>

namespace material::detail {

// What a cached shape looks like, apart from where it is: the painting routine's own tag
// and the numbers and colours it depends on.
struct ShapeKey {
    int kind = 0;
    std::array<double, 6> values{};
    std::array<QRgb, 2> colours{};
};

// Antialiased shapes (rounded containers, rings, thumbs) cost far more to rasterise than to
// blit, and a window repaints the same few again and again. `draw` paints the shape in the
// painter's own coordinates; when the painter only translates by whole pixels, the result is
// rendered once into an image at the same sub-pixel offset and blitted afterwards, so the
// pixels match the direct path. `bounds` must hold everything `draw` paints.
class ShapeCache {
public:
    template <typename Draw>
    static void paint(QPainter* p, const QRectF& bounds, const ShapeKey& key, Draw&& draw)
    {
        if (const QImage* img = lookup(p, bounds, key, &renderThunk<Draw>, &draw))
            blit(p, bounds, *img);
        else
            draw(p);
    }

    static int count();
    static void clear();

private:
    using Render = void (*)(QPainter*, void*);
    template <typename Draw>
    static void renderThunk(QPainter* p, void* d) { (*static_cast<Draw*>(d))(p); }

    // Null when the painter's state does not allow a faithful blit.
    static const QImage* lookup(QPainter* p, const QRectF& bounds, const ShapeKey& key, Render render, void* draw);
    static void blit(QPainter* p, const QRectF& bounds, const QImage& img);
};

inline QRgb keyColour(const QColor& c) { return c.isValid() ? c.rgba() : 0x00fffffeu; }

} // namespace material::detail
