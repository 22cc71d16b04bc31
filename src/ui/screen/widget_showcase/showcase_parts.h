#pragma once

// Pieces the showcase pages share: the section heading (plain text at 16 px) and the text-theme
// card (a heading in the medium title style above the text theme's styles, on a plain card or
// on one filled with the primary colour).

#include <QLabel>

namespace ostrivane::showcase {

QLabel* sectionHeading(const QString& text, Qt::Alignment alignment = Qt::AlignLeading);

// `primary`: the card in the primary colour with the primary text theme; else a plain card
// with the text theme. 16 inside the card; `margin` around it.
QWidget* textThemeCard(bool primary, int margin = 0);

} // namespace ostrivane::showcase
