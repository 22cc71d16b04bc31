/*
 * Builds the settings group in which the user mocks the target platform and the web flag, or goes
 * back to the actual platform. Choices go one way: the menu, the toggle buttons and the taps hand
 * them to the ThemeController, and at a theme change refresh() reads the controller and puts its
 * values into the widgets. The setters that refresh() uses do not call the change callbacks, which
 * keeps this circle from looping. The widgets keep references to the controller, so it has to
 * outlive them.
 */
#include "ui/widget/universal/test_adaptive_response.h"

#include "app/theme/theme_controller.h"
#include "core/app_fonts.h"

#include <material/components/button.h>
#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/toggle_buttons.h>
#include <material/material_icons.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ostrivane::universal {

namespace {

// Platforms are cast to and from int here, so TargetPlatform must have the values 0 to 5 in the
// order of the names in platformDisplayName(). The menu uses 6 for its row without a mock.
constexpr int kPlatformCount = 6;

// Material icon name, or a FontAwesome glyph for the desktop systems.
struct PlatformGlyph {
    // Tested first when drawing; fontAwesome counts only when this is null.
    const char* iconName;
    char16_t fontAwesome;
};

PlatformGlyph glyphOf(TargetPlatform p)
{
    switch (p) {
    case TargetPlatform::android: return {"android", 0};
    case TargetPlatform::fuchsia: return {"fuchsia", 0};
    case TargetPlatform::iOS: return {"phone_iphone", 0};
    case TargetPlatform::linux: return {nullptr, 0xF17C};
    case TargetPlatform::macOS: return {nullptr, 0xF179};
    case TargetPlatform::windows: return {nullptr, 0xF17A};
    }
    // Reached only by a value that none of the cases names. Leaving out a default case lets a
    // compiler warn when a new platform has no icon.
    return {"devices_outlined", 0};
}

const QString& mockExplanation()
{
    static const QString text = QStringLiteral(
        "With this setting you can test how the adaptive theme settings look on different platforms, by mocking "
        "another platform here in the settings screen.\n");
    return text;
}

} // namespace

QString platformDisplayName(TargetPlatform platform)
{
    static const std::array<QString, kPlatformCount> names{
        QStringLiteral("Google Android"), QStringLiteral("Google Fuchsia"), QStringLiteral("Apple iOS"),
        QStringLiteral("Linux"),          QStringLiteral("Apple macOS"),    QStringLiteral("Microsoft Windows")};
    const int i = int(platform);
    // A value outside 0 to 5 gives an empty name instead of reading past the array.
    return i >= 0 && i < kPlatformCount ? names[std::size_t(i)] : QString();
}

QString actualPlatformLabel()
{
    // Built at the first call and kept for the whole run, so it would not follow a later change of
    // buildPlatform().
    static const QString label = QStringLiteral("Actual platform (") + platformDisplayName(buildPlatform()) + QLatin1Char(')');
    return label;
}

// ---- PlatformIcon -------------------------------------------------------------------------------

PlatformIcon::PlatformIcon(QWidget* parent) : QWidget(parent)
{
    // Lets clicks through to the widget beneath, so the icon does not take them from the tile it
    // sits on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    material::ThemeSubscriber::attach(this);
}

void PlatformIcon::setPlatform(std::optional<TargetPlatform> platform, bool actualIcon)
{
    m_platform = platform;
    m_actualIcon = actualIcon;
    update();
}

void PlatformIcon::setIconSize(int size)
{
    m_size = size;
    updateGeometry();
}

void PlatformIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = material::ThemeScope::themeFor(this)->color(material::Role::primary);
    // Centred in the widget: a 40 px icon in 48 px starts at 4. Dividing by 2.0 keeps the half
    // pixel of an odd difference.
    const QRectF box((width() - m_size) / 2.0, (height() - m_size) / 2.0, m_size, m_size);
    if (m_actualIcon || !m_platform) {
        material::MaterialIcons::paint(&p, box, u"devices_outlined", colour);
        return;
    }
    const PlatformGlyph g = glyphOf(*m_platform);
    if (g.iconName) {
        material::MaterialIcons::paint(&p, box, QString::fromLatin1(g.iconName), colour);
        return;
    }
    QFont f(QString::fromLatin1(fonts::kFontAwesomeFamily));
    // The font is smaller than the box, so a 40 px icon uses 34 px text.
    f.setPixelSize(int(m_size * 0.85));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QString(QChar(g.fontAwesome)));
}

// ---- PlatformPopupMenu --------------------------------------------------------------------------

