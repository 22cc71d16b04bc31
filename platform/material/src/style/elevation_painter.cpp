#include "material/elevation_painter.h"

#include "shape_cache.h"

#include <QHash>
#include <QList>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace material {
namespace {

struct Level {
    double elevation;
    double opacity;
};
// Surface-tint opacity at the Material 3 elevation levels.
constexpr std::array<Level, 6> kTintLevels{{{0, 0.0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};

// One shadow layer of an elevation: how soft, how far down and how dark.
struct ShadowLayer {
    double blur;
    double offsetY;
    double alpha;
};

// Key (directional) and ambient layers, grown with the elevation.
std::array<ShadowLayer, 2> layersFor(double e)
{
    return {{{std::max(1.0, e * 1.0), std::max(0.5, e * 0.5), 0.28},
             {std::max(1.0, e * 1.6), e * 0.15, 0.14}}};
}

struct PatchKey {
    std::uint64_t generation;
    int radius;     // in quarter pixels
    int blur;       // in quarter pixels
    QRgb colour;
    int dpr;        // in percent
    int width = 0;  // in quarter pixels; 0 and 0 for a stretchable nine-patch
    int height = 0;
    bool operator==(const PatchKey& o) const
    {
        return generation == o.generation && radius == o.radius && blur == o.blur && colour == o.colour && dpr == o.dpr
               && width == o.width && height == o.height;
    }
};
size_t qHash(const PatchKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.generation, k.radius, k.blur, k.colour, k.dpr, k.width, k.height);
}

struct Patch {
    QPixmap pixmap;
    int margin = 0;  // logical pixels of corner slice on every side
    int pad = 0;     // logical pixels the patch reaches beyond the rectangle
    // A stretchable patch's sides (top, bottom, left, right), each its middle line repeated
    // kSideLength logical pixels long, at the patch's device ratio.
    std::array<QPixmap, 4> sides;
};

constexpr int kSideLength = 128;

// Shadows of the last few theme generations: the global theme and the previews painting
// beside it each have their own generation, and must not evict one another.
constexpr int kGenerationsKept = 6;

struct Cache {
    QHash<PatchKey, Patch> patches;
    QList<std::uint64_t> generations;  // most recent last
};
Cache& cache()
{
    static Cache c;
    return c;
}

// Three box-blur passes approximate a Gaussian; done on the alpha mask only.
void boxBlurAlpha(QImage& img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width(), h = img.height();
    std::vector<int> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> uchar& {
                return horizontal ? img.scanLine(o)[i] : img.scanLine(i)[o];
            };
            for (int i = 0; i < inner; ++i)
                line[i] = at(i);
            int sum = 0;
            const int span = 2 * radius + 1;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, inner - 1)];
            for (int i = 0; i < inner; ++i) {
                at(i) = uchar(sum / span);
                sum += line[std::min(i + radius + 1, inner - 1)] - line[std::max(i - radius, 0)];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

// The shadow of a rounded rectangle: a nine-patch with two stretchable pixels in the middle, or,
// for a non-empty `size`, the whole shadow of a rectangle of exactly that size.
const Patch& shadowPatch(double radius, double blur, const QColor& colour, double dpr, std::uint64_t generation,
                         QSizeF size = {})
{
    Cache& c = cache();
    if (c.generations.isEmpty() || c.generations.back() != generation) {
        c.generations.removeOne(generation);
        c.generations.append(generation);
        if (c.generations.size() > kGenerationsKept) {
            // The oldest theme is gone for good: its shadows are never drawn again.
            const std::uint64_t old = c.generations.takeFirst();
            c.patches.removeIf([old](const QHash<PatchKey, Patch>::iterator it) { return it.key().generation == old; });
        }
    }
    const PatchKey key{generation, int(std::lround(radius * 4)), int(std::lround(blur * 4)), colour.rgba(),
                       int(std::lround(dpr * 100)), int(std::lround(size.width() * 4)),
                       int(std::lround(size.height() * 4))};
    auto it = c.patches.find(key);
    if (it != c.patches.end())
        return *it;
    // The same shadow drawn for a kept older theme is shared, not blurred again.
    for (auto g = c.generations.crbegin(); g != c.generations.crend(); ++g) {
        PatchKey older = key;
        older.generation = *g;
        auto found = c.patches.constFind(older);
        if (found != c.patches.constEnd())
            return *c.patches.insert(key, *found);
    }

    Patch p;
    p.pad = int(std::ceil(blur * 1.5)) + 1;
    const int r = int(std::ceil(radius));
    p.margin = p.pad + r + 1;
    const bool whole = !size.isEmpty();
    QSizeF shape(2 * (r + 1) + 2, 2 * (r + 1) + 2);  // two stretchable pixels in the middle
    if (whole)
        shape = QSizeF(key.width / 4.0, key.height / 4.0);
    const QSize px(int(std::ceil((shape.width() + 2 * p.pad) * dpr)), int(std::ceil((shape.height() + 2 * p.pad) * dpr)));

    QImage mask(px, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.scale(dpr, dpr);
        mp.setPen(Qt::NoPen);
        mp.setBrush(QColor(0, 0, 0, 255));
        mp.drawRoundedRect(QRectF(QPointF(p.pad, p.pad), shape), radius, radius);
    }
    boxBlurAlpha(mask, std::max(1, int(std::lround(blur * dpr / 2.0))));

    QImage out(px, QImage::Format_ARGB32_Premultiplied);
    out.fill(colour);
    {
        QPainter op(&out);
        op.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        op.drawImage(0, 0, mask);
    }
    // A nine-patch is kept at ratio 1: its source margins are given in device pixels.
    p.pixmap = QPixmap::fromImage(out);
    if (whole) {
        p.pixmap.setDevicePixelRatio(dpr);
    } else {
        // Sides repeated from pieces already stretched: blitting those costs far less than
        // stretching a side of a tall container again at every repaint.
        const int sm = int(std::lround(p.margin * dpr));
        const int length = int(std::lround(kSideLength * dpr));
        const QRect lines[4] = {{sm, 0, 1, sm}, {sm, out.height() - sm, 1, sm}, {0, sm, sm, 1}, {out.width() - sm, sm, sm, 1}};
        for (int i = 0; i < 4; ++i) {
            const QSize size = i < 2 ? QSize(length, sm) : QSize(sm, length);
            p.sides[i] = QPixmap::fromImage(out.copy(lines[i]).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            p.sides[i].setDevicePixelRatio(dpr);
        }
    }
    if (c.patches.size() > 512)
        c.patches.clear();
    return *c.patches.insert(key, p);
}

} // namespace

double ElevationPainter::tintOpacity(double e)
{
    if (!(e > 0))
        return 0.0;
    for (size_t i = 1; i < kTintLevels.size(); ++i) {
        if (e <= kTintLevels[i].elevation) {
            const Level& a = kTintLevels[i - 1];
            const Level& b = kTintLevels[i];
            const double t = (e - a.elevation) / (b.elevation - a.elevation);
            return a.opacity + t * (b.opacity - a.opacity);
        }
    }
    return kTintLevels.back().opacity;
}

double ElevationPainter::overlayOpacityM2(double e)
{
    if (!(e > 0))
        return 0.0;
    return (4.5 * std::log(e + 1) + 2) / 100.0;
}

QColor ElevationPainter::tintedSurface(const QColor& surface, const QColor& tint, double elevation)
{
    if (!tint.isValid() || tint.alpha() == 0)
        return surface;
    // A translucent tint lays over only its share; a transparent one is no tint at all.
    const double o = tintOpacity(elevation) * tint.alphaF();
    if (o <= 0)
        return surface;
    auto mix = [o](double s, double t) { return s + (t - s) * o; };
    return QColor::fromRgbF(float(mix(surface.redF(), tint.redF())), float(mix(surface.greenF(), tint.greenF())),
                            float(mix(surface.blueF(), tint.blueF())), surface.alphaF());
}

double ElevationPainter::shadowExtent(double elevation)
{
    if (!(elevation > 0))
        return 0;
    double extent = 0;
    for (const ShadowLayer& l : layersFor(elevation))
        extent = std::max(extent, std::ceil(l.blur * 1.5) + 1 + l.offsetY);
    return extent;
}

namespace {

// `shape` cut to `visible` and `reach` beyond it on each side it runs past: a shape whose
// sides are straight there looks the same across `visible`, and much less is rasterised.
QRectF trimmedTo(QRectF shape, const QRectF& visible, double reach)
{
    if (!visible.isValid())
        return shape;
    if (visible.top() - reach > shape.top())
        shape.setTop(visible.top() - reach);
    if (visible.bottom() + reach < shape.bottom())
        shape.setBottom(visible.bottom() + reach);
    if (visible.left() - reach > shape.left())
        shape.setLeft(visible.left() - reach);
    if (visible.right() + reach < shape.right())
        shape.setRight(visible.right() + reach);
    return shape;
}

// Draws a stretchable patch over `target`: its corners as they are, its sides from the
// repeated pieces and, when `middle`, its middle stretched.
void drawPatch(QPainter* painter, const QRect& t, const Patch& p, double dpr, bool middle)
{
    const int m = p.margin;
    const double sm = std::lround(m * dpr);
    const QPixmap& pm = p.pixmap;
    const double w = pm.width();
    const double h = pm.height();
    const int x0 = t.left() + m, x1 = t.right() + 1 - m, y0 = t.top() + m, y1 = t.bottom() + 1 - m;
    painter->drawPixmap(QRectF(t.left(), t.top(), m, m), pm, QRectF(0, 0, sm, sm));
    painter->drawPixmap(QRectF(x1, t.top(), m, m), pm, QRectF(w - sm, 0, sm, sm));
    painter->drawPixmap(QRectF(t.left(), y1, m, m), pm, QRectF(0, h - sm, sm, sm));
    painter->drawPixmap(QRectF(x1, y1, m, m), pm, QRectF(w - sm, h - sm, sm, sm));
    for (int x = x0; x < x1; x += kSideLength) {
        const int len = std::min(kSideLength, x1 - x);
        painter->drawPixmap(QRectF(x, t.top(), len, m), p.sides[0], QRectF(0, 0, len * dpr, sm));
        painter->drawPixmap(QRectF(x, y1, len, m), p.sides[1], QRectF(0, 0, len * dpr, sm));
    }
    for (int y = y0; y < y1; y += kSideLength) {
        const int len = std::min(kSideLength, y1 - y);
        painter->drawPixmap(QRectF(t.left(), y, m, len), p.sides[2], QRectF(0, 0, sm, len * dpr));
        painter->drawPixmap(QRectF(x1, y, m, len), p.sides[3], QRectF(0, 0, sm, len * dpr));
    }
    if (middle && x1 > x0 && y1 > y0)
        painter->drawPixmap(QRectF(x0, y0, x1 - x0, y1 - y0), pm, QRectF(sm, sm, w - 2 * sm, h - 2 * sm));
}

} // namespace

void ElevationPainter::paintShadow(QPainter* painter, const QRectF& rect, double radius, double elevation,
                                   const QColor& shadow, std::uint64_t generation, const QRectF& visible,
                                   bool underOpaque)
{
    if (!(elevation > 0) || !shadow.isValid() || shadow.alpha() == 0 || rect.isEmpty())
        return;
    radius = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
    const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    for (const ShadowLayer& l : layersFor(elevation)) {
        QColor c = shadow;
        c.setAlphaF(float(shadow.alphaF() * l.alpha));
        // Where the corners of a nine-patch would meet or overlap (a circle, a stadium), the
        // overlap doubles the shadow in lines through the middle: such shapes get their
        // whole shadow drawn at their own size instead.
        const int corner = int(std::ceil(radius)) + 1;
        if (rect.width() < 2 * corner + 2 || rect.height() < 2 * corner + 2) {
            const Patch& p = shadowPatch(radius, l.blur, c, dpr, generation, rect.size());
            painter->drawPixmap(rect.topLeft() + QPointF(-p.pad, l.offsetY - p.pad), p.pixmap);
            continue;
        }
        const Patch& p = shadowPatch(radius, l.blur, c, dpr, generation);
        // The nine-patch's sides are the same all along: a side that runs far past the visible
        // part is cut to just beyond it, with its corner out of sight.
        const QRectF shape = trimmedTo(rect, visible, p.pad + p.margin + std::abs(l.offsetY) + corner + 2);
        const QRect target = shape.translated(0, l.offsetY).toAlignedRect().adjusted(-p.pad, -p.pad, p.pad, p.pad);
        // The patch's middle lies inside the container's straight part when the layer's offset
        // stays within the corner slice: under an opaque container it would never be seen, and
        // for a large container it is most of the cost.
        const bool hidden = underOpaque && std::abs(l.offsetY) <= corner;
        drawPatch(painter, target, p, dpr, !hidden);
    }
}

void ElevationPainter::paint(QPainter* painter, const Container& c)
{
    if (c.rect.isEmpty())
        return;
    const double radius = std::clamp(c.radius, 0.0, std::min(c.rect.width(), c.rect.height()) / 2.0);
    const QColor surface = tintedSurface(c.surface, c.tint, c.elevation);
    paintShadow(painter, c.rect, radius, c.elevation, c.shadow, c.generation, c.visible, surface.alpha() == 255);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Tag distinct from the style's own shapes.
    constexpr int kContainerKind = 100;
    const QRectF shape = trimmedTo(c.rect, c.visible, radius + 2);
    auto fill = [&](QPainter* q) {
        q->setPen(Qt::NoPen);
        q->setBrush(surface);
        q->drawRoundedRect(shape, radius, radius);
    };
    // A cut shape changes with every strip repainted: not worth keeping.
    if (shape == c.rect)
        detail::ShapeCache::paint(painter, shape, {kContainerKind, {radius}, {detail::keyColour(surface)}}, std::move(fill));
    else
        fill(painter);
    painter->restore();
}

int ElevationPainter::cachedShadowCount() { return int(cache().patches.size()); }

void ElevationPainter::clearCache()
{
    cache().patches.clear();
    cache().generations.clear();
}

} // namespace material
