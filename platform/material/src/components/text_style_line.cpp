/*
 * Shows a text in one of the theme's text styles, with that style's font and colour, and can
 * append the pixel size. The style is kept as two member pointers and looked up at each refresh,
 * so theme changes and outside font or palette changes are both answered by refreshing.
 */
#include "material/components/text_style_line.h"

#include "component_support.h"

#include "material/theme_subscriber.h"

#include <QEvent>

#include <cmath>

namespace material {

TextStyleLine::TextStyleLine(const QString& text, StyleMember style, ThemeMember textTheme, QWidget* parent)
    : QLabel(parent), m_prefix(text), m_style(style), m_textTheme(textTheme)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void TextStyleLine::setShowsSize(bool shows)
{
    m_showsSize = shows;
    refresh();
}

void TextStyleLine::setPrefix(const QString& text)
{
    m_prefix = text;
    refresh();
}

TextStyle TextStyleLine::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return ((*theme).*m_textTheme).*m_style;
}

void TextStyleLine::refresh()
{
    // setFont and setPalette below can come back through changeEvent; the flag ends that
    // recursion.
    if (m_refreshing)
        return;
    m_refreshing = true;
    const TextStyle s = resolvedStyle();
    setFont(s.font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, s.colour);
    pal.setColor(QPalette::Text, s.colour);
    setPalette(pal);
    QString t = m_prefix;
    if (m_showsSize) {
        // QFont reports -1 when it was not sized in pixels. The prefix supplies the opening
        // bracket: "Body (" becomes "Body (14)".
        const double size = s.font.pixelSize() > 0 ? s.font.pixelSize() : s.pixelSize;
        t += QString::number(std::lround(size)) + QLatin1Char(')');
    }
    setText(t);
    m_refreshing = false;
}

void TextStyleLine::changeEvent(QEvent* e)
{
    // A palette or font pushed from outside (an application theme change) gives way to the style.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)
        refresh();
    QLabel::changeEvent(e);
}

} // namespace material
