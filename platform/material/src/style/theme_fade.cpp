/*
 * Softens a theme change by laying a picture of the window over it and fading that picture out.
 * ThemeFade::run grabs the window as it looks at the call, so the new theme has to be applied
 * afterwards. It then puts a FadeOverlay on top, whose fade property an animation drives from 1 to
 * 0. The overlay lets mouse events through and deletes itself at the end.
 */
#include "material/theme_fade.h"

#include "material/drag_marker.h"

#include <motion/motion.h>

#include <QAbstractSlider>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace material {
namespace {

constexpr char kOverlayName[] = "m3ThemeFadeOverlay";

class FadeOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double fade READ fade WRITE setFade)
public:
    FadeOverlay(QWidget* parent, QPixmap picture) : QWidget(parent), m_picture(std::move(picture))
    {
        setObjectName(QString::fromLatin1(kOverlayName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(parent->rect());
    }
    double fade() const { return m_fade; }
    void setFade(double f)
    {
        m_fade = f;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(m_fade);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    double m_fade = 1.0;
};

} // namespace

QEasingCurve ThemeFade::standardCurve()
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.2, 0.0), QPointF(0.0, 1.0), QPointF(1.0, 1.0));
    return c;
}

bool ThemeFade::sliderBeingDragged(const QWidget* window)
{
    if (!window)
        return false;
    const auto sliders = window->findChildren<QAbstractSlider*>();
    for (const QAbstractSlider* s : sliders)
        if (s->isSliderDown())
            return true;
    const auto all = window->findChildren<QWidget*>();
    for (const QWidget* w : all)
        if (w->property(draggingProperty).toBool())
            return true;
    return false;
}

QWidget* ThemeFade::run(QWidget* window)
{
    const int ms = motion::duration(durationMs);
    if (!window || ms <= 0 || !window->isVisible() || window->size().isEmpty() || sliderBeingDragged(window))
        return nullptr;

    // The picture includes a fade still running, so a quick second change continues smoothly.
    QPixmap picture = window->grab();
    // Old overlays go after the grab, which still needed them, and before the new one is added, so
    // overlays do not pile up.
    const auto old = window->findChildren<FadeOverlay*>(QString::fromLatin1(kOverlayName), Qt::FindDirectChildrenOnly);
    for (FadeOverlay* o : old)
        delete o;

    auto* overlay = new FadeOverlay(window, std::move(picture));
    overlay->show();
    overlay->raise();
    // Parented to the overlay, so deleting the overlay early also ends its animation.
    auto* anim = new QPropertyAnimation(overlay, "fade", overlay);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    anim->setDuration(ms);
    anim->setEasingCurve(standardCurve());
    QObject::connect(anim, &QPropertyAnimation::finished, overlay, &QObject::deleteLater);
    anim->start();
    return overlay;
}

} // namespace material

#include "theme_fade.moc"
