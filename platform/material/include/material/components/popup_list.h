#pragma once

// PopupList: a pop-up list of choices under an anchor (the list of a drop-down menu, the
// settings pickers). It reads MenuTheme (surface, radius, elevation, padding) and MenuItemTheme
// (item height, highlight, label and icon colours). It opens at an exact width, is never taller
// than its height limit (its scroll bar then always shows), scrolls the initial item into view
// and starts on it, and is worked by the keyboard: Up/Down (skipping disabled items), Home/End,
// Enter to choose, Escape to close. A click outside closes it with no choice. The opening
// animation (a short fade) can be turned off.
// Rich rows: a row may paint its own leading part (a swatch, say) in place of the icon, told
// whether it is the selected row (the current value, which the caller marks and which is apart
// from the keyboard highlight), and may carry a tooltip shown while the pointer rests on it.

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QPainter;
class QScrollArea;
class QVariantAnimation;

namespace material {

struct PopupListItem {
    QString text;
    QString icon;           // Material icon name in front of the text, empty for none
    bool enabled = true;
    QVariant value;
    // Paints the leading part in `box` (leadingSize, centred on the row) in place of `icon`.
    std::function<void(QPainter*, const QRectF& box, bool selected)> leading;
    QSizeF leadingSize;
    QString toolTip;
};

class PopupListView;

class PopupList : public QWidget {
    Q_OBJECT
public:
    static constexpr int fadeMs = 150;

    explicit PopupList(QWidget* parent = nullptr);

    void setItems(const QList<PopupListItem>& items);
    const QList<PopupListItem>& items() const { return m_items; }

    // 0: the anchor's width.
    void setExactWidth(int width) { m_width = width; }
    // 0: as tall as the screen allows.
    void setMaxHeight(int height) { m_maxHeight = height; }
    void setAnimated(bool animated) { m_animated = animated; }
    // The item highlighted when the list opens (-1: the first enabled one).
    void setInitialIndex(int index) { m_initial = index; }

    // Opens below `anchor` (above it when the screen has no room below).
    void popup(QWidget* anchor);
    // A width of 0 or less: as wide as the items need.
    void popupAt(const QPoint& globalTopStart, int width);
    int naturalWidth() const;

    // The row that stands for the current value (-1: none), handed to the leading painters.
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }

    int currentIndex() const;
    void setCurrentIndex(int index);
    int itemHeight() const;
    bool scrolls() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    PopupListView* view() const { return m_view; }
    // The shadow's room round the surface.
    int shadowMargin() const;

signals:
    void chosen(int index);
    // Closed without a choice: Escape or a click outside.
    void dismissed();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void hideEvent(QHideEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    friend class PopupListView;
    void choose(int index);
    void arrange(int width);

    QList<PopupListItem> m_items;
    QScrollArea* m_scroll;
    PopupListView* m_view;
    QVariantAnimation* m_fade;
    int m_width = 0;
    int m_maxHeight = 0;
    int m_initial = -1;
    int m_selected = -1;
    bool m_animated = true;
    bool m_chosen = false;
};

// The rows of a PopupList (one painted widget).
class PopupListView : public QWidget {
    Q_OBJECT
public:
    explicit PopupListView(PopupList* list);
    int current() const { return m_current; }
    void setCurrent(int index);
    QRect rowRect(int index) const;
    int rowAt(const QPoint& pos) const;
    QSize sizeHint() const override;
    // The tooltip of the row under `pos` (empty for none).
    QString toolTipAt(const QPoint& pos) const;

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    PopupList* m_list;
    int m_current = -1;
};

} // namespace material