PlatformPopupMenu::PlatformPopupMenu(QWidget* parent) : ListTileReveal(QString(), parent), m_icon(new PlatformIcon)
{
    setDense(true);
    setSubtitleDense(true);
    setTrailing(m_icon);
    setOnTap([this] { openMenu(); });
    setValue(std::nullopt);
}

// Shows the value without calling m_onChanged, so the owner can pass in what it has just read from
// the controller. Without a mock the icon is that of the build platform, not the general devices
// icon.
void PlatformPopupMenu::setValue(std::optional<TargetPlatform> value)
{
    m_value = value;
    setTitle(value ? QStringLiteral("Mock ") + platformDisplayName(*value) : actualPlatformLabel());
    m_icon->setPlatform(value.value_or(buildPlatform()));
    const QString actual = platformDisplayName(buildPlatform());
    // The explanation already ends in a line break, so this one makes an empty line before the
    // status.
    setSubtitleReveal(mockExplanation() + QLatin1Char('\n')
                      + (value ? QStringLiteral("Mock and used platform now set to ") + platformDisplayName(*value)
                                     + QStringLiteral(", actual platform is ") + actual + QStringLiteral(".\n")
                               : QStringLiteral("Now using actual platform ") + actual + QStringLiteral(".\n")));
}

void PlatformPopupMenu::openMenu()
{
    // m_menu is a QPointer and turns null once a closed menu has been deleted, so this does not
    // reach a dead object.
    if (m_menu) m_menu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QList<material::PopupListItem> items;
    for (int i = 0; i < kPlatformCount; ++i) {
        const auto p = TargetPlatform(i);
        const PlatformGlyph g = glyphOf(p);
        // The desktop systems' marks come from another font than the list's icons.
        items.append({platformDisplayName(p), g.iconName ? QString::fromLatin1(g.iconName) : QStringLiteral("computer"), true, i});
    }
    items.append({actualPlatformLabel(), QStringLiteral("devices_outlined"), true, kPlatformCount});
    menu->setItems(items);
    menu->setAnimated(false);
    menu->setMaxHeight(540);
    // Without a mock the last row is the initial one, index 6, right after the platforms.
    menu->setInitialIndex(m_value ? int(*m_value) : kPlatformCount);
    m_menu = menu;
    // Focus goes back to the tile before the callback runs. Index 3 reports Linux and index 6
    // reports null, but the tile keeps its old value and title until the owner calls setValue().
    connect(menu, &material::PopupList::chosen, this, [this](int index) {
        tile()->setFocus(Qt::PopupFocusReason);
        if (!m_onChanged) return;
        if (index >= 0 && index < kPlatformCount) m_onChanged(TargetPlatform(index));
        else m_onChanged(std::nullopt);
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { tile()->setFocus(Qt::PopupFocusReason); });
    // Starting 4 px above the tile's bottom edge makes the menu overlap it a little. In a
    // right-to-left layout the anchor is the bottom right corner, and the tile's width is passed
    // along.
    const QPoint at = tile()->mapToGlobal(tile()->rect().bottomLeft()) - QPoint(0, 4);
    menu->popupAt(isRightToLeft() ? tile()->mapToGlobal(tile()->rect().bottomRight()) - QPoint(0, 4) : at, isRightToLeft() ? tile()->width() : 0);
}

// ---- IsWebToggleButtons -------------------------------------------------------------------------

IsWebToggleButtons::IsWebToggleButtons(QWidget* parent) : QWidget(parent), m_buttons(new material::ToggleButtons(this))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_buttons);
    m_buttons->addText(QStringLiteral("Web"));
    m_buttons->addText(QStringLiteral("Actual"));
    m_buttons->addText(QStringLiteral("Not Web"));
    material::ThemeSubscriber::attach(this, [this] {
        // Works on a copy, so the 65 px minimum applies to these buttons and the shared theme
        // keeps its own.
        material::ToggleButtonsTheme s = material::ThemeScope::themeFor(this)->toggleButtons;
        s.minWidth = 65;
        m_buttons->setToggleButtonsTheme(s);
        QFont f = m_buttons->font();
        f.setPixelSize(11);
        m_buttons->setFont(f);
    });
    connect(m_buttons, &material::ToggleButtons::toggled, this, [this](int index, bool) {
        // Without this check, signals caused by setIsWeb() would be reported to the owner as user
        // choices.
        if (m_refreshing) return;
        // The reverse of the mapping in setIsWeb(): 0 is true, 1 is null, 2 is false. Only the
        // index counts, not whether the button went on or off.
        const std::optional<bool> chosen = index == 0 ? std::optional<bool>(true)
                                           : index == 1 ? std::nullopt
                                                        : std::optional<bool>(false);
        // Exclusive, and never all off: show the choice; the owner's refresh confirms it.
        setIsWeb(chosen);
        if (m_onChanged) m_onChanged(chosen);
    });
    setIsWeb(std::nullopt);
}

