/*
 * Keeps the state of the preview in m_checked and m_threeState and treats the boxes as a view of
 * it. A change on one of the first two boxes is stored, then refresh() writes the states of all
 * six boxes back.
 */
#include "ui/screen/widget_showcase/widget/checkbox_showcase.h"

#include "ui/screen/widget_showcase/widget/selection_showcase_support.h"

#include <material/components/checkbox.h>

#include <QLayout>
#include <QSignalBlocker>

namespace ostrivane {

CheckboxShowcase::CheckboxShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CheckboxShowcase"));
    QLayout* row = showcase::wrapRow(this);
    const char* names[] = {"Checkbox", "Checkbox three-state", "Checkbox unchecked", "Checkbox checked disabled",
                           "Checkbox indeterminate disabled", "Checkbox unchecked disabled"};
    for (int i = 0; i < 6; ++i) {
        auto* box = new material::Checkbox(this);
        box->setAccessibleName(QString::fromLatin1(names[i]));
        // Indexes 0 to 2 are enabled and 3 to 5 disabled, so the order of the names must match
        // this split and the states table in refresh().
        box->setEnabled(i < 3);
        row->addWidget(box);
        m_boxes.append(box);
    }
    // Both boxes that can show the partial state need three-state mode before the first refresh()
    // sets it.
    m_boxes[1]->setTristate(true);
    m_boxes[4]->setTristate(true);
    connect(m_boxes[0], &material::Checkbox::checkStateChanged, this, [this](Qt::CheckState s) {
        m_checked = s == Qt::Checked;
        refresh();
    });
    connect(m_boxes[1], &material::Checkbox::checkStateChanged, this, [this](Qt::CheckState s) {
        m_threeState = s;
        refresh();
    });
    // (c) has no action: whatever a tap did is undone.
    connect(m_boxes[2], &material::Checkbox::checkStateChanged, this, &CheckboxShowcase::refresh);
    refresh();
}

void CheckboxShowcase::refresh()
{
    const Qt::CheckState states[] = {m_checked ? Qt::Checked : Qt::Unchecked, m_threeState, Qt::Unchecked,
                                     Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked};
    for (int i = 0; i < m_boxes.size(); ++i) {
        // Setting a state would otherwise emit checkStateChanged, and the connected handlers would
        // call refresh() again from inside this loop.
        const QSignalBlocker block(m_boxes[i]);
        m_boxes[i]->setCheckState(states[i]);
    }
}

} // namespace ostrivane
