#include "colour/hct.h"

#include "colour/cam16.h"
#include "colour/colour_math.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace colour {
namespace {

// How far a linear channel (0..100) may stray outside the cube and still count as inside;
// it is far below what one step of an 8-bit channel means.
constexpr double kGamutSlack = 0.01;
constexpr double kYTolerance = 0.0005;

bool inGamut(const Vec3& lin)
{
    for (double v : lin) {
        if (!(v >= -kGamutSlack && v <= 100.0 + kGamutSlack))
            return false;
    }
    return true;
}

// Finds the CAM16 lightness J at which the colour of this hue and chroma has luminance
// targetY (Newton's method with a numeric slope), and gives its linear RGB when that colour
// lies in the sRGB gamut.
std::optional<Vec3> linrgbAt(double hue, double chroma, double targetY, double tone)
{
    const ViewingConditions& vc = ViewingConditions::standard();
    double j = std::sqrt(tone) * 11.0;
    for (int iteration = 0; iteration < 12; ++iteration) {
        const Vec3 xyz = Cam16::xyzFromJch(j, chroma, hue, vc);
        const double y = xyz[1];
        if (!std::isfinite(y))
            return std::nullopt;
        if (std::abs(y - targetY) < kYTolerance) {
            const Vec3 lin = linrgbFromXyz(xyz);
            if (inGamut(lin))
                return lin;
            return std::nullopt;
        }
        const double step = std::max(1e-4, j * 1e-5);
        const double y2 = Cam16::xyzFromJch(j + step, chroma, hue, vc)[1];
        const double slope = (y2 - y) / step;
        if (!(slope > 0.0) || !std::isfinite(slope))
            return std::nullopt;
        double next = j - (y - targetY) / slope;
        if (next <= 0.0)
            next = j * 0.5;
        j = next;
    }
    return std::nullopt;
}

// sRGB's luminance row: Y of a linear RGB colour.
constexpr double kYRow[3] = {0.2126, 0.7152, 0.0722};

Vec3 xyzOfLinrgb(const Vec3& lin)
{
    constexpr double m[3][3] = {
        {0.41233895, 0.35762064, 0.18051042},
        {0.2126, 0.7152, 0.0722},
        {0.01932141, 0.11916382, 0.95034478},
    };
    return {m[0][0] * lin[0] + m[0][1] * lin[1] + m[0][2] * lin[2],
            m[1][0] * lin[0] + m[1][1] * lin[1] + m[1][2] * lin[2],
            m[2][0] * lin[0] + m[2][1] * lin[1] + m[2][2] * lin[2]};
}

double hueOfLinrgb(const Vec3& lin)
{
    return Cam16::fromXyz(xyzOfLinrgb(lin)).hue;
}

struct BoundaryPoint {
    Vec3 lin;
    double chroma;
};

// The colours of one tone form a convex polygon: the cut of the linear sRGB cube by the
// plane of constant Y. The colours of one hue meet its edge where the hue crosses the
// target; there is one such point, or two when the neutral axis of CAM16 lies outside the
// polygon (near black and white). Gives the crossings found.
std::vector<BoundaryPoint> boundaryCrossings(double hue, double targetY)
{
    // Corners of the polygon: where the cube's twelve edges pass through the plane.
    std::vector<Vec3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int cu = 0; cu < 2; ++cu) {
            for (int cv = 0; cv < 2; ++cv) {
                const double rest = targetY - kYRow[u] * cu * 100.0 - kYRow[v] * cv * 100.0;
                const double t = rest / kYRow[axis];
                if (t >= 0.0 && t <= 100.0) {
                    Vec3 p{};
                    p[axis] = t;
                    p[u] = cu * 100.0;
                    p[v] = cv * 100.0;
                    corners.push_back(p);
                }
            }
        }
    }
    std::vector<BoundaryPoint> crossings;
    if (corners.empty())
        return crossings;
    // Order the corners round the polygon by their angle about its centre, seen along Y's
    // normal projected to the red-blue plane (the plane is never parallel to it).
    Vec3 centre{};
    for (const Vec3& c : corners)
        for (int i = 0; i < 3; ++i)
            centre[i] += c[i] / double(corners.size());
    std::sort(corners.begin(), corners.end(), [&](const Vec3& a, const Vec3& b) {
        return std::atan2(a[2] - centre[2], a[0] - centre[0]) < std::atan2(b[2] - centre[2], b[0] - centre[0]);
    });
    corners.erase(std::unique(corners.begin(), corners.end(), [](const Vec3& a, const Vec3& b) {
                      return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 1e-9;
                  }),
                  corners.end());

    const std::size_t count = corners.size();
    std::vector<double> hues(count);
    for (std::size_t i = 0; i < count; ++i)
        hues[i] = hueOfLinrgb(corners[i]);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& a = corners[i];
        const Vec3& b = corners[(i + 1) % count];
        const double ha = hues[i];
        const double hb = hues[(i + 1) % count];
        const double arc = sanitizeDegrees(hb - ha);
        const bool increasing = arc <= 180.0;
        const double span = increasing ? arc : 360.0 - arc;
        const double offset = increasing ? sanitizeDegrees(hue - ha) : sanitizeDegrees(ha - hue);
        if (offset > span)
            continue;
        // Bisect along the edge on how far the hue has come along its arc.
        double lo = 0.0, hi = 1.0;
        Vec3 p = a;
        for (int iteration = 0; iteration < 28; ++iteration) {
            const double mid = (lo + hi) * 0.5;
            for (int k = 0; k < 3; ++k)
                p[k] = a[k] + (b[k] - a[k]) * mid;
            const double h = hueOfLinrgb(p);
            const double came = increasing ? sanitizeDegrees(h - ha) : sanitizeDegrees(ha - h);
            if ((came > 270.0 ? came - 360.0 : came) < offset)
                lo = mid;
            else
                hi = mid;
        }
        const double mid = (lo + hi) * 0.5;
        for (int k = 0; k < 3; ++k)
            p[k] = a[k] + (b[k] - a[k]) * mid;
        crossings.push_back({p, Cam16::fromXyz(xyzOfLinrgb(p)).chroma});
    }
    if (crossings.empty()) {
        // No colour of this hue has this tone (the polygon lies to one side of the neutral
        // axis): the least colourful corner stands in for it.
        for (const Vec3& c : corners) {
            const double chroma = Cam16::fromXyz(xyzOfLinrgb(c)).chroma;
            if (crossings.empty() || chroma < crossings.front().chroma)
                crossings = {{c, chroma}};
        }
    }
    return crossings;
}

} // namespace

