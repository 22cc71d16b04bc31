#include "overlay_common.h"

#include "material/theme.h"
#include "material/scheme_theme.h"
#include "material/theme_scope.h"

#include <QAccessibleWidget>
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

} // namespace material::detail
