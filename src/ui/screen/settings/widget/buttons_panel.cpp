/*
 * Provides the button and pop-up menu sections of the settings, with sample widgets placed between
 * the controls that affect them. Both panels work the same way: the constructor wires callbacks
 * that write to the ThemeController and lays out the column, then refresh() reads the controller
 * and the current theme to set each control's enabled state, default text and value. The label
 * functions near the top say where an unset radius or border width comes from: a global setting or
 * a built-in default. One switch pair, tested by componentThemes(), enables or disables the
 * controls of both panels together.
 */
#include "ui/screen/settings/widget/buttons_panel.h"

#include "app/theme/theme_controller.h"
#include "app/theme/theme_values.h"
#include "ui/screen/settings/widget/panel_rows.h"
#include "ui/screen/widget_showcase/widget/button_showcase.h"
#include "ui/screen/widget_showcase/widget/dropdown_showcase.h"
#include "ui/screen/widget_showcase/widget/menu_showcase.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"

#include <material/components/divider.h>
#include <scheme/color_scheme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QVBoxLayout>

namespace ostrivane {

using panelrows::pairRow;
using panelrows::slider;
using universal::ColorSchemePopupMenu;
using universal::SliderListTileReveal;

namespace {

// Both settings have to be on. Each refresh() asks once and uses the one answer for all its
// controls, so they cannot disagree.
bool componentThemes(const ThemeController& c) { return c.useSubThemes() && c.useQuilloColorScheme(); }

// The layout makes box the owner of child, but box itself has no parent. The caller has to add the
// result to a layout, or it is neither shown nor freed.
QWidget* padded(QWidget* child, int h, int v)
{
    auto* box = new QWidget;
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(h, v, h, v);
    l->addWidget(child);
    return box;
}

// Returns the radius set for this kind of button alone, or nothing if it has none. The label and
// the slider value both come from here, so they agree on whether a radius is set. A new ButtonKind
// needs a case here, or it is treated as unset.
std::optional<double> ownRadius(ButtonKind kind, const ThemeController& c)
{
    switch (kind) {
    case ButtonKind::elevated: return c.elevatedButtonBorderRadius();
    case ButtonKind::filled: return c.filledButtonBorderRadius();
    case ButtonKind::outlined: return c.outlinedButtonBorderRadius();
    case ButtonKind::text: return c.textButtonBorderRadius();
    }
    return std::nullopt;
}

} // namespace

// Names the source of the radius in order of priority. A radius of the button's own gives an empty
// text, since there is no default to name; next comes the global radius, then the Material
// default. An elevated button with no radius of its own and an effective global radius of 12 gives
// "global 12 dp"; with no global radius either, it gives "stadium" under Material 3 and "40 dp"
// under Material 2.
QString buttonRadiusLabel(ButtonKind kind, const ThemeController& c, bool useMaterial3)
{
    if (ownRadius(kind, c)) return {};
    // effectiveRadius() may return nothing, so it is tested before use. The number is printed
    // without decimals: 12.4 shows as 12.
    if (auto r = ThemeValues::effectiveRadius(c))
        return QStringLiteral("global ") + QString::number(*r, 'f', 0) + (kind == ButtonKind::outlined ? QString() : QStringLiteral(" dp"));
    return useMaterial3 ? QStringLiteral("stadium") : QStringLiteral("40 dp");
}

QString outlinedBorderWidthLabel(const ThemeController& c)
{
    // This test also guards the dereference below, which is reached only when a global thin width
    // exists. A global width of 1.5 with no width of the button's own gives "global 1.5 dp".
    if (c.outlinedButtonBorderWidth() || !c.thinBorderWidth()) return QStringLiteral("1 dp");
    return QStringLiteral("global ") + QString::number(*c.thinBorderWidth(), 'f', 1) + QStringLiteral(" dp");
}

// The Material version matters only when neither a pressed width nor a global thick width is set:
// 1 dp under Material 3, 2 dp under Material 2. A global width of 2 gives "global 2.0 dp", always
// with one decimal.
QString outlinedPressedWidthLabel(const ThemeController& c, bool useMaterial3)
{
    if (!c.outlinedButtonPressedBorderWidth() && !c.thickBorderWidth()) return useMaterial3 ? QStringLiteral("1 dp") : QStringLiteral("2 dp");
    if (c.outlinedButtonPressedBorderWidth()) return QStringLiteral("1 dp");
    // The two returns above leave only the case where thickBorderWidth() holds a value, so keep
    // this line after them.
    return QStringLiteral("global ") + QString::number(*c.thickBorderWidth(), 'f', 1) + QStringLiteral(" dp");
}

// The menus and sliders have no values yet when they are laid out; refresh() at the end supplies
// them. The sample widgets are not kept in members, because nothing here updates them after they
// are added.
ButtonsPanel::ButtonsPanel(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_elevatedMain(new ColorSchemePopupMenu(QStringLiteral("ElevatedButton main color"))),
      m_elevatedSecondary(new ColorSchemePopupMenu(QStringLiteral("ElevatedButton secondary color"))),
      m_filled(new ColorSchemePopupMenu(QStringLiteral("FilledButton color"))),
      m_outlined(new ColorSchemePopupMenu(QStringLiteral("OutlinedButton foreground color"))),
      m_outline(new ColorSchemePopupMenu(QStringLiteral("OutlinedButton outline color"))),
      m_text(new ColorSchemePopupMenu(QStringLiteral("TextButton color"))),
      m_borderWidth(slider(QStringLiteral("Border width"), 0.5, 6, 11)),
      m_pressedWidth(slider(QStringLiteral("Pressed width"), 0.5, 6, 11))
{
    setObjectName(QStringLiteral("buttonsPanel"));
    // The loop variable is a reference to the pointer, so the new sliders land in m_radius itself;
    // a plain copy would leave the array unfilled. It has to run before the radius(kind) calls
    // below, which use those sliders.
    for (auto*& r : m_radius) r = slider(QStringLiteral("Radius"), 0, 40, 40);
    // Button settings have one key for light and dark mode alike, so these callbacks write
    // straight through without the mode test the app-bar callbacks need.
    m_elevatedMain->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setElevatedButtonSchemeColor(r); });
    m_elevatedSecondary->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setElevatedButtonSecondarySchemeColor(r); });
    m_filled->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setFilledButtonSchemeColor(r); });
    m_outlined->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setOutlinedButtonSchemeColor(r); });
    m_outline->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setOutlinedButtonOutlineSchemeColor(r); });
    m_text->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setTextButtonSchemeColor(r); });
    radius(ButtonKind::elevated)->setOnChanged([this](std::optional<double> v) { m_controller.setElevatedButtonBorderRadius(v); });
    radius(ButtonKind::filled)->setOnChanged([this](std::optional<double> v) { m_controller.setFilledButtonBorderRadius(v); });
    radius(ButtonKind::outlined)->setOnChanged([this](std::optional<double> v) { m_controller.setOutlinedButtonBorderRadius(v); });
    radius(ButtonKind::text)->setOnChanged([this](std::optional<double> v) { m_controller.setTextButtonBorderRadius(v); });
    m_borderWidth->setOnChanged([this](std::optional<double> v) { m_controller.setOutlinedButtonBorderWidth(v); });
    m_pressedWidth->setOnChanged([this](std::optional<double> v) { m_controller.setOutlinedButtonPressedBorderWidth(v); });

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(8);
    col->addWidget(m_elevatedMain);
    col->addWidget(padded(new ElevatedButtonShowcase, 16, 8));
    col->addWidget(m_elevatedSecondary);
    col->addWidget(radius(ButtonKind::elevated));
    col->addWidget(new material::Divider);
    col->addWidget(m_filled);
    col->addWidget(padded(new FilledButtonShowcase, 16, 8));
    col->addWidget(padded(new FilledButtonTonalShowcase, 16, 8));
    col->addWidget(radius(ButtonKind::filled));
    col->addWidget(new material::Divider);
    col->addWidget(m_outlined);
    col->addWidget(padded(new OutlinedButtonShowcase, 16, 8));
    col->addWidget(m_outline);
    col->addWidget(radius(ButtonKind::outlined));
    col->addWidget(pairRow(this, m_borderWidth, m_pressedWidth));
    col->addWidget(new material::Divider);
    col->addWidget(m_text);
    col->addWidget(padded(new TextButtonShowcase, 16, 8));
    col->addWidget(radius(ButtonKind::text));
    col->addWidget(new material::Divider);

    // refresh() touches every menu and slider, so it may run only after the radius loop and the
    // initialisers above.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// Copies controller state into the controls and keeps none of it. A new button setting needs three
