#pragma once

// The slider previews, each a column of four dense list tiles whose subtitle is the control,
// all four bound to one value over 0..30:
// SliderShowcase (5.0 at first): "Slider stepped (N)" with 31 divisions, storing whole
// numbers; "Slider continuous (N.NN)"; and the same two disabled.
// RangeSliderShowcase ((5, 12) at first): the same four kinds with two thumbs, their labels
// with 0 or 2 decimals, shown on the thumbs and in the titles.

#include <QList>
#include <QWidget>

namespace material {
class ListTile;
class RangeSlider;
class Slider;
}

namespace ostrivane {

class SliderShowcase : public QWidget {
    Q_OBJECT
public:
    explicit SliderShowcase(QWidget* parent = nullptr);

    double value() const { return m_value; }
    QList<material::Slider*> sliders() const { return m_sliders; }
    QStringList titles() const;

private:
    void setValue(double value);

    QList<material::ListTile*> m_tiles;
    QList<material::Slider*> m_sliders;
    double m_value = 5.0;
};

class RangeSliderShowcase : public QWidget {
    Q_OBJECT
public:
    explicit RangeSliderShowcase(QWidget* parent = nullptr);

    double start() const { return m_start; }
    double end() const { return m_end; }
    QList<material::RangeSlider*> sliders() const { return m_sliders; }
    QStringList titles() const;

private:
    void setRange(double start, double end);

    QList<material::ListTile*> m_tiles;
    QList<material::RangeSlider*> m_sliders;
    double m_start = 5.0;
    double m_end = 12.0;
};

} // namespace ostrivane
