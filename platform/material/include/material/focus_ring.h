#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace material {

class Theme;

// The keyboard-focus ring that MaterialStyle and our own components share: a stroke around the
// control's shape. Callers paint it only for keyboard focus (InteractionState::focused), never
// for a click.
namespace focusring {

inline constexpr double width = 3; // stroke width of the ring
inline constexpr double gap = 2;   // distance between the control's outline and the ring

// The ring's colour under `theme` (the secondary role).
QColor colour(const Theme& theme);

// Strokes `shape` in `colour`; `shape` is the ring's own path, usually the control's outline
// grown by `gap`.
void paint(QPainter* painter, const QPainterPath& shape, const QColor& colour, double strokeWidth = width);

// Strokes `shape` in the ring colour of `theme`.
void paint(QPainter* painter, const QPainterPath& shape, const Theme& theme);

} // namespace focusring
} // namespace material
