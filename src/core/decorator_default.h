#pragma once

// The default content padding of a text field, per side, for the settings that shape it.
// The theme builders use it for every side whose padding setting is null; the text-field
// panel shows it as the default of its padding sliders.

#include <scheme/scheme_enums.h>

#include <QString>

namespace ostrivane {

// The text-field settings the default padding depends on.
struct DecoratorInput {
    scheme::QuilloInputBorderType borderType = scheme::QuilloInputBorderType::outline;
    bool isFilled = true;
    bool isDense = false;
    bool useMaterial3 = true;
};

// One side of a text field's content padding: start (0), top (1), end (2), bottom (3).
//     DecoratorDefault(DecoratorDefault::top).padding(input)
class DecoratorDefault {
public:
    enum Side { start, top, end, bottom };

    constexpr DecoratorDefault(Side side) : side_(side) {}
    constexpr Side side() const { return side_; }

    double padding(const DecoratorInput& input) const;
    // The padding with no decimals followed by " dp" ("12 dp").
    QString asLabel(const DecoratorInput& input) const;

    friend constexpr bool operator==(DecoratorDefault, DecoratorDefault) = default;

private:
    Side side_;
};

} // namespace ostrivane
