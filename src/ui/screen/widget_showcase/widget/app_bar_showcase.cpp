/*
 * Builds the app-bar preview pages out of small shared pieces. iconButton, addMenuAndSearch and
 * previewTabs make parentless widgets or fill a given bar, and the constructors then place the
 * results in layouts that take them over. The first page puts each bar in a CentredStack over its
 * own BehindAppBar strip, while the two tab-bar pages lay theirs on a ThemedBox whose colour is
 * worked out at paint time. All the work happens in the constructors, so no page keeps pointers or
 * state of its own afterwards.
 */
#include "ui/screen/widget_showcase/widget/app_bar_showcase.h"

#include "ui/screen/widget_showcase/widget/centred_stack.h"
#include "ui/screen/widget_showcase/widget/showcase_support.h"

#include <material/components/app_bar.h>
#include <material/components/bottom_app_bar.h>
#include <material/components/chip.h>
#include <material/components/circle_avatar.h>
#include <material/components/explanation_header.h>
#include <material/components/icon_button.h>
#include <material/components/tab_bar.h>
#include <material/components/tooltip.h>
#include <material/components/wrap_layout.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

using material::NavigationDestination;

// The button shows only an icon, so the accessible name is what tells a screen reader its purpose.
// It is returned without a parent, and the caller must add it to a bar or layout that takes it
// over. Both strings are read as Latin-1, so keep them to that range.
material::IconButton* iconButton(const char* icon, const char* name)
{
    auto* b = new material::IconButton(QString::fromLatin1(icon));
    b->setAccessibleName(QString::fromLatin1(name));
    return b;
}

// The leading menu button and the one search action every preview bar has; neither acts.
void addMenuAndSearch(material::AppBar* bar)
{
    bar->setLeading(iconButton("menu", "Menu"));
    bar->addActionWidget(iconButton("search", "Search"));
}

// "Behind AppBar", an avatar and a selected chip, 8 apart, inside 8 of padding.
class BehindAppBar : public QWidget {
public:
    BehindAppBar()
    {
        auto* wrap = new material::WrapLayout(this, 8, 8);
        wrap->setContentsMargins(8, 8, 8, 8);
        wrap->addWidget(new QLabel(QStringLiteral("Behind AppBar")));
        wrap->addWidget(new material::CircleAvatar(QStringLiteral("AV")));
        auto* chip = new material::Chip(material::Chip::Kind::input, QStringLiteral("Chip check"));
        chip->setChecked(true);
        chip->setShowCheckmark(true);
        wrap->addWidget(chip);
    }
};

// A box filled with a colour the theme decides, repainted when the theme changes.
class ThemedBox : public QWidget {
public:
    using Colour = QColor (*)(const material::Theme&);
    // The colour is a plain function pointer, so only a lambda without captures can be passed. It
    // must work from the theme argument alone.
    ThemedBox(Colour colour, int height) : m_colour(colour)
    {
        setFixedHeight(height);
        material::ThemeSubscriber::attach(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The theme is looked up at each paint instead of being stored, so a repaint is enough to
        // pick up a new one. When no scope supplies a theme the host's current one is used, and
        // that one is dereferenced unchecked, so a current theme must exist before the box is
        // painted.
        auto theme = material::ThemeScope::themeFor(this);
        p.fillRect(rect(), m_colour(theme ? *theme : *material::ThemeHost::current()));
    }

private:
    Colour m_colour;
};

// Only the first tab gets the badge. It is passed as text, not as a number, which lets a caller
// show "+99" as well as "18".
material::TabBar* previewTabs(const char* badge)
{
    auto* tabs = new material::TabBar;
    tabs->addTab(NavigationDestination(QStringLiteral("chat_bubble"), QStringLiteral("Chat"), QString::fromLatin1(badge)));
    tabs->addTab(NavigationDestination(QStringLiteral("beenhere"), QStringLiteral("Tasks")));
    tabs->addTab(NavigationDestination(QStringLiteral("create_new_folder"), QStringLiteral("Folder")));
    return tabs;
}

} // namespace

