/*
 * Paints a rounded surface behind its children, with a margin around it that the contents margins
 * keep free of children too. The style is looked up on each use, from the override or the theme.
 * The shadow has two possible painters: a ShadowCaster, which asks for the current shape through a
 * callback, and paintEvent, which leaves the shadow out when the caster draws it on the parent.
 */
#include "material/components/card.h"

#include "component_support.h"
#include "surface_shadow.h"

#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace material {

namespace {

QAccessibleInterface* accessibleCard(const QString& className, QObject* object)
{
    // A null result lets Qt go on to the other accessibility factories for classes this one does
    // not know.
    if (className == QLatin1String("material::Card") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

Card::Card(QWidget* parent) : QWidget(parent)
{
    detail::installAccessibleFactoryOnce(accessibleCard);
    m_shadow = new detail::ShadowCaster(this, [this] {
        const CardTheme s = resolvedStyle();
        // The last value is true only for a fully opaque surface.
        return detail::ShadowCaster::Shape{shapeRect(), s.radius, s.elevation, s.shadow, surfaceColour().alpha() == 255};
    });
    ThemeSubscriber::attach(this, [this] {
        applyMargins();
        m_shadow->refresh();
    });
    applyMargins();
}

void Card::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    applyMargins();
    update();
    // Margin, radius and elevation may all differ under the new style, so the caster has to take
    // the shape again.
    m_shadow->refresh();
}

CardTheme Card::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->card;
}

void Card::applyMargins()
{
    // Contents margins are whole pixels while shapeRect keeps the fraction: a margin of 4.5
    // becomes 5 here and stays 4.5 there.
    const int m = qRound(resolvedStyle().margin);
    setContentsMargins(m, m, m, m);
}

QRectF Card::shapeRect() const
{
    const double m = resolvedStyle().margin;
    return QRectF(rect()).adjusted(m, m, -m, -m);
}

QColor Card::surfaceColour() const
{
    const auto theme = detail::themeOf(this);
    const CardTheme s = resolvedStyle();
    if (!theme->useMaterial3)
        return s.colour;
    return ElevationPainter::tintedSurface(s.colour, s.surfaceTint, s.elevation);
}

void Card::paintEvent(QPaintEvent* event)
{
    const auto theme = detail::themeOf(this);
    const CardTheme s = resolvedStyle();
    QPainter p(this);
    ElevationPainter::Container c;
    c.rect = shapeRect();
    c.radius = s.radius;
    c.elevation = s.elevation;
    c.surface = s.colour;
    // Material 2 never tints, even with a tint given.
    c.tint = theme->useMaterial3 ? s.surfaceTint : QColor();
    c.shadow = m_shadow->castsOnParent() ? QColor() : s.shadow;
    c.generation = ThemeScope::generationFor(this);
    c.visible = event->rect();
    ElevationPainter::paint(&p, c);
}

} // namespace material
