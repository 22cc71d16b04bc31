#pragma once

// The buttons page: ten raised cards of button previews in five pairs, side by side on desktop.

#include "ui/screen/widget_showcase/showcase_page.h"

namespace ostrivane {

class HeaderCard;
class RowOrColumn;

class ButtonsWidget : public QWidget {
    Q_OBJECT
public:
    explicit ButtonsWidget(ShowcasePage* page, ScreenType screenType, QWidget* parent = nullptr);
    void setScreenType(ScreenType type);
    QList<HeaderCard*> cards() const { return m_cards; }
    QList<RowOrColumn*> pairs() const { return m_pairs; }

private:
    QList<HeaderCard*> m_cards;
    QList<RowOrColumn*> m_pairs;
};

class ButtonsScreen : public ShowcasePage {
    Q_OBJECT
public:
    explicit ButtonsScreen(QWidget* parent = nullptr);
    ButtonsWidget* body() const { return m_body; }

protected:
    void onScreenTypeChanged(ScreenType type) override;

private:
    ButtonsWidget* m_body;
};

} // namespace ostrivane
