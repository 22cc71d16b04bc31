#pragma once

// DashboardScreen: the page of the dashboard route, the frame in which its forty child pages
// appear: the responsive scaffold with the main menu (side panel, rail or drawer), the user
// card as the menu's header, the app-bar tools on wide windows, and four app-bar actions: the
// language menu, the notification bell, the light/dark switch and the user menu (the overflow
// menu on compact windows). The content stack is the shell's first page stack, which the
// router takes as the shell's child stack.
//
// A language pick switches the locale at once (every page re-reads its texts), notifies the
// theme controller, and 2 s later builds the menu tree anew in the new language: until then
// the menu keeps its old labels.

#include "ui/widget/responsive/responsive_menu_items.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QMenu;

namespace routing {
class PageStack;
}

namespace ostrivane {

class MainMenuController;
class ResponsiveScaffold;

class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRailWidthCompact = 52;
    static constexpr int kRailWidth = 66;
    static constexpr int kMenuWidth = 280;
    static constexpr int kBreakpoint = 1200;
    static constexpr int kToolsFromWidth = 1079;
    static constexpr int kSearchBarWidth = 450;
    static constexpr int kMenuRefreshMs = 2000;

    struct Language {
        const char* code;
        const char* name;
    };
    // The language menu's order.
    static const QList<Language>& languages();
    // The flag shown for a language code: Chinese uses the "zh-cn" flag.
    static QString flagCode(const QString& languageCode);

    explicit DashboardScreen(QWidget* parent = nullptr);
    ~DashboardScreen() override;

    routing::PageStack* childStack() const { return m_children; }
    ResponsiveScaffold* scaffold() const { return m_scaffold; }

    // Worked out from the window: narrower than 600 or lower than 700.
    bool isCompact() const;
    // The brightness of the theme on screen.
    static bool isLight();

    const std::vector<ResponsiveMenuItems>& mainMenuList() const { return m_mainMenuList; }
    const QList<bool>& menuItemsEnabled() const { return m_menuItemsEnabled; }
    const QList<ResponsiveMenuItemIconState>& menuItemsIconState() const { return m_menuItemsIconState; }
    // Builds the menu tree anew in the current language.
    void updateSelectedLanguage();
    // The language menu's choice: locale, theme notification, menu refresh 2 s later.
    void chooseLanguage(const QString& code);
    // The light/dark switch: the opposite of the appearance on screen, never the system mode.
    void toggleBrightness();

    // App-bar parts, for the keyboard path and tests.
    QAbstractButton* languageButton() const { return m_languageButton; }
    QAbstractButton* themeSwitch() const { return m_themeSwitch; }
    QAbstractButton* userMenuButton() const { return m_userButton; }
    QAbstractButton* overflowButton() const { return m_overflowButton; }
    QMenu* languageMenu() const { return m_languageMenu; }
    QMenu* userMenu() const { return m_userMenu; }
    QMenu* overflowMenu() const { return m_overflowMenu; }
    QWidget* notificationBell() const { return m_bell; }
    QWidget* megaMenu() const;
    QWidget* searchBar() const;

signals:
    // The quick-settings sheet is asked for (the overflow menu's "Settings", the user card's
    // settings button).
    void settingsSheetRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildActions();
    QWidget* buildUserCard();
    void watchWindow();
    void updateForWindow();
    void refreshBrightness();
    void popUnder(QMenu* menu, QWidget* button);

    routing::PageStack* m_children = nullptr;
    ResponsiveScaffold* m_scaffold = nullptr;
    MainMenuController* m_menuController = nullptr;
    std::vector<ResponsiveMenuItems> m_mainMenuList;
    QList<bool> m_menuItemsEnabled;
    QList<ResponsiveMenuItemIconState> m_menuItemsIconState;

    QAbstractButton* m_languageButton = nullptr;
    QWidget* m_bell = nullptr;
    QAbstractButton* m_themeSwitch = nullptr;
    QAbstractButton* m_userButton = nullptr;
    QAbstractButton* m_overflowButton = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_userMenu = nullptr;
    QMenu* m_overflowMenu = nullptr;
    QAction* m_overflowBrightness = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_hasTools = false;
};

} // namespace ostrivane
