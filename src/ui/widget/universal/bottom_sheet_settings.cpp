/*
 * Lays out the theme settings in a scrolling list and keeps them in step with the controller. User
 * actions go through signal handlers to the controller's setters; refresh() carries the values
 * back to the widgets, at construction and at each theme change. While it runs, m_refreshing tells
 * the guarded handlers that a change is not the user's, so nothing is written back. The app-bar
 * style row writes its own settings, and the scheme menu and the style menu are kept from being
 * open together.
 */
#include "ui/widget/universal/bottom_sheet_settings.h"

#include "app/theme/custom_scheme.h"
#include "app/theme/theme_controller.h"
#include "core/app_color.h"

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

namespace {

// Height of the list under the handle; sizeHint() adds the handle's own height to it.
constexpr int kSheetHeight = 400;

QColor rgb(std::optional<QRgb> c, const QColor& fallback) { return c ? QColor::fromRgba(*c) : fallback; }

} // namespace

SchemeSwatch::SchemeSwatch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);  // taps go to the tile
    // The colour block is 60 pixels wide and centred in these 68, which leaves 4 pixels on each
    // side.
    setFixedSize(68, 48);
}

// The colours are expected in painting order: top row first, then the bottom row, each from the
// reading side. The radius rounds the block as a whole.
void SchemeSwatch::setColors(const QList<QColor>& colours, double radius)
{
    m_colours = colours;
    m_radius = radius;
    update();
}

void SchemeSwatch::paintEvent(QPaintEvent*)
{
    // Four cells are read below, so a shorter list, such as the empty one before the first
    // setColors(), paints nothing.
    if (m_colours.size() < 4) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box((width() - 60) / 2.0, (height() - 48) / 2.0, 60, 48);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    // Clipping to one rounded box rounds only the outer corners; the inner edges of the cells stay
    // square.
    p.setClipPath(clip);
    const int order[4] = {0, 1, 2, 3};  // primary, secondary / primaryContainer, tertiary
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: cell 3 gets column 1 and row 1,
        // so it starts 30 pixels right and 24 down.
        const QRectF cell(box.left() + (i % 2) * 30, box.top() + (i / 2) * 24, 30, 24);
        // Right-to-left layouts mirror the columns: cell 0 has offset 0 and lands at the right
        // edge minus 30, the right-hand column.
        p.fillRect(isRightToLeft() ? QRectF(box.right() - (cell.left() - box.left()) - 30, cell.top(), 30, 24) : cell,
                   m_colours[order[i]]);
    }
}

// The tiles are created without a parent and get one when they are added to a layout below.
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
      m_styleRow(new AppBarStyleRow(controller)),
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
    // The heading borrows the tile for its look only, so it must not react to taps.
    heading->setInteractive(false);
    col->addWidget(heading);
    col->addWidget(new material::Divider);

    m_scheme->setObjectName(QStringLiteral("schemeSelector"));
    m_scheme->setTrailingWidget(m_schemeSwatch);
    connect(m_scheme, &material::ListTile::clicked, this, &BottomSheetSettings::openSchemeMenu);
    col->addWidget(m_scheme);

    // refresh() sets this switch as well; the guard keeps that from being taken for a user's
    // choice. The component themes switch below works the same way.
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
    // Changes a copy of the theme's tile style, so the side padding of 12 applies to this tile
    // alone.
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
    // A tap on the tile goes to the opposite of the brightness on screen. From system mode showing
    // dark it sets light, so system mode is left and can be chosen again only with its button.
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

    col->addWidget(m_styleRow);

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
        // Without this guard a refresh could damage the setting: a stored 14 puts the slider at
        // 10, and that move would be saved as 10.
        if (m_refreshing) return;
        if (isDark()) m_controller.setAppBarElevationDark(v);
        else m_controller.setAppBarElevationLight(v);
    });
    col->addStretch(1);
    // The list is handed over only now because a scroll area needs its widget's layout to be in
    // place already.
    scroll->setWidget(list);
    outer->addWidget(scroll, 1);

    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// Each call builds a new settings widget, so nothing is carried over from an earlier sheet except
// what the controller holds.
material::BottomSheet* BottomSheetSettings::open(QWidget* anchor, ThemeController& controller)
{
    // Over the whole window, not the shell's content area.
    QWidget* at = anchor;
    // The anchor is used when there is no whole-window host or the host has no container.
    if (auto* host = material::OverlayHost::wholeWindowHost(); host && host->container()) at = host->container();
    return material::BottomSheet::showModal(at, new BottomSheetSettings(controller));
}

