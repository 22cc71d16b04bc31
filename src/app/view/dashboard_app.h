#pragma once

// DashboardApp: the application root. It holds the router's page stack and, at every
// notification of the theme controller (and at every language switch), rebuilds the
// application's look: the theme for the current theme mode, the title "Ostrivane", the
// locale with the toolkit's own texts, and the layout direction (right to left for Arabic).
// Widgets are restyled in place, never recreated.

#include <l10n/toolkit_translations.h>

#include <QString>
#include <QWidget>

namespace l10n {
class Localization;
}

namespace ostrivane {

class AppRouter;
class ThemeController;

class DashboardApp : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Ostrivane";

    DashboardApp(AppRouter& router, ThemeController& controller, l10n::Localization& localization,
                 QWidget* parent = nullptr);
    ~DashboardApp() override;

    int rebuildCount() const { return m_rebuilds; }
    bool isDark() const { return m_dark; }
    // The locale whose formats and toolkit texts are in use: the chosen one when it is
    // supported, else English (the fallback has no table, and the toolkit follows the tables).
    QString toolkitLocale() const { return m_toolkitLocale; }

public slots:
    void rebuild();

private:
    void applyLocale(const QString& code);

    AppRouter& m_router;
    ThemeController& m_controller;
    l10n::Localization& m_localization;
    l10n::ToolkitTranslations m_toolkit;
    QString m_toolkitLocale;
    QString m_appliedLocale;
    int m_rebuilds = 0;
    bool m_dark = false;
};

} // namespace ostrivane