// parts: a callback in the constructor, a place in the column, and a block here that sets its
// enabled state, defaults and value.
void ButtonsPanel::refresh()
{
    const ThemeController& c = m_controller;
    const bool m3 = material::ThemeScope::themeFor(this)->useMaterial3;
    const bool q = componentThemes(c);
    const QString stadium = QStringLiteral("stadium");
    const QString fourDp = QStringLiteral("4 dp");

    // The two elevated menus swap meaning with the Material version. Under Material 3 the main
    // colour is the foreground and the secondary the background; under Material 2 it is the other
    // way round. The labels here and on the secondary menu must therefore change together.
    m_elevatedMain->setLabels(m3 ? QStringLiteral("Foreground color ") : QStringLiteral("Background color "), QString());
    m_elevatedMain->setDefaults({QStringLiteral("primary"), std::nullopt, std::nullopt, std::nullopt});
    m_elevatedMain->setEnabled(q);
    m_elevatedMain->setValue(c.elevatedButtonSchemeColor());
    m_elevatedSecondary->setLabels(m3 ? QStringLiteral("Background color ") : QStringLiteral("Foreground color "), QString());
    m_elevatedSecondary->setDefaults({QStringLiteral("surfaceContainerLow"), QStringLiteral("onPrimary"), std::nullopt, std::nullopt});
    m_elevatedSecondary->setEnabled(q);
    m_elevatedSecondary->setValue(c.elevatedButtonSecondarySchemeColor());
    // Two roles are named because the filled button and its tonal variant, both shown under this
    // menu, have different defaults in Material 3.
    m_filled->setDefaults({QStringLiteral("primary and secondaryContainer"), std::nullopt, std::nullopt, std::nullopt});
    m_filled->setEnabled(q);
    m_filled->setValue(c.filledButtonSchemeColor());
    m_outlined->setDefaults({QStringLiteral("primary"), std::nullopt, std::nullopt, std::nullopt});
    m_outlined->setEnabled(q);
    m_outlined->setValue(c.outlinedButtonSchemeColor());
    m_outline->setDefaults({QStringLiteral("outline"), QStringLiteral("primary"), std::nullopt, QStringLiteral("onSurface opacity 0.12")});
    m_outline->setEnabled(q);
    m_outline->setValue(c.outlinedButtonOutlineSchemeColor());
    m_text->setDefaults({QStringLiteral("primary"), std::nullopt, std::nullopt, std::nullopt});
    m_text->setEnabled(q);
    m_text->setValue(c.textButtonSchemeColor());

    // One pass covers the four kinds, since they differ only in the label, the disabled text and
    // the stored radius.
    for (ButtonKind kind : {ButtonKind::elevated, ButtonKind::filled, ButtonKind::outlined, ButtonKind::text}) {
        SliderListTileReveal* r = radius(kind);
        // The filled button reads "stadium" under either Material version. The other three read
        // "stadium" under Material 3 and "4 dp" under Material 2.
        const QString disabled = kind == ButtonKind::filled ? stadium : (m3 ? stadium : fourDp);
        r->setEnabled(q);
        // With a radius of its own set, the default text is empty and the next line hands that
        // radius to the slider. With none, the text names the fallback and the slider gets an
        // empty value.
        r->setTexts({0, QStringLiteral(" dp"), QStringLiteral("RADIUS"), buttonRadiusLabel(kind, c, m3), disabled});
        r->setValue(ownRadius(kind, c));
    }
    m_borderWidth->setEnabled(q);
    // The default text depends on the global thin width, so it has to be rebuilt on each refresh
    // even when the button's own width has not changed.
    m_borderWidth->setTexts({1, QStringLiteral(" dp"), QStringLiteral("WIDTH"), outlinedBorderWidthLabel(c), QStringLiteral("1 dp")});
    m_borderWidth->setValue(c.outlinedButtonBorderWidth());
    m_pressedWidth->setEnabled(q);
    m_pressedWidth->setTexts({1, QStringLiteral(" dp"), QStringLiteral("WIDTH"), outlinedPressedWidthLabel(c, m3), QStringLiteral("1 dp")});
    m_pressedWidth->setValue(c.outlinedButtonPressedBorderWidth());
}

