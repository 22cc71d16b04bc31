#pragma once

// Shared building blocks of the settings panels: a two-control row that stands side by side
// when wide (with the row paddings of the tiles) and stacks otherwise, and a ranged slider tile.
#include "app/theme/theme_values_paddings.h"
#include "ui/widget/responsive/responsive_two_widgets.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/theme_scope.h>

namespace ostrivane::panelrows {

template <class A, class B>
ResponsiveTwoWidgets* pairRow(QWidget* owner, A* first, B* second)
{
    // One pair, re-arranged in place at the breakpoint, so the controls keep their state.
    auto* pair = new RowOrColumn(first, second, true);
    return new ResponsiveTwoWidgets([owner, pair, first, second](bool wide) -> QWidget* {
        const auto theme = material::ThemeScope::themeFor(owner);
        first->setContentPadding(ThemeValuesPaddings::tilePaddingStart(*theme, wide));
        second->setContentPadding(ThemeValuesPaddings::tilePaddingEnd(*theme, wide));
        pair->setIsRow(wide);
        return pair;
    });
}

inline universal::SliderListTileReveal* slider(const QString& title, double min, double max, int divisions, int scale = 1)
{
    auto* s = new universal::SliderListTileReveal(title);
    s->setRange(min, max, divisions, scale);
    return s;
}

} // namespace ostrivane::panelrows
