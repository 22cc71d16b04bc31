/*
 * Each preview builds one dialog as an inline copy and a fresh one for every click on its button,
 * so the copy stays in place while the other is open. previewColumn lays out the copy and the
 * button and makes only the copy inert. The alert dialog also follows theme changes through
 * relabel(), since the case of its labels depends on the design system.
 */
#include "ui/screen/widget_showcase/widget/dialog_showcase.h"

#include "ui/screen/widget_showcase/widget/overlay_showcase_support.h"

#include <material/components/date_picker.h>
#include <material/components/dialog.h>
#include <material/components/time_picker.h>
#include <material/theme_host.h>

#include <QAbstractButton>
#include <QDate>
#include <QTime>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

// The copy, then the button under it, both centred.
QVBoxLayout* previewColumn(QWidget* preview, QWidget* copy, QWidget* button)
{
    auto* column = new QVBoxLayout(preview);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(copy, 0, Qt::AlignHCenter);
    column->addWidget(button, 0, Qt::AlignHCenter);
    showcase::makeInert(copy);
    return column;
}

} // namespace

// ----- AlertDialogShowcase -----

material::AlertDialog* AlertDialogShowcase::makeExample(const QWidget* widget)
{
    // The dialog is returned without a parent: the constructor adopts it as the inline copy, while
    // openDialog() passes it to Dialog::open. The widget argument only decides the first labels
    // and is not kept.
    auto* dialog = new material::AlertDialog(QString::fromLatin1(kTitle), QString::fromLatin1(kContent));
    const bool m3 = showcase::usesMaterial3(widget);
    // Both close the dialog and do nothing else.
    dialog->addAction(m3 ? QStringLiteral("Cancel") : QStringLiteral("CANCEL"));
    dialog->addAction(m3 ? QStringLiteral("Allow") : QStringLiteral("ALLOW"));
    // The dialog is the context object, so the connection ends with it. Each dialog made here,
    // inline or opened, relabels itself on its own.
    QObject::connect(&material::ThemeHost::instance(), &material::ThemeHost::themeChanged, dialog,
                     [dialog] { relabel(dialog); });
    return dialog;
}

void AlertDialogShowcase::relabel(material::AlertDialog* dialog)
{
    // The design system is read from the dialog itself, not from the widget given to makeExample,
    // so the labels match the place where the dialog now sits.
    const bool m3 = showcase::usesMaterial3(dialog);
    const QList<QAbstractButton*> actions = dialog->actions();
    // The two indexes below rely on this check. A dialog with another number of actions is left as
    // it is.
    if (actions.size() != 2)
        return;
    actions[0]->setText(m3 ? QStringLiteral("Cancel") : QStringLiteral("CANCEL"));
    actions[1]->setText(m3 ? QStringLiteral("Allow") : QStringLiteral("ALLOW"));
    for (QAbstractButton* b : actions) {
        // The accessible name is set again so that it follows the new text, and updateGeometry
        // tells the layout that the preferred width may differ, as "CANCEL" is usually wider than
        // "Cancel".
        b->setAccessibleName(b->text());
        b->updateGeometry();
    }
}

AlertDialogShowcase::AlertDialogShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlertDialogShowcase"));
    m_copy = makeExample(this);
    m_copy->setParent(this);
    auto* show = showcase::boldTextButton(QStringLiteral("Show AlertDialog"), this);
    show->setObjectName(QStringLiteral("showAlertDialog"));
    previewColumn(this, m_copy, show);
    connect(show, &QAbstractButton::clicked, this, &AlertDialogShowcase::openDialog);
}

void AlertDialogShowcase::openDialog()
{
    // The opened dialog must be a new one, because the inline copy is inert and belongs to this
    // page.
    material::Dialog::open(this, makeExample(this));
}

// ----- TimePickerDialogShowcase -----

TimePickerDialogShowcase::TimePickerDialogShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimePickerDialogShowcase"));
    auto* copy = new material::TimePickerDialog(QTime::currentTime(), this);
    auto* show = showcase::boldTextButton(QStringLiteral("Show TimePickerDialog"), this);
    show->setObjectName(QStringLiteral("showTimePickerDialog"));
    previewColumn(this, copy, show);
    connect(show, &QAbstractButton::clicked, this, &TimePickerDialogShowcase::openDialog);
}

void TimePickerDialogShowcase::openDialog()
{
    // The time is read again at each click. With a page built at 09:00 and the button pressed at
    // 09:30, the inline copy was given 09:00 and the dialog gets 09:30.
    material::Dialog::open(this, new material::TimePickerDialog(QTime::currentTime()));
}

// ----- DatePickerDialogShowcase -----

DatePickerDialogShowcase::DatePickerDialogShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DatePickerDialogShowcase"));
    // The copy and the opened dialog take their limits from the same two functions, so a change of
    // range reaches both.
    auto* copy = new material::DatePickerDialog(QDate::currentDate(), firstDate(), lastDate(), this);
    auto* show = showcase::boldTextButton(QStringLiteral("Show DatePickerDialog"), this);
    show->setObjectName(QStringLiteral("showDatePickerDialog"));
    previewColumn(this, copy, show);
    connect(show, &QAbstractButton::clicked, this, &DatePickerDialogShowcase::openDialog);
}

void DatePickerDialogShowcase::openDialog()
{
    material::Dialog::open(this, new material::DatePickerDialog(QDate::currentDate(), firstDate(), lastDate()));
}

} // namespace ostrivane
