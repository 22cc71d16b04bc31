/*
 * Lays out the drawer settings in two groups, each with a preview above its sliders, and keeps ten
 * controls in step with the controller. Handlers write a single setting each; refresh() then runs
 * on the theme change and rebuilds the values together with the default labels. Those labels are
 * the involved part, since several of them describe what another setting yields: the indicator
 * width follows the drawer width, and the item colours follow the indicator and background roles.
 * The free functions that work out the labels keep no state and only read the controller.
 */
#include "ui/screen/settings/widget/navigation_drawer_panel.h"

#include "app/theme/theme_controller.h"
#include "app/theme/theme_values.h"
#include "app/theme/theme_values_paddings.h"
#include "ui/screen/widget_showcase/widget/navigation_showcase.h"
#include "ui/screen/settings/widget/panel_rows.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/divider.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QVBoxLayout>

namespace ostrivane {

using universal::ColorSchemePopupMenu;
using universal::SliderListTileReveal;

using panelrows::pairRow;
using panelrows::slider;

namespace {


// Picks the text for a radius's default in order of precedence. A radius of its own gives an empty
// text, since no default applies; otherwise the effective radius is named, and the fallback is
// used only when there is none. With no own radius and an effective one of 12, the result is
// "global 12"; the number is rounded to whole dp.
QString globalOr(std::optional<double> own, const ThemeController& c, const QString& fallback)
{
    if (own) return {};
    if (auto r = ThemeValues::effectiveRadius(c)) return QStringLiteral("global ") + QString::number(*r, 'f', 0);
    return fallback;
}

// Previews keep their own size: a fixed height so the card does not jump with the theme.
QWidget* preview(QWidget* showcase)
{
    showcase->setFixedHeight(280);
    return showcase;
}

} // namespace

QString drawerRadiusLabel(const ThemeController& c) { return globalOr(c.drawerBorderRadius(), c, QStringLiteral("16 dp")); }

QString drawerIndicatorRadiusLabel(const ThemeController& c)
{
    return globalOr(c.drawerIndicatorBorderRadius(), c, QStringLiteral("stadium"));
}

// Takes 24 off the drawer width, so an unset width gives 304 - 24 = "280 dp" and a width of 360
// gives "336 dp". The indicator's own width is not consulted, so the label stays the same when
// that is set.
QString drawerIndicatorWidthLabel(const ThemeController& c)
{
    return QString::number(c.drawerWidth().value_or(304.0) - 24, 'f', 0) + QStringLiteral(" dp");
}

// Softens onSurface to onSurfaceVariant and passes other contrasting roles through untouched.
// outlineVariant and inversePrimary are exempt and keep whatever contrastingRole() gives, even
// when that is onSurface.
scheme::Role variantContrastingRole(scheme::Role role)
{
    using R = scheme::Role;
    const R r = scheme::contrastingRole(role);
    if (r == R::onSurface && role != R::outlineVariant && role != R::inversePrimary) return R::onSurfaceVariant;
    return r;
}

// The slider ranges are chosen for even steps: 300 divisions over 200 to 500 give 1 dp, and 100
// divisions over 0 to 1 give opacity steps of 0.01. The opacity is stored as a fraction although
// its texts are in percent.
NavigationDrawerPanel::NavigationDrawerPanel(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_background(new ColorSchemePopupMenu(QStringLiteral("Background color"))),
      m_radius(slider(QStringLiteral("Radius"), 0, 50, 50)),
      m_elevation(slider(QStringLiteral("Elevation"), 0, 20, 20)),
      m_width(slider(QStringLiteral("Width"), 200, 500, 300)),
      m_indicator(new ColorSchemePopupMenu(QStringLiteral("Indicator color"))),
      m_opacity(slider(QStringLiteral("Opacity"), 0, 1, 100, 100)),
      m_indicatorRadius(slider(QStringLiteral("Indicator radius"), 0, 50, 50)),
      m_indicatorWidth(slider(QStringLiteral("Width"), 200, 500, 300)),
      m_selected(new ColorSchemePopupMenu(QStringLiteral("Selected item"))),
      m_unselected(new ColorSchemePopupMenu(QStringLiteral("Unselected item")))
{
    setObjectName(QStringLiteral("navigationDrawerPanel"));
    // Both width sliders carry the title "Width", so their object names are what tells them apart
    // in a lookup.
    m_width->setObjectName(QStringLiteral("drawerWidth"));
    m_indicatorWidth->setObjectName(QStringLiteral("indicatorWidth"));
    // Each handler forwards its optional as it is, so an empty one clears the setting and lets the
    // default apply again. None of them updates a neighbouring label; that waits for refresh().
    m_background->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setDrawerBackgroundSchemeColor(r); });
    m_radius->setOnChanged([this](std::optional<double> v) { m_controller.setDrawerBorderRadius(v); });
    m_elevation->setOnChanged([this](std::optional<double> v) { m_controller.setDrawerElevation(v); });
    m_width->setOnChanged([this](std::optional<double> v) { m_controller.setDrawerWidth(v); });
    m_indicator->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setDrawerIndicatorSchemeColor(r); });
    m_opacity->setOnChanged([this](std::optional<double> v) { m_controller.setDrawerIndicatorOpacity(v); });
    m_indicatorRadius->setOnChanged([this](std::optional<double> v) { m_controller.setDrawerIndicatorBorderRadius(v); });
    m_indicatorWidth->setOnChanged([this](std::optional<double> v) { m_controller.setDrawerIndicatorWidth(v); });
    m_selected->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setDrawerSelectedItemSchemeColor(r); });
    m_unselected->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setDrawerUnselectedItemSchemeColor(r); });

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(8);
    col->addWidget(new universal::ListTileReveal(QStringLiteral("Drawer")));
    col->addWidget(m_background);
    col->addSpacing(8);
    col->addWidget(preview(new DrawerShowcase(false)));
    col->addSpacing(16);
    // Radius and elevation share a row, while the drawer width below takes a full one. Adding the
    // rows to the column also brings them under this panel's ownership.
    col->addWidget(pairRow(this, m_radius, m_elevation));
    col->addWidget(m_width);
    col->addWidget(new material::Divider);
    col->addWidget(new universal::ListTileReveal(QStringLiteral("NavigationDrawer")));
    col->addWidget(preview(new NavigationDrawerShowcase(false)));
    col->addSpacing(16);
    col->addWidget(pairRow(this, m_indicator, m_opacity));
    col->addWidget(pairRow(this, m_indicatorRadius, m_indicatorWidth));
    col->addWidget(pairRow(this, m_selected, m_unselected));

    // Subscribing covers later theme changes, and the direct call fills in the first values. It
    // comes last because refresh() uses all ten controls.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// Reads everything afresh from the controller, so it can be called at any time and in any number.
