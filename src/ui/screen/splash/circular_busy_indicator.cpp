/*
 * A looping animation sends a phase from 0 to 1 into m_phase and asks for a repaint at each step,
 * and the painting works out the arc's start and length from that phase alone. The animation is
 * started by the show event and stopped by the hide event, so a hidden indicator causes no
 * repaints.
 */
#include "ui/screen/splash/circular_busy_indicator.h"

#include <motion/motion.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace ostrivane {

namespace {

constexpr int kCycleMs = 1333 * 2;
constexpr double kPi = 3.14159265358979323846;

// Screen readers announce the indicator as a busy progress bar.
QAccessibleInterface* accessibleIndicator(const QString& className, QObject* object)
{
    // The factory is asked about objects of other classes too; a null result lets Qt go on to its
    // other factories.
    if (className == QLatin1String("ostrivane::CircularBusyIndicator") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ProgressBar);
    return nullptr;
}

} // namespace

CircularBusyIndicator::CircularBusyIndicator(QWidget* parent) : QWidget(parent)
{
    // The function-local static installs the factory once per process, however many indicators are
    // made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleIndicator);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("circularBusyIndicator"));
    setAccessibleName(QStringLiteral("Loading"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_phase = v.toReal();
        update();
    });
}

void CircularBusyIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const int ms = motion::duration(kCycleMs);
    // With a duration of zero the arc stands still at the current phase. At the initial 0.25,
    // breathe is 0.5 and the span 140 degrees.
    if (ms > 0) {
        m_animation->setDuration(ms);
        m_animation->start();
    }
}

void CircularBusyIndicator::hideEvent(QHideEvent* event)
{
    m_animation->stop();
    QWidget::hideEvent(event);
}

void CircularBusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = strokeWidth();
    // The pen is centred on the arc's path, so the box is smaller by one stroke: 36 pixels with a
    // stroke of 2 give a box from 1 to 35.
    const qreal side = std::min(width(), height()) - stroke;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);

    // The arc grows from a sliver to three quarters and back while the whole turns.
    const qreal breathe = 0.5 - 0.5 * std::cos(2.0 * kPi * m_phase);
    const qreal spanDeg = 10.0 + 260.0 * breathe;
    // Negative angles run clockwise. From phase 0 to 1 the start moves by exactly two turns, so
    // the loop restarts without a jump.
    const qreal startDeg = -360.0 * 2.0 * m_phase - 90.0 * breathe;

    QPen pen(palette().color(QPalette::Highlight), stroke, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(box, int(startDeg * 16), int(-spanDeg * 16));
}

} // namespace ostrivane
