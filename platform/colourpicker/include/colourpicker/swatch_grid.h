#pragma once

// SwatchGrid: a wrapping grid of square colour items of one size and spacing, the chosen one
// carrying a check mark in its on-colour. Arrow keys, Home and End move the choice (each move
// is a pick); a click picks. Items wrap to the width (right to left under an RTL layout).
// Colours are the items' own; the focus ring and the outline of light items come from the theme.

#include <QColor>
#include <QList>
#include <QWidget>

namespace colourpicker {

class SwatchGrid : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QColor colour;
        QString name;   // for the accessible description
    };

    explicit SwatchGrid(double itemSize = 35, double spacing = 2, QWidget* parent = nullptr);

    void setItems(const QList<Item>& items);
    const QList<Item>& items() const { return m_items; }
    // -1: none chosen.
    int current() const { return m_current; }
    void setCurrent(int index);
    // Chooses the item of exactly this colour (alpha included), else none.
    void setCurrentColour(const QColor& colour);
    QRectF itemRect(int index) const;
    // One row: items shrink (never grow) to fit the width.
    void setSingleRow(bool single);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void picked(int index, const QColor& colour);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int columns(int width) const;
    double itemSize(int width) const;
    void pick(int index);
    void describe();

    double m_size;
    double m_spacing;
    QList<Item> m_items;
    int m_current = -1;
    bool m_keyboardFocus = false;
    bool m_singleRow = false;
};

} // namespace colourpicker
