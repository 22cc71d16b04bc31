/*
 * Turns a rectangle into the outline of a rounded rectangle or a capsule, first as a list of move,
 * line and cubic commands, then as a QPainterPath. In both shapes outerPath() passes the result of
 * commands() to pathOf(), so commands() alone decides the geometry. The capsule has a stroke side
 * that moves its path inwards, and paint() strokes that same path, so the two must limit the
 * stroke width alike. Scaling and blending leave the object as it is and return a new one.
 */
#include "ui/widget/universal/squircle_border.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace ostrivane {

namespace {

double lerpD(double a, double b, double t) { return a + (b - a) * t; }

// The stadium's corner unit: 1 / 3.0573 of the shorter side.
constexpr double kStadiumUnit = 0.32708599090700946;
// One minus kStadiumUnit. It caps the capsule's short side at about 67% of the long one, so even a
// square rect gives an elongated shape.
constexpr double kStadiumAspect = 0.6729140090929906;

// Records the commands as listed, zero-length ones included (QPainterPath would drop those).
struct PathRecorder {
    PathCommands commands;
    void moveTo(double x, double y) { commands.push_back({PathCommand::Kind::move, {QPointF(x, y)}}); }
    void lineTo(double x, double y) { commands.push_back({PathCommand::Kind::line, {QPointF(x, y)}}); }
    void cubicTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        commands.push_back({PathCommand::Kind::cubic, {QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3)}});
    }
};

} // namespace

QPainterPath pathOf(const PathCommands& commands)
{
    QPainterPath p;
    // Corners of short sides may pass each other; the winding rule keeps the overlap filled.
    p.setFillRule(Qt::WindingFill);
    if (commands.empty()) return p;
    for (const PathCommand& c : commands) {
        // A move or a line uses points[0] only; its other two points stay at (0, 0) and must not
        // be read as part of the path.
        switch (c.kind) {
        case PathCommand::Kind::move: p.moveTo(c.points[0]); break;
        case PathCommand::Kind::line: p.lineTo(c.points[0]); break;
        case PathCommand::Kind::cubic: p.cubicTo(c.points[0], c.points[1], c.points[2]); break;
        }
    }
    // The lists built here already end at their starting point, so closing adds no edge, but a
    // stroke gets a join there instead of two ends.
    p.closeSubpath();
    return p;
}

QPainterPath SquircleBorder::outerPath(const QRectF& rect) const { return pathOf(commands(rect)); }

