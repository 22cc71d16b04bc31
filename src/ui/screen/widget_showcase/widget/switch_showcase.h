#pragma once

// Five switches on one flag (on at first): bound, with thumb icons, disabled, the inverse of
// the flag (a change to v sets the flag to not v), and the inverse disabled.

#include <QList>
#include <QWidget>

namespace material {
class Switch;
}

namespace ostrivane {

class SwitchShowcase : public QWidget {
    Q_OBJECT
public:
    explicit SwitchShowcase(QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    // (a) to (e), in order.
    QList<material::Switch*> switches() const { return m_switches; }

private:
    void setOn(bool on);

    QList<material::Switch*> m_switches;
    bool m_on = true;
};

} // namespace ostrivane
