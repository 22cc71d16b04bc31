/*
 * Builds previews of five navigation components, each under an explanation header and filled from
 * a small set of shared destinations. In the four that can be selected from, the component reports
 * an index, the preview stores it and then passes it back to the component, so the stored value
 * and the one shown move together. The two bottom bars are stacked over dummy page content. The
 * rail sits in a clipping box beside a switch that drives its extended state. The plain drawer
 * holds only a text and keeps no state.
 */
#include "ui/screen/widget_showcase/widget/navigation_showcase.h"

#include "ui/screen/widget_showcase/widget/centred_stack.h"
#include "ui/screen/widget_showcase/widget/showcase_support.h"

#include <material/components/bottom_navigation_bar.h>
#include <material/components/chip.h>
#include <material/components/drawer.h>
#include <material/components/explanation_header.h>
#include <material/components/fab.h>
#include <material/components/list_tile.h>
#include <material/components/navigation_bar.h>
#include <material/components/navigation_drawer.h>
#include <material/components/navigation_rail.h>
#include <material/components/wrap_layout.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace ostrivane {

namespace {

using material::NavigationDestination;

// A function and not a constant like the ones below, because each preview gives Chat a different
// badge, from "3" to "26". The badge is read as Latin-1.
NavigationDestination chat(const char* badge)
{
    return {QStringLiteral("chat_bubble"), QStringLiteral("Chat"), QString::fromLatin1(badge)};
}
const NavigationDestination kTasks{QStringLiteral("beenhere"), QStringLiteral("Tasks")};
const NavigationDestination kFolder{QStringLiteral("create_new_folder"), QStringLiteral("Folder")};
const NavigationDestination kLogout{QStringLiteral("logout"), QStringLiteral("Logout")};

// What lies behind a bottom bar: a text, a small FAB and a selected chip, 8 apart, in 16 of
// padding. None of them acts.
QWidget* behindBar(const QString& text)
{
    // Made without a parent: the caller has to hand the result to a widget that adopts it.
    auto* w = new QWidget;
    auto* wrap = new material::WrapLayout(w, 8, 8);
    wrap->setContentsMargins(16, 16, 16, 16);
    wrap->addWidget(new QLabel(text));
    auto* fab = new material::FloatingActionButton(QStringLiteral("add"), material::FloatingActionButton::Size::small);
    // The button shows an icon only, so its spoken name has to be set separately.
    fab->setAccessibleName(QStringLiteral("Add"));
    wrap->addWidget(fab);
    auto* chip = new material::Chip(material::Chip::Kind::input, QStringLiteral("Chip check"));
    chip->setChecked(true);
    chip->setShowCheckmark(true);
    wrap->addWidget(chip);
    return w;
}

} // namespace

BottomNavigationBarShowcase::BottomNavigationBarShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_bar(new material::BottomNavigationBar)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("BottomNavigationBar"),
        QStringLiteral("The older Material-2 navigation bar, prefer NavigationBar. Its default background is "
                       "theme.canvasColor through Material, typically equal to colorScheme.background, with "
                       "elevation 8. The theme's component sub-theme defaults to colorScheme.background and "
                       "elevation 0."),
        showExplanation));
    m_bar->setObjectName(QStringLiteral("bottomNavigationBar"));
    // The order of these calls is the order of the entries. Chat comes first, the entry that the
    // initial m_selectedIndex of 0 stands for.
    m_bar->addDestination(chat("3"));
    m_bar->addDestination(kTasks);
    m_bar->addDestination(kFolder);
    // The index is stored before the bar is told, so anything that reacts to setSelectedIndex
    // already reads the new value from selectedIndex(). With the preview as context object, the
    // connection ends when the preview is destroyed.
    connect(m_bar, &material::BottomNavigationBar::destinationSelected, this, [this](int index) {
        m_selectedIndex = index;
        m_bar->setSelectedIndex(index);
    });
    // The page content goes in first and the bar second, to stand in front of it. Both were
    // created without a parent and are handed over here.
    layout->addWidget(new CentredStack(behindBar(QStringLiteral("Behind Bottom")), m_bar));
}

NavigationBarShowcase::NavigationBarShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_bar(new material::NavigationBar)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("NavigationBar"),
        QStringLiteral("Material 3 navigation bar. Default background color is surface with an onSurface overlay "
                       "color in M2, and primary in M3, with elevation 3. The theme's component sub-theme defaults "
                       "to colorScheme.background, with its surface blend applied, and elevation 0."),
        showExplanation));
    m_bar->setObjectName(QStringLiteral("navigationBar"));
    m_bar->addDestination(chat("12"));
    m_bar->addDestination(kTasks);
    m_bar->addDestination(kFolder);
    // Same round trip as in BottomNavigationBarShowcase: store first, then update the bar.
    connect(m_bar, &material::NavigationBar::destinationSelected, this, [this](int index) {
        m_selectedIndex = index;
        m_bar->setSelectedIndex(index);
    });
    layout->addWidget(new CentredStack(behindBar(QStringLiteral("Behind NavBar")), m_bar));
}

