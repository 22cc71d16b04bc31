/*
 * Ties the router's view, the overlay layers, the theme host and the localisation to one root
 * widget. Theme changes, locale changes and, in system mode, desktop brightness changes all end in
 * rebuild(), which applies the theme first and then hands the locale to applyLocale(). That second
 * step does its work only when the code differs from the last one.
 */
#include "app/view/dashboard_app.h"

#include "app/theme/theme_builders.h"
#include "core/app_fonts.h"
#include "app/theme/theme_controller.h"
#include "router/app_router.h"

#include <l10n/localization.h>
#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <material/components/toast.h>
#include <material/theme_fade.h>
#include <material/theme_host.h>

#include <QDebug>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QVBoxLayout>
#include <QtGlobal>

namespace ostrivane {

DashboardApp::DashboardApp(AppRouter& router, ThemeController& controller, l10n::Localization& localization,
                           QWidget* parent)
    : QWidget(parent), m_router(router), m_controller(controller), m_localization(localization)
{
    setObjectName(QStringLiteral("DashboardApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_router.view());
    // Whole-window overlays: the shell's own dialogs and sheets, full-window pages' messages,
    // and the toasts above everything.
    material::OverlayHost::mount(this, true);
    material::PageMessenger::mount(this, true);
    material::ToastLayer::mount(this);

    connect(&m_controller, &ThemeController::changed, this, &DashboardApp::rebuild);
    connect(&m_localization, &l10n::Localization::localeChanged, this, &DashboardApp::rebuild);
    // "system" follows the desktop; a change there is a rebuild like any other.
    connect(&material::ThemeHost::instance(), &material::ThemeHost::systemBrightnessChanged, this, [this] {
        // In any other mode the desktop's brightness does not decide the theme, so a rebuild would
        // change nothing.
        if (m_controller.themeMode() == material::ThemeMode::system)
            rebuild();
    });

    qDebug().noquote() << "DashboardApp: root built";
    // Runs before the router starts, so that theme, fonts and locale are in place by then.
    rebuild();
    m_router.start();
}

DashboardApp::~DashboardApp() = default;

void DashboardApp::rebuild()
{
    // The first build has nothing on screen to fade from.
    if (m_rebuilds > 0 && isVisible())
        material::ThemeFade::run(window());
    ++m_rebuilds;
    auto& host = material::ThemeHost::instance();
    // A named local, because the theme picked below may be a reference into this pair and is used
    // until the end of the function.
    const ThemePair themes = buildThemes(m_controller);
    const material::Theme& theme = pickTheme(themes, m_controller.themeMode(), host.systemBrightness());
    // Set before apply(), so code that asks isDark() while being restyled gets the new answer.
    m_dark = theme.isDark();
    host.apply(theme);

    applyLocale(m_localization.locale());
    if (QWidget* top = window())
        top->setWindowTitle(QString::fromLatin1(kTitle));
    // The last three texts are filled in by one arg() call, so a percent sign in the title is not
    // taken for a placeholder.
    qDebug().noquote() << QStringLiteral("DashboardApp: application view rebuilt (%1, %2, locale %3, title \"%4\")")
                              .arg(m_rebuilds)
                              .arg(QLatin1String(m_dark ? "dark" : "light"), m_localization.locale(),
                                   window() ? window()->windowTitle() : QString());
}

void DashboardApp::applyLocale(const QString& code)
{
    if (code == m_appliedLocale)
        return;
    // Remembers the requested code and not the fallback, so an unsupported locale is also handled
    // just once.
    m_appliedLocale = code;
    fonts::ensureFontsForLocale(code);
    m_toolkitLocale = m_localization.supportedLocales().contains(code) ? code : QStringLiteral("en");
    QLocale::setDefault(QLocale(m_toolkitLocale));
    m_toolkit.install(m_toolkitLocale);
    // Follows the toolkit's locale, so a fallback to English also means left to right.
    QGuiApplication::setLayoutDirection(m_toolkitLocale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    // Pages read their keyed texts again on LanguageChange, also when the toolkit's catalogue
    // did not change (Hindi to Bengali, say).
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Sent directly, so the event can live on the stack; a new one for each widget keeps one
        // handler's accepted state from reaching the next.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &change);
    }
}

} // namespace ostrivane
