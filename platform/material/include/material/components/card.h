#pragma once

// A raised container for related content, painted from `CardTheme` on ElevationPainter: fill,
// corner radius, elevation shadow and, under Material 3 only, the elevation surface tint (a
// tint has no effect under Material 2). The card keeps `CardTheme::margin` around its shape;
// children go in a layout set on it, inside the shape. A fixed look (another elevation, an
// assigned tint, a transparent shadow) is a derived style.

#include <material/theme.h>

#include <QWidget>

#include <functional>

namespace material {

namespace detail {
class ShadowCaster;
}

class Card : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<CardTheme(const Theme&)>;

    explicit Card(QWidget* parent = nullptr);

    void setStyleOverride(StyleOverride style);
    CardTheme resolvedStyle() const;
    // The card's shape in its own coordinates (the widget less the margin).
    QRectF shapeRect() const;
    // The fill actually painted: the card colour with the M3 tint of its elevation.
    QColor surfaceColour() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void applyMargins();
    StyleOverride m_style;
    detail::ShadowCaster* m_shadow = nullptr;
};

} // namespace material
