#pragma once

// Six checkboxes: (a) a checked flag, (b) three-state starting indeterminate, (c) unchecked and
// inert (it reacts to taps but stays unchecked), and disabled: (d) checked, (e) indeterminate,
// (f) unchecked.

#include <QList>
#include <QWidget>

namespace material {
class Checkbox;
}

namespace ostrivane {

class CheckboxShowcase : public QWidget {
    Q_OBJECT
public:
    explicit CheckboxShowcase(QWidget* parent = nullptr);

    QList<material::Checkbox*> checkboxes() const { return m_boxes; }

private:
    void refresh();

    QList<material::Checkbox*> m_boxes;
    bool m_checked = true;
    Qt::CheckState m_threeState = Qt::PartiallyChecked;
};

} // namespace ostrivane
