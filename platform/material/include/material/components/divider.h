#pragma once

// A thin line between items, horizontal or vertical, painted from `DividerTheme` (colour,
// thickness, and the space the line stands in). A thin divider is the derived style thin():
// the line alone, with no space around it. Indents leave room at the line's start and end.

#include <material/theme.h>

#include <QWidget>

#include <functional>

namespace material {

class Divider : public QWidget {
    Q_OBJECT
public:
    // Derives the style from the theme the divider paints with; empty: the theme's own.
    using StyleOverride = std::function<DividerTheme(const Theme&)>;

    explicit Divider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    // A divider in the thin() style.
    static Divider* thinDivider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    // The theme's divider with no space around the line.
    static DividerTheme thin(const Theme& theme);

    void setStyleOverride(StyleOverride style);
    void setIndent(double start, double end);
    Qt::Orientation orientation() const { return m_orientation; }
    DividerTheme resolvedStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation m_orientation;
    StyleOverride m_style;
    double m_indentStart = 0;
    double m_indentEnd = 0;
};

} // namespace material
