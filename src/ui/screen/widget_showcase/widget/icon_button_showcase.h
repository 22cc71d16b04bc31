#pragma once

// Icon-button previews: a standard icon button beside a lock toggle (IconButtonShowcase), and
// the four variants (standard, filled, filled tonal, outlined), each plain, toggleable and
// disabled (IconButtonVariantsShowcase).

#include <QWidget>

namespace material {
class IconButton;
}

namespace ostrivane {

class IconButtonShowcase : public QWidget {
    Q_OBJECT
public:
    explicit IconButtonShowcase(QWidget* parent = nullptr);

    bool isLocked() const { return m_lock; }
    material::IconButton* lockButton() const { return m_lockButton; }

private:
    void showState();

    bool m_lock = false;
    material::IconButton* m_lockButton;
};

class IconButtonVariantsShowcase : public QWidget {
    Q_OBJECT
public:
    explicit IconButtonVariantsShowcase(QWidget* parent = nullptr);
};

} // namespace ostrivane