// Stored values are shown even while the controls are disabled.
void NavigationDrawerPanel::refresh()
{
    const ThemeController& c = m_controller;
    const auto theme = material::ThemeScope::themeFor(this);
    const bool m3 = theme->useMaterial3;
    // One condition governs all ten controls: sub-themes and the Quillo colour scheme must both be
    // on. The previews and headings are not affected by it.
    const bool q = c.useSubThemes() && c.useQuilloColorScheme();
    const QString dp = QStringLiteral(" dp");

    m_background->setEnabled(q);
    m_background->setDefaults({QStringLiteral("surfaceContainerLow"), std::nullopt, std::nullopt, QStringLiteral("canvasColor")});
    m_background->setValue(c.drawerBackgroundSchemeColor());

    m_radius->setEnabled(q);
    // The two texts answer different questions: the first is the default given the present
    // settings, possibly "global 12", while the last is fixed by the Material version, 16 dp or 0
    // dp.
    m_radius->setTexts({0, dp, QStringLiteral("RADIUS"), drawerRadiusLabel(c), m3 ? QStringLiteral("16 dp") : QStringLiteral("0 dp")});
    m_radius->setValue(c.drawerBorderRadius());
    m_elevation->setEnabled(q);
    m_elevation->setTexts({0, QString(), QStringLiteral("ELEV"), m3 ? QStringLiteral("1") : QStringLiteral("16"), std::nullopt});
    m_elevation->setValue(c.drawerElevation());
    m_width->setEnabled(q);
    m_width->setTexts({0, QString(), QStringLiteral("WIDTH"), QStringLiteral("304 dp"), std::nullopt});
    m_width->setValue(c.drawerWidth());

    // Kept in a local because it serves twice: as the indicator picker's value and, further down,
    // as the base for the selected item's default colour.
    const auto indicator = c.drawerIndicatorSchemeColor();
    m_indicator->setEnabled(q);
    m_indicator->setDefaults({QStringLiteral("secondaryContainer"), std::nullopt, std::nullopt, std::nullopt});
    m_indicator->setValue(indicator);
    m_opacity->setEnabled(q);
    m_opacity->setTexts({0, QStringLiteral(" %"), QStringLiteral("OPACITY"), QStringLiteral("100 %"), std::nullopt});
    m_opacity->setValue(c.drawerIndicatorOpacity());
    m_indicatorRadius->setEnabled(q);
    m_indicatorRadius->setTexts({0, dp, QStringLiteral("RADIUS"), drawerIndicatorRadiusLabel(c), QStringLiteral("stadium")});
    m_indicatorRadius->setValue(c.drawerIndicatorBorderRadius());
    m_indicatorWidth->setEnabled(q);
    // The default text comes from the drawer width, so changing that slider alters this label too,
    // even though the indicator width itself is untouched.
    m_indicatorWidth->setTexts({0, QString(), QStringLiteral("WIDTH"), drawerIndicatorWidthLabel(c), std::nullopt});
    m_indicatorWidth->setValue(c.drawerIndicatorWidth());

    const auto background = c.drawerBackgroundSchemeColor();
    m_selected->setEnabled(q);
    // An unset item colour defaults to the role that contrasts with the chosen indicator, so the
    // label must be rebuilt whenever the indicator changes. With no indicator chosen it is
    // onSecondaryContainer, the partner of the secondaryContainer default above.
    m_selected->setDefaults({indicator ? scheme::roleName(scheme::contrastingRole(*indicator)) : QStringLiteral("onSecondaryContainer"),
                           std::nullopt, QStringLiteral("onSecondaryContainer"), std::nullopt});
    m_selected->setValue(c.drawerSelectedItemSchemeColor());
    m_unselected->setEnabled(q);
    // Unselected items lie on the drawer background rather than on the indicator, so their default
    // follows the background role. A background whose contrasting role is onSurface normally ends
    // up as "onSurfaceVariant", the same text as with no background chosen.
    m_unselected->setDefaults({background ? scheme::roleName(variantContrastingRole(*background)) : QStringLiteral("onSurfaceVariant"),
                             std::nullopt, QStringLiteral("onSurfaceVariant"), std::nullopt});
    m_unselected->setValue(c.drawerUnselectedItemSchemeColor());
}

} // namespace ostrivane
