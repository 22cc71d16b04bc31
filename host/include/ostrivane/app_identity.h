#pragma once

// The program's names, in the one place both the host and App read them. They fix where
// QStandardPaths and QSettings put the application's files, so they must never drift:
//   application data  $XDG_DATA_HOME/Ostrivane/Ostrivane   (default ~/.local/share/...)
//   preferences       $XDG_CONFIG_HOME/Ostrivane/Ostrivane.ini (default ~/.config/...)

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace ostrivane::identity {

inline constexpr const char* kOrganizationName = "Ostrivane";
inline constexpr const char* kApplicationName = "Ostrivane";
// The base name of the installed .desktop file, so that desktops match the window to it.
inline constexpr const char* kDesktopFileName = "ostrivane";

// Call before anything asks for a path (the setters are static: the application object may
// or may not exist yet).
inline void apply()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

} // namespace ostrivane::identity
