#pragma once

#include <QEasingCurve>

class QWidget;

namespace material {

// Hides a theme switch: just before the new theme is applied, the window is covered by a
// picture of itself, which then fades out over 200 ms on the standard curve, so the new
// look fades in instead of jumping. Skipped while the user drags a slider (the picture
// would freeze the thumb under the pointer) and while animations are off.
class ThemeFade {
public:
    static constexpr int durationMs = 200;

    // Starts the fade on `window` (any widget; usually the top-level one). Returns the
    // overlay, which deletes itself when done, or nullptr when the fade was skipped.
    static QWidget* run(QWidget* window);

    // True while a slider inside `window` is held by the pointer. A custom-painted slider
    // reports the same by setting the dynamic property "m3dragging" to true.
    static bool sliderBeingDragged(const QWidget* window);

    // The Material standard easing, cubic-bezier(0.2, 0, 0, 1).
    static QEasingCurve standardCurve();
};

} // namespace material
