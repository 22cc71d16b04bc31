#pragma once

// The catalogue's text fields: six fields following the theme's input decoration, 16 apart.
// The first three show an error while their text is not empty and holds no lower-case "a";
// the first four keep their text across theme changes.

#include <QWidget>

namespace material {
class TextField;
}

namespace ostrivane {

class TextFieldShowcase : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* errorText = "Any entry without an 'a' will trigger this error";

    explicit TextFieldShowcase(QWidget* parent = nullptr);

    // Field 1 to 6.
    material::TextField* field(int number) const;

    // The error rule of the first three fields.
    static bool lacksLowerCaseA(const QString& text) { return !text.isEmpty() && !text.contains(QLatin1Char('a')); }

private:
    material::TextField* m_fields[6] = {};
};

} // namespace ostrivane
