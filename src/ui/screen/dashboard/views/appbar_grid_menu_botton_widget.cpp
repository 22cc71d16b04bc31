/*
 * Fills the app bar's link panel from a constant table and pairs it with the button that opens it.
 * The button class only hands two builder functions to its base: one makes the icon button and
 * ties its click to the supplied toggle, the other makes a new panel when called. The panel stacks
 * the heading, a divider and one column per table row, with ThemedText for the text so that fonts
 * and colours follow the theme.
 */
#include "ui/screen/dashboard/views/appbar_grid_menu_botton_widget.h"

#include "ui/screen/dashboard/views/themed_text.h"

#include <material/components/divider.h>
#include <material/components/icon_button.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

struct LinkColumn {
    const char* heading;
    // Exactly seven slots: an eighth text would not compile, and a missing one would be a null
    // pointer, which the panel's loop would turn into an empty label.
    const char* links[7];
};

constexpr LinkColumn kColumns[] = {
    {"Dashboard & Analytics",
     {"Sales Dashboard", "Marketing Dashboard", "Finance Overview", "User Analytics", "Traffic Insights",
      "Performance Metrics", "Conversion Tracking"}},
    {"Project Management",
     {"Task Overview", "Kanban Board", "Gantt Chart", "Team Collaboration", "Project Milestones",
      "Workflow Automation", "Timesheets & Reports"}},
    {"User Management",
     {"User Profiles", "Access Control", "Role Permissions", "Activity Logs", "Security Settings", "User Groups",
      "Authentication & Login"}},
};

// "Welcome to DRAVELIN Admin Theme.", the brand word in the primary colour.
QWidget* heading(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    // No gap between the three labels; the spaces inside "Welcome to " and " Admin Theme."
    // separate the words.
    l->setSpacing(0);
    auto body = [](const material::Theme& t) { return t.textTheme.bodyLarge; };
    l->addWidget(new ThemedText(QStringLiteral("Welcome to "), body, {}, row));
    auto* brand = new ThemedText(QStringLiteral("DRAVELIN"), body,
                                 [](const material::Theme& t) { return t.color(material::Role::primary); }, row);
    brand->setObjectName(QStringLiteral("megaMenuBrand"));
    l->addWidget(brand);
    l->addWidget(new ThemedText(QStringLiteral(" Admin Theme."), body, {}, row));
    l->addStretch(1);
    // Gives assistive tools the sentence as a whole, since on screen it is split over three
    // labels. Keep the two in step.
    row->setAccessibleName(QStringLiteral("Welcome to DRAVELIN Admin Theme."));
    return row;
}

} // namespace

AppbarGridMenuButtonWidget::AppbarGridMenuButtonWidget(QWidget* parent) : DropDownBox(kWidth, parent)
{
    setObjectName(QStringLiteral("megaMenuPanel"));
    QVBoxLayout* l = contentLayout();
    l->setContentsMargins(24, 24, 24, 24);
    l->addWidget(heading(this));
    l->addSpacing(24);
    l->addWidget(new material::Divider(Qt::Horizontal, this));
    l->addSpacing(16);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    for (const LinkColumn& c : kColumns) {
        auto* col = new QVBoxLayout;
        col->setContentsMargins(16, 0, 16, 0);
        col->setSpacing(0);
        col->addWidget(new ThemedText(QString::fromUtf8(c.heading), [](const material::Theme& t) { return t.textTheme.titleSmall; },
                                      {}, this));
        col->addSpacing(16);
        for (const char* link : c.links) {
            auto* text = new ThemedText(QString::fromUtf8(link), [](const material::Theme& t) { return t.textTheme.bodySmall; },
                                        {}, this);
            text->setObjectName(QStringLiteral("megaMenuLink"));
            text->setCursor(Qt::PointingHandCursor);
            col->addWidget(text);
            col->addSpacing(12);
        }
        col->addStretch(1);
        // Equal stretch shares the width evenly: 740 less the two 24 margins leaves 692, about 230
        // a column, of which 32 goes to the column's own side margins.
        columns->addLayout(col, 1);
    }
    l->addLayout(columns);
}

AppbarMenuBottonWidget::AppbarMenuBottonWidget(QWidget* parent)
    : AppLargeDropDownWidget(
          [](std::function<void()> toggle) {
              auto* button = new material::IconButton(QStringLiteral("dashboard_outlined"));
              button->setObjectName(QStringLiteral("megaMenuButton"));
              button->setToolTip(QStringLiteral("Quick links"));
              // The lambda keeps its own copy of toggle, because the parameter is gone by the time
              // of a click. With the button as context, the connection ends when the button does.
              QObject::connect(button, &QAbstractButton::clicked, button, [toggle] { toggle(); });
              return button;
          },
          [](std::optional<int>) { return new AppbarGridMenuButtonWidget; }, MenuPosition::bottomStart, parent)
{
    setObjectName(QStringLiteral("AppbarMenuBottonWidget"));
    setContentsMargins(8, 8, 8, 8);
}

} // namespace ostrivane
