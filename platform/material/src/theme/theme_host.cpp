/*
 * Keeps the theme currently in force and hands it out as a shared, read-only snapshot. Applying
 * another theme replaces the snapshot, pushes a palette and font derived from it into the GUI
 * application if one exists, then signals the change. Separately, the desktop's light or dark
 * preference is read over D-Bus and followed; it ends in a stored brightness and a signal, and
 * does not itself apply a theme here. The rest builds the baseline colours and theme, which also
 * serve as the starting state.
 */
#include "material/theme_host.h"
#include "material/theme_recipe.h"
#include "theme_parts.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace material {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colourSchemeKey = QStringLiteral("color-scheme");

// The portal's colour-scheme value: 1 prefers dark, 2 prefers light, 0 no preference.
std::optional<Brightness> brightnessFromPortal(QVariant v)
{
    // Read wraps the value once more than ReadOne does.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    // A value that does not convert to a number gives nullopt, so callers leave the known
    // brightness alone. Any number gives a result: 1 becomes dark, while 0, 2 and the rest become
    // light.
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return scheme == 1 ? Brightness::dark : Brightness::light;
}

// A session bus is worth asking only when one is advertised; otherwise connecting could try
// to start one.
bool sessionBusAdvertised()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // Without the address variable, the conventional socket is looked for: a runtime directory of
    // /run/user/1000 means testing /run/user/1000/bus. The empty check keeps an unset variable
    // from turning into a test of /bus at the root.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

void setRole(ColorRoles& r, Role role, QRgb c)
{
    // fromRgba keeps the alpha byte of the value, whereas constructing a QColor directly from a
    // QRgb would ignore it.
    r.set(role, QColor::fromRgba(c));
}

} // namespace

// Receives the portal's replies and change signals for the host.
class PortalWatcher : public QObject {
    Q_OBJECT
public:
    // The host is also the QObject parent, so it owns the watcher and host_ stays valid for as
    // long as replies can arrive.
    explicit PortalWatcher(ThemeHost* host) : QObject(host), host_(host) {}

    void start()
    {
        if (!sessionBusAdvertised())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        // The whole message: a slot typed for its arguments is refused for a variant argument.
        if (!bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                         SLOT(onSettingChanged(QDBusMessage))))
            qWarning("theme: cannot follow the desktop's colour-scheme changes");
        // Asked only after subscribing, so that a change made while the first read is under way
        // still arrives as a signal. The read is attempted even if the subscription failed, which
        // still yields the initial value.
        read(bus, QStringLiteral("ReadOne"));
    }

public slots:
    // The signal covers all portal settings, so group and key are compared first. The size test
    // must come before the at() calls, which require a valid index; the value is the third
    // argument.
    void onSettingChanged(const QDBusMessage& message)
    {
        const QVariantList args = message.arguments();
        if (args.size() < 3 || args.at(0).toString() != appearanceGroup || args.at(1).toString() != colourSchemeKey)
            return;
        if (const auto b = brightnessFromPortal(args.at(2)))
            host_->setSystemBrightness(*b);
    }

private:
    // Asks without blocking; the answer arrives later through the event loop. An error or timeout
    // other than the one handled below leaves the brightness as it was.
    void read(QDBusConnection bus, const QString& method)
    {
        QDBusMessage msg = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, method);
        msg << appearanceGroup << colourSchemeKey;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(msg, ThemeHost::systemReadTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus, method](QDBusPendingCallWatcher* w) {
            // The watcher is still emitting its signal here, so it is released from the event loop
            // rather than deleted on the spot.
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                if (const auto b = brightnessFromPortal(reply.arguments().constFirst()))
                    host_->setSystemBrightness(*b);
                return;
            }
            // Older portals know only Read.
            if (method == QLatin1String("ReadOne")
                && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
                read(bus, QStringLiteral("Read"));
        });
    }

    ThemeHost* host_;
};

// Starting with a real theme means current() has something to return before the first apply().
ThemeHost::ThemeHost()
    : theme_(std::make_shared<const Theme>(baselineTheme(Brightness::light)))
{
}

ThemeHost& ThemeHost::instance()
{
    static ThemeHost* host = new ThemeHost;  // lives for the run, like the application
    return *host;
}

// Returns a copy of the pointer: a caller that keeps it goes on seeing the same theme after a
// later apply(), and must call again to get the new one.
std::shared_ptr<const Theme> ThemeHost::current()
{
    return instance().theme_;
}

