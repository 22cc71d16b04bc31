#pragma once

// Four floating action buttons with the accessibility icon: small, regular, extended
// "Extended" and large, each with its own tooltip. Only the extended one acts: it collapses to
// its icon and expands again, and its tooltip follows.

#include <QWidget>

namespace material {
class FloatingActionButton;
}

namespace ostrivane {

class FabShowcase : public QWidget {
    Q_OBJECT
public:
    explicit FabShowcase(QWidget* parent = nullptr);

    bool isExtended() const { return m_extended; }
    material::FloatingActionButton* extendedButton() const { return m_extendable; }

private:
    void showState();

    bool m_extended = true;
    material::FloatingActionButton* m_extendable;
};

} // namespace ostrivane
