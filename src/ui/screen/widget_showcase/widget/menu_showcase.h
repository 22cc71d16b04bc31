#pragma once

// The catalogue's menus: two pop-up menu buttons, a menu bar with accelerators whose entries
// show snack bars, and a card that opens a context menu at the tap position and, while it is
// shown and the application's shortcut registry was empty, acts on Ctrl+S/H/R/G/B anywhere in
// the application.

#include <material/components/shortcut_registry.h>

#include <QWidget>

#include <optional>

class QLabel;

namespace material {
class MenuBar;
class PopupMenu;
class PopupMenuButton;
}

namespace ostrivane {

class PopupMenuButtonShowcase : public QWidget {
    Q_OBJECT
public:
    explicit PopupMenuButtonShowcase(QWidget* parent = nullptr);
    material::PopupMenuButton* button() const { return m_button; }

private:
    material::PopupMenuButton* m_button;
};

class PopupMenuButtonTilesShowcase : public QWidget {
    Q_OBJECT
public:
    explicit PopupMenuButtonTilesShowcase(QWidget* parent = nullptr);
    material::PopupMenuButton* button() const { return m_button; }

private:
    material::PopupMenuButton* m_button;
};

class PopupMenuButtonsShowcase : public QWidget {
    Q_OBJECT
public:
    explicit PopupMenuButtonsShowcase(bool showExplanation = true, QWidget* parent = nullptr);
};

class MenuBarShowcase : public QWidget {
    Q_OBJECT
public:
    static constexpr int snackBarMs = 4000;

    explicit MenuBarShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    material::MenuBar* menuBar() const { return m_bar; }

    // The interface tree of every top-level window, one object a line, indented by depth.
    static QString interfaceTree();

private:
    material::MenuBar* m_bar;
};

class MenuAnchorContextMenu : public QWidget {
    Q_OBJECT
public:
    enum class MenuEntry { about, showMessage, hideMessage, colorMenu, colorRed, colorGreen, colorBlue };
    static QString label(MenuEntry entry);
    // Ctrl plus one key; none for about and colorMenu.
    static QKeySequence shortcut(MenuEntry entry);

    explicit MenuAnchorContextMenu(const QString& message = QStringLiteral("The M3 MenuAnchor is cool!"),
                                   QWidget* parent = nullptr);
    ~MenuAnchorContextMenu() override;

    bool showingMessage() const { return m_showingMessage; }
    void setShowingMessage(bool showing);
    QString lastSelectedText() const;
    bool holdsShortcuts() const { return m_registration.isActive(); }

    // The menu (built afresh at every opening), and opening it at `pos` in the card's coordinates.
    material::PopupMenu* menu() const { return m_menu; }
    void openMenuAt(const QPoint& pos);

    void activate(MenuEntry entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildMenu();
    void registerShortcuts();
    void refreshTexts();

    QString m_message;
    std::optional<MenuEntry> m_last;
    bool m_showingMessage = false;
    QWidget* m_card;
    QLabel* m_messageLine;
    QLabel* m_lastLine;
    material::PopupMenu* m_menu;
    material::ShortcutRegistry::Registration m_registration;
};

class MenuAnchorShowcase : public QWidget {
    Q_OBJECT
public:
    explicit MenuAnchorShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    MenuAnchorContextMenu* contextMenu() const { return m_menu; }

private:
    MenuAnchorContextMenu* m_menu;
};

} // namespace ostrivane
