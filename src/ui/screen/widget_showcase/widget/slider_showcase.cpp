/*
 * Shows sliders in several kinds that all display one stored value. Each showcase builds its rows
 * from a table of kinds, and a move of any slider goes through setValue or setRange, which stores
 * the numbers and rewrites every slider, label and title. Tiles, sliders and table entries
 * correspond by index, so they must be appended in table order.
 */
#include "ui/screen/widget_showcase/widget/slider_showcase.h"

#include "ui/screen/widget_showcase/widget/selection_showcase_support.h"

#include <material/components/list_tile.h>
#include <material/components/range_slider.h>
#include <material/components/slider.h>

#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace ostrivane {

namespace {

constexpr double kMin = 0;
constexpr double kMax = 30;
// A division is 30/31, about 0.968 wide, so stop 5 lies at 4.84 and is stored as 5. The 32 stops
// cover 31 whole numbers: stops 15 and 16 (14.52 and 15.48) both round to 15.
constexpr int kSteps = 31;  // 31 divisions over 0..30; the stored values are still whole numbers

// The prefix ends in an open parenthesis; the setters add the number and the closing one.
struct Kind {
    const char* prefix;
    int decimals;
    bool stepped;
    bool enabled;
};

// One dense tile: the title above, the control as its subtitle.
material::ListTile* denseTile(QVBoxLayout* column, QWidget* control)
{
    auto* tile = new material::ListTile;
    tile->setDense(true);
    tile->setInteractive(false);
    // The box has no parent widget yet. Adding it to the column gives the tile and the control to
    // the widget that owns the column.
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(tile);
    box->addWidget(control);
    column->addLayout(box);
    return tile;
}

} // namespace

// ----- SliderShowcase -----

namespace {
const Kind kSliderKinds[] = {
    {"Slider stepped (", 0, true, true},
    {"Slider continuous (", 2, false, true},
    {"Slider stepped disabled (", 0, true, false},
    {"Slider continuous disabled (", 2, false, false},
};
} // namespace

SliderShowcase::SliderShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SliderShowcase"));
    QVBoxLayout* column = showcase::column(this);
    for (const Kind& k : kSliderKinds) {
        auto* slider = new material::Slider;
        slider->setRange(kMin, kMax);
        slider->setDivisions(k.stepped ? kSteps : 0);
        slider->setEnabled(k.enabled);
        m_tiles.append(denseTile(column, slider));
        m_sliders.append(slider);
        const bool stepped = k.stepped;
        // Connected after the range and divisions are set, so a value change during that setup
        // cannot overwrite the initial m_value. Stepped sliders round before storing, continuous
        // ones store the exact position.
        connect(slider, &material::Slider::valueChanged, this,
                [this, stepped](double v) { setValue(stepped ? std::round(v) : v); });
    }
    setValue(m_value);
}

void SliderShowcase::setValue(double value)
{
    m_value = value;
    for (int i = 0; i < m_sliders.size(); ++i) {
        const Kind& k = kSliderKinds[i];
        // Writing the value back could emit valueChanged and re-enter setValue; a stepped slider
        // would then round a value that came from a continuous one.
        const QSignalBlocker block(m_sliders[i]);
        m_sliders[i]->setValue(m_value);
        m_sliders[i]->setLabel(showcase::fixed(m_value, 0));
        // The stored value is not rounded for display. At 7.256 the continuous title ends in
        // "(7.26)", the stepped one in "(7)", and the thumb label reads "7" for both.
        const QString title = QString::fromLatin1(k.prefix) + showcase::fixed(m_value, k.decimals) + QLatin1Char(')');
        m_tiles[i]->setTitle(title);
        m_sliders[i]->setAccessibleName(title);
    }
}

QStringList SliderShowcase::titles() const
{
    QStringList out;
    for (const material::ListTile* t : m_tiles)
        out << t->title();
    return out;
}

// ----- RangeSliderShowcase -----

namespace {
const Kind kRangeKinds[] = {
    {"RangeSlider stepped (", 0, true, true},
    {"RangeSlider continuous (", 2, false, true},
    {"RangeSlider stepped disabled (", 0, true, false},
    {"RangeSlider continuous disabled (", 2, false, false},
};
} // namespace

RangeSliderShowcase::RangeSliderShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RangeSliderShowcase"));
    QVBoxLayout* column = showcase::column(this);
    for (const Kind& k : kRangeKinds) {
        auto* slider = new material::RangeSlider;
        slider->setRange(kMin, kMax);
        slider->setDivisions(k.stepped ? kSteps : 0);
        slider->setEnabled(k.enabled);
        m_tiles.append(denseTile(column, slider));
        m_sliders.append(slider);
        const bool stepped = k.stepped;
        connect(slider, &material::RangeSlider::valuesChanged, this, [this, stepped](double s, double e) {
            // Both ends are rounded alike, which keeps their order: stops at 4.84 and 11.61 are
            // stored as 5 and 12.
            setRange(stepped ? std::round(s) : s, stepped ? std::round(e) : e);
        });
    }
    setRange(m_start, m_end);
}

void RangeSliderShowcase::setRange(double start, double end)
{
    m_start = start;
    m_end = end;
    for (int i = 0; i < m_sliders.size(); ++i) {
        const Kind& k = kRangeKinds[i];
        const QString from = showcase::fixed(m_start, k.decimals);
        const QString to = showcase::fixed(m_end, k.decimals);
        // Muted for the same reason as in SliderShowcase: the write-back must not start another
        // setRange.
        const QSignalBlocker block(m_sliders[i]);
        m_sliders[i]->setValues(m_start, m_end);
        m_sliders[i]->setLabels(from, to);
        // For 5 and 12 the stepped title reads "RangeSlider stepped (5 - 12)" and the continuous
        // one "RangeSlider continuous (5.00 - 12.00)".
        const QString title = QString::fromLatin1(k.prefix) + from + QStringLiteral(" - ") + to + QLatin1Char(')');
        m_tiles[i]->setTitle(title);
        m_sliders[i]->setAccessibleName(title);
    }
}

QStringList RangeSliderShowcase::titles() const
{
    QStringList out;
    for (const material::ListTile* t : m_tiles)
        out << t->title();
    return out;
}

} // namespace ostrivane