QRgb Hct::solveToArgb(double hue, double chroma, double tone)
{
    if (!std::isfinite(tone))
        tone = 0.0;
    if (!std::isfinite(chroma))
        chroma = 0.0;
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return argbFromLstar(std::clamp(tone, 0.0, 100.0));
    hue = sanitizeDegrees(hue);
    const double targetY = yFromLstar(tone);

    if (const auto exact = linrgbAt(hue, chroma, targetY, tone))
        return argbFromLinrgb(*exact);

    // Outside the gamut: the nearest reachable chroma of this hue and tone lies on the
    // polygon's edge.
    const auto crossings = boundaryCrossings(hue, targetY);
    if (crossings.empty())
        return argbFromLstar(tone);
    const BoundaryPoint* best = &crossings.front();
    for (const BoundaryPoint& c : crossings) {
        if (std::abs(c.chroma - chroma) < std::abs(best->chroma - chroma))
            best = &c;
    }
    return argbFromLinrgb(best->lin);
}

Hct Hct::fromArgb(QRgb argb)
{
    const Cam16 cam = Cam16::fromArgb(argb);
    Hct hct;
    hct.hue_ = cam.hue;
    hct.chroma_ = cam.chroma;
    hct.tone_ = lstarFromArgb(argb);
    hct.argb_ = argb;
    return hct;
}

Hct Hct::from(double hue, double chroma, double tone)
{
    return fromArgb(solveToArgb(hue, chroma, tone));
}

} // namespace colour
