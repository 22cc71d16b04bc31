#pragma once

// Catalogue previews of raised surfaces: ten cards and fourteen Material panels at several
// elevations, with the theme's or an assigned surface tint and a default or transparent
// shadow, each labelled with what it shows.

#include <QWidget>

namespace material {
class Card;
class MaterialPanel;
}

namespace ostrivane {

class CardShowcase : public QWidget {
    Q_OBJECT
public:
    explicit CardShowcase(bool showExplanation, QWidget* parent = nullptr);
};

class MaterialShowcase : public QWidget {
    Q_OBJECT
public:
    explicit MaterialShowcase(bool showExplanation, QWidget* parent = nullptr);
};

} // namespace ostrivane
