#pragma once

// What the component previews share: their column and wrapping row, tooltips, the logo mark
// and labels that follow the theme's text styles.

#include <QPixmap>
#include <QString>

class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace ostrivane::showcase {

// The column a preview stacks its parts in: no margins, `spacing` between parts.
QVBoxLayout* column(QWidget* preview, int spacing = 0);

// The wrapping row a preview lays its controls out in: `spacing` between controls and
// `runSpacing` between lines, each line centred.
QLayout* wrapRow(QWidget* preview, int spacing = 8, int runSpacing = 8);

// Where and when a preview's tooltip shows.
struct TipPlacement {
    int waitMs = -1;        // -1: the theme's wait
    int verticalOffset = -1; // below the control; -1: the tooltip's default
};

// Sets (or replaces) the tooltip of `control`.
void setTip(QWidget* control, const QString& text, TipPlacement placement = {});
// The tooltip text `control` shows.
QString tipOf(const QWidget* control);

// The neutral logo mark at `size` logical pixels.
QPixmap logoMark(int size, double devicePixelRatio = 1.0);

// A label in the theme's labelLarge style, restyled with the theme.
QLabel* themedLabel(const QString& text, QWidget* parent = nullptr);

} // namespace ostrivane::showcase
