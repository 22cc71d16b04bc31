/*
 * Keeps rendered images of small antialiased shapes so that repeated paints become image copies.
 * ShapeCache::paint asks lookup for an image; lookup returns null when a copy could differ from
 * direct drawing, otherwise it finds or renders one, and blit places it at the whole-pixel origin.
 * All calls share one static store without a lock, so they must not run concurrently.
 */
#include "shape_cache.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>

#include <cmath>

namespace material::detail {
namespace {

struct FullKey {
    ShapeKey shape;
    int offsetX;  // sub-pixel position of the bounds, in 1/256 px
    int offsetY;
    int width;    // extent of the bounds, in 1/256 px
    int height;
    int dpr;
    bool operator==(const FullKey& o) const
    {
        return shape.kind == o.shape.kind && shape.values == o.shape.values && shape.colours == o.shape.colours
               && offsetX == o.offsetX && offsetY == o.offsetY && width == o.width && height == o.height
               && dpr == o.dpr;
    }
};

// Has to cover no field that operator== ignores, or equal keys could land in different buckets.
size_t qHash(const FullKey& k, size_t seed = 0)
{
    size_t h = qHashMulti(seed, k.shape.kind, k.offsetX, k.offsetY, k.width, k.height, k.dpr);
    for (double v : k.shape.values)
        h = qHashMulti(h, v);
    for (QRgb c : k.shape.colours)
        h = qHashMulti(h, c);
    return h;
}

// Bounded by bytes: once full, everything goes and the shapes in use come back on the next paint.
constexpr qsizetype kMaxBytes = 24 * 1024 * 1024;

// `bytes` must stay the sum of the image sizes, so both members are reset together.
struct Store {
    QHash<FullKey, QImage> images;
    qsizetype bytes = 0;
};
Store& store()
{
    static Store s;
    return s;
}

// Rounds to 1/256 px so that tiny floating-point noise does not create new entries: 0.25 becomes
// 64.
int quantise(double v) { return int(std::lround(v * 256.0)); }

bool isWhole(double v) { return v == std::floor(v); }

} // namespace

const QImage* ShapeCache::lookup(QPainter* p, const QRectF& bounds, const ShapeKey& key, Render render, void* draw)
{
    if (!p || !p->isActive() || bounds.isEmpty() || !p->testRenderHint(QPainter::Antialiasing)
        || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    // Printers, pictures and vector output keep real shapes.
    if (!p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    const QTransform& tr = p->worldTransform();
    // Scaling, rotation or a fractional shift would need different pixels from those stored.
    if (tr.type() > QTransform::TxTranslate || !isWhole(tr.dx()) || !isWhole(tr.dy()))
        return nullptr;
    const QPaintDevice* dev = p->device();
    const double dpr = dev ? dev->devicePixelRatioF() : 1.0;
    if (!isWhole(dpr) || dpr < 1 || dpr > 4)
        return nullptr;
    if (bounds.width() * bounds.height() > 512.0 * 512.0)
        return nullptr;  // large areas gain nothing from a copy

    // Bounds from 10.25 to 30.5 have origin 10 and offset 64, so the same shape at 50.25 finds the
    // same image.
    const QPointF origin(std::floor(bounds.left()), std::floor(bounds.top()));
    const FullKey full{key, quantise(bounds.left() - origin.x()), quantise(bounds.top() - origin.y()),
                       quantise(bounds.width()), quantise(bounds.height()), int(dpr)};
    Store& s = store();
    auto it = s.images.constFind(full);
    if (it != s.images.constEnd())
        return &*it;

    // Runs from the floored left to the ceiled right edge, 31 - 10 = 21 px in that example, or 42
    // device pixels at a ratio of 2.
    const int w = int(std::ceil(bounds.right())) - int(origin.x());
    const int h = int(std::ceil(bounds.bottom())) - int(origin.y());
    QImage img(int(w * dpr), int(h * dpr), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHints(p->renderHints());
        // Pen, brush and font are passed on but are not in the key, so a shape that relies on them
        // must reflect them in its ShapeKey.
        ip.setPen(p->pen());
        ip.setBrush(p->brush());
        ip.setFont(p->font());
        ip.translate(-origin);
        render(&ip, draw);
    }
    if (s.bytes + img.sizeInBytes() > kMaxBytes) {
        s.images.clear();
        s.bytes = 0;
    }
    s.bytes += img.sizeInBytes();
    // The pointer is good only until the next insertion or clear, so it must be used at once, as
    // paint does.
    return &*s.images.insert(full, std::move(img));
}

void ShapeCache::blit(QPainter* p, const QRectF& bounds, const QImage& img)
{
    p->drawImage(QPointF(std::floor(bounds.left()), std::floor(bounds.top())), img);
}

int ShapeCache::count() { return int(store().images.size()); }

void ShapeCache::clear()
{
    store().images.clear();
    store().bytes = 0;
}

} // namespace material::detail
