#pragma once

// Shared building blocks of the settings panels: a two-control row that stands side by side
// when wide (with the row paddings of the tiles) and stacks otherwise, and a ranged slider tile.
#include "app/theme/theme_values_paddings.h"
#include "ui/widget/header_card.h"
#include "ui/widget/responsive/responsive_two_widgets.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/theme_scope.h>

#include <QVBoxLayout>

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

// One of the page's two large cards around `body`, filling `owner`: titled in the large body
// style, no margin, elevation 2, with the room its shadow needs around it.
inline HeaderCard* pageCard(QWidget* owner, QWidget* body, const QString& title)
{
    auto* card = new HeaderCard(body);
    card->setTitle(title);
    card->setTitleStyle([](const material::Theme& theme) { return theme.textTheme.bodyLarge; });
    card->setMargin(QMargins());
    card->setElevation(2);
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(8, 8, 8, 8);
    owner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    outer->addWidget(card);
    return card;
}

} // namespace ostrivane::panelrows