// Runs clockwise from the left end of the top edge. Each corner is a cubic, a short line and two
// more cubics with offsets in multiples of r, so a non-empty rect gives 21 commands whatever the
// radius.
PathCommands SquircleBorder::commands(const QRectF& rect) const
{
    const double W0 = rect.width(), H0 = rect.height();
    if (W0 <= 0 || H0 <= 0) return {};
    const double m = std::min(W0, H0);
    // Largest radius for the shorter side m. The divisor grows from 2 for a tiny side to 3.0573 at
    // 200: m = 40 gives about 18.1, m = 200 about 65.4. A corner takes up about 1.5287 * r of each
    // edge, so at 200 two corners just meet, while at 40 each takes 27.7 of a 20 half side and
    // they overlap.
    const double limit = m / (2.0 * (1.0 - m / 200.0) + 3.0573 * (m / 200.0));
    // A negative radius, possible after scale() or a blend that overshoots, counts as 0 and gives
    // a plain rectangle.
    const double r = std::min(std::max(0.0, m_radius), limit);
    const double L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();

    PathRecorder p;
    p.moveTo(L + 1.52866483 * r, T);
    p.lineTo(R - 1.52866471 * r, T);
    p.cubicTo(R - 1.08849323 * r, T, R - 0.86840689 * r, T, R - 0.66993427 * r, T + 0.065496 * r);
    p.lineTo(R - 0.63149399 * r, T + 0.074911 * r);
    p.cubicTo(R - 0.37282392 * r, T + 0.16905899 * r, R - 0.16906013 * r, T + 0.37282401 * r, R - 0.07491176 * r, T + 0.63149399 * r);
    p.cubicTo(R, T + 0.86840701 * r, R, T + 1.08849299 * r, R, T + 1.52866483 * r);
    p.lineTo(R, B - 1.52866471 * r);
    p.cubicTo(R, B - 1.08849323 * r, R, B - 0.86840689 * r, R - 0.065496 * r, B - 0.66993427 * r);
    p.lineTo(R - 0.074911 * r, B - 0.63149399 * r);
    p.cubicTo(R - 0.16905899 * r, B - 0.37282392 * r, R - 0.37282401 * r, B - 0.16906013 * r, R - 0.63149399 * r, B - 0.07491176 * r);
    p.cubicTo(R - 0.86840701 * r, B, R - 1.08849299 * r, B, R - 1.52866483 * r, B);
    p.lineTo(L + 1.52866483 * r, B);
    p.cubicTo(L + 1.08849323 * r, B, L + 0.86840689 * r, B, L + 0.66993427 * r, B - 0.065496 * r);
    p.lineTo(L + 0.63149399 * r, B - 0.074911 * r);
    p.cubicTo(L + 0.37282392 * r, B - 0.16905899 * r, L + 0.16906013 * r, B - 0.37282401 * r, L + 0.07491176 * r, B - 0.63149399 * r);
    p.cubicTo(L, B - 0.86840701 * r, L, B - 1.08849299 * r, L, B - 1.52866483 * r);
    p.lineTo(L, T + 1.52866471 * r);
    p.cubicTo(L, T + 1.08849323 * r, L, T + 0.86840689 * r, L + 0.065496 * r, T + 0.66993427 * r);
    p.lineTo(L + 0.074911 * r, T + 0.63149399 * r);
    p.cubicTo(L + 0.16905899 * r, T + 0.37282392 * r, L + 0.37282401 * r, T + 0.16906013 * r, L + 0.63149399 * r, T + 0.07491176 * r);
    p.cubicTo(L + 0.86840701 * r, T, L + 1.08849299 * r, T, L + 1.52866483 * r, T);
    return p.commands;
}

ShapeBorderPtr SquircleBorder::scale(double t) const { return std::make_shared<SquircleBorder>(m_radius * t); }

// Here a is the start and this border the end; lerpTo() has them the other way round. A null a
// fails the cast and goes to the base class.
ShapeBorderPtr SquircleBorder::lerpFrom(const ShapeBorder* a, double t) const
{
    if (auto o = dynamic_cast<const SquircleBorder*>(a)) return std::make_shared<SquircleBorder>(lerpD(o->m_radius, m_radius, t));
    return ShapeBorder::lerpFrom(a, t);
}

ShapeBorderPtr SquircleBorder::lerpTo(const ShapeBorder* b, double t) const
{
    if (auto o = dynamic_cast<const SquircleBorder*>(b)) return std::make_shared<SquircleBorder>(lerpD(m_radius, o->m_radius, t));
    return ShapeBorder::lerpTo(b, t);
}

bool SquircleBorder::equals(const ShapeBorder& other) const
{
    // Compares the stored radii, not the limited ones, so 500 and 600 differ even where both draw
    // the same path.
    auto o = dynamic_cast<const SquircleBorder*>(&other);
    return o && o->m_radius == m_radius;
}

QString SquircleBorder::toString() const { return QStringLiteral("SquircleBorder(%1)").arg(realText(m_radius)); }

QPainterPath SquircleStadiumBorder::outerPath(const QRectF& rect) const { return pathOf(commands(rect)); }

