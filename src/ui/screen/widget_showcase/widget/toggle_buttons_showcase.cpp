/*
 * Shows an interactive and a disabled group built by the same helper. The interactive group's
 * selection is held in m_selected: a press changes the list, and the whole list is then handed
 * back to the group.
 */
#include "toggle_buttons_showcase.h"

#include "showcase_support.h"

#include <material/components/toggle_buttons.h>

#include <QLayout>

namespace ostrivane {

namespace {

material::ToggleButtons* iconGroup(QWidget* parent)
{
    auto* g = new material::ToggleButtons(parent);
    // The order of these calls sets the segment indices, and their number must match the three
    // flags in m_selected.
    g->addIcon(QStringLiteral("adb"));
    g->addIcon(QStringLiteral("phone"));
    g->addIcon(QStringLiteral("account_circle"));
    return g;
}

} // namespace

ToggleButtonsShowcase::ToggleButtonsShowcase(QWidget* parent)
    : QWidget(parent), m_live(iconGroup(this)), m_disabled(iconGroup(this))
{
    QLayout* row = showcase::wrapRow(this);
    m_live->setSelection(m_selected);
    // A press flips its own flag alone.
    connect(m_live, &material::ToggleButtons::toggled, this, [this](int index) {
        // From {true, false, false}, pressing index 1 gives {true, true, false}; pressing index 0
        // next gives {false, true, false}.
        m_selected[index] = !m_selected[index];
        m_live->setSelection(m_selected);
    });
    m_disabled->setSelection({true, false, false});
    m_disabled->setEnabled(false);
    row->addWidget(m_live);
    row->addWidget(m_disabled);
}

} // namespace ostrivane
