#pragma once

// ResponsiveScaffold: the frame of the dashboard: a side panel with the main menu at the start
// edge and, beside it, the app bar over the routed content area. From `breakpoint` of window
// width the panel shows the full menu, which the user folds to an icon rail and back; below it
// shows the rail, which the user can hide completely, after which the full menu is reached
// through a modal drawer. Panel width changes animate linearly (motion::duration).
//
// The content area carries the overlay host and the page messenger that the child pages'
// dialogs, sheets, snack bars and banners use, and one persistent-sheet slot.
//
// AppMenu: one instance of the menu (the side panel's and the drawer's), laid out in whatever
// width it gets: rows show labels when wider than the rail, icons only on the rail, nothing
// below 4. Each instance keeps its own highlighted entry.

#include "ui/widget/responsive/responsive_menu_items.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

namespace material {
class AppBar;
class BottomSheet;
class Drawer;
class DrawerScaffold;
class IconButton;
} // namespace material

namespace ostrivane {

class MenuEntryWidget;

class AppMenu : public QWidget {
    Q_OBJECT
public:
    AppMenu(int menuWidth, int railWidth, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // The header shown above the rows while the menu is wider than the rail (owned).
    void setHeader(QWidget* header);
    QWidget* header() const { return m_header; }
    void setEntries(const std::vector<ResponsiveMenuItems>& entries, const QList<bool>& enabled);
    void setRailWidth(int railWidth);
    int railWidth() const { return m_railWidth; }
    int menuWidth() const { return m_menuWidth; }

    MainMenuType selectedMenu() const { return m_selected; }
    // Back to the state of a new menu: the crypto dashboard highlighted, every group closed.
    void resetState();

    // The selection wrapper: moves the highlight, then reports the choice.
    void choose(MainMenuType member);

    // Rows by member name, for keyboard paths and tests.
    QWidget* rowFor(const QString& id) const;
    QAbstractButton* toggleButton() const;
    bool showsHeader() const;
    bool isExpandedWidth() const { return width() > m_railWidth + 10; }

signals:
    void toggled();
    void selected(ostrivane::MainMenuType member);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayoutForWidth();

    int m_menuWidth;
    int m_railWidth;
    MainMenuType m_selected = MainMenuType::cryptoDashboard;
    QWidget* m_topBar = nullptr;
    material::IconButton* m_toggle = nullptr;
    QWidget* m_titleView = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QPointer<QWidget> m_header;
    QList<MenuEntryWidget*> m_entries;
};

class ResponsiveScaffold : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelAnimationMs = 246;
    static constexpr int kRailRestoreMs = 246;
    static constexpr int kHideBelowWidth = 600;

    // `body` is the routed page area (owned).
    explicit ResponsiveScaffold(QWidget* body, QWidget* parent = nullptr);
    ~ResponsiveScaffold() override;

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setMenuTitle(const QString& title);
    // Placed after the title in the app bar; null removes them (the old ones are deleted).
    void setAppBarTools(QWidget* tools);
    QWidget* appBarTools() const { return m_tools; }
    // The app bar's actions, in order (owned).
    void addAction(QWidget* action);
    // Builds one header per menu instance (the side menu's and the drawer's).
    void setMenuHeaderFactory(std::function<QWidget*()> factory);
    void setMenuEntries(const std::vector<ResponsiveMenuItems>& entries, const QList<bool>& enabled = {},
                        const QList<ResponsiveMenuItemIconState>& iconState = {});
    void setRailWidth(int railWidth);
    int railWidth() const { return m_railWidth; }
    int menuWidth() const { return m_menuWidth; }
    int breakpoint() const { return m_breakpoint; }

    // Puts `content` into the one persistent-sheet slot over the content area, replacing the
    // sheet that was there.
    material::BottomSheet* showPersistentSheet(QWidget* content);

    // The side toggle (the menu button of the side menu) and the drawer's own menu button.
    void toggleSideMenu();
    void toggleDrawerMenu();
    void openDrawer();

    double activeMenuWidth() const;
    int panelWidth() const;
    bool isWide() const;
    bool menuExpanded() const { return m_menuExpanded; }
    bool menuHidden() const { return m_menuHidden; }
    bool menuHideSettled() const { return m_menuHideSettled; }
    bool showsTitle() const;
    bool showsDrawerButton() const;
    const QList<bool>& menuItemsEnabled() const { return m_enabled; }

    material::AppBar* appBar() const { return m_appBar; }
    QWidget* contentArea() const { return m_content; }
    AppMenu* sideMenu() const { return m_sideMenu; }
    AppMenu* drawerMenu() const { return m_drawerMenu; }
    material::DrawerScaffold* drawer() const { return m_drawer; }
    QAbstractButton* drawerButton() const;

signals:
    void menuSelected(ostrivane::MainMenuType member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize windowSize() const;
    void watchWindow();
    void windowResized();
    void updateFrame();
    void animatePanel();
    void panelSettled();
    void updateChrome();
    void placeTools();
    void restyleBarIcons();

    QString m_title;
    int m_railWidth = 66;
    int m_menuWidth = 280;
    int m_breakpoint = 1200;
    bool m_menuExpanded = true;
    bool m_menuHidden = false;
    bool m_menuHideSettled = false;
    QSize m_previousSize;
    QList<bool> m_enabled;
    QList<ResponsiveMenuItemIconState> m_iconState;
    std::vector<ResponsiveMenuItems> m_entries;
    std::function<QWidget*()> m_headerFactory;

    QWidget* m_panel = nullptr;
    AppMenu* m_sideMenu = nullptr;
    QVariantAnimation* m_panelAnimation = nullptr;
    double m_targetWidth = -1;
    QWidget* m_page = nullptr;
    material::AppBar* m_appBar = nullptr;
    material::IconButton* m_drawerButton = nullptr;
    QPointer<QWidget> m_tools;
    QWidget* m_content = nullptr;
    material::Drawer* m_drawerPanel = nullptr;
    AppMenu* m_drawerMenu = nullptr;
    material::DrawerScaffold* m_drawer = nullptr;
    QPointer<QWidget> m_watchedWindow;
};

} // namespace ostrivane
