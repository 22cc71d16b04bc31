/*
 * Paints the ink that spreads over a host widget when it is pressed, as one wave per press.
 * press() adds a wave that grows until it covers the bounds, release() marks it so that it fades
 * once growth is over, and removeWave() frees it after the fade. Waves are owned through raw
 * pointers in m_waves, and the animation callbacks capture those pointers, so an animation must be
 * disconnected before its wave is deleted.
 */
#include "material/ink_ripple.h"

#include "material/state_layer.h"

#include <motion/motion.h>

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include <QtMath>
#include <algorithm>

namespace material {
namespace {

// A circle covers the rectangle once it reaches the farthest corner: from (10, 10) in a 100 by 40
// box that is hypot(90, 30), about 94.9.
double farthestCorner(const QPointF& c, const QRectF& r)
{
    double best = 0;
    for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        best = std::max(best, std::hypot(p.x() - c.x(), p.y() - c.y()));
    return best;
}

} // namespace

InkRipple::InkRipple(QWidget* host) : QObject(host), m_host(host) {}

InkRipple::~InkRipple()
{
    // The animations are children of this and outlive this body: cut them off first.
    for (Wave* w : std::as_const(m_waves)) {
        for (QVariantAnimation* a : {w->grow, w->fade}) {
            if (a) {
                a->disconnect(this);
                a->stop();
            }
        }
        delete w;
    }
}

void InkRipple::setKind(InkSplash kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    // paint() reads the current kind, not one stored per wave, so waves begun under the old kind
    // would change their look midway.
    cancel();
}

void InkRipple::press(const QPointF& centre, const QRectF& bounds)
{
    if (m_kind == InkSplash::none)
        return;
    auto* w = new Wave;
    w->centre = centre;
    w->maxRadius = farthestCorner(centre, bounds);
    m_waves.append(w);

    const int ms = m_kind == InkSplash::instant ? 0 : motion::duration(growMs);
    if (ms <= 0) {
        w->radius = w->maxRadius;
    } else {
        w->grow = new QVariantAnimation(this);
        w->grow->setStartValue(0.0);
        w->grow->setEndValue(w->maxRadius);
        w->grow->setDuration(ms);
        w->grow->setEasingCurve(QEasingCurve::OutCubic);
        connect(w->grow, &QVariantAnimation::valueChanged, this, [this, w](const QVariant& v) {
            w->radius = v.toDouble();
            m_host->update();
        });
        // release() only marks a wave that is still growing, so its fade has to start from here.
        connect(w->grow, &QVariantAnimation::finished, this, [this, w] {
            if (w->released)
                startFade(w);
        });
        w->grow->start();
    }
    m_host->update();
}

void InkRipple::release()
{
    // Iterates over a copy, because startFade() takes the wave out of m_waves at once when the
    // fade has no duration.
    for (Wave* w : QList<Wave*>(m_waves)) {
        if (w->released)
            continue;
        w->released = true;
        // A wave still growing fades once it has covered the shape.
        if (!w->grow || w->grow->state() != QAbstractAnimation::Running)
            startFade(w);
    }
}

void InkRipple::cancel()
{
    for (Wave* w : QList<Wave*>(m_waves))
        removeWave(w);
    m_host->update();
}

void InkRipple::startFade(Wave* w)
{
    const int ms = m_kind == InkSplash::instant ? 0 : motion::duration(fadeMs);
    if (ms <= 0) {
        removeWave(w);
        m_host->update();
        return;
    }
    w->fade = new QVariantAnimation(this);
    w->fade->setStartValue(1.0);
    w->fade->setEndValue(0.0);
    w->fade->setDuration(ms);
    connect(w->fade, &QVariantAnimation::valueChanged, this, [this, w](const QVariant& v) {
        w->alpha = v.toDouble();
        m_host->update();
    });
    connect(w->fade, &QVariantAnimation::finished, this, [this, w] {
        removeWave(w);
        m_host->update();
    });
    w->fade->start();
}

void InkRipple::removeWave(Wave* w)
{
    // Membership in the list proves the pointer is still alive, so a second removal returns before
    // touching a freed wave.
    if (!m_waves.removeOne(w))
        return;
    // Deleted later: this may run inside one of the wave's own animation signals.
    if (w->grow) {
        w->grow->disconnect(this);
        w->grow->stop();
        w->grow->deleteLater();
    }
    if (w->fade) {
        w->fade->disconnect(this);
        w->fade->stop();
        w->fade->deleteLater();
    }
    delete w;
}

void InkRipple::paint(QPainter* painter, const QPainterPath& clip, const QColor& contentColour) const
{
    if (m_waves.isEmpty() || clip.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Intersecting keeps whatever clip the caller has already set on the painter.
    painter->setClipPath(clip, Qt::IntersectClip);
    painter->setPen(Qt::NoPen);
    for (const Wave* w : m_waves) {
        painter->setBrush(StateLayer::withOpacity(contentColour, stateopacity::press * w->alpha));
        if (m_kind == InkSplash::instant)
            painter->drawPath(clip);
        else
            painter->drawEllipse(w->centre, w->radius, w->radius);
    }
    painter->restore();
}

} // namespace material