void IsWebToggleButtons::setIsWeb(std::optional<bool> isWeb)
{
    m_refreshing = true;
    const int sel = !isWeb ? 1 : (*isWeb ? 0 : 2);
    m_buttons->setSelection({sel == 0, sel == 1, sel == 2});
    m_refreshing = false;
}

int IsWebToggleButtons::selectedIndex() const
{
    const QList<bool> s = m_buttons->selection();
    for (int i = 0; i < s.size(); ++i)
        if (s[i]) return i;
    return -1;
}

// ---- IsWebListTile ------------------------------------------------------------------------------

IsWebListTile::IsWebListTile(ThemeController& controller, QWidget* parent)
    : ListTileReveal(QStringLiteral("Mock web"), parent), m_controller(controller), m_toggles(new IsWebToggleButtons)
{
    setDense(true);
    setSubtitleDense(true);
    setTrailing(m_toggles);
    setSubtitleReveal(QStringLiteral(
        "With this setting you can test how the adaptive theme settings look on web and on non-web platforms, by "
        "mocking web or device usage here in the settings screen.\n"));
    // Writes to the controller only; the subtitle changes when refresh() reads the value back.
    m_toggles->setOnChanged([this](std::optional<bool> v) { m_controller.setFakeIsWeb(v); });
    setOnTap([this] {
        // Taps step from null to false, then to true, then back to null.
        const auto now = m_controller.fakeIsWeb();
        if (!now) m_controller.setFakeIsWeb(false);
        else if (!*now) m_controller.setFakeIsWeb(true);
        else m_controller.setFakeIsWeb(std::nullopt);
    });
    refresh();
}

// Reading the controller here cannot write to it again, since setIsWeb() does not call the
// callback. The actual web value is fixed text, not looked up.
void IsWebListTile::refresh()
{
    const auto v = m_controller.fakeIsWeb();
    m_toggles->setIsWeb(v);
    if (!v) setSubtitle(QStringLiteral("Mock web is set to null, actual web false is used"));
    else if (*v) setSubtitle(QStringLiteral("Mock web is set to true and used, actual web is false"));
    else setSubtitle(QStringLiteral("Mock web is set to false and used, actual web is false"));
}

// ---- BackToActualPlatform -----------------------------------------------------------------------

BackToActualPlatform::BackToActualPlatform(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_tile(new material::ListTile(QStringLiteral("Set to actual platform"), QString(), this)),
      m_button(new material::Button(material::Button::Kind::filled, QStringLiteral("Actual")))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_tile);
    m_tile->setDense(true);
    auto* box = new QWidget;
    auto* bl = new QHBoxLayout(box);
    bl->setContentsMargins(0, 0, 5, 0);
    bl->addWidget(m_button);
    m_tile->setTrailingWidget(box);
    // The button and the tile around it do the same. With this widget as context, both connections
    // end when it is destroyed.
    connect(m_button, &QAbstractButton::clicked, this, [&controller] { controller.resetFakePlatform(); });
    connect(m_tile, &material::ListTile::clicked, this, [&controller] { controller.resetFakePlatform(); });
}

// ---- TestAdaptiveResponse -----------------------------------------------------------------------

TestAdaptiveResponse::TestAdaptiveResponse(ThemeController& controller, QWidget* parent)
    : ListTileExpand(QStringLiteral("Test the adaptive response"), parent),
      m_controller(controller),
      m_platform(new PlatformPopupMenu),
      m_isWeb(new IsWebListTile(controller)),
      m_back(new BackToActualPlatform(controller))
{
    auto* child = new QWidget;
    auto* col = new QVBoxLayout(child);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_platform);
    col->addWidget(m_isWeb);
    col->addWidget(m_back);
    setChild(child);
    m_platform->setOnChanged([this](std::optional<TargetPlatform> p) { m_controller.setPlatform(p); });
    // This is how a choice gets back to the tiles: the callbacks change the controller, and the
    // next theme change makes the group read it.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    // Shows the controller's present values at once, in case a mock was set before the group was
    // built.
    refresh();
}

void TestAdaptiveResponse::refresh()
{
    m_platform->setValue(m_controller.platform());
    m_isWeb->refresh();
}

} // namespace ostrivane::universal
