#pragma once

// The catalogue's drop-downs: the Material 2 drop-down button, the drop-down form field in the
// theme's input decoration, and the Material 3 drop-down menu. Each keeps its choice; a choice
// without a value goes back to the first item.

#include <QWidget>

namespace material {
class DropdownButton;
class DropdownFormField;
class DropdownMenu;
}

namespace ostrivane {

class DropDownButtonShowcase : public QWidget {
    Q_OBJECT
public:
    explicit DropDownButtonShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    QString selected() const { return m_selected; }
    material::DropdownButton* button() const { return m_button; }
    // Stores a choice; an empty one stores the first item.
    void choose(const QString& text);

private:
    material::DropdownButton* m_button;
    QString m_selected = QStringLiteral("1 DropdownButton");
};

class DropdownButtonFormFieldShowcase : public QWidget {
    Q_OBJECT
public:
    explicit DropdownButtonFormFieldShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    QString selected() const { return m_selected; }
    material::DropdownFormField* field() const { return m_field; }
    void choose(const QString& text);

private:
    material::DropdownFormField* m_field;
    QString m_selected = QStringLiteral("1 DropdownButtonFormField");
};

class DropDownMenuShowcase : public QWidget {
    Q_OBJECT
public:
    explicit DropDownMenuShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    QString selected() const { return m_selected; }
    material::DropdownMenu* menu() const { return m_menu; }
    void choose(const QString& value);

private:
    material::DropdownMenu* m_menu;
    QString m_selected = QStringLiteral("one");
};

} // namespace ostrivane
