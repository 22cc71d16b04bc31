/*
 * Builds six text fields from separate decorations and stacks them in one column. The first three
 * then get a live check: a change of text runs the shared rule and sets or clears that field's
 * error. The last two are disabled, one empty and one with text, and have no check.
 */
#include "ui/screen/widget_showcase/widget/text_field_showcase.h"

#include <material/components/text_field.h>
#include <material/theme.h>

#include <QLineEdit>
#include <QVBoxLayout>

namespace ostrivane {

using material::InputDecoration;
using material::TextField;

TextFieldShowcase::TextFieldShowcase(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const QString hint = QStringLiteral("Hint: Write something...");

    InputDecoration d1;
    d1.label = QStringLiteral("Label: Underline border by default if not defined");
    d1.hint = hint;
    m_fields[0] = new TextField(d1);

    InputDecoration d2;
    d2.label = QStringLiteral("Label: Underline border by default if not defined, filled set true by Widget");
    d2.hint = hint;
    d2.filled = true;
    m_fields[1] = new TextField(d2);

    InputDecoration d3;
    d3.label = QStringLiteral("Label: Outline border set by Widget if not defined");
    d3.hint = hint;
    d3.prefixIcon = QStringLiteral("search");
    d3.suffixIcon = QStringLiteral("info");
    d3.border = InputDecoration::Border::outline;
    d3.labelGap = 4;
    m_fields[2] = new TextField(d3);
    // Its own outline: black, 1 wide, corner radius 4, in every state.
    m_fields[2]->setStyleOverride([](const material::Theme& t) {
        material::InputDecorationTheme s = t.inputDecoration;
        s.border = s.focusedBorder = s.hoverBorder = s.errorBorder = s.disabledBorder = QColor(Qt::black);
        s.borderWidth = s.focusedBorderWidth = 1;
        s.radius = 4;
        s.focusedHasBorder = s.unfocusedHasBorder = true;
        return s;
    });

    InputDecoration d4;
    d4.hint = QStringLiteral("Hint: Collapsed TextField...");
    d4.collapsed = true;
    m_fields[3] = new TextField(d4);

    InputDecoration d5;
    d5.label = QStringLiteral("TextField - Disabled label");
    m_fields[4] = new TextField(d5);
    m_fields[4]->setEnabled(false);

    // Starts as a copy of d5, so both disabled fields share one label and differ in icons and
    // text.
    InputDecoration d6 = d5;
    d6.prefixIcon = QStringLiteral("search");
    d6.suffixIcon = QStringLiteral("info");
    m_fields[5] = new TextField(d6);
    m_fields[5]->setText(QStringLiteral("Disabled with text entry"));
    m_fields[5]->setEnabled(false);

    // The fields were made without a parent; adding them to the column, which is installed on this
    // widget, makes this widget their owner. The first four also get the object names TextField1
    // to TextField4.
    for (int i = 0; i < 6; ++i) {
        if (i < 4)
            m_fields[i]->setObjectName(QStringLiteral("TextField%1").arg(i + 1));
        column->addWidget(m_fields[i]);
    }
    for (int i = 0; i < 3; ++i) {
        TextField* f = m_fields[i];
        // The field is its own context object, so the connection ends with it. An empty string
        // clears the error. The test is case-sensitive: "b" and "A" show the error, "ba" clears
        // it.
        connect(f, &TextField::textChanged, f, [f](const QString& text) {
            f->setErrorText(lacksLowerCaseA(text) ? QString::fromUtf8(errorText) : QString());
        });
    }
}

// Numbers count from 1, so 1 gives m_fields[0] and 6 gives m_fields[5]; a number outside that
// range gives null.
TextField* TextFieldShowcase::field(int number) const
{
    return number >= 1 && number <= 6 ? m_fields[number - 1] : nullptr;
}

} // namespace ostrivane
