#pragma once

// The five button trios: an enabled button, one with the add icon before its label, and a
// disabled copy of the first, all of one kind and without action. The theme settings panels
// embed them so that a theme change shows at once on real buttons.

#include <material/components/button.h>

#include <QWidget>

namespace ostrivane {

class ButtonTrioShowcase : public QWidget {
public:
    ButtonTrioShowcase(material::Button::Kind kind, const QString& label, const QString& iconLabel, QWidget* parent);
};

class ElevatedButtonShowcase : public ButtonTrioShowcase {
public:
    explicit ElevatedButtonShowcase(QWidget* parent = nullptr)
        : ButtonTrioShowcase(material::Button::Kind::elevated, QStringLiteral("Elevated button"),
                             QStringLiteral("Elevated icon"), parent)
    {
    }
};

class FilledButtonShowcase : public ButtonTrioShowcase {
public:
    explicit FilledButtonShowcase(QWidget* parent = nullptr)
        : ButtonTrioShowcase(material::Button::Kind::filled, QStringLiteral("Filled button"),
                             QStringLiteral("Filled icon"), parent)
    {
    }
};

class FilledButtonTonalShowcase : public ButtonTrioShowcase {
public:
    explicit FilledButtonTonalShowcase(QWidget* parent = nullptr)
        : ButtonTrioShowcase(material::Button::Kind::tonal, QStringLiteral("Filled tonal button"),
                             QStringLiteral("Filled tonal icon"), parent)
    {
    }
};

class OutlinedButtonShowcase : public ButtonTrioShowcase {
public:
    explicit OutlinedButtonShowcase(QWidget* parent = nullptr)
        : ButtonTrioShowcase(material::Button::Kind::outlined, QStringLiteral("Outlined button"),
                             QStringLiteral("Outlined icon"), parent)
    {
    }
};

class TextButtonShowcase : public ButtonTrioShowcase {
public:
    explicit TextButtonShowcase(QWidget* parent = nullptr)
        : ButtonTrioShowcase(material::Button::Kind::text, QStringLiteral("Text button"), QStringLiteral("Text icon"),
                             parent)
    {
    }
};

} // namespace ostrivane
