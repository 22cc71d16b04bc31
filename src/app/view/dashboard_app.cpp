#include "app/view/dashboard_app.h"

#include "router/app_router.h"

#include <l10n/localization.h>
#include <material/theme_host.h>

#include <QDebug>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QVBoxLayout>
#include <QtGlobal>

namespace ostrivane {

DashboardApp::DashboardApp(AppRouter& router, QObject* themeSource, std::function<material::ThemeMode()> themeMode,
                           l10n::Localization& localization, QWidget* parent)
    : QWidget(parent), m_router(router), m_themeMode(std::move(themeMode)), m_localization(localization)
{
    setObjectName(QStringLiteral("DashboardApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_router.view());

    if (themeSource)
        connect(themeSource, SIGNAL(changed()), this, SLOT(rebuild()));
    connect(&m_localization, &l10n::Localization::localeChanged, this, &DashboardApp::rebuild);
    // "system" follows the desktop; a change there is a rebuild like any other.
    connect(&material::ThemeHost::instance(), &material::ThemeHost::systemBrightnessChanged, this, [this] {
        if (m_themeMode && m_themeMode() == material::ThemeMode::system)
            rebuild();
    });

    qDebug().noquote() << "DashboardApp: root built";
    rebuild();
    m_router.start();
}

DashboardApp::~DashboardApp() = default;

void DashboardApp::rebuild()
{
    ++m_rebuilds;
    const material::ThemeMode mode = m_themeMode ? m_themeMode() : material::ThemeMode::system;
    bool dark = false;
    switch (mode) {
    case material::ThemeMode::light: dark = false; break;
    case material::ThemeMode::dark: dark = true; break;
    case material::ThemeMode::system:
        dark = material::ThemeHost::instance().systemBrightness() == material::Brightness::dark;
        break;
    }
    m_dark = dark;
    // The plain baseline themes until the themes are built from the controller's settings.
    material::ThemeHost::instance().apply(material::baselineTheme(dark ? material::Brightness::dark : material::Brightness::light));

    applyLocale(m_localization.locale());
    if (QWidget* top = window())
        top->setWindowTitle(QString::fromLatin1(kTitle));
    qDebug().noquote() << QStringLiteral("DashboardApp: application view rebuilt (%1, %2, locale %3)")
                              .arg(m_rebuilds)
                              .arg(QLatin1String(dark ? "dark" : "light"), m_localization.locale());
}

void DashboardApp::applyLocale(const QString& code)
{
    if (code == m_appliedLocale)
        return;
    m_appliedLocale = code;
    m_toolkitLocale = m_localization.supportedLocales().contains(code) ? code : QStringLiteral("en");
    QLocale::setDefault(QLocale(m_toolkitLocale));
    m_toolkit.install(m_toolkitLocale);
    QGuiApplication::setLayoutDirection(m_toolkitLocale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    // Pages read their keyed texts again on LanguageChange, also when the toolkit's catalogue
    // did not change (Hindi to Bengali, say).
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &change);
    }
}

} // namespace ostrivane
