#pragma once

// Slider: a horizontal slider over a real-valued range, painted from SliderTheme
// (Theme::slider): an active and an inactive track, a round thumb, division ticks when it has
// divisions, and a value bubble with the owner's label above the thumb while it is held (when
// the bubble shows at all follows SliderTheme::showValueIndicator). A press on the track
// moves the thumb there; dragging follows the pointer. The slider keeps its own drags inside
// scroll areas, and while held it carries the "m3dragging" marker so the theme cross-fade
// waits. Keyboard: arrows step (one division, else a twentieth of the range), Page Up/Down
// step ten times as far, Home/End go to the ends. Mirrored in right-to-left layouts.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace material {

class InteractionTracker;
class Theme;
struct SliderTheme;

namespace sliderparts {
class ValueIndicator;
}

class Slider : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<SliderTheme(const Theme&)>;

    explicit Slider(QWidget* parent = nullptr);
    ~Slider() override;

    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    void setRange(double min, double max);

    double value() const { return m_value; }
    // Shows `value` (clamped to the range, not snapped); emits valueChanged when it changes.
    void setValue(double value);
    // What a user's choice does: snapped to the divisions, clamped, then set.
    void setValueByUser(double value);

    // 0 for a continuous slider.
    int divisions() const { return m_divisions; }
    void setDivisions(int divisions);

    // The text of the value bubble; empty for no bubble.
    QString label() const { return m_label; }
    void setLabel(const QString& label);

    double keyStep() const;

    void setStyleOverride(StyleOverride style);
    SliderTheme style() const;

    bool isHeld() const { return m_held; }
    // The bubble texts on screen now (for tests and screen readers).
    QStringList visibleLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);
    void dragStarted();
    void dragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double fraction() const;
    double valueAtX(double x) const;
    void setHeld(bool held);
    void refreshIndicator();

    InteractionTracker* m_tracker = nullptr;
    QPointer<sliderparts::ValueIndicator> m_indicator;  // lives in the window, above the slider
    StyleOverride m_override;
    QString m_label;
    double m_min = 0;
    double m_max = 1;
    double m_value = 0;
    int m_divisions = 0;
    bool m_held = false;
    bool m_keyShown = false;  // the bubble shows after a key change, until focus leaves
};

} // namespace material
