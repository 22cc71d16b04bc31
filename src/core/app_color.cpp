/*
 * Builds the list of colour schemes and turns an index plus a selection into one finished record.
 * The list holds three examples, then the built-in schemes, then a placeholder for the user's own.
 * Both lists are built on first use and shared by reference afterwards, so schemeAtIndex() works
 * on copies. A scheme's position is its index, so inserting or moving an entry changes what the
 * later indices select.
 */
#include "core/app_color.h"

#include <scheme/builtin_schemes.h>
#include <scheme/scheme_tools.h>

namespace ostrivane {
namespace {

using scheme::Brightness;
using scheme::ColorSet;
using scheme::SchemeRecord;

SchemeRecord exampleMidnight()
{
    SchemeRecord r;
    r.name = QStringLiteral("Example Midnight");
    r.description = QStringLiteral("Midnight blue theme, created as an in code example by using custom color "
                                   "values for all colors in the scheme");
    r.light.primary = 0xFF00296Bu;
    r.light.primaryContainer = 0xFFA0C2EDu;
    r.light.secondary = 0xFFD26900u;
    r.light.secondaryContainer = 0xFFFFD270u;
    r.light.tertiary = 0xFF5C5C95u;
    r.light.tertiaryContainer = 0xFFC8DBF8u;
    r.light.appBarColor = 0xFFC8DCF8u;
    r.light.swapOnMaterial3 = true;
    r.dark.primary = 0xFFB1CFF5u;
    r.dark.primaryContainer = 0xFF3873BAu;
    r.dark.secondary = 0xFFFFD270u;
    r.dark.secondaryContainer = 0xFFD26900u;
    r.dark.tertiary = 0xFFC9CBFCu;
    r.dark.tertiaryContainer = 0xFF535393u;
    r.dark.appBarColor = 0xFF00102Bu;
    // The three reference colours repeat the light set's primary, secondary and tertiary; a change
    // there has to be made here too.
    r.dark.primaryRef = 0xFF00296Bu;
    r.dark.secondaryRef = 0xFFD26900u;
    r.dark.tertiaryRef = 0xFF5C5C95u;
    r.dark.swapOnMaterial3 = true;
    return r;
}

SchemeRecord exampleGreens()
{
    SchemeRecord r;
    r.name = QStringLiteral("Example Greens");
    r.description = QStringLiteral("Vivid green theme, created as an in code example from one primary color "
                                   "in light mode and another primary for dark mode");
    r.light = scheme::colorSetFrom(0xFF065808u, std::nullopt, Brightness::light);
    r.dark = scheme::colorSetFrom(0xFF629F80u, std::nullopt, Brightness::dark);
    // Copied from the light set, which must therefore be filled first.
    r.dark.primaryRef = r.light.primary;
    r.dark.secondaryRef = r.light.secondary;
    // A light set without a tertiary colour lends its secondary instead.
    r.dark.tertiaryRef = r.light.tertiary ? r.light.tertiary : r.light.secondary;
    return r;
}

SchemeRecord exampleRedAndBlue()
{
    SchemeRecord r;
    r.name = QStringLiteral("Example Red & Blue");
    r.description = QStringLiteral("Classic red and blue, created as an in code example from only light theme "
                                   "mode primary and secondary colors");
    r.light = scheme::colorSetFrom(0xFF1145A4u, 0xFFB61D1Du, Brightness::light);
    r.light.swapOnMaterial3 = true;
    // Takes the same path as computedDark(), but with a fixed level of 30 and the swap switched
    // on.
    r.dark = scheme::toDark(scheme::withDefaultErrors(r.light, Brightness::light), 30, true);
    return r;
}

} // namespace

const QList<SchemeRecord>& AppColor::customSchemes()
{
    static const QList<SchemeRecord> list = [] {
        // With three examples in front, built-in scheme i sits at index i + 3.
        QList<SchemeRecord> l{exampleMidnight(), exampleGreens(), exampleRedAndBlue()};
        for (int i = 0; i < scheme::builtInSchemeCount(); ++i)
            l.append(scheme::builtInScheme(scheme::QuilloScheme(i)));
        return l;
    }();
    return list;
}

const QList<SchemeRecord>& AppColor::schemes()
{
    static const QList<SchemeRecord> list = [] {
        QList<SchemeRecord> l = customSchemes();
        // Only name and description are set, as schemeAtIndex() answers the last index with the
        // selection's customScheme.
        SchemeRecord customizable;
        customizable.name = QStringLiteral("Customizable");
        customizable.description = QStringLiteral("Define a custom color scheme");
        l.append(customizable);
        return l;
    }();
    return list;
}

// Default error colours are added to the light set before the conversion, so the dark ones are
// computed from a set that has them.
ColorSet AppColor::computedDark(const ColorSet& light, const SchemeSelection& s)
{
    return scheme::toDark(scheme::withDefaultErrors(light, Brightness::light), s.toDarkMethodLevel,
                          s.toDarkSwapPrimaryAndContainer);
}

SchemeRecord AppColor::schemeAtIndex(int index, const SchemeSelection& s)
{
    const int last = lastIndex();
    if (index == last) {
        SchemeRecord custom = s.customScheme;
        // With key colours in use, the custom scheme keeps its own dark colours; the schemes below
        // look at useToDarkMethod alone.
        if (!s.useKeyColors && s.useToDarkMethod)
            custom.dark = computedDark(custom.light, s);
        return custom;
    }
    // An index out of range, such as -1, selects the first scheme instead of failing. The record
    // is a copy, so replacing its dark set leaves the shared list as it was.
    SchemeRecord record = (index < 0 || index > last) ? schemes().at(0) : schemes().at(index);
    if (s.useToDarkMethod)
        record.dark = computedDark(record.light, s);
    return record;
}

} // namespace ostrivane
