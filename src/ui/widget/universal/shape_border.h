#pragma once

// Shape borders: a closed outline for a rectangle, used to fill a surface, clip its content and
// stroke its outline, with scaling and interpolation so shape changes can animate.
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

namespace ostrivane {

// One outline stroke. strokeAlign: -1 inside the outline, 0 centred, 1 outside.
struct BorderSide {
    enum class Style { none, solid };

    QColor color = QColor(Qt::black);
    double width = 0.0;
    Style style = Style::none;
    double strokeAlign = -1.0;

    static BorderSide none() { return {}; }
    BorderSide scale(double t) const;
    static BorderSide lerp(const BorderSide& a, const BorderSide& b, double t);
    QString toString() const;
    bool operator==(const BorderSide& o) const;
};

// Real number text with at least one decimal ("12.0", "1.5").
QString realText(double v);

class ShapeBorder;
using ShapeBorderPtr = std::shared_ptr<const ShapeBorder>;

class ShapeBorder : public std::enable_shared_from_this<ShapeBorder> {
public:
    virtual ~ShapeBorder() = default;

    virtual QPainterPath outerPath(const QRectF& rect) const = 0;
    virtual QPainterPath innerPath(const QRectF& rect) const { return outerPath(rect); }
    virtual void paint(QPainter& painter, const QRectF& rect) const;
    virtual ShapeBorderPtr scale(double t) const = 0;
    // No result (null) when the other border is of a class this one cannot blend with.
    virtual ShapeBorderPtr lerpFrom(const ShapeBorder* a, double t) const;
    virtual ShapeBorderPtr lerpTo(const ShapeBorder* b, double t) const;
    virtual bool equals(const ShapeBorder& other) const = 0;
    virtual QString toString() const = 0;

    bool operator==(const ShapeBorder& other) const { return equals(other); }
    bool operator!=(const ShapeBorder& other) const { return !equals(other); }
};

// Rounded rectangle with circular corners of one radius.
class RoundedRectangleBorder final : public ShapeBorder {
public:
    explicit RoundedRectangleBorder(double radius) : m_radius(radius) {}
    double radius() const { return m_radius; }
    QPainterPath outerPath(const QRectF& rect) const override;
    ShapeBorderPtr scale(double t) const override;
    ShapeBorderPtr lerpFrom(const ShapeBorder* a, double t) const override;
    ShapeBorderPtr lerpTo(const ShapeBorder* b, double t) const override;
    bool equals(const ShapeBorder& other) const override;
    QString toString() const override;

private:
    double m_radius;
};

// Rectangle whose corners bend in gradually (no sudden start of the curve): each corner spans the
// radius along both edges, with its curve pulled towards the corner point.
class ContinuousRectangleBorder final : public ShapeBorder {
public:
    explicit ContinuousRectangleBorder(double radius) : m_radius(radius) {}
    double radius() const { return m_radius; }
    QPainterPath outerPath(const QRectF& rect) const override;
    ShapeBorderPtr scale(double t) const override;
    ShapeBorderPtr lerpFrom(const ShapeBorder* a, double t) const override;
    ShapeBorderPtr lerpTo(const ShapeBorder* b, double t) const override;
    bool equals(const ShapeBorder& other) const override;
    QString toString() const override;

private:
    double m_radius;
};

// Rectangle with its corners cut off straight, radius along each edge.
class BeveledRectangleBorder final : public ShapeBorder {
public:
    explicit BeveledRectangleBorder(double radius) : m_radius(radius) {}
    double radius() const { return m_radius; }
    QPainterPath outerPath(const QRectF& rect) const override;
    ShapeBorderPtr scale(double t) const override;
    ShapeBorderPtr lerpFrom(const ShapeBorder* a, double t) const override;
    ShapeBorderPtr lerpTo(const ShapeBorder* b, double t) const override;
    bool equals(const ShapeBorder& other) const override;
    QString toString() const override;

private:
    double m_radius;
};

// Capsule: the short sides are half circles.
class StadiumBorder final : public ShapeBorder {
public:
    QPainterPath outerPath(const QRectF& rect) const override;
    ShapeBorderPtr scale(double) const override;
    bool equals(const ShapeBorder& other) const override;
    QString toString() const override { return QStringLiteral("StadiumBorder()"); }
};

} // namespace ostrivane
