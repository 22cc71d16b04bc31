#pragma once

// BottomAppBar: a command bar at the bottom of a page holding a row of widgets (icon buttons,
// a stretch, a FAB). Reads BottomAppBarTheme (Theme::bottomAppBar): colour, elevation, surface
// tint, shadow and height; container, tint and shadow from ElevationPainter. Under Material 3 the
// row is inset 16 at the sides and 12 at top and bottom; under Material 2 it runs edge to edge.
// A fixed look is a derived copy of the struct (setStyleOverride).

#include <material/theme.h>

#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace material {

class BottomAppBar : public QWidget {
    Q_OBJECT
public:
    explicit BottomAppBar(QWidget* parent = nullptr);

    // The bar's row: add widgets, stretches and spacings to it.
    QHBoxLayout* row() const { return m_row; }
    void addWidget(QWidget* widget);
    void addStretch();

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<BottomAppBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setBottomAppBarTheme(std::optional<BottomAppBarTheme> style);
    BottomAppBarTheme bottomAppBarTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyInsets();

    QHBoxLayout* m_row;
    StyleOverride m_fixed;
};

} // namespace material