namespace {

// A box of a fixed height that clips its content, which may grow up to 1200 high.
class ClippingBox : public QWidget {
public:
    // Takes `content` as a child, so it is deleted with the box and m_content stays valid for the
    // box's lifetime. The clipping needs no code of its own, as Qt does not paint a child widget
    // outside its parent.
    ClippingBox(QWidget* content, double height) : m_content(content)
    {
        content->setParent(this);
        // Negative heights become 0 and fractions are rounded, so 349.6 gives 350.
        setFixedHeight(int(std::round(std::max(0.0, height))));
        // The box has no layout and so no size hint to offer; the expanding policy is what makes
        // it claim the width of the column.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // No layout manages the content, so it is sized here: the width follows the box, the height is
    // 1200 whatever the box has. In a box 350 high the lower 850 are cut off.
    void resizeEvent(QResizeEvent*) override { m_content->setGeometry(0, 0, width(), 1200); }

private:
    QWidget* m_content;
};

} // namespace

NavigationRailShowcase::NavigationRailShowcase(double height, bool showExplanation, QWidget* parent)
    : QWidget(parent),
      m_rail(new material::NavigationRail),
      m_switch(new material::SwitchListTile(QStringLiteral("Expand and collapse"),
                                            QStringLiteral("ON to expand  OFF to collapse\n"
                                                           "Only used for local control of Rail presentation.")))
{
    auto* layout = showcase::column(this, 0);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("NavigationRail"),
        QStringLiteral("The default background color is colorScheme.surface. The theme's component sub-theme "
                       "defaults to colorScheme.background."),
        showExplanation));
    layout->addSpacing(8);

    m_rail->setObjectName(QStringLiteral("navigationRail"));
    // The rail and the navigation drawer add Logout to the three entries the bottom bars have.
    m_rail->addDestination(chat("5"));
    m_rail->addDestination(kTasks);
    m_rail->addDestination(kFolder);
    m_rail->addDestination(kLogout);
    m_rail->setMinExtendedWidth(150);
    connect(m_rail, &material::NavigationRail::destinationSelected, this, [this](int index) {
        m_selectedIndex = index;
        m_rail->setSelectedIndex(index);
    });
    m_switch->setObjectName(QStringLiteral("extendSwitch"));
    // Set before the connection below, so construction never runs setExtended; the rail starts in
    // its own default state, with m_extended false to match.
    m_switch->setChecked(false);
    connect(m_switch, &material::SwitchListTile::toggled, this, &NavigationRailShowcase::setExtended);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The rail has no stretch and the column beside it has 1, so the switch gets whatever width
    // the rail leaves and gives way when the rail extends.
    row->addWidget(m_rail);
    auto* side = new QVBoxLayout;
    side->addWidget(m_switch);
    // Holds the switch at the top. The content is 1200 high, and without this stretch the tile
    // could be spread over that height, with its text below the visible part.
    side->addStretch(1);
    row->addLayout(side, 1);
    layout->addWidget(new ClippingBox(content, height));
}

// Runs when the switch is toggled. On, the rail gets an explicit label type of none and is
// extended; off, it gets an empty optional, so no label type is imposed from here, and is
// collapsed.
void NavigationRailShowcase::setExtended(bool extended)
{
    m_extended = extended;
    // Extended, the labels stand beside the icons, so none show below them.
    m_rail->setLabelType(extended ? std::optional(material::NavigationRailLabelType::none) : std::nullopt);
    m_rail->setExtended(extended);
}

NavigationDrawerShowcase::NavigationDrawerShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_drawer(new material::NavigationDrawer)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("NavigationDrawer"),
        QStringLiteral("The default background color is colorScheme.surface, with elevation tint added in "
                       "M3 mode."),
        showExplanation));
    m_drawer->setObjectName(QStringLiteral("navigationDrawer"));
    m_drawer->addSpacing(16);
    m_drawer->addDestination(chat("26"));
    m_drawer->addDestination(kTasks);
    // Splits the list into Chat and Tasks above, Folder and Logout below.
    m_drawer->addDivider();
    m_drawer->addDestination(kFolder);
    m_drawer->addDestination(kLogout);
    m_drawer->setFixedHeight(280);
    connect(m_drawer, &material::NavigationDrawer::destinationSelected, this, [this](int index) {
        m_selectedIndex = index;
        m_drawer->setSelectedIndex(index);
    });
    // The alignment keeps the drawer at its own width instead of stretching it across the column.
    // Leading means the left edge, or the right one in right-to-left layouts.
    layout->addWidget(m_drawer, 0, Qt::AlignLeading);
}

DrawerShowcase::DrawerShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("Drawer"),
        QStringLiteral("In M3 the default background is colorScheme.surface, with elevation tint and no shadow. "
                       "In M2 it has a shadow and uses theme.canvasColor, typically set to colorScheme.background."),
        showExplanation));
    // Drawer and label stay local because nothing needs them after construction; the layouts they
    // are added to give them their parents.
    auto* drawer = new material::Drawer;
    drawer->setObjectName(QStringLiteral("drawer"));
    auto* text = new QLabel(QStringLiteral("Drawer"));
    text->setAlignment(Qt::AlignCenter);
    drawer->contentLayout()->addWidget(text);
    drawer->setFixedHeight(280);
    layout->addWidget(drawer, 0, Qt::AlignLeading);
}

} // namespace ostrivane
