/*
 * Builds three wrapping rows whose items each get a tooltip when they are created. The rows share
 * one layout helper and differ in their items: styled text lines, icons painted by a small local
 * widget, and circle avatars with letters or a logo. Items get object names, by which they can be
 * looked up.
 */
#include "ui/screen/widget_showcase/widget/tooltip_showcase.h"

#include "ui/screen/widget_showcase/widget/showcase_support.h"

#include <material/components/circle_avatar.h>
#include <material/components/text_style_line.h>
#include <material/components/tooltip.h>
#include <material/components/wrap_layout.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QPainter>

namespace ostrivane {

namespace {

// Builds the layout on the owner, so a row's constructor has just to add its items. The margins
// are cleared to let the row use the owner's full width.
material::WrapLayout* tooltipRow(QWidget* owner)
{
    auto* row = new material::WrapLayout(owner, 16, 4);
    row->setContentsMargins(0, 0, 0, 0);
    row->setLineAlignment(Qt::AlignHCenter);
    return row;
}

// A 24 px icon in the theme's on-surface colour.
class IconView : public QWidget {
public:
    IconView(const QString& name, const QString& accessibleName, QWidget* parent = nullptr)
        : QWidget(parent), m_name(name)
    {
        setFixedSize(24, 24);
        setAccessibleName(accessibleName);
        // Registers for theme changes without a callback: no colour is stored here that would have
        // to be refreshed, as paintEvent looks it up.
        material::ThemeSubscriber::attach(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Resolves the theme at each paint, first from the widget's scope and then from the host,
        // so an icon moved under another scope takes that scope's colour.
        auto theme = material::ThemeScope::themeFor(this);
        if (!theme)
            theme = material::ThemeHost::current();
        QPainter p(this);
        material::MaterialIcons::paint(&p, rect(), m_name, theme->color(material::Role::onSurface));
    }

private:
    QString m_name;
};

// The logo mark as an icon, sharp at 1x and 2x.
QIcon logoIcon(int size)
{
    // Holds two pixmaps of the same mark, so QIcon can pick the one that suits the screen's pixel
    // ratio instead of scaling one up.
    QIcon icon;
    icon.addPixmap(showcase::logoMark(size, 1.0));
    icon.addPixmap(showcase::logoMark(size, 2.0));
    return icon;
}

} // namespace

TooltipShowcase::TooltipShowcase(QWidget* parent) : QWidget(parent)
{
    auto* row = tooltipRow(this);
    const std::pair<const char*, const char*> items[] = {
        {"Text with tooltip", "Current tooltip theme"},
        {"Text with two row tooltip", "Current tooltip theme.\nThis a two row tooltip."},
        {"Text with three row tooltip", "Current tooltip theme.\nThis tooltip is too long.\nTry to keep them short."},
    };
    // A line break in the tip starts a new row of the tooltip. The visible text doubles as the
    // object name.
    for (const auto& [text, tip] : items) {
        auto* label = new material::TextStyleLine(QString::fromUtf8(text), &material::TextTheme::bodyMedium);
        label->setObjectName(QString::fromUtf8(text));
        material::Tooltip::attach(label, QString::fromUtf8(tip));
        row->addWidget(label);
    }
}

IconShowcase::IconShowcase(QWidget* parent) : QWidget(parent)
{
    auto* row = tooltipRow(this);
    const std::pair<const char*, const char*> items[] = {
        {"add_circle", "AddCircle"},
        {"camera_alt_outlined", "CameraAltOutlined"},
        {"smart_toy", "SmartToy"},
        {"warning_amber", "WarningAmber"},
    };
    // The first string is the icon's name for painting and its object name; the second is what is
    // read out and shown on the tooltip's second row.
    for (const auto& [icon, name] : items) {
        auto* view = new IconView(QString::fromUtf8(icon), QString::fromUtf8(name));
        view->setObjectName(QString::fromUtf8(icon));
        material::Tooltip::attach(view, QStringLiteral("Icon is Icons\n") + QString::fromUtf8(name));
        row->addWidget(view);
    }
}

CircleAvatarShowcase::CircleAvatarShowcase(QWidget* parent) : QWidget(parent)
{
    auto* row = tooltipRow(this);
    auto* letters = new material::CircleAvatar(QStringLiteral("CA"));
    letters->setObjectName(QStringLiteral("CA"));
    material::Tooltip::attach(letters, QStringLiteral("This is a\nCircleAvatar"));
    row->addWidget(letters);

    auto* logo = new material::CircleAvatar;
    logo->setObjectName(QStringLiteral("logo"));
    // An image has no text to read out, so a name is set. Both logo avatars use this one and are
    // told apart by object name.
    logo->setAccessibleName(QStringLiteral("Logo"));
    logo->setImage(logoIcon(40));
    material::Tooltip::attach(logo, QStringLiteral("CircleAvatar\nwith image"));
    row->addWidget(logo);

    auto* large = new material::CircleAvatar;
    large->setObjectName(QStringLiteral("logo radius 30"));
    large->setAccessibleName(QStringLiteral("Logo"));
    large->setRadius(30);
    // Radius 30 makes a circle 60 across, larger than the 40 px mark, so the size 40 is passed
    // along with the icon.
    large->setImage(logoIcon(40), 40);
    material::Tooltip::attach(large, QStringLiteral("CircleAvatar\nwith image\nradius 30"));
    row->addWidget(large);
}

} // namespace ostrivane
