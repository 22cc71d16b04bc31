#pragma once

// The toast showcase page: three cards of four pictures (success, info, warning, error), each
// showing the toast that a tap on it opens through the toast service. On desktop the first two
// cards share a row and the blur card takes the left half of the next one.

#include "service/toast_service.h"
#include "ui/screen/widget_showcase/showcase_page.h"

namespace ostrivane {

class HeaderCard;
class PictureTile;
class RowOrColumn;

class ToasrWidgetWidget : public QWidget {
    Q_OBJECT
public:
    explicit ToasrWidgetWidget(ShowcasePage* page, ScreenType screenType, QWidget* parent = nullptr);

    void setScreenType(ScreenType type);
    QList<HeaderCard*> cards() const { return m_cards; }
    QList<PictureTile*> tiles() const { return m_tiles; }

    static constexpr const char* kToastTitle = "Component updates available.";
    static constexpr int kSimpleGap = 25;

private:
    HeaderCard* makeCard(ShowcasePage* page, const QString& title, const QString& kind, ToastStyle style,
                         bool blur, int gap);

    QList<HeaderCard*> m_cards;
    QList<PictureTile*> m_tiles;
    RowOrColumn* m_firstRow = nullptr;
    RowOrColumn* m_secondRow = nullptr;
};

class ToasrWidgetScreen : public ShowcasePage {
    Q_OBJECT
public:
    explicit ToasrWidgetScreen(QWidget* parent = nullptr);
    ToasrWidgetWidget* body() const { return m_body; }

protected:
    void onScreenTypeChanged(ScreenType type) override;

private:
    ToasrWidgetWidget* m_body;
};

} // namespace ostrivane
