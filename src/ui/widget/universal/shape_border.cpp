/*
 * Builds the outline of a rectangle in one of four corner styles, and blends both these shapes and
 * border strokes by a fraction t. Each shape computes its path on demand from the rectangle it is
 * given, so a stored radius stays as requested and is limited only while the path is built.
 * Blending first looks for a shape of the same class and mixes the radii; failing that, it falls
 * back to the base class, which scales against nothing or returns null when the other shape is of
 * a different kind. The text forms share one number format, and equality compares the stored
 * values exactly.
 */
#include "ui/widget/universal/shape_border.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ostrivane {

namespace {

double lerpD(double a, double b, double t) { return a + (b - a) * t; }

// Blends the four 8-bit channels separately, alpha included and without premultiplying. Expects t
// within 0 to 1, which its caller ensures by returning early at both ends; beyond that a channel
// could leave 0 to 255 and make the QColor invalid.
QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(lerpD(x, y, t))); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
}

QPainterPath emptyOr(const QRectF& rect)
{
    Q_UNUSED(rect);
    return {};
}

// Null passes through as null, so the blend methods can hand over their argument unchecked and
// leave the null case to the base class.
template <class T>
const T* sameClass(const ShapeBorder* other)
{
    return other ? dynamic_cast<const T*>(other) : nullptr;
}

} // namespace