PathCommands SquircleStadiumBorder::commands(const QRectF& rect) const
{
    const double W0 = rect.width(), H0 = rect.height();
    if (W0 <= 0 || H0 <= 0) return {};
    // At most half the shorter side, so a thick stroke cannot use up the box: a 20 x 100 rect with
    // width 30 gives s = 10 and a box of 10 x 90.
    const double s = std::min(m_side.width, std::min(W0, H0) / 2.0);
    QRectF box = rect;
    if (m_side.width > 0) box = rect.adjusted(s / 2, s / 2, -s / 2, -s / 2);
    const double W1 = box.width(), H1 = box.height();
    double W, H;
    if (W1 < H1) {
        H = H1;
        W = std::min(std::max(W1, 0.0), std::max(0.0, (H1 + s) * kStadiumAspect - s));
    } else {
        W = W1;
        // A square rect comes here. The cap applies to the shape with its stroke: 100 x 100 and
        // width 4 give a 96 x 96 box and H = 100 * 0.6729 - 4, about 63.3, which the stroke brings
        // back to 67.3.
        H = std::min(std::max(H1, 0.0), std::max(0.0, (W1 + s) * kStadiumAspect - s));
    }
    const double CX = box.center().x(), CY = box.center().y();
    const double L = CX - W / 2, R = L + W, T = CY - H / 2, B = T + H;
    const double r = std::min(W, H) * kStadiumUnit;

    PathRecorder p;
    // r * 3.0573 is about the shorter side, so this asks whether the width is the long side: 196 x
    // 56 gives 196 > 56.
    if (W > r * 3.0573) {
        p.moveTo(L + 2.00593972 * r, T);
        p.lineTo(R - 1.52866483 * r, T);
        p.cubicTo(R - 1.63527834 * r, T, R - 1.2988404 * r, T, R - 0.99544263 * r, T + 0.10012127 * r);
        p.lineTo(R - 0.93667978 * r, T + 0.11451437 * r);
        p.cubicTo(R - 0.37430558 * r, T + 0.31920183 * r, R - 0.00000051 * r, T + 0.85376567 * r, R - 0.00000051 * r, T + 1.45223188 * r);
        // The corners of a round end meet at mid-height. The zero-length commands here do not
        // change the outline; with them the wide and the tall list have the same 22 kinds in the
        // same order.
        p.cubicTo(R, CY, R, CY, R, CY);
        p.lineTo(R, CY);
        p.cubicTo(R, CY, R, CY, R, CY);
        p.lineTo(R, B - 1.45223165 * r);
        p.cubicTo(R, B - 0.85376561 * r, R - 0.37430558 * r, B - 0.31920174 * r, R - 0.93667978 * r, B - 0.11451438 * r);
        p.cubicTo(R - 1.2988404 * r, B, R - 1.63527834 * r, B, R - 2.30815363 * r, B);
        p.lineTo(L + 1.52866483 * r, B);
        p.cubicTo(L + 1.63527822 * r, B, L + 1.2988404 * r, B, L + 0.99544257 * r, B - 0.10012124 * r);
        p.lineTo(L + 0.93667972 * r, B - 0.11451438 * r);
        p.cubicTo(L + 0.37430549 * r, B - 0.31920174 * r, L - 0.00000007 * r, B - 0.85376561 * r, L - 0.00000001 * r, B - 1.45223176 * r);
        p.cubicTo(L, CY, L, CY, L, CY);
        p.lineTo(L, CY);
        p.cubicTo(L, CY, L, CY, L, CY);
        p.lineTo(L - 0.00000001 * r, T + 1.45223153 * r);
        p.cubicTo(L + 0.00000004 * r, T + 0.85376537 * r, L + 0.37430561 * r, T + 0.31920177 * r, L + 0.93667978 * r, T + 0.11451436 * r);
        p.cubicTo(L + 1.2988404 * r, T, L + 1.63527822 * r, T, L + 2.30815363 * r, T);
        p.lineTo(L + 2.00593972 * r, T);
    } else {
        p.moveTo(CX, T);
        p.lineTo(CX, T);
        p.cubicTo(CX, T, CX, T, CX, T);
        p.lineTo(R - 1.45223153 * r, T);
        p.cubicTo(R - 0.85376573 * r, T + 0.00000001 * r, R - 0.31920189 * r, T + 0.37430537 * r, R - 0.11451442 * r, T + 0.93667936 * r);
        p.cubicTo(R, T + 1.2988404 * r, R, T + 1.63527822 * r, R, T + 2.30815387 * r);
        p.lineTo(R, B - 1.52866483 * r);
        p.cubicTo(R, B - 1.63527822 * r, R, B - 1.29884028 * r, R - 0.10012137 * r, B - 0.99544269 * r);
        p.lineTo(R - 0.11451442 * r, B - 0.93667972 * r);
        p.cubicTo(R - 0.31920189 * r, B - 0.37430552 * r, R - 0.85376549 * r, B, R - 1.45223165 * r, B);
        p.cubicTo(CX, B, CX, B, CX, B);
        p.lineTo(CX, B);
        p.cubicTo(CX, B, CX, B, CX, B);
        p.lineTo(L + 1.45223141 * r, B);
        p.cubicTo(L + 0.85376543 * r, B, L + 0.31920192 * r, B - 0.37430552 * r, L + 0.11451446 * r, B - 0.93667972 * r);
        p.cubicTo(L, B - 1.29884028 * r, L, B - 1.63527822 * r, L, B - 2.30815387 * r);
        p.lineTo(L, T + 1.52866483 * r);
        p.cubicTo(L, T + 1.63527822 * r, L, T + 1.2988404 * r, L + 0.10012126 * r, T + 0.99544257 * r);
        p.lineTo(L + 0.11451443 * r, T + 0.93667966 * r);
        p.cubicTo(L + 0.31920189 * r, T + 0.37430552 * r, L + 0.85376549 * r, T, L + 1.45223153 * r, T);
        p.cubicTo(CX, T, CX, T, CX, T);
        p.lineTo(CX, T);
    }
    return p.commands;
}

