#pragma once

// Three single-choice segmented buttons over the four calendar values, all bound to the
// preview's one value: text segments without a check mark; icon and text segments with one;
// the same with "Day" and "Mont" disabled (they still show the choice).

#include <QList>
#include <QWidget>

namespace material {
class SegmentedButton;
}

namespace ostrivane {

class SegmentedButtonShowcase : public QWidget {
    Q_OBJECT
public:
    enum class Calendar { day, week, month, year };

    explicit SegmentedButtonShowcase(QWidget* parent = nullptr);

    Calendar value() const { return m_value; }
    material::SegmentedButton* button(int index) const { return m_buttons.value(index); }

private:
    void choose(Calendar value);

    Calendar m_value = Calendar::day;
    QList<material::SegmentedButton*> m_buttons;
};

} // namespace ostrivane
