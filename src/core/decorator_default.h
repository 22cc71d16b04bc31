#pragma once

// The default content padding of a text field, per side, for the settings that shape it.

#include <scheme/scheme_enums.h>

#include <QString>

namespace ostrivane {

enum class DecoratorDefault { start, top, end, bottom };

// The text-field settings the default padding depends on.
struct DecoratorInput {
    scheme::QuilloInputBorderType borderType = scheme::QuilloInputBorderType::outline;
    bool isFilled = true;
    bool isDense = false;
    bool useMaterial3 = true;
};

double decoratorPadding(DecoratorDefault side, const DecoratorInput& input);
// The padding with no decimals followed by " dp" ("12 dp").
QString decoratorPaddingLabel(DecoratorDefault side, const DecoratorInput& input);

} // namespace ostrivane
