/*
 * Draws a rounded surface whose fill, tint, corner radius and shadow follow the current theme or a
 * caller's override. resolvedStyle() is the single source of those values, read afresh by the
 * margins, the fill colour, the painting and the shadow shape, so no style is cached in the panel.
 * The shadow caster pulls its shape through a callback, which is why each setter ends by
 * refreshing it as well as scheduling a repaint.
 */
#include "material/components/material_panel.h"

#include "component_support.h"
#include "surface_shadow.h"

#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace material {

namespace {

QAccessibleInterface* accessiblePanel(const QString& className, QObject* object)
{
    // Null leaves the object to other factories. The type check comes first because the cast to
    // QWidget is static.
    if (className == QLatin1String("material::MaterialPanel") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

// Negative elevations are clamped to 0 here and in setElevation(), so the painting code can rely
// on a value of at least 0.
MaterialPanel::MaterialPanel(Type type, double elevation, QWidget* parent)
    : QWidget(parent), m_type(type), m_elevation(std::max(0.0, elevation))
{
    detail::installAccessibleFactoryOnce(accessiblePanel);
    // The callback reads type, elevation and style at the time it runs, so refresh() needs no
    // arguments. A margin of 4 in a 100 by 60 panel gives a 92 by 52 shape at (4, 4), the same
    // rectangle that paintEvent() fills.
    m_shadow = new detail::ShadowCaster(this, [this] {
        const MaterialPanelTheme s = resolvedStyle();
        return detail::ShadowCaster::Shape{QRectF(rect()).adjusted(s.margin, s.margin, -s.margin, -s.margin),
                                           m_type == Type::card ? s.cardRadius : s.radius, m_elevation, s.shadow};
    });
    ThemeSubscriber::attach(this, [this] {
        const int m = qRound(resolvedStyle().margin);
        setContentsMargins(m, m, m, m);
        m_shadow->refresh();
    });
    // Sets the margins at construction without relying on a run of the callback above. Contents
    // margins are whole pixels, so a style margin of 4.5 becomes 5.
    const int m = qRound(resolvedStyle().margin);
    setContentsMargins(m, m, m, m);
}

void MaterialPanel::setType(Type type)
{
    m_type = type;
    update();
    m_shadow->refresh();
}

void MaterialPanel::setElevation(double elevation)
{
    m_elevation = std::max(0.0, elevation);
    update();
    m_shadow->refresh();
}

void MaterialPanel::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    update();
    m_shadow->refresh();
}

MaterialPanelTheme MaterialPanel::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->materialPanel;
}

QColor MaterialPanel::surfaceColour() const
{
    const MaterialPanelTheme s = resolvedStyle();
    const QColor base = m_type == Type::card ? s.card : s.canvas;
    if (!s.tintApplies)
        return base;
    return ElevationPainter::tintedSurface(base, s.surfaceTint, m_elevation);
}

void MaterialPanel::paintEvent(QPaintEvent*)
{
    const MaterialPanelTheme s = resolvedStyle();
    QPainter p(this);
    ElevationPainter::Container c;
    c.rect = QRectF(rect()).adjusted(s.margin, s.margin, -s.margin, -s.margin);
    c.radius = m_type == Type::card ? s.cardRadius : s.radius;
    c.elevation = m_elevation;
    c.surface = m_type == Type::card ? s.card : s.canvas;
    c.tint = s.tintApplies ? s.surfaceTint : QColor();
    // An invalid colour leaves the shadow out here when the caster already draws it on the parent;
    // otherwise it would appear twice.
    c.shadow = m_shadow->castsOnParent() ? QColor() : s.shadow;
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
}

} // namespace material
