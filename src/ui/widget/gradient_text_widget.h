#pragma once

// A text filled with the brand gradient: violet over the first half, turning to pink, from
// the top-left to the bottom-right corner of the text's own bounds.

#include <material/theme.h>

#include <QWidget>

#include <array>

namespace ostrivane {

class GradientText : public QWidget {
    Q_OBJECT
public:
    GradientText(const QString& text, const material::TextStyle& style, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // The colour stops, evenly spaced.
    static constexpr std::array<QRgb, 3> kStops{0xFF7B61FF, 0xFF7B61FF, 0xFFFF61B6};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_text;
    material::TextStyle m_style;
};

} // namespace ostrivane
