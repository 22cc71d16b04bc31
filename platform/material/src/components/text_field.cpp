/*
 * Puts a line edit inside an InputDecorator and passes on its text, its changes and the Return
 * key.
 */
#include "material/components/text_field.h"

#include <QLineEdit>

namespace material {

TextField::TextField(const InputDecoration& decoration, QWidget* parent)
    : InputDecorator(parent), m_edit(new QLineEdit)
{
    m_edit->setFrame(false);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    setEditor(m_edit);
    setDecoration(decoration);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The decorator's empty state is set before the signal goes out, so listeners find it in
        // step with the text.
        setEmpty(text.isEmpty());
        emit textChanged(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString& text)
{
    m_edit->setText(text);
}

} // namespace material
