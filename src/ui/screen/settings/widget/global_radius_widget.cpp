/*
 * Builds one settings column that edits radii, adaptive response and outline widths, with the
 * platform mocks and the colour blends panel stacked in the same layout. Data goes round in a
 * loop: a control's handler writes to the controller, and refresh() reads the controller back into
 * the controls when the theme subscriber fires. Handlers never touch other controls, so anything
 * that depends on a second setting, such as whether the adaptive slider is enabled, is settled in
 * refresh(). The constructor must have created the layout and the controls before refresh() first
 * runs.
 */
#include "ui/screen/settings/widget/global_radius_widget.h"

#include "app/theme/theme_controller.h"
#include "app/theme/theme_values_paddings.h"
#include "ui/screen/settings/widget/color_blends_panel.h"
#include "core/screen_type.h"
#include "ui/widget/responsive/responsive_two_widgets.h"
#include "ui/widget/universal/enum_popup_menu.h"
#include "ui/widget/universal/test_adaptive_response.h"

#include <material/components/divider.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QVBoxLayout>

namespace ostrivane {

using universal::SliderListTileReveal;

namespace {

// With 100 divisions over 0 to 100, each step is 1 dp, which fits the zero decimals that refresh()
// asks for in the slider's texts.
SliderListTileReveal* radiusSlider(const QString& title)
{
    auto* s = new SliderListTileReveal(title);
    s->setRange(0, 100, 100);
    return s;
}

// 5.5 dp over 11 divisions gives half-dp steps: 0.5, 1.0, 1.5 and so on up to 6. refresh()
// therefore asks for one decimal here; with none, 1.5 could not be told from a whole number.
SliderListTileReveal* widthSlider(const QString& title)
{
    auto* s = new SliderListTileReveal(title);
    s->setRange(0.5, 6, 11);
    return s;
}

} // namespace

// The controls are created without a parent and get one when the layouts below take them in, so a
// control that is added here but left out of the layouts would have no owner.
GlobalRadiusWidget::GlobalRadiusWidget(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_global(radiusSlider(QStringLiteral("Global radius"))),
      m_adaptive(radiusSlider(QStringLiteral("Adaptive radius"))),
      m_response(new universal::EnumPopupMenu<AdaptiveResponse>(QStringLiteral("Adaptive response"))),
      m_test(new universal::TestAdaptiveResponse(controller)),
      m_outline(new universal::ListTileReveal(QStringLiteral("Shape outline borders"))),
      m_thin(widthSlider(QStringLiteral("Standard width"))),
      m_thick(widthSlider(QStringLiteral("Thicker width")))
{
    m_global->setObjectName(QStringLiteral("globalRadius"));
    m_adaptive->setObjectName(QStringLiteral("adaptiveRadius"));
    m_response->setObjectName(QStringLiteral("adaptiveResponse"));
    m_thin->setObjectName(QStringLiteral("standardWidth"));
    m_thick->setObjectName(QStringLiteral("thickerWidth"));
    m_global->setSubtitleReveal(QString());
    m_adaptive->setSubtitleReveal(QStringLiteral(
        "You can define a separate global border radius override that gets used adaptively on selected platforms. "
        "This is useful if you for example want to keep Material-3 design radius on for the Android platform, but "
        "want another border radius design on other platforms."));
    m_thin->setSubtitleReveal(QStringLiteral(
        "Standard border width used as default by InputDecorator, OutlinedButton, ToggleButtons and SegmentedButton.\n"));
    m_thick->setSubtitleReveal(QStringLiteral(
        "Thicker border width used as default by focused InputDecorator and pressed or error OutlinedButton.\n"));
    m_outline->setSubtitleReveal(QStringLiteral(
        "Some Material UI components like ToggleButtons, SegmentedButton, OutlinedButton and TextField use an outline "
        "border on their shape. With these settings you can modify their thickness values with one common config. You "
        "can also define and override these value per component in each component's settings.\n\n"
        "This settings screen and the theming toolkit do not let you define outline borders for widgets that do not "
        "use them by default. Custom component themes that have a shape property can do that if so desired.\n"));

    // The handlers take an optional and pass it on unchanged, so an empty value reaches the
    // controller as "not set" rather than as zero.
    m_global->setOnChanged([this](std::optional<double> v) { m_controller.setDefaultRadius(v); });
    m_adaptive->setOnChanged([this](std::optional<double> v) { m_controller.setDefaultRadiusAdaptive(v); });
    m_response->setOnChanged([this](std::optional<AdaptiveResponse> v) { m_controller.setAdaptiveResponseRadius(v); });
    m_thin->setOnChanged([this](std::optional<double> v) { m_controller.setThinBorderWidth(v); });
    m_thick->setOnChanged([this](std::optional<double> v) { m_controller.setThickBorderWidth(v); });

    auto* col = new QVBoxLayout(this);
    col->setSpacing(0);
    // One pair, re-arranged in place at the breakpoint, so the sliders keep their state.
    auto* radiusPair = new RowOrColumn(m_global, m_adaptive, true);
    auto* radiusRow = new ResponsiveTwoWidgets([radiusPair](bool wide) -> QWidget* {
        radiusPair->setIsRow(wide);
        return radiusPair;
    });
    col->addWidget(radiusRow);
    col->addWidget(m_response);
    col->addWidget(m_test);
    col->addWidget(new material::Divider);
    col->addWidget(m_outline);
    auto* widthPair = new RowOrColumn(m_thin, m_thick, true);
    // The tile paddings depend on both the theme and the arrangement, so they are worked out here,
    // where the arrangement is known, and not in refresh(). The first slider takes the start
    // padding and the second the end padding, in step with their places in the row.
    m_widthRow = new ResponsiveTwoWidgets([this, widthPair](bool wide) -> QWidget* {
        const auto theme = material::ThemeScope::themeFor(this);
        m_thin->setContentPadding(ThemeValuesPaddings::tilePaddingStart(*theme, wide));
        m_thick->setContentPadding(ThemeValuesPaddings::tilePaddingEnd(*theme, wide));
        widthPair->setIsRow(wide);
        return widthPair;
    });
    col->addWidget(m_widthRow);
    // The blends panel sits in a holder of its own with zero margins, so that it lines up with the
    // other tiles; the holder's layout is what colorBlendsPanelSlot() hands out.
    auto* blends = new QWidget;
    blends->setObjectName(QStringLiteral("colorBlendsPanelSlot"));
    m_blendsSlot = new QVBoxLayout(blends);
    m_blendsSlot->setContentsMargins(0, 0, 0, 0);
    m_blendsSlot->addWidget(new ColorBlendsPanel(controller));
    col->addWidget(blends);

    // The direct call gives the controls their first values; the subscription covers later theme
    // changes. Both stay at the end because refresh() uses every control and dereferences
    // layout().
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// Pushes texts, enabled state and value into each control from the current theme and controller. A
// disabled control still gets its stored value, so switching sub-themes off hides no setting and
// loses none.
void GlobalRadiusWidget::refresh()
{
    const auto theme = material::ThemeScope::themeFor(this);
    const bool m3 = theme->useMaterial3;
    // Both switches must be on for the settings here to be editable; if either is off, the
    // sliders, the response picker and the outline heading are disabled together.
    const bool q = m_controller.useSubThemes() && m_controller.useQuilloColorScheme();
    // The side margins follow the width of the whole window, not of this widget, and are cut to
    // whole pixels; top and bottom stay at 40.
    const int P = int(responsivePagePadding(window() ? window()->width() : width()));
    layout()->setContentsMargins(P, 40, P, 40);

    const QString m2Default = QStringLiteral("4 dp");
    const QString m3Values = QStringLiteral("M3 values");
    using universal::SliderTexts;
    m_global->setTexts({0, QStringLiteral(" dp"), QStringLiteral("RADIUS"), m3Values, m3 ? m3Values : m2Default});
    m_global->setEnabled(q);
    m_global->setValue(m_controller.defaultRadius());

    const auto response = m_controller.adaptiveResponseRadius();
    // The adaptive radius needs more than the common switch: a response must be chosen and it must
    // not be off. With q true and no response, the slider is disabled and its last text is "OFF";
    // with q false that text falls back to the Material 3 or 2 default instead.
    const bool adaptiveOn = q && response && *response != AdaptiveResponse::off;
    m_adaptive->setTexts({0, QStringLiteral(" dp"), QStringLiteral("RADIUS"), m3Values,
                          q ? QStringLiteral("OFF") : (m3 ? m3Values : m2Default)});
    m_adaptive->setEnabled(adaptiveOn);
    m_adaptive->setValue(m_controller.defaultRadiusAdaptive());

    m_response->setEnabled(q);
    m_response->setValue(response);
    // The response is optional, so it is dereferenced only when set; otherwise a fixed sentence
    // stands in for the description.
    m_response->setSubtitleReveal(response ? description(*response) : QStringLiteral("A platform adaptive response is not used.\n"));

    m_outline->setEnabled(q);

    m_thin->setTexts({1, QStringLiteral(" dp"), QStringLiteral("WIDTH"), QStringLiteral("1 dp"), QStringLiteral("1 dp")});
    m_thin->setEnabled(q);
    m_thin->setValue(m_controller.thinBorderWidth());
    // Only the thicker width has a default text that differs by Material version: "1 & 2 dp" for
    // Material 3 and "2 dp" for Material 2.
    m_thick->setTexts({1, QStringLiteral(" dp"), QStringLiteral("WIDTH"), m3 ? QStringLiteral("1 & 2 dp") : QStringLiteral("2 dp"),
                       QStringLiteral("1 & 2 dp")});
    m_thick->setEnabled(q);
    m_thick->setValue(m_controller.thickBorderWidth());
    // The mocks are no part of the enabled logic above; they are asked to redraw themselves from
    // the controller they were given.
    m_test->refresh();
}

} // namespace ostrivane
