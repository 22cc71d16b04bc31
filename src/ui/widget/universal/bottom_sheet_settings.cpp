#include "ui/widget/universal/bottom_sheet_settings.h"

#include "app/theme/custom_scheme.h"
#include "app/theme/theme_controller.h"
#include "app/theme/theme_values_paddings.h"
#include "core/app_color.h"
#include "ui/widget/app/color_scheme_box.h"
#include "ui/widget/responsive/responsive_two_widgets.h"

#include <material/components/bottom_sheet.h>
#include <material/components/divider.h>
#include <material/components/list_tile.h>
#include <material/components/overlay_host.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/components/toggle_buttons.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ostrivane::universal {

using scheme::QuilloAppBarStyle;

namespace {

constexpr int kSheetHeight = 400;
const QColor kM2Dark(0xFF121212);

QColor rgb(std::optional<QRgb> c, const QColor& fallback) { return c ? QColor::fromRgba(*c) : fallback; }

} // namespace

QString appBarStyleLabel(std::optional<QuilloAppBarStyle> style, bool isLight, bool useMaterial3, bool isBlended)
{
    if (!style) {
        if (useMaterial3)
            return QStringLiteral("Default (surface)") + (isBlended ? QStringLiteral("\nwith blend ") : QStringLiteral("\n"))
                   + QStringLiteral("(M3 spec)");
        return isLight ? QStringLiteral("Default primary\n(M2 spec)") : QStringLiteral("Default #121212\n(M2 spec)");
    }
    switch (*style) {
    case QuilloAppBarStyle::primary: return QStringLiteral("Primary\n(M2 light default)");
    case QuilloAppBarStyle::material:
        return isLight ? QStringLiteral("Material white\n(M2 light spec)") : QStringLiteral("Material #121212\n(M2 dark spec)");
    case QuilloAppBarStyle::surface: return QStringLiteral("Surface") + (isBlended ? QStringLiteral("\nwith blend (M3 spec)") : QString());
    case QuilloAppBarStyle::background:
        return QStringLiteral("SurfaceContainerLow") + (isBlended ? QStringLiteral("\nwith blend") : QString());
    case QuilloAppBarStyle::scaffoldBackground:
        return QStringLiteral("ScaffoldBackground") + (isBlended ? QStringLiteral("\nwith blend") : QString());
    case QuilloAppBarStyle::custom: return QStringLiteral("Custom");
    }
    return {};
}

QColor appBarStyleColor(std::optional<QuilloAppBarStyle> style, const material::Theme& theme, std::optional<QRgb> custom)
{
    using material::Role;
    const bool isLight = !theme.isDark();
    if (!style) return theme.useMaterial3 ? theme.color(Role::surface) : (isLight ? theme.color(Role::primary) : kM2Dark);
    switch (*style) {
    case QuilloAppBarStyle::primary: return theme.color(Role::primary);
    case QuilloAppBarStyle::material: return isLight ? QColor(Qt::white) : kM2Dark;
    case QuilloAppBarStyle::surface: return theme.color(Role::surface);
    case QuilloAppBarStyle::background:
        return theme.colors.has(Role::surfaceContainerLow) ? theme.color(Role::surfaceContainerLow) : theme.color(Role::surface);
    case QuilloAppBarStyle::scaffoldBackground: return theme.scaffoldBackground;
    case QuilloAppBarStyle::custom: return rgb(custom, theme.color(Role::tertiaryContainer));
    }
    return theme.color(Role::surface);
}

SchemeSwatch::SchemeSwatch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);  // taps go to the tile
    setFixedSize(68, 48);
}

void SchemeSwatch::setColors(const QList<QColor>& colours, double radius)
{
    m_colours = colours;
    m_radius = radius;
    update();
}

