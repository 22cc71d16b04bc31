#include "overlay_common.h"

#include "material/theme.h"
#include "material/scheme_theme.h"
#include "material/theme_scope.h"

#include "material/material_icons.h"
#include "material/material_style.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

namespace material::detail {

namespace {

constexpr char kRoleProperty[] = "m3accessibleRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}

QList<QWidget*> tabFocusables(QWidget* root)
{
    QList<QWidget*> out;
    if (!root)
        return out;
    const auto accept = [root](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(root)
               && !w->testAttribute(Qt::WA_TransparentForMouseEvents);
    };
    if (accept(root))
        out.append(root);
    // The focus chain gives Tab order; children that are not in it follow in tree order.
    QWidget* w = root->nextInFocusChain();
    int guard = 0;
    while (w && w != root && guard++ < 10000) {
        if (root->isAncestorOf(w) && accept(w) && !out.contains(w))
            out.append(w);
        w = w->nextInFocusChain();
    }
    return out;
}

std::shared_ptr<const Theme> themeOf(const QWidget* widget)
{
    if (auto t = ThemeScope::themeFor(widget))
        return t;
    static const auto fallback = std::make_shared<const Theme>(toTheme(SchemeThemeDescription{}));
    return fallback;
}

void makeInert(QWidget* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

QWidget* pageOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            return w;
    return nullptr;
}

QAbstractButton* makeTextAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setProperty(MaterialStyle::kindProperty, QByteArray("text"));
    b->setAccessibleName(text);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QAbstractButton* makeIconAction(const QString& icon, const QString& accessibleName, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setIcon(MaterialIcons::icon(icon, themeOf(parent)->colors(Role::onSurfaceVariant)));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setProperty("m3icon", icon);
    return b;
}

void setActionColour(QAbstractButton* action, const QColor& colour)
{
    if (!action)
        return;
    const QString icon = action->property("m3icon").toString();
    if (!icon.isEmpty())
        action->setIcon(MaterialIcons::icon(icon, colour));
    QPalette pal = action->palette();
    pal.setColor(QPalette::ButtonText, colour);
    action->setPalette(pal);
}

} // namespace material::detail
