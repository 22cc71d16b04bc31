/*
 * Builds the button previews into titled cards, joins the cards two by two and stacks the pairs in
 * one column. The page creates the body with its current screen type and passes later changes on
 * to it. Such a change only flips the direction of the existing pairs, so the cards and previews
 * keep their state.
 */
#include "ui/screen/widget_showcase/buttons_screen.h"

#include "ui/screen/widget_showcase/widget/button_showcase.h"
#include "ui/screen/widget_showcase/widget/chip_showcase.h"
#include "ui/screen/widget_showcase/widget/fab_showcase.h"
#include "ui/screen/widget_showcase/widget/icon_button_showcase.h"
#include "ui/screen/widget_showcase/widget/segmented_button_showcase.h"
#include "ui/screen/widget_showcase/widget/toggle_buttons_showcase.h"
#include "ui/widget/header_card.h"
#include "ui/widget/responsive/responsive_two_widgets.h"

#include <QVBoxLayout>

namespace ostrivane {

ButtonsWidget::ButtonsWidget(ShowcasePage* page, ScreenType screenType, QWidget* parent) : QWidget(parent)
{
    // Wraps the previews in one card body and records the card in m_cards, so the order of these
    // calls sets the order that cards() returns. The gap goes only between previews: none comes
    // before the first, and a card with a single preview ignores it.
    auto cardOf = [&](const QString& title, std::initializer_list<QWidget*> previews, int gap = 0) {
        auto* body = new ShowcaseCardBody(page);
        bool first = true;
        for (QWidget* preview : previews) {
            if (!first && gap > 0)
                body->addSpacing(gap);
            body->addWidget(preview);
            first = false;
        }
        auto* card = ShowcasePage::raisedCard(title, body);
        m_cards.append(card);
        return card;
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool row = screenType == ScreenType::desktop;
    // Keeps each pair in m_pairs as well as in the column, because setScreenType reaches the pairs
    // through that list. A pair left out of it would stay in its first direction.
    auto pair = [&](HeaderCard* a, HeaderCard* b) {
        auto* p = new RowOrColumn(a, b, row);
        m_pairs.append(p);
        column->addWidget(p);
    };
    // One card after the other: the order of m_cards is the reading order.
    auto* elevated = cardOf(QStringLiteral("Elevated Buttons"), {new ElevatedButtonShowcase});
    auto* filled = cardOf(QStringLiteral("Filled button"), {new FilledButtonShowcase});
    pair(elevated, filled);
    auto* tonal = cardOf(QStringLiteral("Filled tonal button"), {new FilledButtonTonalShowcase});
    auto* outlined = cardOf(QStringLiteral("Outlined button"), {new OutlinedButtonShowcase});
    pair(tonal, outlined);
    auto* text = cardOf(QStringLiteral("Text button"), {new TextButtonShowcase});
    auto* toggles = cardOf(QStringLiteral("Toggle Buttons"), {new ToggleButtonsShowcase});
    pair(text, toggles);
    auto* segmented = cardOf(QStringLiteral("Segmented Button"), {new SegmentedButtonShowcase});
    auto* fab = cardOf(QStringLiteral("Fab Button"), {new FabShowcase});
    pair(segmented, fab);
    // The one card with two previews, hence the gap of 16 between them.
    auto* icons = cardOf(QStringLiteral("Icon Button"), {new IconButtonShowcase, new IconButtonVariantsShowcase}, 16);
    auto* chips = cardOf(QStringLiteral("Chip Button"), {new ChipShowcase});
    pair(icons, chips);
}

void ButtonsWidget::setScreenType(ScreenType type)
{
    // Desktop is the single type that gives rows; every other type stacks the two cards of a pair.
    for (auto* p : m_pairs)
        p->setIsRow(type == ScreenType::desktop);
}

ButtonsScreen::ButtonsScreen(QWidget* parent) : ShowcasePage(QStringLiteral("Buttons"), parent)
{
    setObjectName(QStringLiteral("ButtonsScreen"));
    // The current type is handed over here because onScreenTypeChanged reports only changes, and
    // the first layout must already fit.
    m_body = new ButtonsWidget(this, screenType());
    setContent(m_body);
}

void ButtonsScreen::onScreenTypeChanged(ScreenType type)
{
    m_body->setScreenType(type);
}

} // namespace ostrivane