void SchemeSwatch::paintEvent(QPaintEvent*)
{
    if (m_colours.size() < 4) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box((width() - 60) / 2.0, (height() - 48) / 2.0, 60, 48);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    p.setClipPath(clip);
    const int order[4] = {0, 1, 2, 3};  // primary, secondary / primaryContainer, tertiary
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(box.left() + (i % 2) * 30, box.top() + (i / 2) * 24, 30, 24);
        p.fillRect(isRightToLeft() ? QRectF(box.right() - (cell.left() - box.left()) - 30, cell.top(), 30, 24) : cell,
                   m_colours[order[i]]);
    }
}

BottomSheetSettings::BottomSheetSettings(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_handle(new material::BottomSheetHandle),
      m_scheme(new material::ListTile),
      m_schemeSwatch(new SchemeSwatch),
      m_m3(new material::SwitchListTile(QStringLiteral("Use Material 3"))),
      m_subThemes(new material::SwitchListTile(QStringLiteral("Use component themes"),
                                               QStringLiteral("Turn on the opinionated component sub-themes"))),
      m_mode(new material::ListTile(QStringLiteral("Theme mode"))),
      m_modeButtons(new material::ToggleButtons),
      m_swap(new SwitchListTileReveal),
      m_style(new ListTileReveal),
      m_styleBox(new ColorSchemeBox),
      m_opacity(new SliderListTileReveal(QStringLiteral("Opacity"))),
      m_elevation(new material::ListTile(QStringLiteral("AppBar elevation"))),
      m_elevationSlider(new material::Slider),
      m_elevationLabel(new QLabel)
{
    setObjectName(QStringLiteral("BottomSheetSettings"));
    m_handle->setClosesSheet(true);
    m_handle->setAccessibleName(QStringLiteral("Close"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_handle);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("bottomSheetSettingsList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    list->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* col = new QVBoxLayout(list);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* heading = new material::ListTile(QStringLiteral("BottomSheet Settings Example"));
    heading->setInteractive(false);
    col->addWidget(heading);
    col->addWidget(new material::Divider);

    m_scheme->setObjectName(QStringLiteral("schemeSelector"));
    m_scheme->setTrailingWidget(m_schemeSwatch);
    connect(m_scheme, &material::ListTile::clicked, this, &BottomSheetSettings::openSchemeMenu);
    col->addWidget(m_scheme);

    connect(m_m3, &material::SwitchListTile::toggled, this, [this](bool on) {
        if (!m_refreshing) m_controller.setUseMaterial3(on);
    });
    col->addWidget(m_m3);
    connect(m_subThemes, &material::SwitchListTile::toggled, this, [this](bool on) {
        if (!m_refreshing) m_controller.setUseSubThemes(on);
    });
    col->addWidget(m_subThemes);

    m_modeButtons->addIcon(QStringLiteral("light_mode"), QStringLiteral("Light"));
    m_modeButtons->addIcon(QStringLiteral("phone_iphone"), QStringLiteral("System"));
    m_modeButtons->addIcon(QStringLiteral("bedtime"), QStringLiteral("Dark"));
    m_mode->setTrailingWidget(m_modeButtons);
    m_mode->setStyleOverride([](const material::Theme& t) {
        material::ListTileTheme s = t.listTile;
        s.contentPadding.start = s.contentPadding.end = 12;
        s.hasContentPadding = true;
        return s;
    });
    connect(m_modeButtons, &material::ToggleButtons::toggled, this, [this](int index, bool) {
        if (m_refreshing) return;
        m_controller.setThemeMode(index == 0 ? material::ThemeMode::light
                                  : index == 1 ? material::ThemeMode::system
                                               : material::ThemeMode::dark);
        refresh();  // the same mode again notifies nothing: show it selected anyway
    });
    connect(m_mode, &material::ListTile::clicked, this,
            [this] { m_controller.setThemeMode(isDark() ? material::ThemeMode::light : material::ThemeMode::dark); });
    col->addWidget(m_mode);

    m_swap->setSubtitleReveal(QStringLiteral(
        "Swap primary and secondary, and their container colors. The above legacy M3 mode secondary and tertiary swap "
        "is done first, if it is enabled.\n"));
    col->addWidget(m_swap);
    col->addWidget(new material::Divider);
    auto* styleHeading = new material::ListTile(QStringLiteral("AppBar style"));
    styleHeading->setInteractive(false);
    col->addWidget(styleHeading);

    m_style->setTrailing(m_styleBox);
    m_style->setOnTap([this] { openStyleMenu(); });
    m_opacity->setRange(0, 1, 100, 100);
    m_opacity->setTexts({0, QStringLiteral(" %"), QStringLiteral("OPACITY"), QStringLiteral("100 %"), std::nullopt});
    m_opacity->setOnChanged([this](std::optional<double> v) {
        if (isDark()) m_controller.setAppBarOpacityDark(v);
        else m_controller.setAppBarOpacityLight(v);
    });
    auto* stylePair = new RowOrColumn(m_style, m_opacity, true);
    col->addWidget(new ResponsiveTwoWidgets([this, stylePair](bool wide) -> QWidget* {
        const auto theme = material::ThemeScope::themeFor(this);
        m_style->setContentPadding(ThemeValuesPaddings::tilePaddingStart(*theme, wide));
        m_opacity->setContentPadding(ThemeValuesPaddings::tilePaddingEnd(*theme, wide));
        stylePair->setIsRow(wide);
        return stylePair;
    }));

    // Elevation: 0 to 10 in steps of 0.5; a stored value above the range stands at the end and
    // shows its true value; only the user's moves write.
    m_elevationSlider->setRange(0, 10);
    m_elevationSlider->setDivisions(20);
    m_elevationSlider->setAccessibleName(QStringLiteral("AppBar elevation"));
    auto* elevationBox = new QWidget;
    auto* eb = new QHBoxLayout(elevationBox);
    eb->setContentsMargins(0, 0, 12, 0);
    eb->addWidget(m_elevationSlider, 1);
    eb->addWidget(m_elevationLabel);
    m_elevationLabel->setAlignment(Qt::AlignCenter);
    m_elevation->setInteractive(false);
    col->addWidget(m_elevation);
    col->addWidget(elevationBox);
    connect(m_elevationSlider, &material::Slider::valueChanged, this, [this](double v) {
        if (m_refreshing) return;
        if (isDark()) m_controller.setAppBarElevationDark(v);
        else m_controller.setAppBarElevationLight(v);
    });
    col->addStretch(1);
    scroll->setWidget(list);
    outer->addWidget(scroll, 1);

    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

material::BottomSheet* BottomSheetSettings::open(QWidget* anchor, ThemeController& controller)
{
    // Over the whole window, not the shell's content area.
    QWidget* at = anchor;
    if (auto* host = material::OverlayHost::wholeWindowHost(); host && host->container()) at = host->container();
    return material::BottomSheet::showModal(at, new BottomSheetSettings(controller));
}

QSize BottomSheetSettings::sizeHint() const { return {600, material::BottomSheetHandle::tapHeight + kSheetHeight}; }

bool BottomSheetSettings::isDark() const { return material::ThemeHost::current()->isDark(); }

QString BottomSheetSettings::elevationText() const { return m_elevationLabel->text(); }

void BottomSheetSettings::refresh()
{
    m_refreshing = true;
    const auto theme = material::ThemeScope::themeFor(this);
    const bool dark = isDark();
    const ThemeController& c = m_controller;
    const bool quillo = c.useQuilloColorScheme();

    const scheme::SchemeRecord rec = schemeAtIndex(c.schemeIndex(), c);
    m_scheme->setTitle(rec.name);
    m_scheme->setSubtitle(rec.description);
    m_scheme->setAccessibleName(rec.name);
    const scheme::ColorSet& set = dark ? rec.dark : rec.light;
    using material::Role;
    const double radius = c.useSubThemes() ? c.cardBorderRadius().value_or(c.defaultRadius().value_or(12.0))
                                           : (theme->useMaterial3 ? 12.0 : 4.0);
    m_schemeSwatch->setColors({rgb(set.primary, theme->color(Role::primary)), rgb(set.secondary, theme->color(Role::secondary)),
                               rgb(set.primaryContainer, theme->color(Role::primaryContainer)),
                               rgb(set.tertiary, theme->color(Role::tertiary))},
                              radius);

    m_m3->setChecked(c.useMaterial3());
    m_subThemes->setChecked(c.useSubThemes());

    const material::ThemeMode mode = c.themeMode();
    // Buttons: light, system, dark.
    const int modeIndex = mode == material::ThemeMode::light ? 0 : mode == material::ThemeMode::system ? 1 : 2;
    m_modeButtons->setSelection({modeIndex == 0, modeIndex == 1, modeIndex == 2});
    m_mode->setSubtitle(QStringLiteral("Theme ") + QString::fromLatin1(scheme::memberName(mode).data()));

    m_swap->setTitle(dark ? QStringLiteral("Swap dark primary and secondary") : QStringLiteral("Swap light primary and secondary"));
    m_swap->setValue((dark ? c.swapPrimaryAndSecondaryDarkColors() : c.swapPrimaryAndSecondaryLightColors()) && quillo);
    if (quillo)
        m_swap->setOnChanged([this](bool on) {
            if (isDark()) m_controller.setSwapPrimaryAndSecondaryDarkColors(on);
            else m_controller.setSwapPrimaryAndSecondaryLightColors(on);
        });
    else
        m_swap->setOnChanged({});

    const auto bgRole = dark ? c.appBarBackgroundSchemeColorDark() : c.appBarBackgroundSchemeColorLight();
    const bool styleEnabled = quillo && (!bgRole || !c.useSubThemes());
    const auto value = dark ? c.appBarStyleDark() : c.appBarStyleLight();
    const auto shown = styleEnabled ? value : std::nullopt;
    const bool blended = (dark ? c.blendLevelDark() : c.blendLevelLight()) > 0;
    const scheme::SchemeRecord selected = selectedScheme(c);
    const auto custom = dark ? selected.dark.appBarColor : selected.light.appBarColor;
    m_style->setTitle(dark ? QStringLiteral("Dark AppBarStyle") : QStringLiteral("Light AppBarStyle"));
    m_style->setSubtitle(appBarStyleLabel(shown, !dark, theme->useMaterial3, blended));
    m_style->setEnabled(styleEnabled);
    m_styleBox->setBackgroundColor(appBarStyleColor(shown, *theme, custom));
    QColor outline = theme->color(Role::outline);
    if (!styleEnabled) outline.setAlphaF(0.5);
    m_styleBox->setBorderColor(outline);
    m_styleBox->setTextured(!shown);
    m_styleBox->setSelected(false);

    m_opacity->setSubtitleReveal(dark ? QStringLiteral("The themed opacity of the AppBar in dark mode, try 85% to 98%\n")
                                      : QStringLiteral("The themed opacity of the AppBar in light mode, try 85% to 98%\n"));
    m_opacity->setEnabled(quillo);
    m_opacity->setValue(dark ? c.appBarOpacityDark() : c.appBarOpacityLight());

    const double elevation = (dark ? c.appBarElevationDark() : c.appBarElevationLight()).value_or(0.0);
    m_elevationSlider->setValue(std::min(std::max(elevation, 0.0), 10.0));
    m_elevationSlider->setLabel(QString::number(elevation, 'f', 1));
    m_elevationLabel->setText(QStringLiteral("Elevation\n") + QString::number(elevation, 'f', 1));
    m_elevationSlider->setAccessibleDescription(QString::number(elevation, 'f', 1));
    m_refreshing = false;
}

void BottomSheetSettings::openSchemeMenu()
{
    if (m_menu) m_menu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QList<material::PopupListItem> items;
    const auto& all = AppColor::schemes();
    for (int i = 0; i < all.size(); ++i) items.append({schemeAtIndex(i, m_controller).name, QStringLiteral("palette_outlined"), true, i});
    menu->setItems(items);
    menu->setAnimated(false);
    menu->setMaxHeight(560);
    const int index = m_controller.schemeIndex();
    menu->setInitialIndex(index >= 0 && index <= AppColor::lastIndex() ? index : -1);
    m_menu = menu;
    connect(menu, &material::PopupList::chosen, this, [this](int i) {
        m_scheme->setFocus(Qt::PopupFocusReason);
        m_controller.setSchemeIndex(i);
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { m_scheme->setFocus(Qt::PopupFocusReason); });
    const QRect r = m_scheme->rect();
    menu->popupAt(m_scheme->mapToGlobal(isRightToLeft() ? r.bottomRight() : r.bottomLeft()) - QPoint(0, 4), m_scheme->width());
}

void BottomSheetSettings::openStyleMenu()
{
    if (!m_style->isEnabled()) return;
    if (m_menu) m_menu->close();
    const auto theme = material::ThemeScope::themeFor(this);
    const bool dark = isDark();
    const bool blended = (dark ? m_controller.blendLevelDark() : m_controller.blendLevelLight()) > 0;
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const scheme::SchemeRecord record = selectedScheme(m_controller);
    const auto custom = dark ? record.dark.appBarColor : record.light.appBarColor;
    QList<material::PopupListItem> items;
    auto add = [&](std::optional<QuilloAppBarStyle> style) {
        using material::Role;
        material::PopupListItem item{appBarStyleLabel(style, !dark, theme->useMaterial3, blended), QString(), true, int(items.size())};
        const QColor fill = appBarStyleColor(style, *theme, custom);
        const QString icon = style ? QStringLiteral("palette_outlined") : QStringLiteral("texture_outlined");
        const QColor divider = theme->divider.colour.isValid() && theme->divider.colour.alpha() > 0
                                   ? theme->divider.colour
                                   : theme->color(Role::outlineVariant);
        item.leading = [theme, fill, icon, divider](QPainter* p, const QRectF& box, bool isSelected) {
            const QColor border = isSelected ? theme->color(Role::onSurface) : divider;
            const QColor ink = ColorSchemeBox::isLight(fill) ? QColor(0, 0, 0, 204) : QColor(255, 255, 255, 204);
            ColorSchemeBox::paintSwatch(p, box, fill, border, isSelected, icon, ink);
        };
        item.leadingSize = ColorSchemeBox::swatchSize();
        items.append(item);
    };
    add(std::nullopt);
    for (int i = 0; i < scheme::memberCount<QuilloAppBarStyle>(); ++i) add(scheme::enumFromIndex<QuilloAppBarStyle>(i));
    menu->setItems(items);
    menu->setAnimated(false);
    menu->setMaxHeight(560);
    const auto value = dark ? m_controller.appBarStyleDark() : m_controller.appBarStyleLight();
    menu->setSelectedIndex(value ? scheme::enumIndex(*value) + 1 : 0);
    menu->setInitialIndex(value ? scheme::enumIndex(*value) + 1 : 0);
    m_menu = menu;
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        m_style->tile()->setFocus(Qt::PopupFocusReason);
        const auto v = item <= 0 ? std::nullopt : scheme::enumFromIndex<QuilloAppBarStyle>(item - 1);
        if (isDark()) m_controller.setAppBarStyleDark(v);
        else m_controller.setAppBarStyleLight(v);
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { m_style->tile()->setFocus(Qt::PopupFocusReason); });
    QWidget* t = m_style->tile();
    menu->popupAt(t->mapToGlobal(isRightToLeft() ? t->rect().bottomRight() : t->rect().bottomLeft()) - QPoint(0, 4), isRightToLeft() ? t->width() : 0);
}

} // namespace ostrivane::universal
