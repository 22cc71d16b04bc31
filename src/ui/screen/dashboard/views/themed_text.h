#pragma once

// ThemedText: a plain-text label of the shell whose font and colour come from the theme that
// applies to it, re-read at every theme change.

#include <material/theme.h>

#include <QLabel>

#include <functional>

namespace ostrivane {

class ThemedText : public QLabel {
public:
    using StylePick = std::function<material::TextStyle(const material::Theme&)>;
    using ColourPick = std::function<QColor(const material::Theme&)>;

    // Without `colour`, the style's own colour (or on-surface when it has none).
    ThemedText(const QString& text, StylePick style, ColourPick colour = {}, QWidget* parent = nullptr);

    void restyle();

protected:
    void changeEvent(QEvent* event) override;

private:
    StylePick m_style;
    ColourPick m_colour;
    bool m_restyling = false;
};

} // namespace ostrivane
