#pragma once

// Helpers the overlay components share: an accessible role for a plain or custom-painted
// widget, the focusable widgets of a subtree, and the theme a widget paints with.

#include <QAccessible>
#include <QList>

#include <memory>

class QWidget;

namespace material {
class Theme;
}

namespace material::detail {

// Gives `widget` the accessible role `role` (its name and description stay the widget's own).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Visible, enabled widgets of `root`'s subtree (root included) that take focus by Tab, in
// focus-chain order.
QList<QWidget*> tabFocusables(QWidget* root);

// The theme `widget` paints with, or a default-built one before any theme is applied.
std::shared_ptr<const Theme> themeOf(const QWidget* widget);

// Makes `widget` and its subtree an inert copy: no pointer input and no keyboard focus.
void makeInert(QWidget* widget);

} // namespace material::detail
