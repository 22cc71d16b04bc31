#pragma once

#include <ostrivane/host_api.h>

#include <QString>

namespace ostrivane {

// App's own start: runs on the host's event loop, inside the host's QApplication, in this
// order: localization (saved or system locale), initDependencies, the fonts' licence (lazily),
// then the root view with the splash page. Returns 0 once the application is running, or a
// non-zero exit status when it cannot start; the failure is then reported (stderr always, a
// dialog on an interactive display) and nothing has been written.
int appMain(host::HostContext& context);

// Fills the service registry in its fixed order: AppRouter, ThemeService (opened), the theme
// controller (loaded), ToastService. Throws StoreOpenError when the settings box cannot be
// opened.
void initDependencies();

// The exit status of a start-up that could not open the settings.
inline constexpr int kStartupFailureStatus = 3;

// Tells the user why start-up failed: one line on stderr, and a dialog unless the display is
// not interactive (offscreen, minimal).
void reportStartupFailure(const QString& message);

// The licence list's source for the shipped fonts: one entry with the whole OFL text.
void registerFontLicence();

} // namespace ostrivane