void ThemeHost::apply(Theme theme)
{
    apply(std::make_shared<const Theme>(std::move(theme)));
}

void ThemeHost::apply(std::shared_ptr<const Theme> theme)
{
    // A null pointer is ignored without a signal, so theme_ always points to a theme.
    if (!theme)
        return;
    theme_ = std::move(theme);
    ++generation_;
    // Palette and font can be set only for a GUI application; with none, or with a plain
    // QCoreApplication, the cast gives null and just the stored theme changes.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setPalette(paletteFor(*theme_));
        QFont font = theme_->textTheme.bodyMedium.font;
        QGuiApplication::setFont(font);
    }
    // Emitted last, so slots that call current() or read the application palette find the new
    // values.
    emit themeChanged(generation_);
}

void ThemeHost::watchSystemBrightness()
{
    if (watching_)
        return;
    // Set before the watcher starts, so later calls do nothing, even when the first one found no
    // session bus.
    watching_ = true;
    (new PortalWatcher(this))->start();
}

void ThemeHost::setSystemBrightness(Brightness b)
{
    // The initial read and a change signal can report the same value; only a real change is stored
    // and announced.
    if (b == systemBrightness_)
        return;
    systemBrightness_ = b;
    emit systemBrightnessChanged(b);
}

QPalette paletteFor(const Theme& t)
{
    const ColorRoles& r = t.colors;
    QPalette p;
    auto both = [&p](QPalette::ColorRole role, const QColor& c) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
    };
    both(QPalette::Window, t.scaffoldBackground);
    both(QPalette::WindowText, r(Role::onSurface));
    both(QPalette::Base, r(Role::surface));
    both(QPalette::AlternateBase, r(Role::surfaceContainerLow));
    both(QPalette::Text, r(Role::onSurface));
    both(QPalette::PlaceholderText, r(Role::onSurfaceVariant));
    both(QPalette::Button, r(Role::surfaceContainerLow));
    both(QPalette::ButtonText, r(Role::primary));
    both(QPalette::BrightText, r(Role::error));
    both(QPalette::Highlight, r(Role::primary));
    both(QPalette::HighlightedText, r(Role::onPrimary));
    both(QPalette::ToolTipBase, t.tooltip.background);
    both(QPalette::ToolTipText, t.tooltip.text);
    both(QPalette::Link, r(Role::primary));
    both(QPalette::LinkVisited, r(Role::tertiary));
    both(QPalette::Light, r(Role::surfaceBright));
    both(QPalette::Midlight, r(Role::surfaceContainerHigh));
    both(QPalette::Mid, r(Role::outlineVariant));
    both(QPalette::Dark, r(Role::outline));
    both(QPalette::Shadow, r(Role::shadow));
    // Gives the disabled group the active colours as a base. This has to run after the active
    // colours are set and before the overrides below, which it would otherwise overwrite. NoRole
    // lies inside the enum's range but is not a colour, hence the skip.
    for (int i = 0; i < QPalette::NColorRoles; ++i) {
        const auto role = QPalette::ColorRole(i);
        if (role == QPalette::NoRole)
            continue;
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    }
    // The opacity multiplies the alpha: an opaque onSurface goes from 255 to about 97, and at 0.12
    // to about 31, so the background shows through disabled text and fills.
    const QColor disabled = detail::withOpacity(r(Role::onSurface), 0.38);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText,
                      QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Button, detail::withOpacity(r(Role::onSurface), 0.12));
    p.setColor(QPalette::Disabled, QPalette::Highlight, detail::withOpacity(r(Role::onSurface), 0.12));
    return p;
}

