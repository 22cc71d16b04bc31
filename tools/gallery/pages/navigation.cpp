// The navigation family: app bars (plain, with tabs, scrolled under, and the three scrolling
// forms partly collapsed), tab bars, the bottom app bar, both bottom navigation bars, the rail
// collapsed and extended, the navigation drawer and the plain drawer.
#include "gallery_pages.h"

#include <material/components/app_bar.h>
#include <material/components/bottom_app_bar.h>
#include <material/components/bottom_navigation_bar.h>
#include <material/components/drawer.h>
#include <material/components/icon_button.h>
#include <material/components/navigation_bar.h>
#include <material/components/navigation_drawer.h>
#include <material/components/navigation_rail.h>
#include <material/components/tab_bar.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace material;

namespace {

// Shared by the tab bars, both bottom bars, the rails and the navigation drawer. kChat is used
// through withBadge() throughout, so each bar picks its own badge text.
const NavigationDestination kChat{QStringLiteral("chat_bubble"), QStringLiteral("Chat"), QStringLiteral("18")};
const NavigationDestination kTasks{QStringLiteral("beenhere"), QStringLiteral("Tasks")};
const NavigationDestination kFolder{QStringLiteral("create_new_folder"), QStringLiteral("Folder")};
const NavigationDestination kLogout{QStringLiteral("logout"), QStringLiteral("Logout")};

// Takes the destination by value, so setting the badge changes a copy and leaves the shared
// constants alone.
NavigationDestination withBadge(NavigationDestination d, const char* badge)
{
    d.badge = QString::fromLatin1(badge);
    return d;
}

// Adds the menu and search buttons to an existing bar and returns the same pointer. That suits new
// bars, wrapped around the constructor, as well as the bars inside a ScrollingAppBar, reached
// through bar().
AppBar* appBar(AppBar* bar)
{
    bar->setLeading(new IconButton(QStringLiteral("menu")));
    bar->addActionWidget(new IconButton(QStringLiteral("search")));
    return bar;
}

TabBar* tabs(const char* badge)
{
    auto* t = new TabBar;
    t->addTab(withBadge(kChat, badge));
    t->addTab(kTasks);
    t->addTab(kFolder);
    return t;
}

QLabel* caption(const char* text)
{
    return new QLabel(QString::fromLatin1(text));
}

QWidget* buildNavigationPage()
{
    auto* page = new QWidget;
    // Makes the focus set by the timer at the end of the page count as keyboard focus for the
    // style.
    page->setAttribute(Qt::WA_KeyboardFocusChange);
    page->setAutoFillBackground(true);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(12);

    auto* col = new QVBoxLayout;
    col->setSpacing(8);
    col->addWidget(caption("AppBar"));
    col->addWidget(appBar(new AppBar(QStringLiteral("AppBar"))));
    auto* scrolled = appBar(new AppBar(QStringLiteral("Scrolled under")));
    // Sets the state directly, as there is no content here to scroll under the bar.
    scrolled->setScrolledUnder(true);
    col->addWidget(scrolled);
    col->addWidget(caption("TabBar in AppBar (130 high)"));
    auto* withTabs = appBar(new AppBar(QStringLiteral("TabBar in AppBar")));
    withTabs->setBottom(tabs("18"));
    withTabs->setFixedHeight(130);
    col->addWidget(withTabs);
    col->addWidget(caption("TabBar on a surface"));
    auto* surfaceTabs = tabs("+99");
    surfaceTabs->setCurrentIndex(1);
    // Marks the third tab, Folder, for the timer at the end of the page. Tab 1 is the current one,
    // so the selected and the focused look appear on different tabs.
    surfaceTabs->tabWidget(2)->setProperty("galleryFocus", true);
    col->addWidget(surfaceTabs);
    col->addWidget(caption("SliverAppBar, .medium, .large (the large one half collapsed)"));
    auto* small = new ScrollingAppBar(AppBar::Size::small, QStringLiteral("SliverAppBar"));
    // The scrolling form brings its own AppBar, so the buttons go on that inner bar while the
    // outer widget goes into the column.
    appBar(small->bar());
    col->addWidget(small);
    auto* medium = new ScrollingAppBar(AppBar::Size::medium, QStringLiteral("SliverAppBar.medium"));
    appBar(medium->bar());
    col->addWidget(medium);
    auto* large = new ScrollingAppBar(AppBar::Size::large, QStringLiteral("SliverAppBar.large"));
    appBar(large->bar());
    // Scrolls the large bar to the half-collapsed form its caption names. A scroll bar clamps to
    // its current range, so the range has to reach 44 by now.
    large->verticalScrollBar()->setValue(44);
    col->addWidget(large);
    col->addWidget(caption("BottomAppBar"));
    auto* bottom = new BottomAppBar;
    bottom->addWidget(new IconButton(QStringLiteral("menu")));
    // Pushes the two buttons that follow to the far end, away from the menu button.
    bottom->addStretch();
    bottom->addWidget(new IconButton(QStringLiteral("search")));
    bottom->addWidget(new IconButton(QStringLiteral("favorite")));
    col->addWidget(bottom);
    col->addWidget(caption("BottomNavigationBar"));
    auto* bnb = new BottomNavigationBar;
    bnb->addDestination(withBadge(kChat, "3"));
    bnb->addDestination(kTasks);
    bnb->addDestination(kFolder);
    col->addWidget(bnb);
    col->addWidget(caption("NavigationBar"));
    auto* nb = new NavigationBar;
    nb->addDestination(withBadge(kChat, "12"));
    nb->addDestination(kTasks);
    nb->addDestination(kFolder);
    // Selects Tasks, while the bar above keeps its initial selection.
    nb->setSelectedIndex(1);
    col->addWidget(nb);
    col->addStretch();
    grid->addLayout(col, 0, 0);

    auto* side = new QGridLayout;
    side->setSpacing(12);
    side->addWidget(caption("Rail"), 0, 0);
    side->addWidget(caption("Rail extended"), 0, 1);
    // The counter doubles as the grid column: 0 is the collapsed rail under "Rail", 1 the extended
    // one under "Rail extended". The second selects index 3, Logout, so it needs the four
    // destinations added first.
    for (int extended = 0; extended < 2; ++extended) {
        auto* rail = new NavigationRail;
        rail->addDestination(withBadge(kChat, "5"));
        rail->addDestination(kTasks);
        rail->addDestination(kFolder);
        rail->addDestination(kLogout);
        rail->setMinExtendedWidth(150);
        if (extended) {
            rail->setLabelType(NavigationRailLabelType::none);
            rail->setExtended(true);
            rail->setSelectedIndex(3);
        }
        // The same fixed height for both rails keeps them comparable, whatever their labels need.
        rail->setFixedHeight(350);
        side->addWidget(rail, 1, extended, Qt::AlignTop | Qt::AlignLeading);
    }
    // From here on each cell spans the two rail columns, as the drawers are single samples.
    side->addWidget(caption("NavigationDrawer"), 2, 0, 1, 2);
    auto* nd = new NavigationDrawer;
    nd->addSpacing(16);
    nd->addDestination(withBadge(kChat, "26"));
    nd->addDestination(kTasks);
    nd->addDivider();
    nd->addDestination(kFolder);
    nd->addDestination(kLogout);
    nd->setFixedHeight(280);
    side->addWidget(nd, 3, 0, 1, 2, Qt::AlignLeading);
    side->addWidget(caption("Drawer"), 4, 0, 1, 2);
    auto* drawer = new Drawer;
    auto* text = new QLabel(QStringLiteral("Drawer"));
    text->setAlignment(Qt::AlignCenter);
    drawer->contentLayout()->addWidget(text);
    drawer->setFixedHeight(280);
    side->addWidget(drawer, 5, 0, 1, 2, Qt::AlignLeading);
    side->addWidget(caption("Modal drawer over a page"), 6, 0, 1, 2);
    // The host has no layout, so its children are placed by hand. The bar takes 64 of the 220
    // pixels and leaves 156 of empty page below.
    auto* host = new QWidget;
    host->setFixedSize(360, 220);
    auto* hostBar = appBar(new AppBar(QStringLiteral("Page"), host));
    hostBar->setGeometry(0, 0, 360, 64);
    auto* modal = new Drawer;
    // At 240 of the host's 360 pixels, the open drawer leaves 120 of the page in view beside it.
    modal->setFixedWidth(240);
    auto* modalText = new QLabel(QStringLiteral("Menu"));
    modalText->setAlignment(Qt::AlignCenter);
    modal->contentLayout()->addWidget(modalText);
    auto* scaffold = new DrawerScaffold(host, modal);
    // Opens once the event loop runs, after the page has been put together. The host is the
    // context, so destroying it cancels the call; the captured scaffold pointer has to stay valid
    // until then.
    QTimer::singleShot(0, host, [scaffold] { scaffold->open(); });
    side->addWidget(host, 7, 0, 1, 2, Qt::AlignLeading);
    // Row 8 is empty and takes the spare height, so the samples in rows 0 to 7 stay together at
    // the top.
    side->setRowStretch(8, 1);
    grid->addLayout(side, 0, 1);
    // Spare width goes to the bars, which can stretch, and not to the rails and drawers.
    grid->setColumnStretch(0, 1);
    // The window is activated first because focus set in an inactive window is just remembered.
    // The search then stops at the first marked widget, here the Folder tab of the surface tabs.
    QTimer::singleShot(0, page, [page] {
        QApplication::setActiveWindow(page);
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->property("galleryFocus").toBool()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
    });
    return page;
}

} // namespace

GALLERY_PAGE("navigation", buildNavigationPage);
