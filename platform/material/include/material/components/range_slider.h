#pragma once

// RangeSlider: a slider with two thumbs, start and end, over a real-valued range, painted
// from SliderTheme (Theme::slider) like Slider: the track between the thumbs is active, each
// thumb has its own label in a bubble while held. A press moves the nearer thumb there (the
// first move decides when the thumbs overlap); the thumbs never cross. Keyboard: Tab moves
// from the start thumb to the end thumb before leaving the slider, arrows, Page Up/Down and
// Home/End move the thumb that has the keyboard. Keeps its own drags in scroll areas and
// carries "m3dragging" while held. Mirrored in right-to-left layouts.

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

class RangeSlider : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<SliderTheme(const Theme&)>;
    enum class Thumb { start, end };

    explicit RangeSlider(QWidget* parent = nullptr);
    ~RangeSlider() override;

    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    void setRange(double min, double max);

    double start() const { return m_start; }
    double end() const { return m_end; }
    // Shows start..end (ordered and clamped, not snapped); emits valuesChanged on a change.
    void setValues(double start, double end);

    int divisions() const { return m_divisions; }
    void setDivisions(int divisions);

    void setLabels(const QString& startLabel, const QString& endLabel);
    QString startLabel() const { return m_startLabel; }
    QString endLabel() const { return m_endLabel; }

    // The thumb the keyboard moves.
    Thumb activeThumb() const { return m_active; }
    void setActiveThumb(Thumb thumb);
    // What a user's choice for the active thumb does: snapped, kept on its side, then set.
    void setActiveValueByUser(double value);

    double keyStep() const;

    void setStyleOverride(StyleOverride style);
    SliderTheme style() const;

    bool isHeld() const { return m_held; }
    QStringList visibleLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valuesChanged(double start, double end);
    void dragStarted();
    void dragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double fractionOf(double v) const;
    double valueAtX(double x) const;
    void moveActiveTo(double value);
    void setHeld(bool held);
    void refreshIndicator();

    InteractionTracker* m_tracker = nullptr;
    QPointer<sliderparts::ValueIndicator> m_indicator;  // lives in the window, above the slider
    StyleOverride m_override;
    QString m_startLabel;
    QString m_endLabel;
    double m_min = 0;
    double m_max = 1;
    double m_start = 0;
    double m_end = 1;
    int m_divisions = 0;
    Thumb m_active = Thumb::start;
    bool m_held = false;
    bool m_undecided = false; // pressed where both thumbs sit: the first move picks one
    double m_pressX = 0;
    bool m_keyShown = false;
};

} // namespace material