// The shortest text that reads back as the same double, always recognisable as a real number: 4
// becomes "4.0", 0.5 stays "0.5", and exponent forms such as "1e+20" get no suffix.
QString realText(double v)
{
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

BorderSide BorderSide::scale(double t) const
{
    BorderSide s = *this;
    s.width = std::max(0.0, width * t);
    // Zero width alone would still leave a solid side, so the style is dropped too; colour and
    // alignment are kept.
    if (t <= 0.0) s.style = Style::none;
    return s;
}

BorderSide BorderSide::lerp(const BorderSide& a, const BorderSide& b, double t)
{
    // The ends return the inputs unchanged, style included, and t outside 0 to 1 is never
    // extrapolated.
    if (t <= 0.0) return a;
    if (t >= 1.0) return b;
    const double width = lerpD(a.width, b.width, t);
    if (width < 0.0) return none();
    if (a.style == b.style && a.strokeAlign == b.strokeAlign) {
        BorderSide s = a;
        s.width = width;
        // Two sides without a stroke show no colour, so the first one's is kept instead of being
        // mixed.
        s.color = a.style == Style::none ? a.color : lerpColor(a.color, b.color, t);
        return s;
    }
    // A side without a stroke fades in or out from a transparent copy of the other.
    QColor from = a.style == Style::solid ? a.color : QColor(b.color.red(), b.color.green(), b.color.blue(), 0);
    // Borrowing the other side's red, green and blue keeps the hue steady, so only alpha moves:
    // opaque red to no stroke at t = 0.25 gives red with alpha 191. The result has to be solid for
    // the fade to be visible.
    QColor to = b.style == Style::solid ? b.color : QColor(a.color.red(), a.color.green(), a.color.blue(), 0);
    BorderSide s;
    s.color = lerpColor(from, to, t);
    s.width = width;
    s.style = Style::solid;
    s.strokeAlign = lerpD(a.strokeAlign, b.strokeAlign, t);
    return s;
}

QString BorderSide::toString() const
{
    if (*this == none()) return QStringLiteral("BorderSide.none");
    // The colour is written as alpha, red, green, blue. Padding to eight digits matters for low
    // alpha, where the leading zeros would vanish: transparent blue is 0x000000FF.
    return QStringLiteral("BorderSide(color: 0x%1, width: %2, style: %3, strokeAlign: %4)")
        .arg(QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0')).toUpper(), realText(width),
             style == Style::solid ? QStringLiteral("solid") : QStringLiteral("none"), realText(strokeAlign));
}

bool BorderSide::operator==(const BorderSide& o) const
{
    // Comparing rgba() makes colours equal when their 8-bit channels match, even if one QColor was
    // built as HSV and the other as RGB.
    return color.rgba() == o.color.rgba() && width == o.width && style == o.style && strokeAlign == o.strokeAlign;
}

void ShapeBorder::paint(QPainter&, const QRectF&) const {}

// Null stands for no shape, so this one grows in with t. A null result tells the caller that this
// shape can't blend from the given one.
ShapeBorderPtr ShapeBorder::lerpFrom(const ShapeBorder* a, double t) const
{
    return a ? nullptr : scale(t);
}

// The mirror of lerpFrom: towards nothing the shape shrinks as t rises, so t = 0.25 scales by
// 0.75.
ShapeBorderPtr ShapeBorder::lerpTo(const ShapeBorder* b, double t) const
{
    return b ? nullptr : scale(1.0 - t);
}

// Rounded rectangle ------------------------------------------------------------------------------

QPainterPath RoundedRectangleBorder::outerPath(const QRectF& rect) const
{
    if (rect.width() <= 0 || rect.height() <= 0) return emptyOr(rect);
    // Opposite corners may meet but not overlap: radius 30 in a 100 x 40 rectangle is drawn as 20,
    // and a negative radius as square corners.
    const double r = std::min(std::max(0.0, m_radius), std::min(rect.width(), rect.height()) / 2.0);
    QPainterPath p;
    p.addRoundedRect(rect, r, r);
    return p;
}

ShapeBorderPtr RoundedRectangleBorder::scale(double t) const { return std::make_shared<RoundedRectangleBorder>(m_radius * t); }

ShapeBorderPtr RoundedRectangleBorder::lerpFrom(const ShapeBorder* a, double t) const
{
    // t runs from the other shape to this one: radius 4 blending into 12 at t = 0.25 gives 6. In
    // lerpTo the radii swap places, because there this shape is the start.
    if (auto o = sameClass<RoundedRectangleBorder>(a)) return std::make_shared<RoundedRectangleBorder>(lerpD(o->m_radius, m_radius, t));
    return ShapeBorder::lerpFrom(a, t);
}

ShapeBorderPtr RoundedRectangleBorder::lerpTo(const ShapeBorder* b, double t) const
{
    if (auto o = sameClass<RoundedRectangleBorder>(b)) return std::make_shared<RoundedRectangleBorder>(lerpD(m_radius, o->m_radius, t));
    return ShapeBorder::lerpTo(b, t);
}

bool RoundedRectangleBorder::equals(const ShapeBorder& other) const
{
    // Compares the requested radii, so two shapes that a small rectangle limits to the same
    // outline can still be unequal.
    auto o = dynamic_cast<const RoundedRectangleBorder*>(&other);
    return o && o->m_radius == m_radius;
}

QString RoundedRectangleBorder::toString() const { return QStringLiteral("RoundedRectangleBorder(%1)").arg(realText(m_radius)); }

// Continuous-corner rectangle --------------------------------------------------------------------

QPainterPath ContinuousRectangleBorder::outerPath(const QRectF& rect) const
{
    if (rect.width() <= 0 || rect.height() <= 0) return emptyOr(rect);
    const double L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
    // The curve starts further out than a circular corner of the same radius and hugs the corner
    // point, so the bend starts gently; it may span at most half of the shorter side.
    const double e = std::min(std::max(0.0, m_radius) * 1.5, std::min(rect.width(), rect.height()) / 2.0);
    // For radius 10 in a 100 x 40 rectangle, e is 15 and k is 3.3: the top right curve leaves the
    // top edge 15 before the corner, is pulled to within 3.3 of it, and ends 15 down the right
    // edge. Radius 20 would ask for 30 and is held at 20.
    const double k = 0.22 * e; // control points: this far from the corner point
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.moveTo(L + e, T);
    p.lineTo(R - e, T);
    p.cubicTo(R - k, T, R, T + k, R, T + e);
    p.lineTo(R, B - e);
    p.cubicTo(R, B - k, R - k, B, R - e, B);
    p.lineTo(L + e, B);
    p.cubicTo(L + k, B, L, B - k, L, B - e);
    p.lineTo(L, T + e);
    p.cubicTo(L, T + k, L + k, T, L + e, T);
    p.closeSubpath();
    return p;
}

ShapeBorderPtr ContinuousRectangleBorder::scale(double t) const { return std::make_shared<ContinuousRectangleBorder>(m_radius * t); }

ShapeBorderPtr ContinuousRectangleBorder::lerpFrom(const ShapeBorder* a, double t) const
{
    if (auto o = sameClass<ContinuousRectangleBorder>(a)) return std::make_shared<ContinuousRectangleBorder>(lerpD(o->m_radius, m_radius, t));
    return ShapeBorder::lerpFrom(a, t);
}

ShapeBorderPtr ContinuousRectangleBorder::lerpTo(const ShapeBorder* b, double t) const
{
    if (auto o = sameClass<ContinuousRectangleBorder>(b)) return std::make_shared<ContinuousRectangleBorder>(lerpD(m_radius, o->m_radius, t));
    return ShapeBorder::lerpTo(b, t);
}

bool ContinuousRectangleBorder::equals(const ShapeBorder& other) const
{
    auto o = dynamic_cast<const ContinuousRectangleBorder*>(&other);
    return o && o->m_radius == m_radius;
}

QString ContinuousRectangleBorder::toString() const { return QStringLiteral("ContinuousRectangleBorder(%1)").arg(realText(m_radius)); }

// Bevelled rectangle -----------------------------------------------------------------------------

QPainterPath BeveledRectangleBorder::outerPath(const QRectF& rect) const
{
    if (rect.width() <= 0 || rect.height() <= 0) return emptyOr(rect);
    const double L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
    // The cut takes the same length c from both edges, so each bevel runs at 45 degrees. At the
    // limit of half the shorter side, a square becomes a diamond.
    const double c = std::min(std::max(0.0, m_radius), std::min(rect.width(), rect.height()) / 2.0);
    QPainterPath p;
    p.moveTo(L + c, T);
    p.lineTo(R - c, T);
    p.lineTo(R, T + c);
    p.lineTo(R, B - c);
    p.lineTo(R - c, B);
    p.lineTo(L + c, B);
    p.lineTo(L, B - c);
    p.lineTo(L, T + c);
    p.closeSubpath();
    return p;
}

ShapeBorderPtr BeveledRectangleBorder::scale(double t) const { return std::make_shared<BeveledRectangleBorder>(m_radius * t); }

ShapeBorderPtr BeveledRectangleBorder::lerpFrom(const ShapeBorder* a, double t) const
{
    if (auto o = sameClass<BeveledRectangleBorder>(a)) return std::make_shared<BeveledRectangleBorder>(lerpD(o->m_radius, m_radius, t));
    return ShapeBorder::lerpFrom(a, t);
}

ShapeBorderPtr BeveledRectangleBorder::lerpTo(const ShapeBorder* b, double t) const
{
    if (auto o = sameClass<BeveledRectangleBorder>(b)) return std::make_shared<BeveledRectangleBorder>(lerpD(m_radius, o->m_radius, t));
    return ShapeBorder::lerpTo(b, t);
}

bool BeveledRectangleBorder::equals(const ShapeBorder& other) const
{
    auto o = dynamic_cast<const BeveledRectangleBorder*>(&other);
    return o && o->m_radius == m_radius;
}

QString BeveledRectangleBorder::toString() const { return QStringLiteral("BeveledRectangleBorder(%1)").arg(realText(m_radius)); }

// Stadium ----------------------------------------------------------------------------------------

QPainterPath StadiumBorder::outerPath(const QRectF& rect) const
{
    if (rect.width() <= 0 || rect.height() <= 0) return emptyOr(rect);
    // Half the shorter side turns the short ends into semicircles: 100 x 40 gets radius 20, and a
    // square becomes a circle.
    const double r = std::min(rect.width(), rect.height()) / 2.0;
    QPainterPath p;
    p.addRoundedRect(rect, r, r);
    return p;
}

// The rounding depends on the rectangle alone, so there is no radius to scale and t has no effect;
// for the same reason equality needs only a matching class.
ShapeBorderPtr StadiumBorder::scale(double) const { return std::make_shared<StadiumBorder>(); }

bool StadiumBorder::equals(const ShapeBorder& other) const { return dynamic_cast<const StadiumBorder*>(&other) != nullptr; }

} // namespace ostrivane
