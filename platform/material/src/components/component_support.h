#pragma once

// Small helpers the painted surface components share: the theme a widget paints with, a
// one-time accessibility factory, and text measuring in a TextStyle.

#include "material/theme.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QRectF>
#include <QWidget>

#include <memory>

namespace material::detail {

// The theme `w` paints with, never null (the host's current theme before any scope exists).
std::shared_ptr<const Theme> themeOf(const QWidget* w);

// Installs `factory` once per process.
void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// `r` mirrored inside `bounds` when `w` lays out right to left.
QRectF visual(const QWidget* w, const QRectF& bounds, const QRectF& r);

// `style`'s font at `pixelSize` (the style's own size when 0).
QFont fontOf(const TextStyle& style, double pixelSize = 0);

QColor faded(QColor c, double opacity);

} // namespace material::detail
