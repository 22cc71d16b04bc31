/*
 * Builds a wrapping row of four buttons, each named and given a tooltip through one helper that
 * returns the button, so the call can sit inside addWidget. Only the extended button is kept as a
 * member: a click flips m_extended, and showState copies that flag to the button and its tooltip,
 * so both follow one source.
 */
#include "fab_showcase.h"

#include "showcase_support.h"

#include <material/components/fab.h>

#include <QLayout>

namespace ostrivane {

namespace {

constexpr int kTipWaitMs = 500;

using Fab = material::FloatingActionButton;

// The transition tags have no effect without page transitions; they stay as the names.
Fab* fab(Fab* button, const char* tag, const QString& tip, int offset)
{
    button->setObjectName(QString::fromLatin1(tag));
    showcase::setTip(button, tip, {kTipWaitMs, offset});
    return button;
}

} // namespace

FabShowcase::FabShowcase(QWidget* parent) : QWidget(parent)
{
    QLayout* row = showcase::wrapRow(this, 16, 16);
    const QString icon = QStringLiteral("accessibility");
    row->addWidget(fab(new Fab(icon, Fab::Size::small, this), "FAB small", QStringLiteral("FloatingActionButton.small"), 40));
    row->addWidget(fab(new Fab(icon, Fab::Size::regular, this), "FAB standard", QStringLiteral("FloatingActionButton"), 40));
    // The tooltip is empty here because showState, run at the end of the constructor, writes the
    // one that names the current state.
    m_extendable = fab(Fab::extended(icon, QStringLiteral("Extended"), this), "FAB extendable", QString(), 40);
    row->addWidget(m_extendable);
    row->addWidget(fab(new Fab(icon, Fab::Size::large, this), "FAB large", QStringLiteral("FloatingActionButton.large"), 60));
    connect(m_extendable, &QAbstractButton::clicked, this, [this] {
        m_extended = !m_extended;
        showState();
    });
    showState();
}

void FabShowcase::showState()
{
    m_extendable->setExtended(m_extended);
    showcase::setTip(m_extendable,
                     QStringLiteral("FloatingActionButton.extended(isExtended: ") + (m_extended ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char(')'),
                     {kTipWaitMs, 40});
}

} // namespace ostrivane