AppBarShowcase::AppBarShowcase(QWidget* parent) : QWidget(parent)
{
    auto* layout = showcase::column(this, 8);
    auto* plain = new material::AppBar(QStringLiteral("AppBar"));
    plain->setObjectName(QStringLiteral("appBar"));
    addMenuAndSearch(plain);
    // The order of arguments matters: the first widget lies behind, the second is raised in front.
    // CentredStack makes both its children, which is why they are created without a parent.
    layout->addWidget(new CentredStack(new BehindAppBar, plain));

    const std::pair<material::AppBar::Size, const char*> scrolling[] = {
        {material::AppBar::Size::small, "SliverAppBar"},
        {material::AppBar::Size::medium, "SliverAppBar.medium"},
        {material::AppBar::Size::large, "SliverAppBar.large"}};
    // Each title serves as the visible text and as the object name, so rewording one also changes
    // the name the view is looked up by.
    for (const auto& [size, title] : scrolling) {
        auto* view = new material::ScrollingAppBar(size, QString::fromLatin1(title));
        view->setObjectName(QString::fromLatin1(title));
        // The buttons belong to the bar inside the scroll view, not to the view itself.
        addMenuAndSearch(view->bar());
        layout->addWidget(new CentredStack(new BehindAppBar, view));
    }
    // Spare height goes below the last bar, so the four stay together at the top of the page.
    layout->addStretch(1);
}

TabBarForAppBarShowcase::TabBarForAppBarShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("TabBar in an AppBar"),
        QStringLiteral("When a TabBar sits in an AppBar, choose the theme's TabBar style made for app bars. "
                       "It keeps its contrast whatever background colour the AppBar is given."),
        showExplanation));
    // The bar stands on the effective app-bar colour, so a translucent bar still reads as one.
    auto* surface = new ThemedBox(
        [](const material::Theme& t) {
            // Only the alpha changes: a background with alpha 200 is filled here at 255 with the
            // same red, green and blue, and the bar then paints over it. Without this, whatever
            // lies behind the page would show through the bar.
            QColor c = t.appBar.background;
            c.setAlpha(255);
            return c;
        },
        130);
    auto* bar = new material::AppBar(QStringLiteral("TabBar in AppBar"));
    bar->setObjectName(QStringLiteral("appBar"));
    addMenuAndSearch(bar);
    bar->setBottom(previewTabs("18"));
    // This is the same 130 as the height of the surface; change the two together, or the bar no
    // longer matches the box it stands on.
    bar->setFixedHeight(130);
    auto* inner = showcase::column(surface);
    inner->addWidget(bar);
    layout->addWidget(surface);
}

TabBarForBackgroundShowcase::TabBarForBackgroundShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("TabBar on a surface"),
        QStringLiteral("When a TabBar sits on surface colours, choose the theme's TabBar style made for backgrounds."),
        showExplanation));
    auto* surface = new ThemedBox([](const material::Theme& t) { return t.color(material::Role::surface); }, 70);
    auto* inner = showcase::column(surface);
    // The stretch takes the height the tabs leave free, which pushes them to the lower edge of the
    // 70 high box.
    inner->addStretch(1);
    auto* tabs = previewTabs("+99");
    tabs->setObjectName(QStringLiteral("tabBar"));
    inner->addWidget(tabs);
    layout->addWidget(surface);
}

BottomAppBarShowcase::BottomAppBarShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* layout = showcase::column(this, 8);
    layout->addWidget(new material::ExplanationHeader(
        QStringLiteral("BottomAppBar"),
        QStringLiteral("Typically used as a command bar at the bottom of the screen. Its former Material-2 default "
                       "colour came from a theme colour that is now deprecated; the M2 default is now "
                       "colorScheme.surface with elevation 8. In M3 it defaults to colorScheme.surface, elevation 3, "
                       "no shadow, but with surface elevation tint."),
        showExplanation));
    auto* bar = new material::BottomAppBar;
    bar->setObjectName(QStringLiteral("bottomAppBar"));
    // The pair of nulls stands for a gap, not a button. The loop therefore yields menu, stretch,
    // search, favorite, with the last two pushed to the far end. The null test has to come before
    // iconButton, which expects real strings.
    const std::pair<const char*, const char*> buttons[] = {
        {"menu", "Open navigation menu"}, {nullptr, nullptr}, {"search", "Search"}, {"favorite", "Favorite"}};
    for (const auto& [icon, tip] : buttons) {
        if (!icon) {
            bar->addStretch();
            continue;
        }
        auto* b = iconButton(icon, tip);
        material::Tooltip::attach(b, QString::fromLatin1(tip));
        bar->addWidget(b);
    }
    layout->addWidget(bar);
}

} // namespace ostrivane
