/*
 * Keeps five switches in step with one boolean. A user's toggle on any of the three connected
 * switches goes through setOn, which stores the flag and writes it back to all five, inverted for
 * the last two. The list must be filled before the first setOn, since the role of a switch follows
 * from its index.
 */
#include "ui/screen/widget_showcase/widget/switch_showcase.h"

#include "ui/screen/widget_showcase/widget/selection_showcase_support.h"

#include <material/components/switch.h>
#include <material/theme.h>

#include <QLayout>
#include <QSignalBlocker>

namespace ostrivane {

SwitchShowcase::SwitchShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SwitchShowcase"));
    QLayout* row = showcase::wrapRow(this);
    const char* names[] = {"Switch", "Switch with thumb icons", "Switch disabled", "Switch inverse",
                           "Switch inverse disabled"};
    for (int i = 0; i < 5; ++i) {
        auto* s = new material::Switch(this);
        s->setAccessibleName(QString::fromLatin1(names[i]));
        row->addWidget(s);
        m_switches.append(s);
    }
    // (b): a check in the primary colour (on-primary in dark themes) when on, a close mark in
    // on-primary when off.
    m_switches[1]->setThumbIcons(QStringLiteral("check"), QStringLiteral("close"));
    m_switches[1]->setStyleOverride([](const material::Theme& theme) {
        material::SwitchTheme s = theme.switchTheme;
        s.selectedIcon = theme.color(theme.isDark() ? material::Role::onPrimary : material::Role::primary);
        s.unselectedIcon = theme.color(material::Role::onPrimary);
        return s;
    });
    m_switches[2]->setEnabled(false);
    m_switches[4]->setEnabled(false);
    connect(m_switches[0], &material::Switch::toggled, this, [this](bool v) { setOn(v); });
    connect(m_switches[1], &material::Switch::toggled, this, [this](bool v) { setOn(v); });
    // This switch shows the inverse, so turning it on passes false: switches 0 to 2 go off and 3
    // and 4 go on.
    connect(m_switches[3], &material::Switch::toggled, this, [this](bool v) { setOn(!v); });
    setOn(true);
}

void SwitchShowcase::setOn(bool on)
{
    m_on = on;
    for (int i = 0; i < m_switches.size(); ++i) {
        // Keeps setChecked from calling back into setOn through toggled while the rest of the list
        // is still being brought up to date.
        const QSignalBlocker block(m_switches[i]);
        m_switches[i]->setChecked(i >= 3 ? !on : on);
    }
}

} // namespace ostrivane
