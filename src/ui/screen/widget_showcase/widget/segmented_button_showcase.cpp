/*
 * Binds three segmented buttons to one calendar value. The enum values serve as segment ids, so a
 * selectionChanged id converts straight back to Calendar in choose, which stores it and selects it
 * on all three buttons.
 */
#include "segmented_button_showcase.h"

#include "showcase_support.h"

#include <material/components/segmented_button.h>

#include <QLayout>

namespace ostrivane {

SegmentedButtonShowcase::SegmentedButtonShowcase(QWidget* parent) : QWidget(parent)
{
    QLayout* row = showcase::wrapRow(this);
    const int day = int(Calendar::day), week = int(Calendar::week), month = int(Calendar::month),
              year = int(Calendar::year);

    auto* text = new material::SegmentedButton(this);
    text->addSegment(day, QStringLiteral("Day"));
    text->addSegment(week, QStringLiteral("Week"));
    text->addSegment(month, QStringLiteral("Month"));
    text->addSegment(year, QStringLiteral("Year"));
    text->setShowSelectedIcon(false);

    // Makes a fresh button on each call, so the two icon variants have the same segments but
    // separate enabled states.
    auto withIcons = [this, day, week, month, year] {
        auto* b = new material::SegmentedButton(this);
        b->addSegment(day, QStringLiteral("Day"), QStringLiteral("calendar_view_day"));
        b->addSegment(week, QStringLiteral("Week"), QStringLiteral("calendar_view_week"));
        b->addSegment(month, QStringLiteral("Mont"), QStringLiteral("calendar_view_month"));
        b->addSegment(year, QStringLiteral("Year"), QStringLiteral("calendar_today"));
        return b;
    };
    auto* icons = withIcons();
    auto* partly = withIcons();
    partly->setSegmentEnabled(day, false);
    partly->setSegmentEnabled(month, false);

    // The list must be filled before choose runs, because choose reaches the buttons only through
    // it.
    m_buttons = {text, icons, partly};
    for (material::SegmentedButton* b : m_buttons) {
        connect(b, &material::SegmentedButton::selectionChanged, this, [this](int v) { choose(Calendar(v)); });
        row->addWidget(b);
    }
    choose(m_value);
}

// The button that was clicked is written too. Picking Week in one button passes id 1 here, and all
// three then select segment 1, even where that segment is disabled.
void SegmentedButtonShowcase::choose(Calendar value)
{
    m_value = value;
    for (material::SegmentedButton* b : m_buttons)
        b->setSelected(int(value));
}

} // namespace ostrivane
