#include "ui/screen/dashboard/dashboard_screen.h"

#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <routing/router.h>

#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ostrivane {

DashboardScreen::DashboardScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardScreen"));
    setAccessibleName(QStringLiteral("Dashboard"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* bar = new QLabel(QStringLiteral("Ostrivane"), this);
    bar->setObjectName(QStringLiteral("shellTitle"));
    bar->setAccessibleName(bar->text());
    bar->setContentsMargins(16, 12, 16, 12);
    QFont titleFont = bar->font();
    titleFont.setBold(true);
    bar->setFont(titleFont);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);

    // The content area: the child pages, with the overlay host and the page messenger that
    // their dialogs, sheets, snack bars and banners use.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("DashboardContent"));
    m_children = new routing::PageStack(content);
    m_children->setObjectName(QStringLiteral("DashboardChildStack"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_children);
    material::OverlayHost::mount(content);
    material::PageMessenger::mount(content);

    // In a box layout, so the title sits at the start of the line in either direction (a
    // label alone aligns by its text's own direction).
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar);
    barRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(barRow);
    layout->addWidget(line);
    layout->addWidget(content, 1);
}

} // namespace ostrivane
