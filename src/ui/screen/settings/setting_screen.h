#pragma once

// The settings page: a header and two large cards, "Components Shape" and the app-bar card,
// where the user changes the theme live. Every control reads the one ThemeController of the
// service registry and hands changes to its setters; nothing here keeps a copy of a setting.
#include "core/screen_type.h"

#include <QScrollArea>
#include <QWidget>

class QVBoxLayout;

namespace ostrivane {

class AppBarPanel;
class ComponeentsShapeWidget;
class RowOrColumn;
class ScreenTopHeader;
class ThemeController;

// The scrolling body: padding P, the header, the two cards in a row unless mobile.
class SettingInsideWidget : public QScrollArea {
    Q_OBJECT
public:
    SettingInsideWidget(ThemeController& controller, ScreenType screenType, QWidget* parent = nullptr);
    void setScreenType(ScreenType type);
    ScreenType screenType() const { return m_screenType; }
    // Page padding P from the window's width.
    void refreshPadding();

    ComponeentsShapeWidget* shapeCard() const { return m_shape; }
    RowOrColumn* cards() const { return m_cards; }
    // Holds the "App Bar" card.
    QVBoxLayout* appBarCardSlot() const { return m_appBarSlot; }
    AppBarPanel* appBarCard() const { return m_appBarCard; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScreenType m_screenType;
    QWidget* m_content;
    QVBoxLayout* m_column;
    ScreenTopHeader* m_header;
    ComponeentsShapeWidget* m_shape;
    QWidget* m_appBarBox;
    QVBoxLayout* m_appBarSlot;
    AppBarPanel* m_appBarCard;
    RowOrColumn* m_cards;
    int m_padding = -1;
};

class SettingScreen : public QWidget {
    Q_OBJECT
public:
    explicit SettingScreen(QWidget* parent = nullptr);
    ScreenType screenType() const { return m_screenType; }
    // Null when no controller is registered (the page then shows its header only).
    SettingInsideWidget* body() const { return m_body; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScreenType m_screenType = ScreenType::desktop;
    SettingInsideWidget* m_body = nullptr;
};

} // namespace ostrivane
