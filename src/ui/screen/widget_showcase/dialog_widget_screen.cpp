/*
 * Fills a single-card page with three dialog previews; finish() comes last because it wraps the
 * filled body in the titled card.
 */
#include "ui/screen/widget_showcase/dialog_widget_screen.h"

#include "ui/screen/widget_showcase/widget/dialog_showcase.h"

namespace ostrivane {

DialogWidgetScreen::DialogWidgetScreen(QWidget* parent) : SingleCardPage(QStringLiteral("Dialog Widget"), parent)
{
    setObjectName(QStringLiteral("DialogWidgetScreen"));
    add(new AlertDialogShowcase);
    add(new TimePickerDialogShowcase);
    add(new DatePickerDialogShowcase);
    finish();
}

} // namespace ostrivane
