#pragma once

// Helpers the overlay components share: an accessible role for a plain or custom-painted
// widget, the focusable widgets of a subtree, and the theme a widget paints with.

#include <material/theme.h>

#include <QAccessible>
#include <QList>
#include <QLocale>

#include <memory>

class QAbstractButton;
class QWidget;

namespace material::detail {

// Gives `widget` the accessible role `role` (its name and description stay the widget's own).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Visible, enabled widgets of `root`'s subtree (root included) that take focus by Tab, in
// focus-chain order.
QList<QWidget*> tabFocusables(QWidget* root);

// The theme `widget` paints with, or a default-built one before any theme is applied.
std::shared_ptr<const Theme> themeOf(const QWidget* widget);

// `surface` as a raised container at `elevation` shows it: under Material 2 in a dark theme with
// the white overlay that marks its height (Material 3 tints through ElevationPainter instead).
QColor raisedSurface(const Theme& theme, const QColor& surface, double elevation);

// Makes `widget` and its subtree an inert copy: no pointer input and no keyboard focus.
void makeInert(QWidget* widget);

// The locale pickers write dates and times in: the default one, or English where the default
// is the bare "C" locale (which has no month or day names).
QLocale pickerLocale();

// A picker dialog's title ("Select date" or "Select time") in the interface language.
QString pickerTitle(bool date);

// Puts the platform's "Cancel" and "OK" on a picker's two actions (and in their accessible
// names) and returns `title`; Material 2 writes all three in capitals, as its dialogs do.
QString setPickerActionTexts(QAbstractButton* cancel, QAbstractButton* ok, const QString& title, bool material3);

// A picker's surface: the dialog look `dialog` with the picker's own colour, corner radius and
// elevation (`picker` a DatePickerTheme or TimePickerTheme).
template <class PickerTheme>
DialogTheme pickerSurface(DialogTheme dialog, const PickerTheme& picker)
{
    dialog.background = picker.background;
    dialog.radius = picker.radius;
    dialog.elevation = picker.elevation;
    return dialog;
}

// The page `widget` lies on: the child of the nearest page stack above it, or null.
QWidget* pageOf(QWidget* widget);

// The action buttons of dialogs, sheets, snack bars, banners and toasts: a text button, and an
// icon button (`icon` a Material icon name) with `accessibleName`.
QAbstractButton* makeTextAction(const QString& text, QWidget* parent);
QAbstractButton* makeIconAction(const QString& icon, const QString& accessibleName, QWidget* parent);
// Recolours an action for a container colour the theme gives (a snack bar's action colour).
void setActionColour(QAbstractButton* action, const QColor& colour);

} // namespace material::detail
