#pragma once

// ColorWheel: a hue ring (a conical gradient) around a saturation/value square. A press or
// drag on the ring turns the hue, on the square picks saturation (across) and value (down).
// Keys: Left/Right turn the hue, Up/Down change the value, Page Up/Down the saturation.
// It reads the outline and focus-ring colours from the theme (ThemeScope::themeFor).

#include <QColor>
#include <QWidget>

namespace colourpicker {

class ColorWheel : public QWidget {
    Q_OBJECT
public:
    struct Geometry {
        double diameter;
        double ringWidth;
        double squarePadding;
        double squareRadius;
    };

    explicit ColorWheel(const Geometry& geometry = {200, 18, 6, 4}, QWidget* parent = nullptr);

    QColor colour() const;
    // Shows `colour` without reporting it.
    void setColour(const QColor& colour);

    QRectF ringRect() const;
    QRectF squareRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Every change made by the user, while dragging too.
    void colourChanged(const QColor& colour);
    // The user finished a change (release, or a key).
    void colourCommitted(const QColor& colour);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    enum class Drag { none, ring, square };
    void dragTo(const QPointF& pos);
    void report(bool commit);

    Geometry m_geometry;
    double m_hue = 0;      // 0..360
    double m_sat = 1;      // 0..1
    double m_val = 1;      // 0..1
    int m_alpha = 255;
    Drag m_drag = Drag::none;
    bool m_keyboardFocus = false;
};

} // namespace colourpicker
