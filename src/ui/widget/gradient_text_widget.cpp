/*
 * Turns the text into an outline path and fills it with a diagonal gradient fitted to that path.
 */
#include "ui/widget/gradient_text_widget.h"

#include <QPainter>
#include <QPainterPath>

namespace ostrivane {

GradientText::GradientText(const QString& text, const material::TextStyle& style, QWidget* parent)
    : QWidget(parent), m_text(text), m_style(style)
{
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The 2 extra pixels leave one on each side, matching the offset of 1 in paintEvent.
QSize GradientText::sizeHint() const
{
    const QFontMetrics fm(m_style.font);
    return {fm.horizontalAdvance(m_text) + 2, fm.height()};
}

void GradientText::paintEvent(QPaintEvent*)
{
    const QFontMetrics fm(m_style.font);
    QPainterPath path;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double x = rtl ? width() - 1 - fm.horizontalAdvance(m_text) : 1;
    path.addText(QPointF(x, fm.ascent()), m_style.font, m_text);
    // These are the bounds of the glyph outlines, not of the widget, so spare width does not
    // stretch the gradient.
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    // With three stops the positions are 0, 0.5 and 1.
    for (std::size_t i = 0; i < kStops.size(); ++i)
        gradient.setColorAt(double(i) / double(kStops.size() - 1), QColor::fromRgba(kStops[i]));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, gradient);
}

} // namespace ostrivane
