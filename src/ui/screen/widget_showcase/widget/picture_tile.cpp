/*
 * A button that shows a picture at its natural size, with state layer, ripple and focus ring
 * painted over it; an interaction tracker supplies those states and triggers the tapped signal.
 */
#include "ui/screen/widget_showcase/widget/picture_tile.h"

#include <material/focus_ring.h>
#include <material/ink_ripple.h>
#include <material/state_layer.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QPainter>
#include <QPainterPath>

namespace ostrivane {

PictureTile::PictureTile(const QString& resource, const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), m_resource(resource), m_picture(resource)
{
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_tracker = new material::InteractionTracker(this);
    material::ThemeSubscriber::attach(this);
    connect(m_tracker, &material::InteractionTracker::activated, this, &PictureTile::tapped);
}

QSize PictureTile::sizeHint() const
{
    if (m_picture.isNull())
        return fallbackSize;
    // Converts device pixels to logical ones: 400 x 200 at a ratio of 2 gives 200 x 100.
    return (QSizeF(m_picture.size()) / m_picture.devicePixelRatio()).toSize();
}

void PictureTile::paintEvent(QPaintEvent*)
{
    const auto theme = material::ThemeScope::themeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is drawn at its hinted size, not stretched to the widget. If it failed to load,
    // only the layers below appear.
    if (!m_picture.isNull())
        p.drawPixmap(QRect(QPoint(0, 0), sizeHint()), m_picture);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    const QColor ink = theme->colors(material::Role::onSurface);
    // The order matters: state layer and ripple tint the picture, and the focus ring comes last so
    // neither covers it.
    material::StateLayer::paint(&p, shape, ink, m_tracker->state());
    m_tracker->ink()->paint(&p, shape, ink);
    if (m_tracker->state().focused)
        material::focusring::paint(&p, shape, *theme);
}

} // namespace ostrivane
