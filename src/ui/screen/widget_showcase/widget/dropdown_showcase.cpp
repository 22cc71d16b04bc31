/*
 * Three previews of drop-down controls that share one pattern: fill the control, show m_selected,
 * and route each choice by the user through choose(). That method stores the value, replacing an
 * empty one with the first entry, and writes it back to the control, so m_selected and the display
 * stay in step. The first two controls identify an entry by its visible text, the menu by a
 * separate value.
 */
#include "ui/screen/widget_showcase/widget/dropdown_showcase.h"

#include <material/components/dropdown_button.h>
#include <material/components/dropdown_form_field.h>
#include <material/components/dropdown_menu.h>
#include <material/components/explanation_header.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

// The layout is installed on the widget by its constructor, so callers only add to it and need not
// set it.
QVBoxLayout* column(QWidget* w)
{
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    return c;
}

// Counts from 1 to 8, giving "1 DropdownButton" up to "8 DropdownButton" for that name. The
// fallback texts in the choose() methods repeat the first entry literally, so a change of format
// here must be made there too.
QStringList numbered(const QString& what)
{
    QStringList out;
    for (int i = 1; i <= 8; ++i)
        out << QStringLiteral("%1 %2").arg(i).arg(what);
    return out;
}

} // namespace

DropDownButtonShowcase::DropDownButtonShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_button(new material::DropdownButton)
{
    auto* c = column(this);
    c->addWidget(new material::ExplanationHeader(
        QStringLiteral("DropdownButton"),
        QStringLiteral("An older Material-2 widget, it cannot be themed. Consider using M3 DropdownMenu instead."),
        showExplanation));
    // The items go in before the current text is set, because a combo box that is not editable can
    // only select a text it already holds.
    m_button->addItems(numbered(QStringLiteral("DropdownButton")));
    m_button->setAccessibleName(QStringLiteral("DropdownButton"));
    m_button->setCurrentText(m_selected);
    // The signal carries an index, which is turned into text here. A negative index becomes an
    // empty string, which choose() resolves to the first entry.
    connect(m_button, &QComboBox::activated, this, [this](int i) { choose(i >= 0 ? m_button->itemText(i) : QString()); });
    c->addWidget(m_button, 0, Qt::AlignLeft);
}

void DropDownButtonShowcase::choose(const QString& text)
{
    m_selected = text.isEmpty() ? QStringLiteral("1 DropdownButton") : text;
    // Writing the text back does not loop, since QComboBox emits activated only for a choice made
    // by the user.
    m_button->setCurrentText(m_selected);
}

DropdownButtonFormFieldShowcase::DropdownButtonFormFieldShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_field(new material::DropdownFormField)
{
    auto* c = column(this);
    c->addWidget(new material::ExplanationHeader(
        QStringLiteral("DropdownButtonFormField"),
        QStringLiteral("An older M2 widget. Cannot theme its open style. Closed style uses InputDecorator theme. "
                       "Maybe consider using M3 DropDownMenu instead."),
        showExplanation));
    m_field->addItems(numbered(QStringLiteral("DropdownButtonFormField")));
    m_field->comboBox()->setAccessibleName(QStringLiteral("DropdownButtonFormField"));
    m_field->setCurrentText(m_selected);
    // The field forwards the index, but the texts live in its inner combo box, so the lookup goes
    // there.
    connect(m_field, &material::DropdownFormField::activated, this,
            [this](int i) { choose(i >= 0 ? m_field->comboBox()->itemText(i) : QString()); });
    c->addWidget(m_field);
}

void DropdownButtonFormFieldShowcase::choose(const QString& text)
{
    // This fallback must equal the first text from numbered(), or the field is asked to show an
    // entry it does not have.
    m_selected = text.isEmpty() ? QStringLiteral("1 DropdownButtonFormField") : text;
    m_field->setCurrentText(m_selected);
}

DropDownMenuShowcase::DropDownMenuShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_menu(new material::DropdownMenu)
{
    auto* c = column(this);
    c->addWidget(new material::ExplanationHeader(
        QStringLiteral("DropdownMenu"),
        QStringLiteral("The M3 DropdownMenu shares building blocks with MenuBar and MenuAnchor, also uses "
                       "InputDecorator for text entry."),
        showExplanation));
    // The first string of an entry is the value that choose() stores, the second the label shown.
    // Choosing "Cabin overview" therefore stores "three", and labels can be reworded without
    // touching the selection.
    m_menu->setEntries({
        {QStringLiteral("one"), QStringLiteral("Alarm settings"), QStringLiteral("alarm"), true},
        {QStringLiteral("two"), QStringLiteral("Disabled settings"), QStringLiteral("settings"), false},
        {QStringLiteral("three"), QStringLiteral("Cabin overview"), QStringLiteral("cabin"), true},
        {QStringLiteral("four"), QStringLiteral("Surveillance view"), QStringLiteral("camera_outdoor_rounded"), true},
        {QStringLiteral("five"), QStringLiteral("Water alert"), QStringLiteral("water_damage"), true},
    });
    m_menu->setSelectedValue(m_selected);
    m_menu->lineEdit()->setAccessibleName(QStringLiteral("DropdownMenu"));
    m_menu->setMaximumWidth(300);
    connect(m_menu, &material::DropdownMenu::selected, this, &DropDownMenuShowcase::choose);
    c->addWidget(m_menu, 0, Qt::AlignLeft);
}

void DropDownMenuShowcase::choose(const QString& value)
{
    // An empty value falls back to "one", so that entry must stay in the list and should remain
    // one the user can pick.
    m_selected = value.isEmpty() ? QStringLiteral("one") : value;
    m_menu->setSelectedValue(m_selected);
}

} // namespace ostrivane
