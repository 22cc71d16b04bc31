#pragma once

// PopupMenu: a QMenu whose items carry values, painted by MaterialStyle from PopupMenuTheme,
// MenuTheme and MenuItemTheme (rounded surface, item height, highlight) with its elevation
// shadow in a transparent margin round the surface. popupBelow() and popupAt() place the
// surface itself (not the shadow's margin) at the given point, mirrored in right-to-left.
// Arrow keys, Enter, Escape and mnemonics are the menu's own.
//
// PopupMenuButton: an IconButton (IconButtonTheme) that opens its PopupMenu just below itself.

#include <material/components/icon_button.h>

#include <QMenu>
#include <QVariant>

namespace material {

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // A text item, with a Material icon in front when `icon` is not empty.
    QAction* addItem(const QString& text, const QVariant& value, const QString& icon = {});

    // The room MaterialStyle keeps round the surface for the shadow.
    int shadowMargin() const;
    // The surface's rectangle in the menu's coordinates.
    QRect surfaceRect() const;

    // Opens with the surface's top edge at `anchor`'s bottom edge, start edges aligned.
    void popupBelow(QWidget* anchor);
    // Opens with the surface's top-start corner at `globalPos`.
    void popupAt(const QPoint& globalPos);

signals:
    void chosen(const QVariant& value);
};

class PopupMenuButton : public IconButton {
    Q_OBJECT
public:
    explicit PopupMenuButton(const QString& iconName = QStringLiteral("more_vert"), QWidget* parent = nullptr);
    PopupMenu* menu() const { return m_menu; }
    void openMenu();

signals:
    void chosen(const QVariant& value);

private:
    PopupMenu* m_menu;
};

} // namespace material