ColorRoles baselineColorRoles(Brightness brightness)
{
    ColorRoles r;
    struct Pair {
        Role role;
        QRgb light;
        QRgb dark;
    };
    // The public Material 3 baseline scheme (seed 0xFF6750A4).
    static constexpr Pair table[] = {
        {Role::primary, 0xFF6750A4, 0xFFD0BCFF},
        {Role::onPrimary, 0xFFFFFFFF, 0xFF381E72},
        {Role::primaryContainer, 0xFFEADDFF, 0xFF4F378B},
        {Role::onPrimaryContainer, 0xFF21005D, 0xFFEADDFF},
        {Role::primaryFixed, 0xFFEADDFF, 0xFFEADDFF},
        {Role::primaryFixedDim, 0xFFD0BCFF, 0xFFD0BCFF},
        {Role::onPrimaryFixed, 0xFF21005D, 0xFF21005D},
        {Role::onPrimaryFixedVariant, 0xFF4F378B, 0xFF4F378B},
        {Role::secondary, 0xFF625B71, 0xFFCCC2DC},
        {Role::onSecondary, 0xFFFFFFFF, 0xFF332D41},
        {Role::secondaryContainer, 0xFFE8DEF8, 0xFF4A4458},
        {Role::onSecondaryContainer, 0xFF1D192B, 0xFFE8DEF8},
        {Role::secondaryFixed, 0xFFE8DEF8, 0xFFE8DEF8},
        {Role::secondaryFixedDim, 0xFFCCC2DC, 0xFFCCC2DC},
        {Role::onSecondaryFixed, 0xFF1D192B, 0xFF1D192B},
        {Role::onSecondaryFixedVariant, 0xFF4A4458, 0xFF4A4458},
        {Role::tertiary, 0xFF7D5260, 0xFFEFB8C8},
        {Role::onTertiary, 0xFFFFFFFF, 0xFF492532},
        {Role::tertiaryContainer, 0xFFFFD8E4, 0xFF633B48},
        {Role::onTertiaryContainer, 0xFF31111D, 0xFFFFD8E4},
        {Role::tertiaryFixed, 0xFFFFD8E4, 0xFFFFD8E4},
        {Role::tertiaryFixedDim, 0xFFEFB8C8, 0xFFEFB8C8},
        {Role::onTertiaryFixed, 0xFF31111D, 0xFF31111D},
        {Role::onTertiaryFixedVariant, 0xFF633B48, 0xFF633B48},
        {Role::error, 0xFFB3261E, 0xFFF2B8B5},
        {Role::onError, 0xFFFFFFFF, 0xFF601410},
        {Role::errorContainer, 0xFFF9DEDC, 0xFF8C1D18},
        {Role::onErrorContainer, 0xFF410E0B, 0xFFF9DEDC},
        {Role::surface, 0xFFFEF7FF, 0xFF141218},
        {Role::onSurface, 0xFF1D1B20, 0xFFE6E0E9},
        {Role::surfaceDim, 0xFFDED8E1, 0xFF141218},
        {Role::surfaceBright, 0xFFFEF7FF, 0xFF3B383E},
        {Role::surfaceContainerLowest, 0xFFFFFFFF, 0xFF0F0D13},
        {Role::surfaceContainerLow, 0xFFF7F2FA, 0xFF1D1B20},
        {Role::surfaceContainer, 0xFFF3EDF7, 0xFF211F26},
        {Role::surfaceContainerHigh, 0xFFECE6F0, 0xFF2B2930},
        {Role::surfaceContainerHighest, 0xFFE6E0E9, 0xFF36343B},
        {Role::onSurfaceVariant, 0xFF49454F, 0xFFCAC4D0},
        {Role::outline, 0xFF79747E, 0xFF938F99},
        {Role::outlineVariant, 0xFFCAC4D0, 0xFF49454F},
        {Role::shadow, 0xFF000000, 0xFF000000},
        {Role::scrim, 0xFF000000, 0xFF000000},
        {Role::inverseSurface, 0xFF322F35, 0xFFE6E0E9},
        {Role::onInverseSurface, 0xFFF5EFF7, 0xFF322F35},
        {Role::inversePrimary, 0xFFD0BCFF, 0xFF6750A4},
        {Role::surfaceTint, 0xFF6750A4, 0xFFD0BCFF},
    };
    // Picks one column for the whole table: primary becomes 0xFFD0BCFF for dark and 0xFF6750A4
    // otherwise. The fixed roles carry equal values in both columns, so they do not change with
    // brightness.
    for (const Pair& p : table)
        setRole(r, p.role, brightness == Brightness::dark ? p.dark : p.light);
    return r;
}

Theme baselineTheme(Brightness brightness)
{
    ThemeRecipe recipe;
    // The recipe's brightness and its colours must come from the same argument, or a theme marked
    // dark would carry light colours.
    recipe.brightness = brightness;
    recipe.colors = baselineColorRoles(brightness);
    recipe.platform = buildPlatform();
    return buildTheme(recipe);
}

} // namespace material

#include "theme_host.moc"
