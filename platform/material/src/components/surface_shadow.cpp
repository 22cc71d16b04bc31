/*
 * Watches a surface and its parent through event filters and draws the surface's shadow during the
 * parent's paint event. Changes to the surface's place, size, visibility or style go to refresh(),
 * which marks the old and new shadow areas for repaint; the paint event that follows comes back
 * through the filter, which asks m_describe for the current shape. A shape that changes without
 * such an event, say in elevation alone, needs a call to refresh().
 */
#include "surface_shadow.h"

#include "material/elevation_painter.h"
#include "material/theme_scope.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace material::detail {

ShadowCaster::ShadowCaster(QWidget* surface, std::function<Shape()> describe)
    : QObject(surface), m_surface(surface), m_describe(std::move(describe))
{
    surface->installEventFilter(this);
    watchParent();
}

bool ShadowCaster::castsOnParent() const { return m_parent != nullptr; }

void ShadowCaster::watchParent()
{
    // A window has no parent to paint on, so m_parent stays null and castsOnParent() is false.
    QWidget* parent = m_surface->isWindow() ? nullptr : m_surface->parentWidget();
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = parent;
    if (m_parent)
        m_parent->installEventFilter(this);
}

QRect ShadowCaster::coveredArea() const
{
    if (!m_parent || !m_surface->isVisible())
        return {};
    const Shape s = m_describe();
    if (!(s.elevation > 0) || !s.shadow.isValid() || s.shadow.alpha() == 0)
        return {};
    const double extent = ElevationPainter::shadowExtent(s.elevation) + 1;
    // For a 100 by 40 shape on a surface at (20, 30) with a shadow extent of 7, this grows each
    // side by 8: 116 by 56 at (12, 22).
    return s.rect.translated(m_surface->pos()).adjusted(-extent, -extent, extent, extent).toAlignedRect();
}

void ShadowCaster::refresh()
{
    if (!m_parent)
        return;
    const QRect area = coveredArea();
    if (!m_lastArea.isEmpty())
        m_parent->update(m_lastArea);
    if (!area.isEmpty())
        m_parent->update(area);
    // A move event arrives after the position has changed, so this is the only record of where the
    // old shadow lies.
    m_lastArea = area;
}

bool ShadowCaster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_surface) {
        switch (event->type()) {
        case QEvent::ParentChange:
            watchParent();
            refresh();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            refresh();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_parent && event->type() == QEvent::Paint && m_surface->isVisible()) {
        const Shape s = m_describe();
        if (s.elevation > 0 && s.shadow.isValid() && s.shadow.alpha() > 0) {
            const auto* pe = static_cast<QPaintEvent*>(event);
            if (pe->region().intersects(coveredArea())) {
                QPainter p(m_parent);
                p.setClipRegion(pe->region());
                ElevationPainter::paintShadow(&p, s.rect.translated(m_surface->pos()), s.radius, s.elevation, s.shadow,
                                              ThemeScope::generationFor(m_surface), pe->region().boundingRect(), s.opaque);
            }
        }
    }
    // False lets the parent's own paint handling go on.
    return false;
}

} // namespace material::detail
