#pragma once

// BottomAppBar: a command bar at the bottom of a page holding a row of widgets (icon buttons,
// a stretch, a FAB). Reads BottomAppBarTheme (Theme::bottomAppBar): colour, elevation, surface
// tint, shadow and height; container, tint and shadow from ElevationPainter. Under Material 3 the
// row is inset 16 at the sides and 12 at top and bottom; under Material 2 it runs edge to edge.
// A fixed look is a derived copy of the struct (setBottomAppBarTheme).

#include <material/theme.h>

#include <QWidget>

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

    void setBottomAppBarTheme(std::optional<BottomAppBarTheme> style);
    BottomAppBarTheme bottomAppBarTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyInsets();

    QHBoxLayout* m_row;
    std::optional<BottomAppBarTheme> m_fixed;
};

} // namespace material
