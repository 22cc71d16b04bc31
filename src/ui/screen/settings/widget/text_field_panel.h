#pragma once

// The text field settings of the "Components Shape" card: fill, fill colour and opacity, border
// type, radius and its adaptive variant, border colours, presence and widths, icon colours,
// density and content padding, under a live preview of text fields. It holds no setting: every
// control is re-read from the controller at each theme change, and the colour controls edit the
// light or the dark key of the theme on screen.
#include "app/theme/app_theme_enums.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace ostrivane {

class ThemeController;
class TextFieldShowcase;

namespace universal {
class ColorSchemePopupMenu;
class GlyphIcon;
class ListTileReveal;
class SliderListTileReveal;
class SwitchListTileReveal;
class TestAdaptiveResponse;
template <class E>
class EnumPopupMenu;
} // namespace universal

// "1 dp", empty when the field's own width is set, else "global X.X dp".
QString decoratorUnfocusedWidthLabel(const ThemeController& controller);
// "2 dp", empty, or "global X.X dp" from the thicker width.
QString decoratorFocusedWidthLabel(const ThemeController& controller);
// Empty when the field's radius is set, "global N dp" from the effective radius, else 4 or 10 dp.
QString decoratorRadiusLabel(const ThemeController& controller, bool useMaterial3);
// The fill alpha the theme uses when none is set.
int decoratorDefaultFillAlpha(bool useMaterial3, bool isLight);
QString adaptiveDecoratorRadiusLabel(const ThemeController& controller);
// "Global (<label>)" while the global adaptive radius applies to text fields, else none.
std::optional<QString> adaptiveDecoratorModeLabel(const ThemeController& controller);

class TextFieldPanel : public QWidget {
    Q_OBJECT
public:
    explicit TextFieldPanel(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    universal::SwitchListTileReveal* filled() const { return m_filled; }
    universal::ColorSchemePopupMenu* fillColor() const { return m_fillColor; }
    universal::SliderListTileReveal* opacity() const { return m_opacity; }
    universal::ListTileReveal* border() const { return m_border; }
    universal::GlyphIcon* borderIcon() const { return m_borderIcon; }
    universal::EnumPopupMenu<AdaptiveResponse>* adaptiveResponse() const { return m_response; }
    universal::SliderListTileReveal* borderRadius() const { return m_radius; }
    universal::SliderListTileReveal* adaptiveRadius() const { return m_adaptiveRadius; }
    universal::ColorSchemePopupMenu* borderColor() const { return m_borderColor; }
    universal::SwitchListTileReveal* unfocusedColored() const { return m_unfocusedColored; }
    universal::SwitchListTileReveal* unfocusedHasBorder() const { return m_unfocusedBorder; }
    universal::SliderListTileReveal* unfocusedWidth() const { return m_unfocusedWidth; }
    universal::SwitchListTileReveal* focusedHasBorder() const { return m_focusedBorder; }
    universal::SliderListTileReveal* focusedWidth() const { return m_focusedWidth; }
    universal::ColorSchemePopupMenu* prefixIcon() const { return m_prefix; }
    universal::ColorSchemePopupMenu* suffixIcon() const { return m_suffix; }
    universal::SwitchListTileReveal* dense() const { return m_dense; }
    universal::ListTileReveal* contentPadding() const { return m_padding; }
    // Start, top, end, bottom.
    universal::SliderListTileReveal* paddingSlider(int side) const { return m_paddings[side]; }
    TextFieldShowcase* preview() const { return m_preview; }

private:
    ThemeController& m_controller;
    TextFieldShowcase* m_preview;
    QWidget* m_previewBox;
    universal::SwitchListTileReveal* m_filled;
    universal::ColorSchemePopupMenu* m_fillColor;
    universal::SliderListTileReveal* m_opacity;
    universal::ListTileReveal* m_border;
    universal::GlyphIcon* m_borderIcon;
    universal::EnumPopupMenu<AdaptiveResponse>* m_response;
    universal::SliderListTileReveal* m_radius;
    universal::SliderListTileReveal* m_adaptiveRadius;
    universal::TestAdaptiveResponse* m_test;
    universal::ColorSchemePopupMenu* m_borderColor;
    universal::SwitchListTileReveal* m_unfocusedColored;
    universal::SwitchListTileReveal* m_unfocusedBorder;
    universal::SliderListTileReveal* m_unfocusedWidth;
    universal::SwitchListTileReveal* m_focusedBorder;
    universal::SliderListTileReveal* m_focusedWidth;
    universal::ColorSchemePopupMenu* m_prefix;
    universal::ColorSchemePopupMenu* m_suffix;
    universal::SwitchListTileReveal* m_dense;
    universal::ListTileReveal* m_padding;
    universal::SliderListTileReveal* m_paddings[4];
};

} // namespace ostrivane
