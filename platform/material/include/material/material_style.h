#pragma once

#include <QProxyStyle>

namespace material {

// The one style of the program: Fusion's geometry and behaviour under a Material 3 (or
// Material 2) look, painted from the current theme at paint time, so a theme change needs
// only a repaint and never a new style (which would re-polish every widget and drop hover
// states). Widgets below a ThemeScope paint with the scope's theme. Install it once:
//     QApplication::setStyle(new material::MaterialStyle);
//
// A push button picks its Material kind from the dynamic property "m3kind" ("elevated",
// "filled", "tonal", "outlined" or "text"); without it a default button is filled, a flat
// one or one in a dialog's button box is a text button, and the rest are elevated.
class MaterialStyle : public QProxyStyle {
    Q_OBJECT
public:
    MaterialStyle();
    ~MaterialStyle() override;

    static constexpr const char* kindProperty = "m3kind";

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sc,
                         const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // The current theme's palette, for widgets and applications that ask the style for one.
    QPalette standardPalette() const override;
    // Standard icons (message boxes, dialog buttons, arrows) as Material icons.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace material
