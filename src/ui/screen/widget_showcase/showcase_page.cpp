/*
 * Lays out a scrolling page and keeps it fitted to two different widths. The page's own width
 * picks the screen type, in resizeEvent(); the width of its top-level window sets the padding, in
 * updatePadding(). That method runs from the constructor, on resize and show events, and through
 * an event filter when the window resizes. A change is stored first, then passed to the virtual
 * hook, then emitted as a signal, which is how ShowcaseCardBody follows the padding.
 */
#include "ui/screen/widget_showcase/showcase_page.h"

#include "ui/widget/app/screen_top_header.h"
#include "ui/widget/header_card.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ostrivane {

ShowcasePage::ShowcasePage(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    setObjectName(QStringLiteral("showcasePage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_scroll);

    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("showcaseList"));
    m_listLayout = new QVBoxLayout(m_list);
    m_header = new ScreenTopHeader(title, m_screenType, m_list);
    m_listLayout->addWidget(m_header);
    // The resizable scroll area stretches the list to at least the viewport's height; this stretch
    // keeps a short page at the top.
    m_listLayout->addStretch(1);
    m_scroll->setWidget(m_list);
    // During construction a virtual call reaches only this class's empty hook, so a subclass reads
    // pagePadding() for the starting value.
    updatePadding();
}

ShowcasePage::~ShowcasePage()
{
    // The QPointer is null if the window was destroyed first.
    if (m_window)
        m_window->removeEventFilter(this);
}

void ShowcasePage::setContent(QWidget* content)
{
    // The first non-null widget wins; later calls do nothing and do not take ownership of theirs.
    if (m_content || !content)
        return;
    m_content = content;
    // Under the title row, before the closing stretch.
    m_listLayout->insertWidget(1, content);
}

HeaderCard* ShowcasePage::card(const QString& title, QWidget* body, double elevation, const QMargins& margin)
{
    auto* card = new HeaderCard(body);
    card->setTitle(title);
    card->setElevation(elevation);
    card->setMargin(margin);
    return card;
}

HeaderCard* ShowcasePage::raisedCard(const QString& title, QWidget* body)
{
    return card(title, body, 4, QMargins(16, 0, 16, 16));
}

void ShowcasePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const ScreenType type = screenTypeForWidth(event->size().width());
    if (type != m_screenType) {
        m_screenType = type;
        m_header->setScreenType(type);
        onScreenTypeChanged(type);
        emit screenTypeChanged(type);
    }
    // The page may have been moved to another window since the last event.
    watchWindow();
    updatePadding();
}

void ShowcasePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchWindow();
    updatePadding();
}

void ShowcasePage::watchWindow()
{
    QWidget* top = window();
    if (top == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    // A page that is its own window needs no filter, since resizeEvent() already covers it.
    if (top && top != this)
        top->installEventFilter(this);
}

bool ShowcasePage::eventFilter(QObject* watched, QEvent* event)
{
    // Covers window resizes that leave the page's own width unchanged. The event is not consumed
    // here.
    if (watched == m_window && event->type() == QEvent::Resize)
        updatePadding();
    return QWidget::eventFilter(watched, event);
}

void ShowcasePage::updatePadding()
{
    const double padding = responsivePagePadding(window()->width());
    // Margins drop the fraction: a padding of 12.5 gives 12 pixels, while the hook and the signal
    // carry 12.5.
    const int p = int(padding);
    m_listLayout->setContentsMargins(p, p, p, p);
    m_listLayout->setSpacing(0);
    // The gap under the title row is the padding too.
    m_header->setContentsMargins(0, 0, 0, p);
    if (padding == m_padding)
        return;
    m_padding = padding;
    onPagePaddingChanged(padding);
    emit pagePaddingChanged(padding);
}

ShowcaseCardBody::ShowcaseCardBody(ShowcasePage* page, Qt::Alignment alignment, QWidget* parent) : QWidget(parent)
{
    m_column = new QVBoxLayout(this);
    m_column->setSpacing(0);
    if (alignment)
        m_column->setAlignment(alignment);
    auto pad = [this](double padding) {
        const int p = int(padding);
        m_column->setContentsMargins(p, verticalPadding, p, verticalPadding);
    };
    pad(page ? page->pagePadding() : 12);
    // Without a page the sides stay at 12.
    if (page)
        connect(page, &ShowcasePage::pagePaddingChanged, this, pad);
}

void ShowcaseCardBody::addWidget(QWidget* widget, Qt::Alignment alignment)
{
    m_column->addWidget(widget, 0, alignment);
}

void ShowcaseCardBody::addSpacing(int size)
{
    m_column->addSpacing(size);
}

} // namespace ostrivane
