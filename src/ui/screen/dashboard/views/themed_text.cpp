/*
 * Applies the theme's font and colour to a label through restyle(), which runs at construction,
 * from the theme subscription and after a change of parent. Without a theme in scope the label
 * keeps its present look until a later call finds one.
 */
#include "ui/screen/dashboard/views/themed_text.h"

#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QEvent>

namespace ostrivane {

ThemedText::ThemedText(const QString& text, StylePick style, ColourPick colour, QWidget* parent)
    : QLabel(parent), m_style(std::move(style)), m_colour(std::move(colour))
{
    setTextFormat(Qt::PlainText);
    setText(text);
    material::ThemeSubscriber::attach(this, [this] { restyle(); });
    restyle();
}

void ThemedText::restyle()
{
    const auto theme = material::ThemeScope::themeFor(this);
    // The flag stops a nested call, should setting the font or palette below lead back here.
    if (!theme || m_restyling)
        return;
    m_restyling = true;
    const material::TextStyle style = m_style ? m_style(*theme) : theme->textTheme.bodyMedium;
    QColor colour = m_colour ? m_colour(*theme) : style.colour;
    // Last step of the fallback: the picked colour or the style's own, then on-surface if that is
    // invalid.
    if (!colour.isValid())
        colour = theme->color(material::Role::onSurface);
    setFont(style.font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    setPalette(pal);
    m_restyling = false;
}

void ThemedText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A parent's new palette or font would otherwise win over the theme's.
    if (event->type() == QEvent::ParentChange)
        restyle();
}

} // namespace ostrivane
