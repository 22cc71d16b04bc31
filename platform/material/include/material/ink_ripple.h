#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace material {

// How a control shows a press. The sparkle kind is drawn as a ripple.
enum class InkSplash { ripple, sparkle, instant, none };

// The ink of one control: circles that grow from the press point and fade after release,
// always painted clipped to the control's shape. It owns no colours; the caller passes the
// content colour at paint time so the ink follows the live theme.
class InkRipple : public QObject {
    Q_OBJECT
public:
    explicit InkRipple(QWidget* host);
    ~InkRipple() override;

    void setKind(InkSplash kind);
    InkSplash kind() const { return m_kind; }

    // Starts ink at `centre` inside `bounds` (both in the host's coordinates).
    void press(const QPointF& centre, const QRectF& bounds);
    // Lets the running ink finish growing and fade out.
    void release();
    // Drops all ink at once.
    void cancel();

    bool isActive() const { return !m_waves.isEmpty(); }
    int waveCount() const { return int(m_waves.size()); }

    void paint(QPainter* painter, const QPainterPath& clip, const QColor& contentColour) const;

    // Time the ink takes to cover the shape and to fade, before motion::duration.
    static constexpr int growMs = 300;
    static constexpr int fadeMs = 150;

private:
    struct Wave {
        QPointF centre;
        double maxRadius = 0;
        double radius = 0;   // 0..maxRadius
        double alpha = 1.0;  // 1 while held, falls to 0 after release
        bool released = false;
        QVariantAnimation* grow = nullptr;
        QVariantAnimation* fade = nullptr;
    };
    void startFade(Wave* wave);
    void removeWave(Wave* wave);

    QWidget* m_host;
    InkSplash m_kind = InkSplash::ripple;
    QList<Wave*> m_waves;
};

} // namespace material
