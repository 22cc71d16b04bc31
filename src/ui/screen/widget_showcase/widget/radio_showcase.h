#pragma once

// Four radios of one group over true and false (true at first): (a) true and (b) false
// enabled, (c) true and (d) false disabled; (a) and (c), or (b) and (d), are marked together.

#include <QList>
#include <QWidget>

namespace material {
class Radio;
class RadioGroup;
}

namespace ostrivane {

class RadioShowcase : public QWidget {
    Q_OBJECT
public:
    explicit RadioShowcase(QWidget* parent = nullptr);

    bool groupValue() const;
    QList<material::Radio*> radios() const { return m_radios; }

private:
    material::RadioGroup* m_group = nullptr;
    QList<material::Radio*> m_radios;
};

} // namespace ostrivane