QSize BottomSheetSettings::sizeHint() const { return {600, material::BottomSheetHandle::tapHeight + kSheetHeight}; }

bool BottomSheetSettings::isDark() const { return material::ThemeHost::current()->isDark(); }

QString BottomSheetSettings::elevationText() const { return m_elevationLabel->text(); }

// The flag must be cleared at the end on every path. An early return added in between would leave
// the guarded handlers deaf to the user.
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
    // With component themes the card radius is used, then the default radius, then 12. Without
    // them the swatch takes 12 for Material 3 and 4 for Material 2.
    const double radius = c.useSubThemes() ? c.cardBorderRadius().value_or(c.defaultRadius().value_or(12.0))
                                           : (theme->useMaterial3 ? 12.0 : 4.0);
    // The list order is the painting order of SchemeSwatch. A colour the scheme leaves out is
    // taken from the current theme.
    m_schemeSwatch->setColors({rgb(set.primary, theme->color(Role::primary)), rgb(set.secondary, theme->color(Role::secondary)),
                               rgb(set.primaryContainer, theme->color(Role::primaryContainer)),
                               rgb(set.tertiary, theme->color(Role::tertiary))},
                              radius);

    m_m3->setChecked(c.useMaterial3());
    m_subThemes->setChecked(c.useSubThemes());

    const material::ThemeMode mode = c.themeMode();
    // Buttons: light, system, dark.
    const int modeIndex = mode == material::ThemeMode::light ? 0 : mode == material::ThemeMode::system ? 1 : 2;
    // Exactly one button is selected, and its position matches the index that the toggled handler
    // turns back into a mode.
    m_modeButtons->setSelection({modeIndex == 0, modeIndex == 1, modeIndex == 2});
    m_mode->setSubtitle(QStringLiteral("Theme ") + QString::fromLatin1(scheme::memberName(mode).data()));

    m_swap->setTitle(dark ? QStringLiteral("Swap dark primary and secondary") : QStringLiteral("Swap light primary and secondary"));
    // The switch shows off while the scheme is not in use, even if the stored value is on.
    m_swap->setValue((dark ? c.swapPrimaryAndSecondaryDarkColors() : c.swapPrimaryAndSecondaryLightColors()) && quillo);
    if (quillo)
        m_swap->setOnChanged([this](bool on) {
            // The mode is asked for at the moment of the switch, in line with the other handlers.
            if (isDark()) m_controller.setSwapPrimaryAndSecondaryDarkColors(on);
            else m_controller.setSwapPrimaryAndSecondaryLightColors(on);
        });
    else
        m_swap->setOnChanged({});

    // The row also listens to the theme itself; this call lets a direct refresh() of the sheet
    // cover it too.
    m_styleRow->refresh();

    const double elevation = (dark ? c.appBarElevationDark() : c.appBarElevationLight()).value_or(0.0);
    // Only the slider position is limited to its range; the texts use the stored number. A stored
    // 14 shows the slider at 10 and the text 14.0, and an unset value counts as 0.
    m_elevationSlider->setValue(std::min(std::max(elevation, 0.0), 10.0));
    m_elevationSlider->setLabel(QString::number(elevation, 'f', 1));
    m_elevationLabel->setText(QStringLiteral("Elevation\n") + QString::number(elevation, 'f', 1));
    m_elevationSlider->setAccessibleDescription(QString::number(elevation, 'f', 1));
    m_refreshing = false;
}

void BottomSheetSettings::openSchemeMenu()
{
    if (m_menu) m_menu->close();
    // Both menus are closed first, since menu() reports only one and prefers the scheme menu.
    if (auto* styleMenu = m_styleRow->menu()) styleMenu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QList<material::PopupListItem> items;
    const auto& all = AppColor::schemes();
    // The item number is the scheme index itself, so the chosen handler can store it without
    // conversion.
    for (int i = 0; i < all.size(); ++i) items.append({schemeAtIndex(i, m_controller).name, QStringLiteral("palette_outlined"), true, i});
    menu->setItems(items);
    menu->setAnimated(false);
    menu->setMaxHeight(560);
    const int index = m_controller.schemeIndex();
    // An index outside the scheme list, below 0 or past the last, is passed as -1 instead of a row
    // that does not exist.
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

// The scheme menu closes even if the style tile is disabled; openMenu() then opens nothing. An
// open style menu is closed by openMenu() itself.
void BottomSheetSettings::openStyleMenu()
{
    if (m_menu) m_menu->close();
    m_styleRow->openMenu();
}

} // namespace ostrivane::universal
