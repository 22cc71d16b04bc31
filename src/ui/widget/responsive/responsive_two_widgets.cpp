/*
 * Arranges child widgets side by side or stacked, turning a single QBoxLayout instead of
 * recreating the children. The width-driven wrapper compares each resize with its breakpoint and
 * calls its builder only when the result flips. A builder may return a new widget, which replaces
 * the old one, or the same widget rearranged, which stays in place.
 */
#include "ui/widget/responsive/responsive_two_widgets.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace ostrivane {

RowOrColumn::RowOrColumn(QWidget* first, QWidget* second, bool isRow, QWidget* parent)
    : QWidget(parent), m_first(first), m_second(second)
{
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (QWidget* w : {first, second})
        if (w)
            m_layout->addWidget(w);
    // Starting from the opposite value gets the call below past the early return in setIsRow, so
    // stretch, alignment and size policies are applied even for the initial direction.
    m_isRow = !isRow;
    setIsRow(isRow);
}

void RowOrColumn::setIsRow(bool isRow)
{
    if (m_isRow == isRow)
        return;
    m_isRow = isRow;
    m_layout->setDirection(isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QWidget* w : {m_first, m_second}) {
        if (!w)
            continue;
        // With equal stretch and ignored size hints, an 800 pixel row gives each child 400,
        // minimum sizes permitting. A column drops the stretch and alignment so children fill its
        // width.
        m_layout->setStretchFactor(w, isRow ? 1 : 0);
        m_layout->setAlignment(w, isRow ? Qt::AlignTop : Qt::Alignment());
        // Equal shares of the row whatever the children would like to be.
        QSizePolicy policy = w->sizePolicy();
        policy.setHorizontalPolicy(isRow ? QSizePolicy::Ignored : QSizePolicy::Preferred);
        w->setSizePolicy(policy);
    }
}

RowOrColumnMultiChild::RowOrColumnMultiChild(const QList<QWidget*>& children, bool isRow, QWidget* parent)
    : QWidget(parent), m_isRow(isRow)
{
    m_layout = new QBoxLayout(isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (QWidget* w : children)
        m_layout->addWidget(w);
    m_layout->addStretch(1);
}

void RowOrColumnMultiChild::setIsRow(bool isRow)
{
    m_isRow = isRow;
    m_layout->setDirection(isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

ResponsiveTwoWidgets::ResponsiveTwoWidgets(Builder builder, double breakpoint, QWidget* parent)
    : QWidget(parent), m_builder(std::move(builder)), m_breakpoint(breakpoint)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // This width predates any layout of the widget; resizeEvent rebuilds if the real width falls
    // on the other side.
    rebuild(isWideAt(width(), breakpoint));
}

ResponsiveTwoWidgets* ResponsiveTwoWidgets::pair(QWidget* first, QWidget* second, double breakpoint, QWidget* parent)
{
    // Has no parent until rebuild() adds it to the layout, which happens inside the constructor
    // call below.
    auto* pairWidget = new RowOrColumn(first, second, true);
    auto* w = new ResponsiveTwoWidgets(
        [pairWidget](bool isWide) -> QWidget* {
            pairWidget->setIsRow(isWide);
            return pairWidget;
        },
        breakpoint, parent);
    return w;
}

bool ResponsiveTwoWidgets::hasHeightForWidth() const
{
    return m_content && m_content->hasHeightForWidth();
}

int ResponsiveTwoWidgets::heightForWidth(int width) const
{
    return m_content ? m_content->heightForWidth(width) : 0;
}

void ResponsiveTwoWidgets::resizeEvent(QResizeEvent* event)
{
    const bool wide = isWideAt(event->size().width(), m_breakpoint);
    if (wide != m_isWide)
        rebuild(wide);
    QWidget::resizeEvent(event);
}

void ResponsiveTwoWidgets::rebuild(bool isWide)
{
    m_isWide = isWide;
    QWidget* next = m_builder ? m_builder(isWide) : nullptr;
    // Must come before deleteLater(): pair() returns the same widget each time, and it would
    // otherwise be destroyed on the first flip.
    if (next == m_content.data())
        return;  // the same widget, re-arranged in place
    if (m_content)
        m_content->deleteLater();
    m_content = next;
    if (next) {
        layout()->addWidget(next);
        next->show();
    }
}

} // namespace ostrivane
