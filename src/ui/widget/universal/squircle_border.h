#pragma once

// Squircle borders: a rounded rectangle and a capsule whose corners blend into the edges with no
// jump in curvature. Fixed sequences of path commands; each call builds a new path.
#include "ui/widget/universal/shape_border.h"

#include <array>
#include <vector>

namespace ostrivane {

// One command of a shape's path: a move or line to points[0], or a cubic through points[0..1]
// to points[2].
struct PathCommand {
    enum class Kind { move, line, cubic };
    Kind kind;
    std::array<QPointF, 3> points;
};
using PathCommands = std::vector<PathCommand>;

// The closed path of the commands, filled with the winding rule.
QPainterPath pathOf(const PathCommands& commands);

// Rounded rectangle with squircle corners; it has no outline.
class SquircleBorder final : public ShapeBorder {
public:
    explicit SquircleBorder(double radius = 0.0) : m_radius(radius) {}
    double radius() const { return m_radius; }

    QPainterPath outerPath(const QRectF& rect) const override;
    // The outer path's commands, none for an empty rect.
    PathCommands commands(const QRectF& rect) const;
    void paint(QPainter&, const QRectF&) const override {}
    ShapeBorderPtr scale(double t) const override;
    ShapeBorderPtr lerpFrom(const ShapeBorder* a, double t) const override;
    ShapeBorderPtr lerpTo(const ShapeBorder* b, double t) const override;
    bool equals(const ShapeBorder& other) const override;
    QString toString() const override;

private:
    double m_radius;
};

// Capsule built from squircle corners, with an optional outline.
class SquircleStadiumBorder final : public ShapeBorder {
public:
    explicit SquircleStadiumBorder(BorderSide side = BorderSide::none()) : m_side(side) {}
    const BorderSide& side() const { return m_side; }

    QPainterPath outerPath(const QRectF& rect) const override;
    PathCommands commands(const QRectF& rect) const;
    QPainterPath innerPath(const QRectF& rect) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;
    ShapeBorderPtr scale(double t) const override;
    ShapeBorderPtr lerpFrom(const ShapeBorder* a, double t) const override;
    ShapeBorderPtr lerpTo(const ShapeBorder* b, double t) const override;
    bool equals(const ShapeBorder& other) const override;
    QString toString() const override;

private:
    BorderSide m_side;
};

} // namespace ostrivane
