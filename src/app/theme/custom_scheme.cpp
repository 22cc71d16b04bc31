/*
 * Translates the theme controller's settings into the values that colour-scheme selection and
 * text-field padding work with. A scheme request runs from schemeAtIndex through schemeSelection,
 * which builds the custom scheme anew, to AppColor. The padding helpers go through decoratorInput
 * in the same way. Nothing is cached, so a result reflects the settings at the time of the call.
 */
#include "app/theme/custom_scheme.h"

#include "app/theme/theme_controller.h"

#include <algorithm>

namespace ostrivane {

namespace {

// An unset colour stays unset instead of turning into black or transparent; a set one keeps its 32
// bits, alpha included.
std::optional<QRgb> rgb(std::optional<Argb> c)
{
    return c ? std::optional<QRgb>(QRgb(c->value)) : std::nullopt;
}

QRgb rgb(Argb c)
{
    return QRgb(c.value);
}

} // namespace

scheme::SchemeRecord customScheme(const ThemeController& c)
{
    scheme::SchemeRecord r;
    r.name = QStringLiteral("Custom");
    r.description = QStringLiteral("Define a custom color scheme");

    // A reference into r, so the assignments below fill the record itself.
    scheme::ColorSet& l = r.light;
    l.primary = rgb(c.customPrimaryLight());
    l.primaryContainer = rgb(c.customPrimaryContainerLight());
    l.primaryRef = rgb(c.customPrimaryLightRef());
    l.secondary = rgb(c.customSecondaryLight());
    l.secondaryContainer = rgb(c.customSecondaryContainerLight());
    l.secondaryRef = rgb(c.customSecondaryLightRef());
    l.tertiary = rgb(c.customTertiaryLight());
    l.tertiaryContainer = rgb(c.customTertiaryContainerLight());
    l.tertiaryRef = rgb(c.customTertiaryLightRef());
    // Reads the same setting as secondaryContainer, so changing that setting moves both colours.
    l.appBarColor = rgb(c.customSecondaryContainerLight());
    l.error = rgb(c.customErrorLight());
    l.errorContainer = rgb(c.customErrorContainerLight());
    l.swapOnMaterial3 = false;

    scheme::ColorSet& d = r.dark;
    d.primary = rgb(c.customPrimaryDark());
    d.primaryContainer = rgb(c.customPrimaryContainerDark());
    d.primaryRef = rgb(c.customPrimaryDarkRef());
    d.secondary = rgb(c.customSecondaryDark());
    d.secondaryContainer = rgb(c.customSecondaryContainerDark());
    d.secondaryRef = rgb(c.customSecondaryDarkRef());
    d.tertiary = rgb(c.customTertiaryDark());
    d.tertiaryContainer = rgb(c.customTertiaryContainerDark());
    d.tertiaryRef = rgb(c.customTertiaryDarkRef());
    d.appBarColor = rgb(c.customSecondaryContainerDark());
    d.error = rgb(c.customErrorDark());
    d.errorContainer = rgb(c.customErrorContainerDark());
    d.swapOnMaterial3 = false;
    return r;
}

SchemeSelection schemeSelection(const ThemeController& c)
{
    SchemeSelection s;
    s.useKeyColors = c.useKeyColors();
    s.useToDarkMethod = c.useToDarkMethod();
    // A stored level of 120 becomes 100 and -5 becomes 0.
    s.toDarkMethodLevel = std::clamp(c.toDarkMethodLevel(), 0, 100);
    s.toDarkSwapPrimaryAndContainer = c.toDarkSwapPrimaryAndContainer();
    // Built even when the index names another scheme, because the selection doesn't know the
    // index.
    s.customScheme = customScheme(c);
    return s;
}

scheme::SchemeRecord schemeAtIndex(int index, const ThemeController& c)
{
    // Index -1 becomes 0. The upper end is not checked here but left to AppColor; the class
    // qualifier also keeps this from calling itself.
    return AppColor::schemeAtIndex(index < 0 ? 0 : index, schemeSelection(c));
}

scheme::SchemeRecord selectedScheme(const ThemeController& c)
{
    return schemeAtIndex(c.schemeIndex(), c);
}

DecoratorInput decoratorInput(const ThemeController& c)
{
    // The order must match the members of DecoratorInput: border type, filled, dense, Material 3.
    return {c.inputDecoratorBorderType(), c.inputDecoratorIsFilled(), c.inputDecoratorIsDense(), c.useMaterial3()};
}

double decoratorPadding(DecoratorDefault side, const ThemeController& c)
{
    return side.padding(decoratorInput(c));
}

QString decoratorPaddingLabel(DecoratorDefault side, const ThemeController& c)
{
    return side.asLabel(decoratorInput(c));
}

} // namespace ostrivane
