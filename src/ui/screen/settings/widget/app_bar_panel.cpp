/*
 * Lets the user restyle the app bar and see the result at once. A control's callback passes the
 * new value to the ThemeController, and refresh(), run at construction and on theme notifications,
 * reads the values back into the controls. refresh() also works out the default names shown beside
 * them, using the free functions that map a bar style, mode, Material version and bar brightness
 * to a colour role. Light and dark settings share one set of controls, so both directions choose
 * the key by isDark().
 */
#include "ui/screen/settings/widget/app_bar_panel.h"

#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/buttons_panel.h"
#include "ui/screen/settings/widget/panel_rows.h"
#include "ui/screen/widget_showcase/widget/app_bar_showcase.h"
#include "ui/widget/header_card.h"
#include "ui/widget/universal/app_bar_style_row.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"

#include <colour/colour_ops.h>
#include <material/components/card.h>
#include <material/components/divider.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <scheme/color_scheme.h>

#include <QVBoxLayout>

namespace ostrivane {

using panelrows::pairRow;
using panelrows::slider;
using scheme::QuilloAppBarStyle;
using universal::ColorSchemePopupMenu;
using universal::SliderListTileReveal;

namespace {

// The bar's colours follow the scaffold when the bar uses it: on a dark bar the light-mode
// defaults read as on a dark surface, and the other way round.
QString scaffoldDefault(bool isLight, bool darkAppBar, const QString& plain)
{
    // Only a bar whose brightness goes against the mode gets "surface". In light mode a dark bar
    // gives "surface" and a light bar gives plain; in dark mode a dark bar gives plain and a light
    // bar gives "surface".
    if (isLight) return darkAppBar ? QStringLiteral("surface") : plain;
    return darkAppBar ? plain : QStringLiteral("surface");
}

} // namespace

// With no style set, only light mode under Material 2 gives "onPrimary"; the other three
// combinations give "onSurface". darkAppBar matters for scaffoldBackground alone, and m3 only when
// there is no style.
QString appBarTitleDefault(std::optional<QuilloAppBarStyle> style, bool isLight, bool m3, bool darkAppBar)
{
    const QString onSurface = QStringLiteral("onSurface");
    if (!style) return isLight && !m3 ? QStringLiteral("onPrimary") : onSurface;
    switch (*style) {
    case QuilloAppBarStyle::primary: return QStringLiteral("onPrimary");
    case QuilloAppBarStyle::material:
    case QuilloAppBarStyle::surface:
    case QuilloAppBarStyle::background: return onSurface;
    case QuilloAppBarStyle::scaffoldBackground: return scaffoldDefault(isLight, darkAppBar, onSurface);
    case QuilloAppBarStyle::custom: return isLight ? QStringLiteral("surface") : onSurface;
    }
    return onSurface;
}

// Follows the same cases as appBarTitleDefault() but with two differences. The neutral role
// becomes "onSurfaceVariant" under Material 3, and the custom style gives "surface" in both modes,
// where the title gives it in light mode only.
QString appBarActionsDefault(std::optional<QuilloAppBarStyle> style, bool isLight, bool m3, bool darkAppBar)
{
    const QString variant = m3 ? QStringLiteral("onSurfaceVariant") : QStringLiteral("onSurface");
    // With no style, light mode gives "onSurfaceVariant" under Material 3 and "onPrimary" under
    // Material 2. Dark mode gives "onSurfaceVariant" and "onSurface".
    if (!style) return isLight ? (m3 ? QStringLiteral("onSurfaceVariant") : QStringLiteral("onPrimary")) : variant;
    switch (*style) {
    case QuilloAppBarStyle::primary: return QStringLiteral("onPrimary");
    case QuilloAppBarStyle::material:
    case QuilloAppBarStyle::surface:
    case QuilloAppBarStyle::background: return variant;
    case QuilloAppBarStyle::scaffoldBackground: return scaffoldDefault(isLight, darkAppBar, variant);
    case QuilloAppBarStyle::custom: return QStringLiteral("surface");
    }
    return variant;
}

bool isDarkAppBar(const material::Theme& theme)
{
    // An invalid QColor means the theme sets no bar background of its own, so the scheme's surface
    // is judged in its place.
    const QColor bar = theme.appBar.background.isValid() ? theme.appBar.background : theme.color(material::Role::surface);
    return colour::estimateBrightness(bar.rgb()) == colour::Brightness::dark;
}

// The controls are created without a parent, so a new one also has to be placed in the column
// below, which is how Qt gives it an owner and shows it. No value is set here; refresh() does that
// at the end.
AppBarPanel::AppBarPanel(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_preview(new material::Card),
      m_styleRow(new universal::AppBarStyleRow(controller)),
      m_colorHeading(new universal::ListTileReveal(QStringLiteral("AppBar color"))),
      m_background(new ColorSchemePopupMenu(QStringLiteral("Background color"))),
      m_title(new ColorSchemePopupMenu(QStringLiteral("Title color"))),
      m_icon(new ColorSchemePopupMenu(QStringLiteral("Icon color"))),
      m_actionsIcon(new ColorSchemePopupMenu(QStringLiteral("Actions icon color"))),
      m_elevation(slider(QStringLiteral("Elevation"), 0, 20, 40)),
      m_scrollUnder(slider(QStringLiteral("Scroll under"), 0, 20, 40)),
      m_buttons(new ButtonsPanel(controller)),
      m_popupMenu(new PopupMenuButtonPanel(controller))
{
    setObjectName(QStringLiteral("appBarPanel"));
    m_elevation->setObjectName(QStringLiteral("appBarElevation"));
    m_scrollUnder->setObjectName(QStringLiteral("appBarScrollUnder"));
    // The mode is tested when the user picks a value, not when the callback is made, so one
    // callback serves both modes for the life of the panel. The optional is passed on as it comes,
    // empty included. The five callbacks after it work the same way, and a new control needs the
    // same light and dark pair here and in refresh().
    m_background->setOnChanged([this](std::optional<scheme::Role> r) {
        if (isDark()) m_controller.setAppBarBackgroundSchemeColorDark(r);
        else m_controller.setAppBarBackgroundSchemeColorLight(r);
    });
    m_title->setOnChanged([this](std::optional<scheme::Role> r) {
        if (isDark()) m_controller.setAppBarForegroundSchemeColorDark(r);
        else m_controller.setAppBarForegroundSchemeColorLight(r);
    });
    m_icon->setOnChanged([this](std::optional<scheme::Role> r) {
        if (isDark()) m_controller.setAppBarIconSchemeColorDark(r);
        else m_controller.setAppBarIconSchemeColorLight(r);
    });
    m_actionsIcon->setOnChanged([this](std::optional<scheme::Role> r) {
        if (isDark()) m_controller.setAppBarActionsIconSchemeColorDark(r);
        else m_controller.setAppBarActionsIconSchemeColorLight(r);
    });
    m_elevation->setOnChanged([this](std::optional<double> v) {
        if (isDark()) m_controller.setAppBarElevationDark(v);
        else m_controller.setAppBarElevationLight(v);
    });
    m_scrollUnder->setOnChanged([this](std::optional<double> v) {
        if (isDark()) m_controller.setAppBarScrolledUnderElevationDark(v);
        else m_controller.setAppBarScrolledUnderElevationLight(v);
    });
    for (ColorSchemePopupMenu* m : {m_background, m_title, m_icon, m_actionsIcon}) m->setLabels(QString(), QString());

    auto* heading = new universal::ListTileReveal(QStringLiteral("AppBar colors and styles"));
    m_colorHeading->setDense(true);
    m_colorHeading->setSubtitleReveal(QStringLiteral(
        "With component themes enabled, you can select a color scheme based color for the AppBar background.\n\n"
        "The AppBar style is an older but convenient setting: it does not need component themes and still offers "
        "the most commonly used AppBar colors, while component themes offer even more choices.\n\n"
        "Choosing a background color overrides any AppBar style. Set the background color back to default to bring "
        "the AppBar style back.\n\n"
        "The AppBar style can also use the theme's scaffold background color as the AppBar background.\n"));

    // The preview stands on the highest surface container, flat, so the bars' own colours,
    // opacity and elevation show against it.
    m_preview->setObjectName(QStringLiteral("appBarPreviewCard"));
    // Starts from a copy of the theme's own card style, so whatever is not set here, such as the
    // shape, still follows the theme. The has() test covers schemes without the highest container
    // role, which fall back to surface.
    m_preview->setStyleOverride([](const material::Theme& t) {
        material::CardTheme s = t.card;
        s.colour = t.colors.has(material::Role::surfaceContainerHighest) ? t.color(material::Role::surfaceContainerHighest)
                                                                           : t.color(material::Role::surface);
        s.elevation = 0;
        s.shadow = Qt::transparent;
        s.margin = 0;
        return s;
    });
    auto* inner = new QVBoxLayout(m_preview);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->addWidget(new AppBarShowcase);
    // The preview card's own layout already provides the 16 px inside it, so a separate box
    // supplies the space around it.
    auto* previewBox = new QWidget;
    auto* pb = new QVBoxLayout(previewBox);
    pb->setContentsMargins(16, 8, 16, 8);
    pb->addWidget(m_preview);

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(8);
    col->addWidget(heading);
    col->addWidget(previewBox);
    col->addWidget(m_styleRow);
    col->addWidget(m_colorHeading);
    col->addWidget(pairRow(this, m_background, m_title));
    col->addWidget(pairRow(this, m_icon, m_actionsIcon));
    col->addWidget(pairRow(this, m_elevation, m_scrollUnder));
    col->addWidget(new material::Divider);
    col->addWidget(m_buttons);
    col->addWidget(m_popupMenu);
    col->addSpacing(16);

    // m_card gets its first value here, so code placed above this line must not use card().
    m_card = panelrows::pageCard(this, body, QStringLiteral("App Bar"));

    // Both calls come last because refresh() dereferences the controls created above. The direct
    // call fills them at construction without waiting for a theme change.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

bool AppBarPanel::isDark() const { return material::ThemeHost::current()->isDark(); }

// Reads everything afresh and keeps nothing between calls, so it can be run at any time after
// construction. Values are set even on disabled controls, so a stored choice is still handed over
// while component themes are off.
void AppBarPanel::refresh()
{
    // The Material version and the bar's brightness come from the theme in force for this widget,
    // while light or dark comes from the theme host through isDark().
    const auto theme = material::ThemeScope::themeFor(this);
    const ThemeController& c = m_controller;
    const bool light = !isDark();
    const bool m3 = theme->useMaterial3;
    const bool quillo = c.useQuilloColorScheme();
    // Component themes count only while the Quillo scheme is on too. The four colour menus need
    // both switches.
    const bool componentThemes = c.useSubThemes() && quillo;
    const bool darkBar = isDarkAppBar(*theme);
    const auto style = light ? c.appBarStyleLight() : c.appBarStyleDark();
    const auto bgRole = light ? c.appBarBackgroundSchemeColorLight() : c.appBarBackgroundSchemeColorDark();

    // For example, light mode with no style under Material 3 gives "onSurface" for the title and
    // "onSurfaceVariant" for the actions.
    const QString titleDefault = appBarTitleDefault(style, light, m3, darkBar);
    const QString actionsDefault = appBarActionsDefault(style, light, m3, darkBar);
    // On a chosen background role the foregrounds default to the role drawn on it.
    const std::optional<QString> paired =
        bgRole ? std::optional(scheme::roleName(scheme::contrastingRole(*bgRole))) : std::nullopt;
    const QString appBarStyle = QStringLiteral("AppBarStyle");
    // Picks the computed name while the Quillo scheme is on and the fixed plain one while it is
    // off. With it off, the title's third entry is "onSurface" whatever titleDefault holds.
    auto byQuillo = [quillo](const QString& own, const char* plain) { return quillo ? own : QString::fromLatin1(plain); };

    m_background->setDefaults({appBarStyle, std::nullopt, byQuillo(appBarStyle, "surface"),
                               light ? std::optional(byQuillo(appBarStyle, "primary")) : std::nullopt});
    // A chosen background role wins over the style's default in the first entry only; the later
    // entries are still built from titleDefault. The icon menu uses the same title default, and
    // the actions menu uses its own.
    m_title->setDefaults({paired.value_or(titleDefault), std::nullopt, byQuillo(titleDefault, "onSurface"),
                          light ? std::optional(byQuillo(titleDefault, "onPrimary")) : std::nullopt});
    m_icon->setDefaults({paired.value_or(titleDefault), std::nullopt, byQuillo(titleDefault, "onSurface"),
                         byQuillo(titleDefault, "White")});
    m_actionsIcon->setDefaults({paired.value_or(actionsDefault), std::nullopt, byQuillo(actionsDefault, "onSurfaceVariant"),
                                byQuillo(actionsDefault, light ? "white" : "White")});
    m_background->setEnabled(componentThemes);
    m_title->setEnabled(componentThemes);
    m_icon->setEnabled(componentThemes);
    m_actionsIcon->setEnabled(componentThemes);
    m_background->setValue(bgRole);
    m_title->setValue(light ? c.appBarForegroundSchemeColorLight() : c.appBarForegroundSchemeColorDark());
    m_icon->setValue(light ? c.appBarIconSchemeColorLight() : c.appBarIconSchemeColorDark());
    m_actionsIcon->setValue(light ? c.appBarActionsIconSchemeColorLight() : c.appBarActionsIconSchemeColorDark());

    // Elevation asks only for the Quillo scheme, so it stays usable with component themes off,
    // when the colour menus are disabled.
    m_elevation->setEnabled(quillo);
    m_elevation->setTexts({1, QString(), QStringLiteral("ELEV"), QStringLiteral("0"), m3 ? QStringLiteral("0") : QStringLiteral("4")});
    m_elevation->setValue(light ? c.appBarElevationLight() : c.appBarElevationDark());
    // Needs Material 3 as well as component themes. Under Material 2 the slider is disabled even
    // with both switches on.
    m_scrollUnder->setEnabled(m3 && componentThemes);
    m_scrollUnder->setTexts({1, QString(), QStringLiteral("ELEV"), QStringLiteral("3"), std::nullopt});
    m_scrollUnder->setValue(light ? c.appBarScrolledUnderElevationLight() : c.appBarScrolledUnderElevationDark());
}

} // namespace ostrivane
