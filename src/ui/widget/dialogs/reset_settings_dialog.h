#pragma once

// ResetSettingsDialog: asks whether every theme setting goes back to its default. It decides
// nothing: "Cancel" answers false, "Reset" true, and a tap on the barrier or Escape gives no
// answer. The caller runs the reset on true.
//
//     ResetSettingsDialog::ask([](std::optional<bool> yes) { if (yes.value_or(false)) ... });

#include <material/components/dialog.h>

#include <functional>
#include <optional>

namespace ostrivane {

class ThemeController;

class ResetSettingsDialog : public material::AlertDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Reset Theme Settings";
    static constexpr const char* kContent =
        "Reset all theme settings back to their default values?\n"
        "Persisted theme settings will also be updated to default values.";

    explicit ResetSettingsDialog(QWidget* parent = nullptr);

    // Shows the dialog on the whole-window overlay host (never owned by a caller's widget, so
    // a popup that closes right after the call does not take the dialog with it). `fallback`
    // is used only when there is no whole-window host. False when it could not be shown; the
    // answer then never comes.
    static bool ask(std::function<void(std::optional<bool>)> answer, QWidget* fallback = nullptr);

    // Asks, and on "Reset" resets every theme setting; `finished` runs once the dialog has
    // closed (after the reset when there was one), with whether it reset.
    static bool confirmAndReset(ThemeController& controller, std::function<void(bool)> finished = {},
                                QWidget* fallback = nullptr);
};

} // namespace ostrivane
