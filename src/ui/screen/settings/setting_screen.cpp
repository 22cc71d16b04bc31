/*
 * Assembles the theme settings page and keeps its layout in step with its size. SettingScreen
 * looks up the ThemeController and, if there is one, wraps SettingInsideWidget around it. Two
 * widths drive the layout: the screen's own width picks the screen type, which sets the header and
 * the row or column of cards, while the window's width sets the padding.
 */
#include "ui/screen/settings/setting_screen.h"

#include "app/theme/theme_controller.h"
#include "core/service_locator.h"
#include "ui/screen/settings/widget/app_bar_panel.h"
#include "ui/screen/settings/widget/shape_radius_widget.h"
#include "ui/widget/app/screen_top_header.h"
#include "ui/widget/responsive/responsive_two_widgets.h"

#include <material/theme_subscriber.h>

#include <QResizeEvent>
#include <QVBoxLayout>

namespace ostrivane {

// Members initialise in declaration order, so m_content must stay declared before m_column, which
// is built on it. m_appBarSlot and m_cards are filled in the body.
SettingInsideWidget::SettingInsideWidget(ThemeController& controller, ScreenType screenType, QWidget* parent)
    : QScrollArea(parent),
      m_screenType(screenType),
      m_content(new QWidget),
      m_column(new QVBoxLayout(m_content)),
      m_header(new ScreenTopHeader(QStringLiteral("Change Theme Settings"), screenType)),
      m_shape(new ComponeentsShapeWidget(controller)),
      m_appBarBox(new QWidget),
      m_appBarCard(new AppBarPanel(controller))
{
    setObjectName(QStringLiteral("settingsScroll"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_appBarBox->setObjectName(QStringLiteral("appBarCardSlot"));
    m_appBarSlot = new QVBoxLayout(m_appBarBox);
    m_appBarSlot->setContentsMargins(0, 0, 0, 0);
    m_appBarSlot->addWidget(m_appBarCard);
    m_cards = new RowOrColumn(m_shape, m_appBarBox, screenType != ScreenType::mobile);
    m_column->addWidget(m_header);
    m_column->addWidget(m_cards);
    m_column->addStretch(1);
    // The layout has to be on m_content before this call for the scroll area to size it.
    // setWidget() also turns on the content's background fill, so the fill is switched off after
    // it, not before.
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    refreshPadding();
}

void SettingInsideWidget::setScreenType(ScreenType type)
{
    if (type == m_screenType) return;
    m_screenType = type;
    m_header->setScreenType(type);
    m_cards->setIsRow(type != ScreenType::mobile);
}

void SettingInsideWidget::refreshPadding()
{
    const int P = int(responsivePagePadding(window() ? window()->width() : width()));
    // m_padding starts at -1, so the first call gets past this check. Later resizes that leave P
    // the same stop here and skip the relayout and the shape card's refresh.
    if (P == m_padding) return;
    m_padding = P;
    m_column->setContentsMargins(P, P, P, P);
    m_column->setSpacing(P);
    m_shape->refresh();
}

void SettingInsideWidget::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    refreshPadding();
}

SettingScreen::SettingScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingScreen"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Without a registered controller m_body stays null, so resizeEvent() has to test it before
    // use.
    if (auto* controller = serviceLocator().find<ThemeController>()) {
        m_body = new SettingInsideWidget(*controller, m_screenType);
        l->addWidget(m_body);
    } else {
        l->addWidget(new ScreenTopHeader(QStringLiteral("Change Theme Settings"), m_screenType));
        l->addStretch(1);
    }
}

void SettingScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The body is built with the desktop default; the first resize replaces it with the type for
    // the real width.
    m_screenType = screenTypeForWidth(width());
    if (m_body) m_body->setScreenType(m_screenType);
}

} // namespace ostrivane
