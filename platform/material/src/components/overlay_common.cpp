/*
 * Shared helpers for overlays and pickers, covering accessibility roles, focus, theme lookup,
 * picker texts and action buttons. Most are independent functions working on the widget they are
 * given. The exception is the role support: setAccessibleRole() stores the role as a dynamic
 * property, and a factory installed once reads it when Qt asks for the widget's accessible
 * interface. Colour helpers start from themeOf(), which supplies a theme even where no scope
 * provides one.
 */
#include "overlay_common.h"

#include "material/elevation_painter.h"
#include "material/theme.h"
#include "material/scheme_theme.h"
#include "material/theme_scope.h"

#include "material/components/button.h"
#include "material/components/icon_button.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QWidget>

namespace material::detail {

namespace {

constexpr char kRoleProperty[] = "m3accessibleRole";

// Returning null for an object without the property leaves it to Qt's other factories, so widgets
// that were not given a role keep their usual interface.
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
    // A static initialiser runs once, so the factory is registered a single time however many
    // widgets get a role.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Has to come before the query below: the factory reads this property, and the query may
    // create the interface.
    widget->setProperty(kRoleProperty, int(role));
    // An interface made earlier (when a child or the name was set) would keep the old role.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget); existing && existing->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

QList<QWidget*> tabFocusables(QWidget* root)
{
    QList<QWidget*> out;
    if (!root)
        return out;
    const auto accept = [root](QWidget* w) {
        // Visibility is judged relative to root, so the test also works while root itself is
        // hidden. The mouse-transparency test leaves out widgets that makeInert() has treated.
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(root)
               && !w->testAttribute(Qt::WA_TransparentForMouseEvents);
    };
    if (accept(root))
        out.append(root);
    // The focus chain gives Tab order; children that are not in it follow in tree order.
    QWidget* w = root->nextInFocusChain();
    // The focus chain is a ring through the whole window, so the walk ends on returning to root.
    // The guard bounds it at 10000 steps if root is not reached again.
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
    // Built on first use and then shared by later callers.
    static const auto fallback = std::make_shared<const Theme>(toTheme(SchemeThemeDescription{}));
    return fallback;
}

QColor raisedSurface(const Theme& theme, const QColor& surface, double elevation)
{
    // The white overlay belongs to dark Material 2 surfaces above level 0; other cases return the
    // surface unchanged.
    if (theme.useMaterial3 || !theme.isDark() || elevation <= 0)
        return surface;
    return QColor::fromRgba(colour::blend(surface.rgba(), 0xFFFFFFFF, ElevationPainter::overlayOpacityM2(elevation)));
}

void makeInert(QWidget* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    // The search is recursive but covers the children present now; widgets added later keep their
    // own input and focus settings.
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

QLocale pickerLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// The picker's own titles in the six interface languages; the toolkit's catalogue has none.
QString pickerTitle(bool date)
{
    switch (QLocale().language()) {
    case QLocale::Arabic: return date ? QStringLiteral("اختيار التاريخ") : QStringLiteral("اختيار الوقت");
    case QLocale::Spanish: return date ? QStringLiteral("Seleccionar fecha") : QStringLiteral("Seleccionar hora");
    case QLocale::Hindi: return date ? QStringLiteral("तारीख चुनें") : QStringLiteral("समय चुनें");
    case QLocale::Chinese: return date ? QStringLiteral("选择日期") : QStringLiteral("选择时间");
    case QLocale::Bengali: return date ? QStringLiteral("তারিখ বেছে নিন") : QStringLiteral("সময় বেছে নিন");
    default: return date ? QStringLiteral("Select date") : QStringLiteral("Select time");
    }
}

QString setPickerActionTexts(QAbstractButton* cancel, QAbstractButton* ok, const QString& title, bool material3)
{
    const QLocale locale = pickerLocale();
    // Upper-casing goes through the locale because the rules differ between languages, as with the
    // Turkish dotted i.
    const auto cased = [&](const QString& text) { return material3 ? text : locale.toUpper(text); };
    // Looks the text up in Qt's own translation context; without a matching translation the
    // English source text comes back.
    const QString cancelText = cased(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    const QString okText = cased(QCoreApplication::translate("QPlatformTheme", "OK"));
    cancel->setText(cancelText);
    cancel->setAccessibleName(cancelText);
    ok->setText(okText);
    ok->setAccessibleName(okText);
    return cased(title);
}

// Starts with the widget itself, so a widget that is a direct page of a stack is returned as its
// own page. With nested stacks the innermost page wins.
QWidget* pageOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            return w;
    return nullptr;
}

QAbstractButton* makeTextAction(const QString& text, QWidget* parent)
{
    auto* b = new Button(Button::Kind::text, text, parent);
    b->setAccessibleName(text);
    return b;
}

QAbstractButton* makeIconAction(const QString& icon, const QString& accessibleName, QWidget* parent)
{
    auto* b = new IconButton(icon, IconButton::Variant::standard, parent);
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    return b;
}

void setActionColour(QAbstractButton* action, const QColor& colour)
{
    // A derived copy of the button's own style with another content colour, made again at
    // every restyle of the holder, so the rest follows the live theme.
    if (auto* b = qobject_cast<Button*>(action)) {
        // Starts from the theme's style for this kind of button, not from the style set last time,
        // so repeated calls do not build on each other. Actions that are neither of the two button
        // types are left alone.
        ButtonTheme style = buttonThemeFor(*themeOf(b), b->kind());
        style.content = colour;
        b->setButtonTheme(style);
    } else if (auto* i = qobject_cast<IconButton*>(action)) {
        IconButtonTheme style = themeOf(i)->iconButton;
        style.content = colour;
        i->setIconButtonTheme(style);
    }
}

} // namespace material::detail
