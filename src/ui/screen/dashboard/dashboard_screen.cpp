/*
 * Builds the application shell: a responsive scaffold around the stack of child pages, with
 * app-bar buttons, their menus and the user card in the side menu. The constructor creates the
 * scaffold first, then the actions, then fills the menu and sets the brightness icons, and each
 * step uses what the earlier ones made. Later changes come in on three paths: theme changes call
 * refreshBrightness, a language choice refreshes the menu after a delay, and size changes of the
 * top-level window call updateForWindow. Services are looked up when an action runs, so the shell
 * can be built before they are registered.
 */
#include "ui/screen/dashboard/dashboard_screen.h"
#include "ui/widget/universal/bottom_sheet_settings.h"

#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "ui/screen/dashboard/main_menu_controller.h"
#include "ui/screen/dashboard/menu_items.h"
#include "ui/screen/dashboard/views/appbar_grid_menu_botton_widget.h"
#include "ui/screen/dashboard/views/appbar_notification_widget.h"
#include "ui/screen/dashboard/views/themed_text.h"
#include "ui/widget/app_search_bar_widget.h"
#include "ui/widget/dialogs/reset_settings_dialog.h"
#include "ui/widget/responsive/responsive_scaffold.h"

#include <material/components/app_bar.h>
#include <material/components/circle_avatar.h>
#include <material/components/divider.h>
#include <material/components/icon_button.h>
#include <material/focus_ring.h>
#include <material/material_icons.h>
#include <material/state_layer.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <routing/router.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

constexpr const char* kAvatarPicture = ":/images/avatar-2.jpg";
constexpr const char* kPattern = ":/images/user-bg-pattern.png";

std::shared_ptr<const material::Theme> themeOf(const QWidget* w)
{
    return material::ThemeScope::themeFor(w);
}

// A theme may leave the actions' icon colour unset, which shows as an invalid colour; the bar's
// foreground stands in for it.
QColor appBarIconColour(const material::Theme& t)
{
    return t.appBar.actionsIcon.isValid() ? t.appBar.actionsIcon : t.appBar.foreground;
}

// The flag of a language, from the compiled-in flag drawings.
QIcon flagIcon(const QString& languageCode)
{
    // A language without a drawing gets an empty icon, so its menu entry still works with text
    // alone.
    const QString path = QStringLiteral(":/flags/%1.svg").arg(DashboardScreen::flagCode(languageCode));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// A flat app-bar button with a face of its own (the language and user menus): hover, press
// and keyboard-focus layers in the app bar's icon colour.
class FaceButton : public QAbstractButton {
public:
    explicit FaceButton(QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the button when the pointer enters or leaves; without it the hover
        // layer drawn from underMouse could lag behind.
        setAttribute(Qt::WA_Hover);
        material::ThemeSubscriber::attach(this);
    }

protected:
    // Subclasses call this first in paintEvent, so that their content lies over the layers. In a
    // button 48 high the shape is inset by 4 above and below, which leaves 40; with a radius of 20
    // the ends are half circles.
    void paintStates(QPainter& p, const material::Theme& t)
    {
        material::InteractionState s;
        s.hovered = underMouse();
        s.pressed = isDown();
        s.focused = hasFocus() && m_keyboardFocus;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(1, 4, -1, -4), 20, 20);
        material::StateLayer::paint(&p, shape, appBarIconColour(t), s);
        if (s.focused)
            material::focusring::paint(&p, shape, t);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        const Qt::FocusReason r = e->reason();
        // Remembers how focus arrived, so that the ring appears after Tab, Shift+Tab or a shortcut
        // but not after a mouse click. It is set before the base class handles the event, so a
        // repaint started there already sees the right value.
        m_keyboardFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
        QAbstractButton::focusInEvent(e);
    }

private:
    bool m_keyboardFocus = false;
};

