/*
 * Edits the text field part of the theme through a row of controls that hold no settings
 * themselves. A control's handler writes to the ThemeController, and refresh(), run at the end of
 * construction and from the theme subscription, reads the settings back and sets values, labels
 * and enabled states. The free functions work out the text shown for a setting left empty, going
 * from the field's own value to the global one and then to a fixed default. Colours and fill
 * opacity exist once for light and once for dark; both the handlers and refresh() pick the side by
 * asking ThemeHost whether the theme is dark.
 */
#include "ui/screen/settings/widget/text_field_panel.h"

#include "app/theme/custom_scheme.h"
#include "app/theme/theme_controller.h"
#include "app/theme/theme_values.h"
#include "app/theme/theme_values_paddings.h"
#include "core/decorator_default.h"
#include "ui/screen/widget_showcase/widget/text_field_showcase.h"
#include "ui/screen/settings/widget/panel_rows.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/enum_popup_menu.h"
#include "ui/widget/universal/test_adaptive_response.h"

#include <material/components/divider.h>
#include <scheme/color_scheme.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QVBoxLayout>

namespace ostrivane {

using universal::ColorSchemeDefaults;
using universal::ColorSchemePopupMenu;
using universal::SliderListTileReveal;
using universal::SliderTexts;
using universal::SwitchListTileReveal;

using panelrows::pairRow;
using panelrows::slider;

namespace {

// Both switches must be on. refresh() uses this result as the gate for enabling controls and for
// showing several switches as on.
bool componentThemes(const ThemeController& c) { return c.useSubThemes() && c.useQuilloColorScheme(); }

// An empty response and an explicit off count the same: neither is set.
bool adaptiveSet(std::optional<AdaptiveResponse> r) { return r && *r != AdaptiveResponse::off; }

// An own width gives an empty label, as the slider then has a value to show. With no own width, a
// global width of 1.5 gives "global 1.5 dp", and with neither the fallback is returned.
QString widthLabel(std::optional<double> own, std::optional<double> global, const char* fallback)
{
    if (own) return {};
    if (!global) return QString::fromLatin1(fallback);
    return QStringLiteral("global ") + QString::number(*global, 'f', 1) + QStringLiteral(" dp");
}

// Turns an alpha of 0 to 255 into a percentage with one decimal: 13 gives "5.1", 20 gives "7.8"
// and 255 gives "100.0".
QString percentOf(int alpha) { return QString::number(alpha / 255.0 * 100.0, 'f', 1); }

QString roleOr(std::optional<scheme::Role> role, const QString& fallback)
{
    return role ? scheme::roleName(*role) : fallback;
}

// Two controls side by side when wide (with the tile paddings of a row), stacked otherwise.

} // namespace

// Falls back to the thin global width, while the focused label below uses the thick one. Neither
// checks whether component themes are on.
QString decoratorUnfocusedWidthLabel(const ThemeController& c)
{
    return widthLabel(c.inputDecoratorBorderWidth(), c.thinBorderWidth(), "1 dp");
}

QString decoratorFocusedWidthLabel(const ThemeController& c)
{
    return widthLabel(c.inputDecoratorFocusedBorderWidth(), c.thickBorderWidth(), "2 dp");
}

QString decoratorRadiusLabel(const ThemeController& c, bool useMaterial3)
{
    // The order is the precedence: the field's own radius hides the global one, and the Material
    // default is reached only when both are empty. The global radius is rounded to whole units, so
    // 12.4 reads "global 12 dp".
    if (c.inputDecoratorBorderRadius()) return {};
    if (auto r = ThemeValues::effectiveRadius(c)) return QStringLiteral("global ") + QString::number(*r, 'f', 0) + QStringLiteral(" dp");
    return useMaterial3 ? QStringLiteral("4 dp") : QStringLiteral("10 dp");
}

int decoratorDefaultFillAlpha(bool useMaterial3, bool isLight)
{
    // Material 3 is opaque in both modes, so brightness matters only for Material 2: 13 (about 5.1
    // %) in light and 20 (about 7.8 %) in dark.
    if (useMaterial3) return 255;
    return isLight ? 13 : 20;
}

// Decides in steps: component themes off gives the plain default; a response set for the field
// uses the field's adaptive radius; otherwise the global response and its radius are looked at.
// With no field response, a global response set and a global adaptive radius of 8, the result is
// "global 8 dp".
QString adaptiveDecoratorRadiusLabel(const ThemeController& c)
{
    if (!componentThemes(c)) return QStringLiteral("4 dp");
    if (!adaptiveSet(c.adaptiveResponseInputDecoratorRadius())) {
        // A fixed radius on the field also shuts out the global adaptive response, so the label is
        // OFF even while that response is set.
        if (!adaptiveSet(c.adaptiveResponseRadius()) || c.inputDecoratorBorderRadius()) return QStringLiteral("OFF");
        if (auto r = c.defaultRadiusAdaptive()) return QStringLiteral("global ") + QString::number(*r, 'f', 0) + QStringLiteral(" dp");
        return QStringLiteral("4 dp");
    }
    // The field's own adaptive radius is given as a bare number, without the unit that the other
    // numeric results carry.
    if (auto r = c.inputDecoratorBorderRadiusAdaptive()) return QString::number(*r, 'f', 0);
    return QStringLiteral("4 dp");
}

// Looks at the global response and the field's fixed radius, not at the field's own response. The
// conditions match those under which adaptiveDecoratorRadiusLabel() can return a global radius.
std::optional<QString> adaptiveDecoratorModeLabel(const ThemeController& c)
{
    const auto global = c.adaptiveResponseRadius();
    if (componentThemes(c) && adaptiveSet(global) && !c.inputDecoratorBorderRadius())
        return QStringLiteral("Global (") + label(*global) + QLatin1Char(')');
    return std::nullopt;
}

// The controls are created without a parent and are adopted when the layouts below take them.
// Slider ranges and divisions set the step: 0.5 to 6 in 11 divisions moves by 0.5, and 0 to 255 in
// 255 divisions moves by 1. m_paddings is missing from the initialisers because the loop further
// down fills it, which must happen before its rows are built.
TextFieldPanel::TextFieldPanel(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_preview(new TextFieldShowcase),
      m_previewBox(new QWidget),
      m_filled(new SwitchListTileReveal(QStringLiteral("Background filled"))),
      m_fillColor(new ColorSchemePopupMenu(QString())),
      m_opacity(slider(QStringLiteral("Opacity"), 0, 255, 255)),
      m_border(new universal::ListTileReveal(QStringLiteral("Border"))),
      m_borderIcon(new universal::GlyphIcon),
      m_response(new universal::EnumPopupMenu<AdaptiveResponse>(QStringLiteral("Adaptive response"))),
      m_radius(slider(QStringLiteral("Border radius"), 0, 40, 40)),
      m_adaptiveRadius(slider(QStringLiteral("Adaptive radius"), 0, 40, 40)),
      m_test(new universal::TestAdaptiveResponse(controller)),
      m_borderColor(new ColorSchemePopupMenu(QString())),
      m_unfocusedColored(new SwitchListTileReveal(QStringLiteral("Unfocused uses color"))),
      m_unfocusedBorder(new SwitchListTileReveal(QStringLiteral("Unfocused has border"))),
      m_unfocusedWidth(slider(QStringLiteral("Unfocused border width"), 0.5, 6, 11)),
      m_focusedBorder(new SwitchListTileReveal(QStringLiteral("Focused has border"))),
      m_focusedWidth(slider(QStringLiteral("Focused border width"), 0.5, 6, 11)),
      m_prefix(new ColorSchemePopupMenu(QStringLiteral("Focused prefix icon"))),
      m_suffix(new ColorSchemePopupMenu(QStringLiteral("Focused suffix icon"))),
      m_dense(new SwitchListTileReveal(QStringLiteral("Dense TextField "))),
      m_padding(new universal::ListTileReveal(QStringLiteral("Content padding")))
{
    setObjectName(QStringLiteral("textFieldPanel"));
    m_filled->setSubtitleReveal(QStringLiteral(
        "With the switch off, you can still theme the fill color below and turn on the fill per text field, "
        "which then gets the themed fill style, or it can stay unfilled. The reverse also works: left on, the "
        "fill can be turned off per text field.\n"));
    m_dense->setSubtitleReveal(QStringLiteral(
        "The built-in dense style makes text fields quickly more compact, with less padding. Many prefer this "
        "style.\n"));
    m_padding->setSubtitleReveal(QStringLiteral(
        "When you toggle Material 2/3, fill, border type and density, the default content paddings are shown as "
        "long as all four paddings are left undefined. The internal constraints of the text field may change the "
        "effective paddings from the shown defaults in some cases.\n\n"
        "Use custom content padding with care. Since you can see the result here with different combinations, "
        "feel free to experiment.\n"));

    // Handlers write to the controller and leave the other controls alone; dependent labels and
    // enabled states are worked out again in refresh().
    m_filled->setOnChanged([this](bool v) { m_controller.setInputDecoratorIsFilled(v); });
    m_opacity->setOnChanged([this](std::optional<double> v) {
        // An empty value is passed on as empty, which clears the stored alpha so that the default
        // applies again. Otherwise the slider's double is cut to an int.
        const std::optional<int> a = v ? std::optional<int>(int(*v)) : std::nullopt;
        // The mode is asked for at the moment of the edit, not captured at construction, so one
        // handler keeps working after a switch between light and dark.
        if (material::ThemeHost::current()->isDark()) m_controller.setInputDecoratorBackgroundAlphaDark(a);
        else m_controller.setInputDecoratorBackgroundAlphaLight(a);
    });
    m_fillColor->setOnChanged([this](std::optional<scheme::Role> r) {
        if (material::ThemeHost::current()->isDark()) m_controller.setInputDecoratorSchemeColorDark(r);
        else m_controller.setInputDecoratorSchemeColorLight(r);
    });
    m_borderColor->setOnChanged([this](std::optional<scheme::Role> r) {
        if (material::ThemeHost::current()->isDark()) m_controller.setInputDecoratorBorderSchemeColorDark(r);
        else m_controller.setInputDecoratorBorderSchemeColorLight(r);
    });
    m_prefix->setOnChanged([this](std::optional<scheme::Role> r) {
        if (material::ThemeHost::current()->isDark()) m_controller.setInputDecoratorPrefixIconDarkSchemeColor(r);
        else m_controller.setInputDecoratorPrefixIconLightSchemeColor(r);
    });
    m_suffix->setOnChanged([this](std::optional<scheme::Role> r) {
        if (material::ThemeHost::current()->isDark()) m_controller.setInputDecoratorSuffixIconDarkSchemeColor(r);
        else m_controller.setInputDecoratorSuffixIconLightSchemeColor(r);
    });
    m_border->setOnTap([this] {
        // The tap handler stays installed while the tile is disabled, so it checks both the panel
        // and the tile before it changes the setting.
        if (!isEnabled() || !m_border->isEnabled()) return;
        // Toggles between two types: outline becomes underline, and anything else becomes outline.
        m_controller.setInputDecoratorBorderType(m_controller.inputDecoratorBorderType() == scheme::QuilloInputBorderType::outline
                                                     ? scheme::QuilloInputBorderType::underline
                                                     : scheme::QuilloInputBorderType::outline);
    });
    m_response->setOnChanged([this](std::optional<AdaptiveResponse> v) { m_controller.setAdaptiveResponseInputDecoratorRadius(v); });
    // The optional goes through unchanged, here and in the other radius, width and padding
    // handlers, so an empty value removes the field's own setting.
    m_radius->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorBorderRadius(v); });
    m_adaptiveRadius->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorBorderRadiusAdaptive(v); });
    m_unfocusedWidth->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorBorderWidth(v); });
    m_focusedWidth->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorFocusedBorderWidth(v); });
    m_dense->setOnChanged([this](bool v) { m_controller.setInputDecoratorIsDense(v); });

    m_borderIcon->setFixedSize(36, 36);
    m_border->setTrailing(m_borderIcon);

    // The index order start, top, end, bottom is shared by this loop, the handlers below, the
    // arrays in refresh() and paddingSlider(); change it in all of them together.
    const char* headings[4] = {"START", "TOP", "END", "BOTTOM"};
    for (int i = 0; i < 4; ++i) {
        m_paddings[i] = slider(QString(), 0, 32, 32);
        m_paddings[i]->setObjectName(QStringLiteral("padding") + QString::fromLatin1(headings[i]));
        // These sliders have an empty title, so they need a spoken name of their own, such as
        // "Content padding start".
        m_paddings[i]->setAccessibleName(QStringLiteral("Content padding ") + QString::fromLatin1(headings[i]).toLower());
        // START and TOP stand in the start column of their rows.
        m_paddings[i]->setValueWidth(i == 0 || i == 1 ? 52 : 60);
    }
    // Each side has its own setter, so the four handlers are written out by index.
    m_paddings[0]->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorPaddingStart(v); });
    m_paddings[1]->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorPaddingTop(v); });
    m_paddings[2]->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorPaddingEnd(v); });
    m_paddings[3]->setOnChanged([this](std::optional<double> v) { m_controller.setInputDecoratorPaddingBottom(v); });

    // refresh() reaches this layout through m_previewBox->layout() to set its margins, so it must
    // exist before the first refresh.
    auto* previewLayout = new QVBoxLayout(m_previewBox);
    previewLayout->addWidget(m_preview);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(8);
    col->addWidget(new material::Divider);
    col->addWidget(m_previewBox);
    col->addWidget(new material::Divider);
    col->addWidget(m_filled);
    // pairRow() takes this panel as owner and reads the theme from it each time the row is
    // arranged, to choose the paddings of the two tiles.
    col->addWidget(pairRow(this, m_fillColor, m_opacity));
    col->addWidget(material::Divider::thinDivider());
    col->addWidget(pairRow(this, m_border, m_response));
    col->addWidget(pairRow(this, m_radius, m_adaptiveRadius));
    col->addWidget(m_test);
    col->addWidget(new material::Divider);
    col->addWidget(pairRow(this, m_borderColor, m_unfocusedColored));
    col->addWidget(pairRow(this, m_unfocusedBorder, m_unfocusedWidth));
    col->addWidget(pairRow(this, m_focusedBorder, m_focusedWidth));
    col->addWidget(new material::Divider);
    col->addWidget(pairRow(this, m_prefix, m_suffix));
    col->addWidget(new material::Divider);
    col->addWidget(m_dense);
    col->addWidget(m_padding);
    // Rows join opposite sides: index 0 with 2 is START and END, 1 with 3 is TOP and BOTTOM.
    col->addWidget(pairRow(this, m_paddings[0], m_paddings[2]));
    col->addWidget(pairRow(this, m_paddings[1], m_paddings[3]));
    col->addSpacing(8);
    col->addWidget(material::Divider::thinDivider());

    // Subscribing comes last because refresh() uses nearly every control and the preview's layout.
    // The direct call fills the controls before any theme change arrives.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// Copies the controller's state into the controls without writing settings back. The fill role is
