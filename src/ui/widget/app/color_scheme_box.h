#pragma once

// A colour swatch: a 61 by 35 box filled with a colour, with a border (2 wide when selected)
// and the palette or texture icon, or a child widget in its place. The icon is black or white
// at 80 % by the fill's lightness unless a colour is given. Fill changes animate over 200 ms.
// The settings screens have a richer box of the same name.

#include <QColor>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace ostrivane {

class ColorSchemeBox : public QWidget {
    Q_OBJECT
public:
    explicit ColorSchemeBox(QWidget* parent = nullptr);

    void setSelected(bool selected);
    void setIconColor(std::optional<QColor> colour);
    void setBackgroundColor(const QColor& colour);
    void setBorderColor(const QColor& colour);
    void setTextured(bool textured);
    // Replaces the icon; the box takes ownership.
    void setChild(QWidget* child);

    bool isSelected() const { return m_selected; }
    bool isTextured() const { return m_textured; }
    QColor backgroundColor() const { return m_background; }
    QColor borderColor() const { return m_border; }
    double borderWidth() const { return m_selected ? 2 : 1; }
    static constexpr double kRadius = 12;
    // The icon actually painted.
    QColor effectiveIconColor() const;
    QString iconName() const;

    // Whether text and icons on `colour` should be dark: (L + 0.05)^2 > 0.15, with the four
    // default error colours fixed.
    static bool isLight(const QColor& colour);
    // Paints a box like this one into `box` (for rows that are not widgets, such as pop-up items).
    static void paintSwatch(QPainter* p, const QRectF& box, const QColor& fill, const QColor& border, bool selected,
                            const QString& icon, const QColor& iconColour);
    static QSize swatchSize();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QColor shownBackground() const;

    bool m_selected = false;
    bool m_textured = false;
    std::optional<QColor> m_iconColour;
    QColor m_background = Qt::white;
    QColor m_border = Qt::black;
    QWidget* m_child = nullptr;
    QVariantAnimation m_fade;
};

} // namespace ostrivane
