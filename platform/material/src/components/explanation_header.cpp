/*
 * A heading above an explanatory text, both word-wrapped labels that follow the theme and the
 * layout direction. The constructor builds the labels and runs align and restyle once; after that
 * align runs again on a direction change, and restyle through the callback given to
 * ThemeSubscriber.
 */
#include "material/components/explanation_header.h"

#include "material/theme.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace material {

namespace {

QFont sized(QFont font, double pixelSize)
{
    font.setPixelSize(int(pixelSize));
    return font;
}

} // namespace

ExplanationHeader::ExplanationHeader(const QString& heading, const QString& text, bool shown, QWidget* parent)
    : QWidget(parent), m_heading(new QLabel(heading, this)), m_text(new QLabel(text, this)), m_shown(shown)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
    for (QLabel* label : {m_heading, m_text}) {
        label->setWordWrap(true);
        // Keeps markup in the strings from being interpreted; it appears as typed.
        label->setTextFormat(Qt::PlainText);
    }
    align();
    m_heading->setAccessibleName(heading);
    m_text->setAccessibleName(text);
    m_heading->setVisible(!heading.isEmpty());
    ThemeSubscriber::attach(this, [this] { restyle(); });
    restyle();
    // Acts on the hidden case alone: setVisible(true) here would open a header without a parent as
    // a window of its own.
    if (!m_shown)
        setVisible(false);
}

void ExplanationHeader::align()
{
    // QLabel takes its side from the text's own script, so an English text would stay on the
    // left in an Arabic page: pin both to the start edge of the layout direction.
    const Qt::Alignment start = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // The side in start is already a physical one, and AlignAbsolute keeps Qt from mirroring it
    // again in a right-to-left layout.
    for (QLabel* label : {m_heading, m_text})
        label->setAlignment(start | Qt::AlignAbsolute | Qt::AlignTop);
}

void ExplanationHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        align();
    QWidget::changeEvent(event);
}

QString ExplanationHeader::heading() const
{
    return m_heading->text();
}

QString ExplanationHeader::text() const
{
    return m_text->text();
}

void ExplanationHeader::setShown(bool shown)
{
    // Compares with the stored request rather than isVisible(), which is also false while a parent
    // is hidden.
    if (shown == m_shown)
        return;
    m_shown = shown;
    setVisible(shown);
}

void ExplanationHeader::restyle()
{
    const auto theme = ThemeScope::themeFor(this);
    if (!theme)
        return;
    const TextTheme& tt = theme->textTheme;
    m_heading->setFont(sized(tt.titleMedium.font, headingSize));
    m_text->setFont(sized(tt.bodyMedium.font, textSize));
    auto colour = [](QLabel* label, const QColor& c) {
        QPalette pal = label->palette();
        // Falls back on the parent's colour, since the label's own palette may still hold the one
        // set by an earlier restyle.
        pal.setColor(QPalette::WindowText, c.isValid() ? c : label->parentWidget()->palette().color(QPalette::WindowText));
        label->setPalette(pal);
    };
    colour(m_heading, tt.titleMedium.colour);
    colour(m_text, tt.bodySmall.colour);
}

} // namespace material
