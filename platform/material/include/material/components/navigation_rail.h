#pragma once

// NavigationRail: a vertical strip of destinations at the start edge. Collapsed it is
// NavigationRailTheme::minWidth wide, icons in pill indicators with labels below as the label
// type says (none, selected, all); extended it grows (animated) to at least minExtendedWidth, with
// each label beside its icon. Reads NavigationRailTheme (Theme::navigationRail): background,
// indicator (shown or not), colours, sizes, elevation, group alignment. Fixed look:
// setStyleOverride.
//
// Keyboard: Tab reaches the selected destination, Up/Down, Home and End move between
// destinations, Space or Enter selects.

#include <material/components/destination_bar.h>
#include <material/theme.h>

#include <memory>
#include <functional>
#include <optional>

namespace material {

namespace detail {
class AnimatedValue;
}

class NavigationRail : public DestinationBar {
    Q_OBJECT
    Q_PROPERTY(bool extended READ isExtended WRITE setExtended)
public:
    explicit NavigationRail(QWidget* parent = nullptr);
    ~NavigationRail() override;

    void setExtended(bool extended);
    bool isExtended() const { return m_extended; }
    // The label type in force: the override when set, else the theme's. An extended rail
    // shows its labels beside the icons instead.
    void setLabelType(std::optional<NavigationRailLabelType> type);
    NavigationRailLabelType labelType() const;
    // The smallest extended width: the override when set, else the theme's.
    void setMinExtendedWidth(std::optional<double> width);
    double extendedWidth() const;
    double collapsedWidth() const;
    // The width now (between the two during the animation).
    double currentWidth() const;
    // 0 collapsed .. 1 extended, as painted now.
    double extension() const;

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<NavigationRailTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setNavigationRailTheme(std::optional<NavigationRailTheme> style);
    NavigationRailTheme navigationRailTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class RailItemAccess;
    detail::NavItem* createItem(const NavigationDestination& destination) override;
    void relayout() override;
    double itemHeight() const;

    bool m_extended = false;
    std::unique_ptr<detail::AnimatedValue> m_extension;
    std::optional<NavigationRailLabelType> m_labelType;
    std::optional<double> m_minExtendedWidth;
    StyleOverride m_fixed;
};

} // namespace material
