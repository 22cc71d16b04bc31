#pragma once

// AppLargeDropDownWidget: an anchor (built by the caller around a toggle callback) and a panel
// that opens next to it, placed by a MenuPosition, and closes on a click outside it or on a
// second toggle. The panel is a pop-up window built anew at every opening from the anchor's
// width at that moment.
//
// DropDownBox: the panels' surface: the card colour, corners of 8, one soft shadow.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace ostrivane {

// By index: 0-2 put the panel above the anchor, 3-5 below it. Start and end follow the layout
// direction.
enum class MenuPosition { topStart, topEnd, topCenter, bottomStart, bottomEnd, bottomCenter };

class AppLargeDropDownWidget : public QWidget {
    Q_OBJECT
public:
    // Room kept around the panel's box for its shadow.
    static constexpr int kPanelPadding = 4;
    // Distance between the anchor and the panel's box.
    static constexpr int kPanelGap = 16;

    using AnchorBuilder = std::function<QWidget*(std::function<void()> toggle)>;
    using PanelBuilder = std::function<QWidget*(std::optional<int> anchorWidth)>;

    AppLargeDropDownWidget(AnchorBuilder anchor, PanelBuilder panel, MenuPosition position, QWidget* parent = nullptr);
    ~AppLargeDropDownWidget() override;

    QWidget* anchor() const { return m_anchor; }
    MenuPosition position() const { return m_position; }
    // The open panel window, or null.
    QWidget* panel() const { return m_panel; }
    bool isShowing() const { return m_panel && m_panel->isVisible(); }
    std::optional<int> anchorWidth() const { return m_anchorWidth; }

    void toggle();
    void showPanel();
    void hidePanel();

    // Top-left of a panel of `panel` size placed at `anchor` (both global), `gap` away from it.
    static QPoint place(MenuPosition position, const QRect& anchor, const QSize& panel, Qt::LayoutDirection direction,
                        int gap);

signals:
    void shownChanged(bool shown);

private:
    QWidget* m_anchor = nullptr;
    PanelBuilder m_build;
    MenuPosition m_position;
    QPointer<QWidget> m_panel;
    std::optional<int> m_anchorWidth;
};

class DropDownBox : public QWidget {
public:
    explicit DropDownBox(int width, QWidget* parent = nullptr);
    QVBoxLayout* contentLayout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_layout;
};

} // namespace ostrivane
