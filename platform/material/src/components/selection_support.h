#pragma once

// Shared by the selection controls, sliders and progress indicators (private to the library):
// the theme a control paints with, its tap-target size, the reaction circle and the
// accessibility factory that gives these custom-painted widgets their roles.

#include "material/theme.h"

#include <QColor>
#include <QPointF>

#include <memory>

class QPainter;
class QWidget;

namespace material::selection {

// The theme `widget` paints with; a baseline light theme before any theme is applied.
std::shared_ptr<const Theme> themeOf(const QWidget* widget);

// The edge of a control's interactive box: `visual` grown to the 48 px tap target when the
// theme pads tap targets, then 4 px per density step.
double tapEdge(const Theme& theme, double visual, double densitySteps);

// Radius of the hover/focus/press circle around a thumb, box or dot.
inline constexpr double reactionRadius = 20;

// `overlay` laid over `base` (both with their alpha), as one opaque colour when `base` is opaque.
QColor over(const QColor& base, const QColor& overlay);

// `a` to `b` by `t` in 0..1, alpha included.
QColor mix(const QColor& a, const QColor& b, double t);

// Installs the accessibility factory for the controls of this family (once).
void installAccessibility();

} // namespace material::selection
