/*
 * Builds the chips in one wrapping row, passing each through a local helper that sets its state,
 * locks it and adds it to the row. Kind-specific parts such as an avatar or a delete button are
 * set before the chip reaches the helper.
 */
#include "chip_showcase.h"

#include "showcase_support.h"

#include <material/components/chip.h>

#include <QLayout>

namespace ostrivane {

using material::Chip;

ChipShowcase::ChipShowcase(QWidget* parent) : QWidget(parent)
{
    QLayout* row = showcase::wrapRow(this);
    // Every handler does nothing, so a chip keeps the state it was built with.
    auto add = [this, row](Chip* chip, bool selected = false, bool enabled = true) {
        chip->setChecked(selected);
        chip->setEnabled(enabled);
        // Setting the state back emits toggled a second time, and the comparison stops it there. A
        // chip built selected and then pressed reports false, is set to true again, and the second
        // call finds on equal to selected. The lambda keeps its own copy of selected, so it
        // outlives the helper's arguments.
        connect(chip, &QAbstractButton::toggled, chip, [chip, selected](bool on) {
            if (on != selected)
                chip->setChecked(selected);
        });
        row->addWidget(chip);
    };
    auto* deletable = new Chip(Chip::Kind::chip, QStringLiteral("Chip"), this);
    deletable->setDeletable(true);
    add(deletable);
    auto* logo = new Chip(Chip::Kind::chip, QStringLiteral("Chip"), this);
    logo->setAvatarPixmap(showcase::logoMark(36, 2.0));
    add(logo);
    for (bool enabled : {true, false}) {
        auto* action = new Chip(Chip::Kind::action, QStringLiteral("ActionChip"), this);
        action->setAvatarIcon(QStringLiteral("settings"));
        add(action, false, enabled);
    }
    // Each pair reads selected, then enabled, so {true, false} gives a chip that is selected but
    // disabled.
    const std::pair<bool, bool> states[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (auto [selected, enabled] : states)
        add(new Chip(Chip::Kind::filter, QStringLiteral("FilterChip"), this), selected, enabled);
    for (auto [selected, enabled] : states)
        add(new Chip(Chip::Kind::choice, QStringLiteral("ChoiceChip"), this), selected, enabled);
    for (auto [selected, enabled] : states) {
        auto* input = new Chip(Chip::Kind::input, QStringLiteral("InputChip"), this);
        input->setDeletable(true);
        add(input, selected, enabled);
    }
}

} // namespace ostrivane
