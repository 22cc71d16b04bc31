#pragma once

// Small helpers our own components share: the theme they paint with, density and tap-target
// arithmetic, shapes, text, keyboard activation and the accessible role of control groups.

#include "material/state_layer.h"
#include "material/theme.h"

#include <QAccessible>
#include <QWidget>

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <memory>

class QAbstractButton;
class QPainter;
class QWidget;

namespace material {
class InteractionTracker;
}

namespace material::detail {

// The theme `widget` paints with; before the first theme is applied, the Material 3 baseline.
std::shared_ptr<const Theme> componentTheme(const QWidget* widget);

// Visual density in pixels (4 per step) and the minimum interactive size (48 when padded).
inline double densityV(const Theme& t) { return t.density.vertical * 4.0; }
inline double densityH(const Theme& t) { return t.density.horizontal * 4.0; }
inline double tapTarget(const Theme& t) { return t.tapTargetSize == TapTargetSize::padded ? 48.0 : 0.0; }

// Room kept around a container for the focus ring.
inline constexpr double ringRoom = 4;

QPainterPath roundedPath(const QRectF& rect, double radius);
// The focus ring around a container of `radius`, for keyboard focus only.
void paintFocusRing(QPainter* painter, const QRectF& container, double radius, const Theme& theme);

// `rect` flipped horizontally inside `bounds` when `rtl`.
QRectF mirrored(const QRectF& rect, const QRectF& bounds, bool rtl);

double textWidth(const TextStyle& style, const QString& text);
void paintText(QPainter* painter, const QRectF& rect, const QString& text, const TextStyle& style,
               const QColor& colour, int flags);

// Space and Enter activate `button` through its tracker; a pointer click is left to the button.
void wireKeyboardClick(QAbstractButton* button, InteractionTracker* tracker);

// A control with no text of its own takes its tooltip as its accessible name, unless the
// caller named it; `last` remembers the name last taken so a new tooltip replaces it.
void nameFromToolTip(QWidget* widget, QString& last);

// Gives the named classes (grouping containers of segments) the grouping role.
void registerGroupRole(const char* className);


// The theme `w` paints with, never null (another name for componentTheme).
inline std::shared_ptr<const Theme> themeOf(const QWidget* w) { return componentTheme(w); }

// Installs `factory` once per process.
void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// `r` mirrored inside `bounds` when `w` lays out right to left.
inline QRectF visual(const QWidget* w, const QRectF& bounds, const QRectF& r)
{
    return mirrored(r, bounds, w->layoutDirection() == Qt::RightToLeft);
}

// `style`'s font at `pixelSize` (the style's own size when 0).
QFont fontOf(const TextStyle& style, double pixelSize = 0);

// `c` with its alpha multiplied by `opacity`.
inline QColor faded(const QColor& c, double opacity) { return StateLayer::withOpacity(c, opacity); }

} // namespace material::detail