// Wires four of the five controls here. The alignment switch gets its callback in refresh()
// instead, because whether it has one depends on the component themes setting.
PopupMenuButtonPanel::PopupMenuButtonPanel(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_background(new ColorSchemePopupMenu(QStringLiteral("Background color"))),
      m_opacity(slider(QStringLiteral("Opacity"), 0, 1, 100, 100)),
      m_radius(slider(QStringLiteral("Container radius"), 0, 12, 12)),
      m_elevation(slider(QStringLiteral("Elevation"), 0, 20, 20)),
      m_aligned(new universal::SwitchListTileReveal(QStringLiteral("Match Dropdown width to parent width")))
{
    setObjectName(QStringLiteral("popupMenuButtonPanel"));
    m_background->setOnChanged([this](std::optional<scheme::Role> r) { m_controller.setPopupMenuSchemeColor(r); });
    m_opacity->setOnChanged([this](std::optional<double> v) { m_controller.setPopupMenuOpacity(v); });
    m_radius->setOnChanged([this](std::optional<double> v) { m_controller.setPopupMenuBorderRadius(v); });
    m_elevation->setOnChanged([this](std::optional<double> v) { m_controller.setPopupMenuElevation(v); });
    // The explanatory texts are fixed, so they are set once here and refresh() leaves them alone.
    m_radius->setSubtitleReveal(QStringLiteral(
        "Does not use the global border radius setting. Avoid using a large border radius on the popup menu container. "
        "At higher than 12 dp, the none clipped highlight will overflow the menu container corners.\n"));
    m_aligned->setSubtitleReveal(QStringLiteral(
        "When on, the DropdownButton and the DropdownButtonFormField match the width of their menu to the width of "
        "the button; when off, the menus are wider. The theming toolkit has it off by default, this application on. "
        "It applies to both components.\n"));

    auto* popupHeading = new universal::ListTileReveal(QStringLiteral("PopupMenuButton"));
    popupHeading->setSubtitleReveal(QStringLiteral(
        "The PopupMenuButton can be used on any widget, it is typically used on an Icon, as below. Its implementation "
        "differs from newer Material-3 menu components. PopupMenuButton is originally a Material-2 design, that has "
        "also been updated to M3 style. It still works well and can be themed to a certain degree. If applicable, "
        "consider using newer more versatile M3 menu components, like MenuAnchor and DropdownMenu.\n"));
    auto* dropdownHeading = new universal::ListTileReveal(QStringLiteral("DropdownButton"));
    dropdownHeading->setSubtitleReveal(
        QStringLiteral("An older Material-2 widget, it cannot be themed. Consider using M3 DropdownMenu instead.\n"));
    auto* formFieldHeading = new universal::ListTileReveal(QStringLiteral("DropdownButtonFormField"));
    formFieldHeading->setSubtitleReveal(QStringLiteral(
        "The DropdownButtonFormField is an older Material-2 component. It uses the input decoration style of the "
        "theme when one is defined; in this application you set that style in the text field settings.\n"));

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(8);
    col->addWidget(popupHeading);
    col->addWidget(padded(new PopupMenuButtonsShowcase(false), 16, 16));
    col->addWidget(pairRow(this, m_background, m_opacity));
    col->addWidget(pairRow(this, m_radius, m_elevation));
    col->addWidget(new material::Divider);
    col->addWidget(dropdownHeading);
    col->addWidget(padded(new DropDownButtonShowcase(false), 16, 8));
    col->addWidget(m_aligned);
    col->addWidget(formFieldHeading);
    col->addWidget(padded(new DropdownButtonFormFieldShowcase(false), 16, 8));

    // Placed after the column is built, since refresh() sets values on all five controls. The
    // direct call also gives the alignment switch its first callback.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// The Material version is needed only for the elevation texts; the other defaults here are the
// same under both versions.
void PopupMenuButtonPanel::refresh()
{
    const ThemeController& c = m_controller;
    const bool m3 = material::ThemeScope::themeFor(this)->useMaterial3;
    const bool q = componentThemes(c);
    m_background->setDefaults({QStringLiteral("surfaceContainer"), QStringLiteral("surface"), std::nullopt, std::nullopt});
    m_background->setEnabled(q);
    m_background->setValue(c.popupMenuSchemeColor());
    m_opacity->setEnabled(q);
    m_opacity->setTexts({0, QStringLiteral(" %"), QStringLiteral("OPACITY"), QStringLiteral("100 %"), std::nullopt});
    m_opacity->setValue(c.popupMenuOpacity());
    m_radius->setEnabled(q);
    // The default is a fixed 4 dp, with no look at the global radius, unlike buttonRadiusLabel().
    m_radius->setTexts({0, QStringLiteral(" dp"), QStringLiteral("RADIUS"), QStringLiteral("4 dp"), std::nullopt});
    m_radius->setValue(c.popupMenuBorderRadius());
    m_elevation->setEnabled(q);
    // Under Material 3 both texts are 3; under Material 2 they are 6 and 8.
    m_elevation->setTexts({0, QString(), QStringLiteral("ELEV"), m3 ? QStringLiteral("3") : QStringLiteral("6"),
                           m3 ? QStringLiteral("3") : QStringLiteral("8")});
    m_elevation->setValue(c.popupMenuElevation());
    m_aligned->setEnabled(q);
    // The switch reads off while component themes are disabled, even if the stored setting is on.
    // The stored setting is only read here, so it shows again once the themes are back on.
    m_aligned->setValue(c.alignedDropdown() && q);
    // While disabled, the switch holds an empty callback, so nothing is written to the controller
    // through it. Both branches are spelled out as std::function because a lambda and an empty
    // function have no common type for the conditional operator to pick unaided.
    m_aligned->setOnChanged(q ? std::function<void(bool)>([this](bool v) { m_controller.setAlignedDropdown(v); })
                              : std::function<void(bool)>());
}

} // namespace ostrivane