// The language menu's face: the current language's flag and its code in capitals.
class LanguageButton : public FaceButton {
public:
    explicit LanguageButton(QWidget* parent = nullptr) : FaceButton(parent)
    {
        setObjectName(QStringLiteral("languageButton"));
        setToolTip(QStringLiteral("Language"));
        refresh();
    }
    QString code() const { return appLocalization().locale().toUpper(); }
    // The code's width is part of the size hint, so the layout is told as well as the painter.
    // Runs at construction and again on each LanguageChange event.
    void refresh()
    {
        setText(code());
        setAccessibleName(QStringLiteral("Language: ") + code());
        updateGeometry();
        update();
    }
    QSize sizeHint() const override
    {
        const auto t = themeOf(this);
        const QFont f = t ? t->textTheme.labelLarge.font : font();
        // Start margin 8, flag 24, gap 6, text, end margin 8; a text 20 wide gives 66 by 48. The
        // text width is rounded up so that the last letter is not cut. paintEvent repeats these
        // numbers, and both must change together.
        return QSize(8 + 24 + 6 + int(std::ceil(QFontMetricsF(f).horizontalAdvance(code()))) + 8, 48);
    }

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange)
            refresh();
        FaceButton::changeEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        const auto t = themeOf(this);
        if (!t)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintStates(p, *t);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QRect flag(8, (height() - 16) / 2, 24, 16);
        QRect text(8 + 24 + 6, 0, width() - 8 - 24 - 6 - 8, height());
        if (rtl) {
            // moveRight sets the last pixel inside the rectangle, hence the extra 1: at width 66
            // the flag ends at pixel 57 and leaves 8 free pixels at the edge.
            flag.moveRight(width() - 1 - 8);
            text.moveRight(flag.left() - 6);
        }
        flagIcon(appLocalization().locale()).paint(&p, flag);
        p.setFont(t->textTheme.labelLarge.font);
        p.setPen(appBarIconColour(*t));
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, code()); // mirrored by the painter
    }
};

