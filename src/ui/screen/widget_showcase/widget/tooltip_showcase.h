#pragma once

// Catalogue rows of items that each carry a tooltip: texts, icons and circle avatars. Each row
// wraps (16 between items, 4 between lines, lines centred); hovering an item shows its
// tooltip, a tap hides it.

#include <QWidget>

namespace ostrivane {

class TooltipShowcase : public QWidget {
    Q_OBJECT
public:
    explicit TooltipShowcase(QWidget* parent = nullptr);
};

class IconShowcase : public QWidget {
    Q_OBJECT
public:
    explicit IconShowcase(QWidget* parent = nullptr);
};

class CircleAvatarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit CircleAvatarShowcase(QWidget* parent = nullptr);
};

} // namespace ostrivane
