#pragma once

// What the list, dialog, sheet and message previews share: the bold text buttons whose label
// begins with "Show", and inert inline copies.

#include <material/components/button.h>

class QWidget;

namespace ostrivane::showcase {

// A text button with a bold label; the bold look is re-derived from the theme at each change.
material::Button* boldTextButton(const QString& text, QWidget* parent = nullptr);

// Makes `copy` and everything in it ignore the pointer and the keyboard focus, so an inline
// copy of a floating component can be looked at but not used.
void makeInert(QWidget* copy);

// True under a Material 3 theme for `widget`.
bool usesMaterial3(const QWidget* widget);

} // namespace ostrivane::showcase
