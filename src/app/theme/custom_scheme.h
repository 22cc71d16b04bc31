#pragma once

// The controller-taking forms of the colour-list helpers: the custom scheme made from the
// custom colour settings, scheme selection by index, and the default text-field padding.

#include "core/app_color.h"
#include "core/decorator_default.h"

#include <scheme/color_set.h>

#include <QString>

namespace ostrivane {

class ThemeController;

// A new "Custom" record from the 22 custom colour settings at each call; the app-bar colour of
// each set is its secondary container, the legacy swap is off.
scheme::SchemeRecord customScheme(const ThemeController& controller);

// What scheme selection reads of the controller (the to-dark level kept within 0..100).
SchemeSelection schemeSelection(const ThemeController& controller);

// AppColor::schemeAtIndex with the controller's settings; a negative index gives entry 0.
scheme::SchemeRecord schemeAtIndex(int index, const ThemeController& controller);

// The record the stored scheme index names (AppColor.scheme).
scheme::SchemeRecord selectedScheme(const ThemeController& controller);

// The text-field settings the default padding depends on, and the padding of one side.
DecoratorInput decoratorInput(const ThemeController& controller);
double decoratorPadding(DecoratorDefault side, const ThemeController& controller);
QString decoratorPaddingLabel(DecoratorDefault side, const ThemeController& controller);

} // namespace ostrivane
