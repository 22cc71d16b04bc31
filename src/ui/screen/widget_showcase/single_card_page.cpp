/*
 * Collects a page's widgets in one body, filled through add() and addGap(), then wraps it in a
 * card in finish().
 */
#include "ui/screen/widget_showcase/single_card_page.h"

#include "ui/widget/header_card.h"

#include <QVBoxLayout>

namespace ostrivane {

SingleCardPage::SingleCardPage(const QString& title, QWidget* parent) : ShowcasePage(title, parent)
{
    m_body = new ShowcaseCardBody(this);
}

void SingleCardPage::add(QWidget* widget, Qt::Alignment alignment)
{
    m_body->addWidget(widget, alignment);
}

void SingleCardPage::addGap(int size)
{
    m_body->addSpacing(size);
}

void SingleCardPage::finish()
{
    // Qualified because this class's own card() getter hides the static one.
    m_card = ShowcasePage::card(title(), m_body, 2, QMargins());
    setContent(m_card);
}

} // namespace ostrivane