QPainterPath SquircleStadiumBorder::innerPath(const QRectF& rect) const
{
    // A negative width counts as 0. From half the shorter side on, nothing is left and the path is
    // empty: height 60 with width 30 leaves 0.
    const double w = std::max(0.0, m_side.width);
    return outerPath(rect.adjusted(w, w, -w, -w));
}

void SquircleStadiumBorder::paint(QPainter& painter, const QRectF& rect) const
{
    if (rect.left() >= rect.right() || rect.top() >= rect.bottom()) return;
    if (m_side.style == BorderSide::Style::none || m_side.width <= 0) return;
    // Must match s in commands(), or the stroke would no longer end at the rect's edge. With 200 x
    // 60 and width 4 the path lies 2 inside and the stroke covers 0 to 4.
    const double width = std::min(m_side.width, std::min(rect.width(), rect.height()) / 2.0);
    QPen pen(m_side.color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    // The pen is passed to strokePath() directly, so the render hint is the one painter setting
    // that has to be restored for the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(outerPath(rect), pen);
    painter.restore();
}

ShapeBorderPtr SquircleStadiumBorder::scale(double t) const { return std::make_shared<SquircleStadiumBorder>(m_side.scale(t)); }

ShapeBorderPtr SquircleStadiumBorder::lerpFrom(const ShapeBorder* a, double t) const
{
    if (auto o = dynamic_cast<const SquircleStadiumBorder*>(a)) return std::make_shared<SquircleStadiumBorder>(BorderSide::lerp(o->m_side, m_side, t));
    return ShapeBorder::lerpFrom(a, t);
}

ShapeBorderPtr SquircleStadiumBorder::lerpTo(const ShapeBorder* b, double t) const
{
    if (auto o = dynamic_cast<const SquircleStadiumBorder*>(b)) return std::make_shared<SquircleStadiumBorder>(BorderSide::lerp(m_side, o->m_side, t));
    return ShapeBorder::lerpTo(b, t);
}

bool SquircleStadiumBorder::equals(const ShapeBorder& other) const
{
    auto o = dynamic_cast<const SquircleStadiumBorder*>(&other);
    return o && o->m_side == m_side;
}

QString SquircleStadiumBorder::toString() const { return QStringLiteral("SquircleStadiumBorder(%1)").arg(m_side.toString()); }

} // namespace ostrivane
