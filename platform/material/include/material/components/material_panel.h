#pragma once

// The plain surface other components stand on, painted from `MaterialPanelTheme` on
// ElevationPainter. The canvas type fills with the theme's canvas colour and square corners,
// the card type with the card colour and rounded corners. A tint shows only when the style
// carries one and only under Material 3; the shadow follows the style (transparent: none).

#include <material/theme.h>

#include <QWidget>

#include <functional>

namespace material {

namespace detail {
class ShadowCaster;
}

class MaterialPanel : public QWidget {
    Q_OBJECT
public:
    enum class Type { canvas, card };
    using StyleOverride = std::function<MaterialPanelTheme(const Theme&)>;

    explicit MaterialPanel(Type type = Type::canvas, double elevation = 0, QWidget* parent = nullptr);

    void setType(Type type);
    Type type() const { return m_type; }
    void setElevation(double elevation);
    double elevation() const { return m_elevation; }
    void setStyleOverride(StyleOverride style);
    MaterialPanelTheme resolvedStyle() const;
    // The fill actually painted (tint included).
    QColor surfaceColour() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Type m_type;
    double m_elevation;
    StyleOverride m_style;
    detail::ShadowCaster* m_shadow = nullptr;
};

} // namespace material
