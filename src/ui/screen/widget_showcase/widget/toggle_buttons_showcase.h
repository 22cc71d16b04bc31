#pragma once

// Two groups of toggle buttons over the icons adb, phone and account_circle: the first shows
// the preview's three flags (any combination, none included), the second is disabled and
// always shows the first segment selected.

#include <QList>
#include <QWidget>

namespace material {
class ToggleButtons;
}

namespace ostrivane {

class ToggleButtonsShowcase : public QWidget {
    Q_OBJECT
public:
    explicit ToggleButtonsShowcase(QWidget* parent = nullptr);

    QList<bool> selection() const { return m_selected; }
    material::ToggleButtons* group(int index) const { return index == 0 ? m_live : m_disabled; }

private:
    QList<bool> m_selected{true, false, false};
    material::ToggleButtons* m_live;
    material::ToggleButtons* m_disabled;
};

} // namespace ostrivane
