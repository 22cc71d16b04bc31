/*
 * Shows an image or a few letters on a filled circle and gives assistive tools a name for it. The
 * radius comes from the setter or, when that is 0, from the resolved style, and it drives both
 * sizeHint() and painting.
 */
#include "material/components/circle_avatar.h"

#include "component_support.h"

#include "material/theme_subscriber.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace material {

namespace {

class AvatarAccessible : public QAccessibleWidget {
public:
    explicit AvatarAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        // An explicitly set accessible name wins; the letters are the fallback.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CircleAvatar*>(widget())->letters();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleAvatar(const QString& className, QObject* object)
{
    // The class name check is what makes the cast to CircleAvatar in text() valid. Returning null
    // for other objects lets Qt try its remaining factories.
    if (className == QLatin1String("material::CircleAvatar") && object && object->isWidgetType())
        return new AvatarAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

CircleAvatar::CircleAvatar(const QString& letters, QWidget* parent) : QWidget(parent), m_letters(letters)
{
    detail::installAccessibleFactoryOnce(accessibleAvatar);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ThemeSubscriber::attach(this);
}

void CircleAvatar::setLetters(const QString& letters)
{
    m_letters = letters;
    update();
}

void CircleAvatar::setImage(const QIcon& image, double size)
{
    m_image = image;
    // A size of 0, which negative values become, means that the image spans the circle's diameter.
    m_imageSize = std::max(0.0, size);
    update();
}

void CircleAvatar::setRadius(double radius)
{
    m_radius = std::max(0.0, radius);
    updateGeometry();
    update();
}

// 0 stands for "not set", so setRadius(0) returns to the style's radius.
double CircleAvatar::radius() const { return m_radius > 0 ? m_radius : resolvedStyle().radius; }

void CircleAvatar::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    updateGeometry();
    update();
}

CircleAvatarTheme CircleAvatar::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->circleAvatar;
}

QSize CircleAvatar::sizeHint() const
{
    // Rounded up so a fractional diameter fits: a radius of 20.3 gives 41.
    const int d = int(std::ceil(2 * radius()));
    return QSize(d, d);
}

void CircleAvatar::paintEvent(QPaintEvent*)
{
    const CircleAvatarTheme s = resolvedStyle();
    // The circle shrinks to fit a smaller widget: radius 20 in a 30 by 50 widget becomes 15.
    const double r = std::min(radius(), std::min(width(), height()) / 2.0);
    const QRectF circle(QPointF(width() / 2.0 - r, height() / 2.0 - r), QSizeF(2 * r, 2 * r));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addEllipse(circle);
    p.fillPath(shape, s.background);
    if (!m_image.isNull()) {
        const double size = m_imageSize > 0 ? m_imageSize : 2 * r;
        const QRectF ir(circle.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
        // Set after the background fill, so an image larger than the circle is cropped to it.
        p.setClipPath(shape);
        const qreal dpr = devicePixelRatioF();
        // Passing the pixel ratio requests enough device pixels for a sharp result. The icon may
        // return a smaller pixmap, so the whole of it is scaled into the target square.
        const QPixmap pm = m_image.pixmap(QSize(int(std::ceil(size)), int(std::ceil(size))), dpr,
                                          isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(ir, pm, QRectF(QPointF(0, 0), pm.size()));
    } else if (!m_letters.isEmpty()) {
        p.setFont(detail::fontOf(s.textStyle));
        p.setPen(isEnabled() ? s.foreground : detail::faded(s.foreground, 0.38));
        p.drawText(circle, Qt::AlignCenter, m_letters);
    }
}

} // namespace material
