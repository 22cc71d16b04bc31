/*
 * Strokes a control's focus ring along a given path, centred on the outline so half the stroke
 * falls outside it; the theme overload takes its colour from the secondary role.
 */
#include "material/focus_ring.h"

#include "material/theme.h"

#include <QPainter>

namespace material::focusring {

QColor colour(const Theme& theme)
{
    return theme.color(Role::secondary);
}

void paint(QPainter* painter, const QPainterPath& shape, const QColor& c, double strokeWidth)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(c, strokeWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape);
    painter->restore();
}

void paint(QPainter* painter, const QPainterPath& shape, const Theme& theme)
{
    paint(painter, shape, colour(theme));
}

} // namespace material::focusring