// The user menu's face: a short divider, the name, and a small avatar.
class UserButton : public FaceButton {
public:
    static constexpr const char* kName = "Orla V.";
    static constexpr int kAvatar = 32;
    explicit UserButton(QWidget* parent = nullptr) : FaceButton(parent)
    {
        setObjectName(QStringLiteral("userMenuButton"));
        setText(QString::fromLatin1(kName));
        setAccessibleName(QStringLiteral("User menu: ") + QString::fromLatin1(kName));
        m_avatar = new material::CircleAvatar(QStringLiteral("OV"), this);
        m_avatar->setRadius(kAvatar / 2.0);
        // Without the compiled-in picture the avatar keeps only the letters it was constructed
        // with.
        if (QFile::exists(QString::fromLatin1(kAvatarPicture)))
            m_avatar->setImage(QIcon(QString::fromLatin1(kAvatarPicture)), kAvatar);
        // Clicks and hover over the avatar must reach the button beneath, or part of its face
        // would not open the menu.
        m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // From the start edge: margin 8, divider 1, gap 8, name, gap 8, avatar 32, margin 8. A name 50
    // wide gives 115. placeAvatar and paintEvent rely on the same sums.
    QSize sizeHint() const override { return QSize(8 + 1 + 8 + nameWidth() + 8 + kAvatar + 8, 48); }

protected:
    int nameWidth() const
    {
        const auto t = themeOf(this);
        return int(std::ceil(QFontMetricsF(t ? t->textTheme.labelLarge.font : font()).horizontalAdvance(text())));
    }
    void resizeEvent(QResizeEvent*) override { placeAvatar(); }
    // A change of direction leaves the size as it is, so no resize event would move the avatar to
    // the other side.
    void changeEvent(QEvent* e) override
    {
        FaceButton::changeEvent(e);
        if (e->type() == QEvent::LayoutDirectionChange)
            placeAvatar();
    }
    // The avatar is a child widget outside any layout, so it is placed by hand at the end edge: x
    // = 75 in a button 115 wide, or x = 8 right to left.
    void placeAvatar()
    {
        QRect a(width() - 8 - kAvatar, (height() - kAvatar) / 2, kAvatar, kAvatar);
        if (layoutDirection() == Qt::RightToLeft)
            a.moveLeft(8);
        m_avatar->setGeometry(a);
    }
    void paintEvent(QPaintEvent*) override
    {
        const auto t = themeOf(this);
        if (!t)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintStates(p, *t);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int line = rtl ? width() - 9 : 8;
        p.fillRect(QRect(line, (height() - 24) / 2, 1, 24), t->dividerColour);
        p.setFont(t->textTheme.labelLarge.font);
        p.setPen(appBarIconColour(*t));
        // 17 is the margin, divider and gap before the name. With a name 50 wide in a button of
        // 115 the rectangle covers 17 to 74; right to left it is moved to 40, which gives 40 to
        // 97, the mirror image.
        QRect name(17, 0, nameWidth() + 8, height());
        if (rtl)
            name.moveLeft(width() - name.right() - 1);
        // A Latin name keeps its own reading order in an Arabic layout.
        p.setLayoutDirection(Qt::LeftToRight);
        p.drawText(name, Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    material::CircleAvatar* m_avatar;
};

// The menu's header: the demonstration user on the background pattern, and the settings
// button that asks for the quick-settings sheet.
class UserCard : public QWidget {
public:
    explicit UserCard(QWidget* parent = nullptr) : QWidget(parent), m_pattern(QString::fromLatin1(kPattern))
    {
        setObjectName(QStringLiteral("userCard"));
        setFixedHeight(130);
        material::ThemeSubscriber::attach(this);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(25, 25, 25, 25);
        auto* col = new QVBoxLayout;
        col->setSpacing(0);
        // This stretch and the one after the texts share the spare height, which keeps the column
        // centred in the 80 pixels between the margins.
        col->addStretch(1);
        auto* avatar = new material::CircleAvatar(QStringLiteral("OV"), this);
        if (QFile::exists(QString::fromLatin1(kAvatarPicture)))
            avatar->setImage(QIcon(QString::fromLatin1(kAvatarPicture)));
        col->addWidget(avatar, 0, Qt::AlignLeading);
        auto* name = new ThemedText(QStringLiteral("Orla V,"), [](const material::Theme& t) { return t.textTheme.titleSmall; }, {}, this);
        name->setObjectName(QStringLiteral("userCardName"));
        col->addWidget(name);
        col->addWidget(new ThemedText(QStringLiteral("Software Engineer"), [](const material::Theme& t) { return t.textTheme.bodySmall; },
                                      {}, this));
        col->addStretch(1);
        row->addLayout(col);
        row->addStretch(1);
        m_settings = new material::IconButton(QStringLiteral("settings_outlined"), material::IconButton::Variant::outlined, this);
        m_settings->setObjectName(QStringLiteral("userCardSettings"));
        m_settings->setToolTip(QStringLiteral("Settings"));
        row->addWidget(m_settings, 0, Qt::AlignVCenter);
    }
    material::IconButton* settingsButton() const { return m_settings; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!m_pattern.isNull())
            p.drawTiledPixmap(rect(), m_pattern);
        // The pattern is pale: under a dark theme it is dimmed so the light texts stay legible.
        const auto t = themeOf(this);
        if (t && t->isDark()) {
            // The veil covers the whole card with the theme's canvas, or its surface colour if no
            // canvas is set. Alpha 190 of 255 lets about a quarter of the pattern through. The
            // child widgets paint after this event and are not dimmed.
            QColor veil = t->canvas.isValid() ? t->canvas : t->color(material::Role::surface);
            veil.setAlpha(190);
            p.fillRect(rect(), veil);
        }
    }

private:
    QPixmap m_pattern;
    material::IconButton* m_settings = nullptr;
};

} // namespace

// The order here is the order of the language menu. Each code serves as the locale given to
// appLocalization and, by way of flagCode, as the name of the flag drawing.
const QList<DashboardScreen::Language>& DashboardScreen::languages()
{
    static const QList<Language> list = {{"en", "English"}, {"ar", "Arabic"}, {"zh", "Chinese"},
                                         {"hi", "Hindi"},   {"es", "Spanish"}, {"bn", "Bengali"}};
    return list;
}

// Only Chinese has a drawing whose name differs from its code: "zh" leads to ":/flags/zh-cn.svg",
// while "en" leads to ":/flags/en.svg".
QString DashboardScreen::flagCode(const QString& languageCode)
{
    return languageCode == QLatin1String("zh") ? QStringLiteral("zh-cn") : languageCode;
}

// Order matters here: buildActions adds to m_scaffold, and refreshBrightness uses the switch and
// the overflow entries that buildActions creates, so it is neither subscribed nor called before
// them.
DashboardScreen::DashboardScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardScreen"));
    setAccessibleName(QStringLiteral("Dashboard"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    // The reset question of every menu controller: the dialog on the whole-window host.
    static const bool confirmationInstalled = [] {
        MainMenuController::setDefaultResetConfirmation([](QWidget* context, MainMenuController::ResetAnswer answer) {
            ResetSettingsDialog::ask(std::move(answer), context);
        });
        return true;
    }();
    (void)confirmationInstalled;

    // The quick-settings sheet, over the whole window.
    connect(this, &DashboardScreen::settingsSheetRequested, this, [this] {
        if (auto* controller = serviceLocator().find<ThemeController>())
            universal::BottomSheetSettings::open(this, *controller);
    });

    m_children = new routing::PageStack;
    m_children->setObjectName(QStringLiteral("DashboardChildStack"));
    m_scaffold = new ResponsiveScaffold(m_children, this);
    m_scaffold->setTitle(QString::fromLatin1(DashboardApp::kTitle));
    m_scaffold->setMenuTitle(QString::fromLatin1(DashboardApp::kTitle));
    m_scaffold->setMenuHeaderFactory([this] { return buildUserCard(); });
    // If either service is not registered, the choice has no effect and creation is tried again at
    // the next one. The controller is a child of this screen and is reused afterwards.
    connect(m_scaffold, &ResponsiveScaffold::menuSelected, this, [this](MainMenuType member) {
        // Made at the first choice: the services it takes exist once the application runs.
        if (!m_menuController && serviceLocator().isRegistered<AppRouter>() && serviceLocator().isRegistered<ThemeController>())
            m_menuController = new MainMenuController(this);
        if (m_menuController)
            m_menuController->select(member, this);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);

    buildActions();
    updateSelectedLanguage();
    material::ThemeSubscriber::attach(this, [this] { refreshBrightness(); });
    refreshBrightness();
}

DashboardScreen::~DashboardScreen()
{
    // The filter is taken off before the base class is torn down, so a resize of the window cannot
    // reach eventFilter on a half-destroyed screen.
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

// Measures the top-level window and not this widget. Either limit is enough: 1280 by 650 is
// compact because of its height, while exactly 600 by 700 is not.
bool DashboardScreen::isCompact() const
{
    const QWidget* w = window();
    const QSize s = w ? w->size() : size();
    return s.width() < 600 || s.height() < 700;
}

// Looks at the theme now in force, not at the chosen mode, so "system" resolves to what is on
// screen. Before any theme exists the answer is light.
bool DashboardScreen::isLight()
{
    const auto theme = material::ThemeHost::current();
    return !theme || !theme->isDark();
}

// Builds the entries afresh, so that menuItems can give its texts for the current language. The
// enabled and icon-state lists run parallel to the entries by index and must have the same length,
// which is why all three are replaced together.
void DashboardScreen::updateSelectedLanguage()
{
    m_mainMenuList = menuItems();
    m_menuItemsEnabled = QList<bool>(qsizetype(m_mainMenuList.size()), true);
    m_menuItemsIconState = QList<ResponsiveMenuItemIconState>(qsizetype(m_mainMenuList.size()), ResponsiveMenuItemIconState::primary);
    m_scaffold->setMenuEntries(m_mainMenuList, m_menuItemsEnabled, m_menuItemsIconState);
}

void DashboardScreen::chooseLanguage(const QString& code)
{
    // Loads the table, tells every page, and saves the choice (a failed save is logged there).
    appLocalization().setLocale(code);
    if (auto* theme = serviceLocator().find<ThemeController>())
        theme->setLanguage();
    // The menu follows later; the timer's context makes it a no-op once the shell is gone.
    QTimer::singleShot(kMenuRefreshMs, this, [this] { updateSelectedLanguage(); });
}

// Picks the opposite of what is shown and sets it explicitly. With the mode on "system" and a dark
// theme showing, one press therefore fixes the mode to light and it no longer follows the
// platform.
void DashboardScreen::toggleBrightness()
{
    if (auto* theme = serviceLocator().find<ThemeController>())
        theme->setThemeMode(isLight() ? material::ThemeMode::dark : material::ThemeMode::light);
}

// For a button 48 high the point is (0, 48) in its own coordinates, or (width, 48) right to left.
// popup returns at once, and the choice arrives later through the actions' triggered signals.
void DashboardScreen::popUnder(QMenu* menu, QWidget* button)
{
    const bool rtl = button->layoutDirection() == Qt::RightToLeft;
    // Under the button, its start edges lined up (QMenu mirrors the point right to left).
    menu->popup(button->mapToGlobal(QPoint(rtl ? button->width() : 0, button->height())));
}

// Creates the app-bar buttons once; the calls to addAction set their sequence. The buttons are
// created without a parent and handed to the scaffold, while the menus are children of this
// screen. Both the user button and the overflow button are always created, and updateForWindow
// only switches which one is visible.
void DashboardScreen::buildActions()
{
    // 1. Language.
    auto* language = new LanguageButton;
    m_languageButton = language;
    m_languageMenu = new QMenu(this);
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_languageMenu->setAccessibleName(QStringLiteral("Language"));
    for (const Language& l : languages()) {
        // A copy of the code goes into each action's lambda, so each entry keeps its own language
        // after the loop ends.
        const QString code = QString::fromLatin1(l.code);
        QAction* a = m_languageMenu->addAction(flagIcon(code), QString::fromLatin1(l.name));
        a->setObjectName(QStringLiteral("language_") + code);
        connect(a, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }
    connect(language, &QAbstractButton::clicked, this, [this] { popUnder(m_languageMenu, m_languageButton); });
    m_scaffold->addAction(language);

    // 2. The bell.
    m_bell = new AppbarNotificationDropDownWidget;
    m_scaffold->addAction(m_bell);

    // 3. Light/dark.
    auto* sw = new material::IconButton(QStringLiteral("bedtime_outlined"));
    sw->setObjectName(QStringLiteral("themeModeSwitch"));
    sw->setToolTip(QStringLiteral("Select light/dark mode"));
    m_themeSwitch = sw;
    connect(sw, &QAbstractButton::clicked, this, &DashboardScreen::toggleBrightness);
    m_scaffold->addAction(sw);

    // 4. The user menu on roomy windows...
    m_userButton = new UserButton;
    m_userMenu = new QMenu(this);
    m_userMenu->setObjectName(QStringLiteral("userMenu"));
    m_userMenu->setAccessibleName(QStringLiteral("User menu"));
    m_userMenu->addAction(QStringLiteral("My Account"))->setObjectName(QStringLiteral("userMyAccount"));
    QAction* reset = m_userMenu->addAction(QStringLiteral("Reset Settings"));
    reset->setObjectName(QStringLiteral("userResetSettings"));
    connect(reset, &QAction::triggered, this, [this] {
        // The controller is looked up at the click, and without one the entry does nothing. The
        // reset goes through the dialog, so the settings are not reset directly from the menu.
        if (auto* theme = serviceLocator().find<ThemeController>())
            ResetSettingsDialog::confirmAndReset(*theme, {}, this);
    });
    m_userMenu->addAction(QStringLiteral("Notifications"))->setObjectName(QStringLiteral("userNotifications"));
    m_userMenu->addAction(QStringLiteral("logout"))->setObjectName(QStringLiteral("userLogout"));
    connect(m_userButton, &QAbstractButton::clicked, this, [this] { popUnder(m_userMenu, m_userButton); });
    m_scaffold->addAction(m_userButton);

    // ... and the overflow menu on compact ones.
    auto* more = new material::IconButton(QStringLiteral("more_vert"));
    more->setObjectName(QStringLiteral("overflowButton"));
    more->setToolTip(QStringLiteral("More"));
    m_overflowButton = more;
    m_overflowMenu = new QMenu(this);
    m_overflowMenu->setObjectName(QStringLiteral("overflowMenu"));
    m_overflowMenu->setAccessibleName(QStringLiteral("More"));
    // Settings and Change Theme must stay the first and second entries, because refreshBrightness
    // sets their icons by position.
    QAction* settings = m_overflowMenu->addAction(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("overflowSettings"));
    connect(settings, &QAction::triggered, this, &DashboardScreen::settingsSheetRequested);
    QAction* changeTheme = m_overflowMenu->addAction(QStringLiteral("Change Theme"));
    changeTheme->setObjectName(QStringLiteral("overflowChangeTheme"));
    connect(changeTheme, &QAction::triggered, this, [] {
        if (auto* router = serviceLocator().find<AppRouter>())
            router->popAndPush(SettingRoute());
    });
    // Created without text: refreshBrightness writes both label and icon, as they depend on the
    // theme. The constructor calls it right after this setup.
    m_overflowBrightness = m_overflowMenu->addAction(QString());
    m_overflowBrightness->setObjectName(QStringLiteral("overflowBrightness"));
    connect(m_overflowBrightness, &QAction::triggered, this, &DashboardScreen::toggleBrightness);
    connect(more, &QAbstractButton::clicked, this, [this] { popUnder(m_overflowMenu, m_overflowButton); });
    m_scaffold->addAction(more);
    // Hidden until updateForWindow has seen the real window size; an explicit hide also keeps it
    // from appearing together with its parent.
    more->hide();
}

// Called by the scaffold through the header factory. It makes a new card each time and keeps no
// pointer to it, so several cards may exist, each asking for the same sheet.
QWidget* DashboardScreen::buildUserCard()
{
    auto* card = new UserCard;
    connect(card->settingsButton(), &QAbstractButton::clicked, this, &DashboardScreen::settingsSheetRequested);
    return card;
}

// Null while the window is narrower than kToolsFromWidth, since the tools row does not exist then.
// The widget is destroyed and made anew as the width crosses that limit, so callers should not
// keep the pointer; searchBar follows the same rule.
QWidget* DashboardScreen::megaMenu() const
{
    return m_scaffold->appBarTools() ? m_scaffold->appBarTools()->findChild<AppbarMenuBottonWidget*>() : nullptr;
}

QWidget* DashboardScreen::searchBar() const
{
    return m_scaffold->appBarTools() ? m_scaffold->appBarTools()->findChild<AppSearchBar*>() : nullptr;
}

void DashboardScreen::refreshBrightness()
{
    const auto theme = themeOf(this);
    const bool light = isLight();
    // The cast is valid because buildActions stores a material::IconButton in m_themeSwitch;
    // another type there would need a change here. Icon and label show the mode a press leads to:
    // a moon and "Dark Mode" while the theme is light.
    static_cast<material::IconButton*>(m_themeSwitch)->setIconName(light ? QStringLiteral("bedtime_outlined")
                                                                         : QStringLiteral("wb_sunny_outlined"));
    const QColor c = theme ? theme->color(material::Role::onSurface) : QColor(Qt::black);
    m_overflowBrightness->setText(light ? QStringLiteral("Dark Mode") : QStringLiteral("Light Mode"));
    // The menu icons are drawn in a fixed colour, so they have to be made again at each theme
    // change or they would keep the old theme's colour.
    m_overflowBrightness->setIcon(material::MaterialIcons::icon(light ? QStringLiteral("bedtime") : QStringLiteral("wb_sunny"), c));
    const QList<QAction*> items = m_overflowMenu->actions();
    items[0]->setIcon(material::MaterialIcons::icon(QStringLiteral("settings"), c));
    items[1]->setIcon(material::MaterialIcons::icon(QStringLiteral("language"), c));
}

// Moves the resize filter to the present top-level window. When the screen is itself the window no
// filter is needed, as event sees its resize directly; when the window is unchanged, nothing is
// installed twice.
void DashboardScreen::watchWindow()
{
    QWidget* w = window();
    if (w == m_watchedWindow || w == this)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = w;
    w->installEventFilter(this);
}

bool DashboardScreen::event(QEvent* event)
{
    // Both events can mean a new top-level window, so the filter is moved first and the layout is
    // then fitted to that window's size.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        watchWindow();
        updateForWindow();
    } else if (event->type() == QEvent::Resize && window() == this) {
        updateForWindow();
    }
    return QWidget::event(event);
}

bool DashboardScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only observes: the event goes on to the base class and then to the window itself.
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        updateForWindow();
    return QWidget::eventFilter(watched, event);
}

// Fits the shell to the window: rail width, user button or overflow button, and the tools row. The
// first two follow isCompact, which also looks at height, while the tools depend on width alone,
// so a wide but low window has the tools and the overflow button together.
void DashboardScreen::updateForWindow()
{
    const QWidget* w = window();
    const int width = w ? w->width() : this->width();
    const bool compact = isCompact();
    m_scaffold->setRailWidth(compact ? kRailWidthCompact : kRailWidth);
    m_userButton->setVisible(!compact);
    m_overflowButton->setVisible(compact);
    const bool tools = width >= kToolsFromWidth;
    // Runs for every resize, so the row is built or removed only when the limit is crossed. In
    // between, the same search bar stays in place and keeps its state.
    if (tools != m_hasTools) {
        m_hasTools = tools;
        QWidget* row = nullptr;
        if (tools) {
            row = new QWidget;
            row->setObjectName(QStringLiteral("appBarTools"));
            auto* l = new QHBoxLayout(row);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(0);
            l->addWidget(new AppbarMenuBottonWidget(row), 0, Qt::AlignVCenter);
            auto* search = new AppSearchBar(row);
            search->setFixedWidth(kSearchBarWidth);
            l->addWidget(search, 0, Qt::AlignVCenter);
            l->addStretch(1);
        }
        // Below the limit row is still null, which takes the tools out of the app bar.
        m_scaffold->setAppBarTools(row);
    }
    // sendEvent delivers before it returns, so the bar receives the layout request now and not on
    // a later turn of the event loop. It does not take ownership, so the event may live on the
    // stack.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scaffold->appBar(), &relayout);
}

} // namespace ostrivane
