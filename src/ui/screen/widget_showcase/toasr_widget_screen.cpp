/*
 * Shows tappable pictures grouped into cards by toast style and sends each tap to the toast
 * service. makeCard() builds one card per style and records the card and its tiles; the
 * constructor pairs the cards into two RowOrColumn holders. A screen type change reaches them from
 * ShowcasePage through onScreenTypeChanged() and setScreenType(), which switches both between row
 * and column.
 */
#include "ui/screen/widget_showcase/toasr_widget_screen.h"

#include "core/service_locator.h"
#include "ui/screen/widget_showcase/widget/picture_tile.h"
#include "ui/widget/header_card.h"
#include "ui/widget/responsive/responsive_two_widgets.h"

#include <QVBoxLayout>

namespace ostrivane {

namespace {

// This order repeats in every card and in m_tiles: indexes 0 to 3 are the simple card, 4 to 7 flat
// and 8 to 11 blur, so index 5 is the flat info tile.
constexpr ToastType kTypes[] = {ToastType::success, ToastType::info, ToastType::warning, ToastType::error};

void showToast(ToastType type, ToastStyle style, bool blur)
{
    // Without a registered service (a page built on its own) a tap does nothing.
    if (!serviceLocator().isRegistered<ToastService>())
        return;
    serviceLocator().get<ToastService>().showToast(QString::fromLatin1(ToasrWidgetWidget::kToastTitle), type,
                                                   style, blur);
}

} // namespace

ToasrWidgetWidget::ToasrWidgetWidget(ShowcasePage* page, ScreenType screenType, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* simple = makeCard(page, QStringLiteral("Simple Toast"), QStringLiteral("simple"), ToastStyle::fillColored,
                            false, kSimpleGap);
    auto* flat = makeCard(page, QStringLiteral("Light Background Toast"), QStringLiteral("flat"),
                          ToastStyle::flatColored, false, 0);
    auto* blur = makeCard(page, QStringLiteral("Blur background tost"), QStringLiteral("blur"), ToastStyle::flat,
                          true, 0);
    // Fills the second place of the last row, so the blur card does not stand there alone.
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyBox"));
    const bool row = screenType == ScreenType::desktop;
    m_firstRow = new RowOrColumn(simple, flat, row);
    m_secondRow = new RowOrColumn(blur, empty, row);
    column->addWidget(m_firstRow);
    column->addWidget(m_secondRow);
}

HeaderCard* ToasrWidgetWidget::makeCard(ShowcasePage* page, const QString& title, const QString& kind,
                                        ToastStyle style, bool blur, int gap)
{
    auto* body = new ShowcaseCardBody(page);
    for (ToastType type : kTypes) {
        const QString name = toastTypeName(type);
        auto* tile = new PictureTile(QStringLiteral(":/images/%1_%2_toast.png").arg(kind, name),
                                     QStringLiteral("%1 %2 toast").arg(kind, name), body);
        // The values are copied into the handler, so each tile keeps its own type after the loop.
        connect(tile, &PictureTile::tapped, tile, [type, style, blur] { showToast(type, style, blur); });
        body->addWidget(tile, Qt::AlignHCenter);
        // The gap also follows the last tile: with 25 the simple card gains 4 x 25 = 100 pixels.
        if (gap > 0)
            body->addSpacing(gap);
        m_tiles.append(tile);
    }
    auto* card = ShowcasePage::raisedCard(title, body);
    m_cards.append(card);
    return card;
}

void ToasrWidgetWidget::setScreenType(ScreenType type)
{
    const bool row = type == ScreenType::desktop;
    m_firstRow->setIsRow(row);
    m_secondRow->setIsRow(row);
}

ToasrWidgetScreen::ToasrWidgetScreen(QWidget* parent) : ShowcasePage(QStringLiteral("Toast Widget"), parent)
{
    setObjectName(QStringLiteral("ToasrWidgetScreen"));
    // The screen type is desktop until the first resize, and the hook fires only on a change, so
    // the starting value is passed in here.
    m_body = new ToasrWidgetWidget(this, screenType());
    setContent(m_body);
}

void ToasrWidgetScreen::onScreenTypeChanged(ScreenType type)
{
    m_body->setScreenType(type);
}

} // namespace ostrivane
