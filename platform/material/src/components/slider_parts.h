#pragma once

// What the slider and the range slider share (private to the library): where the track lies,
// how a value maps to a place on it, how the track, its ticks and a thumb are painted, and the
// value bubble that floats above a thumb, outside the slider's own rectangle.

#include "material/state_layer.h"
#include "material/theme.h"

#include <QList>
#include <QSize>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace material::sliderparts {

// How far the arrow keys move a value: one division, or a twentieth of the range.
double keyStep(double min, double max, int divisions);
// Where `key` moves a value at `current` (Page keys ten steps, Home and End to the ends, Left
// and Right mirrored in right to left); nothing for a key a slider does not take.
std::optional<double> keyTarget(int key, double current, double min, double max, double step, bool rtl);
// 0..1 along [min, max].
inline double fractionOf(double v, double min, double max) { return max > min ? (v - min) / (max - min) : 0.0; }
// The value under the pointer at `x` in `slider`, styled by `s`.
double valueAtX(const QWidget* slider, const SliderTheme& s, double x, double min, double max);
// The sliders' preferred and smallest sizes: a tap target high, a short track wide.
QSize sizeHint(const QWidget* slider);
QSize minimumSizeHint(const QWidget* slider);

// Room at either end of the track for the thumb's reaction circle.
inline constexpr double trackInset = 24;
// The thumb grows its reaction circle to this radius.
inline constexpr double overlayRadius = 20;

struct Look {
    QColor active, inactive, thumb, activeTick, inactiveTick, overlay;
    double trackHeight = 4;
    double thumbRadius = 10;
};

// The resolved colours of `s` under `theme`, with the disabled look when `enabled` is false.
Look lookFor(const Theme& theme, const SliderTheme& s, bool enabled);

// The track of a slider filling `bounds` (vertically centred, inset at both ends).
QRectF trackRect(const QRectF& bounds, const Look& look);

// The x of `fraction` (0..1) along `track`, mirrored in right-to-left layouts, and back.
double xAt(const QRectF& track, double fraction, bool rtl);
double fractionAt(const QRectF& track, double x, bool rtl);

// `value` in min..max, snapped to one of `divisions` equal steps when divisions > 0.
double snapped(double value, double min, double max, int divisions);

// The track, with [from, to] (fractions) in the active colour, and the division ticks.
void paintTrack(QPainter* p, const QRectF& track, double from, double to, bool rtl, const Look& look, int divisions);

// A thumb at `centre` over its reaction circle for `state`, raised under Material 2 while the
// slider is `enabled`, with the focus ring while it is focused and enabled.
void paintThumb(QPainter* p, const QPointF& centre, const Look& look, const InteractionState& state,
                const Theme& theme, bool enabled, std::uint64_t generation);

// Whether the value bubble shows for a slider with `divisions` under the theme's rule.
bool showsIndicator(const SliderTheme& s, int divisions);

// The value bubbles of one slider, floating in its window above everything else.
class ValueIndicator : public QWidget {
public:
    struct Bubble {
        QPointF thumb;   // thumb centre, in the slider's coordinates
        QString text;
    };

    explicit ValueIndicator(QWidget* slider);

    // Shows `bubbles` over the slider's window (hides when empty).
    void showBubbles(const QList<Bubble>& bubbles);
    QStringList texts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF bubbleRect(const Bubble& b, const QFontMetricsF& fm, const QPointF& origin) const;

    QPointer<QWidget> m_slider;
    QList<Bubble> m_bubbles;
};

} // namespace material::sliderparts