// read early because its name is reused as a default label for the border and icon colours.
void TextFieldPanel::refresh()
{
    const ThemeController& c = m_controller;
    const auto theme = material::ThemeScope::themeFor(this);
    const bool m3 = theme->useMaterial3;
    // Brightness comes from ThemeHost, the same source the handlers ask, so an edit lands on the
    // side that is displayed. The Material version comes from the theme in scope for this panel.
    const bool isLight = !material::ThemeHost::current()->isDark();
    const bool q = componentThemes(c);
    const QString dp = QStringLiteral(" dp");

    m_previewBox->layout()->setContentsMargins(16, 0, m3 ? 24 : 16, 0);

    m_filled->setEnabled(q);
    // With component themes off the switch shows off, yet the stored setting is untouched and
    // shows again once they are back on.
    m_filled->setValue(c.inputDecoratorIsFilled() && q);
    m_filled->setContentPadding(material::EdgeInsets{16, 0, m3 ? 28.0 : 20.0, 0});

    // Fill colour and opacity of the mode shown.
    const auto fillRole = isLight ? c.inputDecoratorSchemeColorLight() : c.inputDecoratorSchemeColorDark();
    // Without a fill role of its own, the field is described by "primary" in the labels that build
    // on this name.
    const QString decoratorName = roleOr(fillRole, QStringLiteral("primary"));
    m_fillColor->setTitle(isLight ? QStringLiteral("Background color (light)") : QStringLiteral("Background color (dark)"));
    m_fillColor->setEnabled(q);
    m_fillColor->setDefaults({QStringLiteral("surfaceContainerHighest"), QStringLiteral("primary"), std::nullopt,
                            isLight ? QStringLiteral("#0A000000: 4% black") : QStringLiteral("#1AFFFFFF: 10% white")});
    m_fillColor->setValue(fillRole);

    const auto alpha = isLight ? c.inputDecoratorBackgroundAlphaLight() : c.inputDecoratorBackgroundAlphaDark();
    const int defaultAlpha = decoratorDefaultFillAlpha(m3, isLight);
    // The stored alpha counts only while component themes are on. In light mode a stored 128 shows
    // as "128" and 50.2 %; with component themes off, Material 2 light shows 13 and 5.1 %.
    const int shownAlpha = q && alpha ? *alpha : defaultAlpha;
    // A dark theme's default reads the Material 3 opaque fill or the Material 2 white tint.
    const QString alphaLabel = isLight ? QString::number(shownAlpha)
                                       : (q && alpha ? QString::number(*alpha) : (m3 ? QStringLiteral("255") : QStringLiteral("20")));
    m_opacity->setEnabled(q);
    m_opacity->setSliderSubtitle(QStringLiteral("Alpha as opacity is ") + percentOf(shownAlpha) + QStringLiteral(" %"));
    m_opacity->setTexts({0, QString(), QStringLiteral("ALPHA"), alphaLabel, std::nullopt});
    // The slider gets the stored alpha or nothing, not the default: an unset alpha stays unset
    // here, and the default appears only in the texts.
    m_opacity->setValue(alpha ? std::optional<double>(*alpha) : std::nullopt);

    // Border type.
    const bool outlined = c.inputDecoratorBorderType() == scheme::QuilloInputBorderType::outline && q;
    m_border->setEnabled(q);
    // While component themes are off this reads "Underlined" whatever type is stored, and the icon
    // follows the same flag.
    m_border->setSubtitle(outlined ? QStringLiteral("Outlined") : QStringLiteral("Underlined"));
    m_borderIcon->setGlyph(outlined ? QStringLiteral("border_outer") : QStringLiteral("border_bottom"),
                           theme->color(material::Role::onSurfaceVariant));

    const auto response = c.adaptiveResponseInputDecoratorRadius();
    m_response->setEnabled(q);
    m_response->setValue(response);
    // Names the global response when it is the one that applies to text fields; an empty result
    // means there is no such label.
    m_response->setDefaultLabel(adaptiveDecoratorModeLabel(c));
    // The explanation is rebuilt each time because its second part describes the chosen response.
    m_response->setSubtitleReveal(QStringLiteral("Use an alternative InputDecorator border radius on selected platforms.\n\n")
                                  + (response ? description(*response) : QStringLiteral("A platform adaptive response is not used.\n")));

    m_radius->setEnabled(q);
    m_radius->setTexts({0, dp, QStringLiteral("RADIUS"), decoratorRadiusLabel(c, m3), QStringLiteral("4 dp")});
    m_radius->setValue(c.inputDecoratorBorderRadius());
    // Needs a response set on the field itself. A global response alone changes the label but
    // leaves this slider disabled.
    m_adaptiveRadius->setEnabled(q && adaptiveSet(response));
    m_adaptiveRadius->setTexts({0, dp, QStringLiteral("RADIUS"), adaptiveDecoratorRadiusLabel(c), QStringLiteral("4 dp")});
    m_adaptiveRadius->setValue(c.inputDecoratorBorderRadiusAdaptive());
    // Refreshed from here so that it is updated in the same pass as the controls above it.
    m_test->refresh();

    // Borders.
    const bool unfocused = c.inputDecoratorUnfocusedHasBorder();
    const bool focused = c.inputDecoratorFocusedHasBorder();
    const bool colored = c.inputDecoratorUnfocusedBorderIsColored();
    m_borderColor->setTitle(isLight ? QStringLiteral("Border color (light)") : QStringLiteral("Border color (dark)"));
    // The colour can be edited only while some border would use it: a focused border, or an
    // unfocused one that is coloured. With the focused border off and an uncoloured unfocused
    // border on, the menu is disabled.
    m_borderColor->setEnabled(q && (focused || (unfocused && colored)));
    // The first label is the fill role's name for the current mode, so it changes along with the
    // background colour.
    m_borderColor->setDefaults({decoratorName, std::nullopt, QStringLiteral("primary"), std::nullopt});
    m_borderColor->setValue(isLight ? c.inputDecoratorBorderSchemeColorLight() : c.inputDecoratorBorderSchemeColorDark());

    // Shown as on only if there is an unfocused border to colour; the stored choice survives while
    // that border is off.
    m_unfocusedColored->setValue(q && colored && unfocused);
    // The handler is set again at each refresh: when component themes or the unfocused border are
    // off it is replaced by an empty function, so a toggle has no path to the controller. The two
    // border switches below do the same, depending on component themes alone.
    m_unfocusedColored->setOnChanged(c.useSubThemes() && unfocused && c.useQuilloColorScheme()
                                         ? std::function<void(bool)>([this](bool v) { m_controller.setInputDecoratorUnfocusedBorderIsColored(v); })
                                         : std::function<void(bool)>());
    m_unfocusedBorder->setValue(q && unfocused);
    m_unfocusedBorder->setOnChanged(q ? std::function<void(bool)>([this](bool v) { m_controller.setInputDecoratorUnfocusedHasBorder(v); })
                                      : std::function<void(bool)>());
    m_focusedBorder->setValue(q && focused);
    m_focusedBorder->setOnChanged(q ? std::function<void(bool)>([this](bool v) { m_controller.setInputDecoratorFocusedHasBorder(v); })
                                    : std::function<void(bool)>());

    // Each width slider also depends on its own border being present, so turning off the unfocused
    // border leaves the focused width editable.
    m_unfocusedWidth->setEnabled(q && unfocused);
    m_unfocusedWidth->setTexts({1, dp, QStringLiteral("WIDTH"), decoratorUnfocusedWidthLabel(c), QStringLiteral("1 dp")});
    // The stored width is passed even when the slider is disabled; if it is empty, the label set
    // just above tells which width applies.
    m_unfocusedWidth->setValue(c.inputDecoratorBorderWidth());
    m_focusedWidth->setEnabled(q && focused);
    m_focusedWidth->setTexts({1, dp, QStringLiteral("WIDTH"), decoratorFocusedWidthLabel(c), QStringLiteral("2 dp")});
    m_focusedWidth->setValue(c.inputDecoratorFocusedBorderWidth());

    // Icon colours.
    const ColorSchemeDefaults iconLabels{QStringLiteral("onSurfaceVariant"), decoratorName, std::nullopt, QStringLiteral("primary")};
    m_prefix->setEnabled(q);
    // Prefix and suffix share one set of default labels, which includes the fill role's name; only
    // their stored roles differ.
    m_prefix->setDefaults(iconLabels);
    m_prefix->setValue(isLight ? c.inputDecoratorPrefixIconLightSchemeColor() : c.inputDecoratorPrefixIconDarkSchemeColor());
    m_suffix->setEnabled(q);
    m_suffix->setDefaults(iconLabels);
    m_suffix->setValue(isLight ? c.inputDecoratorSuffixIconLightSchemeColor() : c.inputDecoratorSuffixIconDarkSchemeColor());

    m_dense->setEnabled(q);
    // Like the fill switch, it shows off without component themes while the stored density is
    // kept.
    m_dense->setValue(c.inputDecoratorIsDense() && q);

    m_padding->setEnabled(q);
    // Must list the sides in the same order as headings and m_paddings, since the loop reads all
    // three with one index.
    const std::optional<double> paddings[4] = {c.inputDecoratorPaddingStart(), c.inputDecoratorPaddingTop(),
                                               c.inputDecoratorPaddingEnd(), c.inputDecoratorPaddingBottom()};
    const char* headings[4] = {"START", "TOP", "END", "BOTTOM"};
    for (int i = 0; i < 4; ++i) {
        m_paddings[i]->setEnabled(q);
        // Side(i) casts the loop index straight to the enum, so the enum's values have to follow
        // the same start, top, end, bottom order for each label to match its slider.
        m_paddings[i]->setTexts({0, dp, QString::fromLatin1(headings[i]),
                                 decoratorPaddingLabel(DecoratorDefault(DecoratorDefault::Side(i)), c), std::nullopt});
        // An empty padding stays empty in the slider, and the label from decoratorPaddingLabel()
        // stands for it.
        m_paddings[i]->setValue(paddings[i]);
    }
}

} // namespace ostrivane
