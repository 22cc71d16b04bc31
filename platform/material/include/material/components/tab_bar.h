#pragma once

// TabBar: a row of equal-width tabs (icon, text or both, optional count badge on the icon) with
// a selection indicator that slides to the chosen tab. Reads TabBarTheme (Theme::tabBar): label
// colours, indicator colour, weight, top radius and width rule (tab or label), the divider, the
// indicator motion (linear or elastic). The theme's tab-bar style decides whether these colours
// suit an app bar or a plain surface; the bar paints no background of its own, so it shows the
// surface it stands on. A fixed look is a derived copy of the struct (setStyleOverride).
//
// Keyboard: Tab reaches the selected tab; the arrow keys (mirrored right to left), Home and End
// move between tabs, Space or Enter selects.

#include <material/components/navigation_destination.h>
#include <material/theme.h>

#include <QList>
#include <QWidget>

#include <memory>
#include <functional>
#include <optional>

namespace material {

namespace detail {
class NavItem;
class AnimatedValue;
}

class TabBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
public:
    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;

    // Adds a tab (label: its text; icon and badge optional) and returns its index.
    int addTab(const NavigationDestination& tab);
    int count() const;
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    // A fixed look: this struct instead of the theme's; nullopt follows the theme again.
    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<TabBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setTabBarTheme(std::optional<TabBarTheme> style);
    TabBarTheme tabBarTheme() const;

    // Where the indicator is painted now (it slides during a change).
    QRectF indicatorRect() const;
    // The indicator's rectangle when it rests on tab `index`.
    QRectF restingIndicatorRect(int index) const;
    QRect tabRect(int index) const;
    QWidget* tabWidget(int index) const;
    // The height of one tab: the theme's height for text or icon alone, taller for both.
    int tabHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TabItemPainter;
    void relayout();
    QRectF contentRect(int index) const;

    QList<detail::NavItem*> m_items;
    int m_current = -1;
    int m_from = -1;
    std::unique_ptr<detail::AnimatedValue> m_progress;  // 0..1 from m_from to m_current
    StyleOverride m_fixed;
};

} // namespace material
