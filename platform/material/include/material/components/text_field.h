#pragma once

// TextField: a single-line plain-text editor (a frameless QLineEdit) inside an InputDecorator,
// so it reads Theme::inputDecoration for its frame and Theme::textSelection for its selection.
// The text is kept by the line edit, so a theme change restyles the field and keeps what was
// typed. Text is never interpreted as markup.

#include <material/components/input_decorator.h>

class QLineEdit;

namespace material {

class TextField : public InputDecorator {
    Q_OBJECT
public:
    explicit TextField(const InputDecoration& decoration = {}, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);

signals:
    void textChanged(const QString& text);
    void returnPressed();

private:
    QLineEdit* m_edit;
};

} // namespace material
