#pragma once

// Sixteen inert chips: two plain chips (one with a delete button, one with the logo mark),
// action chips enabled and disabled, then filter, choice and input chips, each selected and not,
// enabled and disabled. No press changes any of them.

#include <QWidget>

namespace ostrivane {

class ChipShowcase : public QWidget {
    Q_OBJECT
public:
    explicit ChipShowcase(QWidget* parent = nullptr);
};

} // namespace ostrivane
