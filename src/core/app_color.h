#pragma once

// The application's list of colour schemes, whose positions the stored scheme index points
// into: three example schemes (0-2), the toolkit's 66 built-in schemes (3-68, built-in number
// i - 3) and the custom scheme (69). The order is part of the stored data.

#include <scheme/color_set.h>

#include <QList>

namespace ostrivane {

// What scheme selection reads of the theme settings.
struct SchemeSelection {
    // The stored scheme index, for scheme().
    int schemeIndex = 40;
    bool useKeyColors = false;
    bool useToDarkMethod = false;
    int toDarkMethodLevel = 10;
    bool toDarkSwapPrimaryAndContainer = true;
    // The controller's custom scheme, returned for the last index.
    scheme::SchemeRecord customScheme;
};

class AppColor {
public:
    AppColor() = delete;

    static constexpr int kDefaultSchemeIndex = 40;
    static constexpr int kFirstBuiltInIndex = 3;

    // The example schemes and the built-in schemes (69 records); built once.
    static const QList<scheme::SchemeRecord>& customSchemes();
    // customSchemes and the "Customizable" entry (70 records); built once, never changed.
    static const QList<scheme::SchemeRecord>& schemes();
    static int lastIndex() { return int(schemes().size()) - 1; }

    // A fresh copy of the record at `index`: the custom scheme for the last index, entry 0
    // for an index outside the list (a negative one can only come from a damaged settings
    // file). With useToDarkMethod the dark set is computed from the light set, except for
    // the custom scheme while useKeyColors is on.
    static scheme::SchemeRecord schemeAtIndex(int index, const SchemeSelection& selection);

    // schemeAtIndex of the selection's own scheme index.
    static scheme::SchemeRecord scheme(const SchemeSelection& selection)
    {
        return schemeAtIndex(selection.schemeIndex, selection);
    }

    // The dark set computed from a light one as scheme selection does it.
    static scheme::ColorSet computedDark(const scheme::ColorSet& light, const SchemeSelection& selection);
};

} // namespace ostrivane
