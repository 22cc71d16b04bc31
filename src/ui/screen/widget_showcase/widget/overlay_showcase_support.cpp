/*
 * Gives previews a bold text button that restyles itself when the theme changes, a way to disable
 * a whole widget tree for input, and a Material version test.
 */
#include "ui/screen/widget_showcase/widget/overlay_showcase_support.h"

#include <material/theme_host.h>
#include <material/theme_scope.h>

#include <QWidget>

namespace ostrivane::showcase {

namespace {

void applyBold(material::Button* button)
{
    const auto theme = material::ThemeScope::themeFor(button);
    if (!theme)
        return;
    material::ButtonTheme style = material::buttonThemeFor(*theme, material::Button::Kind::text);
    style.label.font.setWeight(QFont::Bold);
    // The font and the numeric weight are separate fields and must agree: QFont::Bold is 700.
    style.label.weight = 700;
    button->setButtonTheme(style);
}

} // namespace

material::Button* boldTextButton(const QString& text, QWidget* parent)
{
    auto* button = new material::Button(material::Button::Kind::text, text, parent);
    button->setAccessibleName(text);
    applyBold(button);
    // With the button as context object, the connection ends when the button is destroyed.
    QObject::connect(&material::ThemeHost::instance(), &material::ThemeHost::themeChanged, button,
                     [button] { applyBold(button); });
    return button;
}

void makeInert(QWidget* copy)
{
    copy->setAttribute(Qt::WA_TransparentForMouseEvents);
    copy->setFocusPolicy(Qt::NoFocus);
    // The search is recursive but covers only children present now; ones added later stay usable.
    for (QWidget* child : copy->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

bool usesMaterial3(const QWidget* widget)
{
    const auto theme = material::ThemeScope::themeFor(widget);
    // A missing theme counts as Material 3.
    return !theme || theme->useMaterial3;
}

} // namespace ostrivane::showcase
