#pragma once

// Shared pieces of the settings tests: the application root's theme rebuild, and pictures of
// the settings screens in every look (light and dark, Material 3 and 2, left to right and right
// to left), saved only when OSTRIVANE_SHOTS names a folder.
#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"

#include <material/theme_host.h>

#include <QApplication>
#include <QDir>
#include <QTest>

namespace settingstest {

// What the application root does: both themes built at every change, the one the mode picks
// applied. The connection lives as long as `context`.
inline void connectRoot(ostrivane::ThemeController& c, QObject* context)
{
    auto rebuild = [&c] {
        const ostrivane::ThemePair themes = ostrivane::buildThemes(c);
        material::ThemeHost::instance().apply(
            ostrivane::pickTheme(themes, c.themeMode(), material::ThemeHost::instance().systemBrightness()));
    };
    QObject::connect(&c, &ostrivane::ThemeController::changed, context, rebuild);
    rebuild();
}

struct Look {
    bool dark = false;
    bool m3 = true;
    bool rtl = false;
    // "light-m3-en" and the like, for file names.
    QString name() const
    {
        return QStringLiteral("%1-%2-%3").arg(dark ? "dark" : "light", m3 ? "m3" : "m2", rtl ? "ar" : "en");
    }
};

// The eight looks as test rows.
inline void addLookRows()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("m3");
    QTest::addColumn<bool>("rtl");
    for (bool rtl : {false, true})
        for (bool m3 : {true, false})
            for (bool dark : {false, true})
                QTest::addRow("%s", qPrintable((Look{dark, m3, rtl}.name()))) << dark << m3 << rtl;
}

// The folder to save in (created), or empty when pictures are not wanted.
inline QString folder()
{
    const QString dir = qEnvironmentVariable("OSTRIVANE_SHOTS");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    return dir;
}

// The row's look, set on the controller (without notifying) and on the application's direction.
inline Look applyRowLook(ostrivane::ThemeController& c)
{
    QFETCH(bool, dark);
    QFETCH(bool, m3);
    QFETCH(bool, rtl);
    c.setThemeMode(dark ? material::ThemeMode::dark : material::ThemeMode::light, false);
    c.setUseMaterial3(m3, false);
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    return {dark, m3, rtl};
}

} // namespace settingstest
