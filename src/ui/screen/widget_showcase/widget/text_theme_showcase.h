#pragma once

// Catalogue columns of a text theme: the family of its body text, then its fifteen styles,
// each line written in its own style and naming its font size.

#include <material/theme.h>

#include <QWidget>

namespace material {
class TextStyleLine;
}

namespace ostrivane {

class TextThemeColumnShowcase : public QWidget {
    Q_OBJECT
public:
    explicit TextThemeColumnShowcase(material::TextTheme material::Theme::*textTheme, QWidget* parent = nullptr);

private:
    void refreshFamily();
    material::TextTheme material::Theme::*m_textTheme;
    material::TextStyleLine* m_family;
};

// The ambient theme's text theme.
class TextThemeShowcase : public TextThemeColumnShowcase {
    Q_OBJECT
public:
    explicit TextThemeShowcase(QWidget* parent = nullptr);
};

// The ambient theme's primary text theme (styles made to stand on the primary colour).
class PrimaryTextThemeShowcase : public TextThemeColumnShowcase {
    Q_OBJECT
public:
    explicit PrimaryTextThemeShowcase(QWidget* parent = nullptr);
};

} // namespace ostrivane
