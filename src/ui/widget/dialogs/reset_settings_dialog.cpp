/*
 * Shows a two-button question and hands the outcome to a callback instead of blocking. ask() turns
 * the dialog's result into true, false or no answer, and confirmAndReset() builds on it to run the
 * reset itself.
 */
#include "ui/widget/dialogs/reset_settings_dialog.h"

#include "app/theme/theme_controller.h"

#include <material/components/overlay_host.h>

#include <QAbstractButton>
#include <QPointer>

namespace ostrivane {

ResetSettingsDialog::ResetSettingsDialog(QWidget* parent)
    : material::AlertDialog(QString::fromLatin1(kTitle), QString::fromLatin1(kContent), parent)
{
    setObjectName(QStringLiteral("ResetSettingsDialog"));
    // The second argument is the result the button closes with, which ask() reads back as a bool.
    addAction(QStringLiteral("Cancel"), false)->setObjectName(QStringLiteral("resetCancel"));
    addAction(QStringLiteral("Reset"), true)->setObjectName(QStringLiteral("resetConfirm"));
}

bool ResetSettingsDialog::ask(std::function<void(std::optional<bool>)> answer, QWidget* fallback)
{
    material::OverlayHost* host = material::OverlayHost::wholeWindowHost();
    QWidget* anchor = host ? host->container() : fallback;
    // A host may have no container, and the fallback then serves as well.
    if (!anchor)
        anchor = fallback;
    return material::Dialog::open(anchor, new ResetSettingsDialog, [answer = std::move(answer)](const QVariant& result) {
        if (!answer)
            return;
        // A barrier tap or Escape closes with an invalid result: no answer.
        answer(result.isValid() ? std::optional<bool>(result.toBool()) : std::nullopt);
    });
}

bool ResetSettingsDialog::confirmAndReset(ThemeController& controller, std::function<void(bool)> finished,
                                          QWidget* fallback)
{
    // The dialog can outlive the controller. If the controller has gone by the time of the answer,
    // nothing is reset and `finished` gets false, just as after Cancel or a dismissal.
    QPointer<ThemeController> guard(&controller);
    return ask(
        [guard, finished = std::move(finished)](std::optional<bool> yes) {
            const bool reset = yes.value_or(false) && guard;
            if (reset)
                guard->resetAllToDefaults();
            if (finished)
                finished(reset);
        },
        fallback);
}

} // namespace ostrivane
