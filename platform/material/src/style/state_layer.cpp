/*
 * Paints the translucent highlight that shows a control's interaction state, using the content
 * colour at an opacity chosen from that state.
 */
#include "material/state_layer.h"

#include <QPainter>

#include <algorithm>

namespace material {

double StateLayer::opacity(const InteractionState& state)
{
    // The order sets the priority: a control both pressed and hovered gets the press opacity, not
    // a sum.
    if (state.disabled)
        return 0.0;
    if (state.dragged)
        return stateopacity::drag;
    if (state.pressed)
        return stateopacity::press;
    if (state.focused)
        return stateopacity::focus;
    if (state.hovered)
        return stateopacity::hover;
    return 0.0;
}

QColor StateLayer::withOpacity(QColor colour, double opacity)
{
    // Scales the existing alpha rather than replacing it: 0.5 at opacity 0.5 becomes 0.25.
    colour.setAlphaF(float(std::clamp(colour.alphaF() * opacity, 0.0, 1.0)));
    return colour;
}

void StateLayer::paint(QPainter* painter, const QPainterPath& shape, const QColor& contentColour,
                       const InteractionState& state)
{
    const double o = opacity(state);
    if (o <= 0.0 || shape.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(contentColour, o));
    painter->drawPath(shape);
    painter->restore();
}

} // namespace material
