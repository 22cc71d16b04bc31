#pragma once

// MainMenuController: carries out a choice of the side menu or the app-bar search. It opens
// the member's page through the AppRouter (inside the shell, or over it), applies one of the
// six layout presets through the ThemeController, opens the settings page, or asks for
// confirmation and resets every theme setting. `changed` follows each choice (for the reset,
// once the dialog has closed and the reset has finished).
//
//     MainMenuController menu;                     // router and theme from the service registry
//     menu.select(MainMenuType::customers, this);  // the customer page inside the shell
//
// The reset asks through a confirmation hook, which the shell installs once for the process
// (it shows the reset dialog on the whole-window overlay host, so the dialog outlives a popup
// that chose the entry):
//
//     MainMenuController::setDefaultResetConfirmation([](QWidget* context, auto answer) {
//         showResetDialog(context, answer);      // later: answer(true), answer(false) or answer({})
//     });

#include "core/main_menu_type.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace ostrivane {

class AppRouter;
class ThemeController;

// What a choice does.
enum class MainMenuAction {
    popAndPush,    // the route replaces the top page of its stack (inside the shell for its children)
    push,          // the route covers the window; the shell stays below
    nothing,
    layoutPreset,  // a few ThemeController setters
    resetSettings, // confirm, then ThemeController::resetAllToDefaults
};

struct MainMenuDestination {
    MainMenuAction action = MainMenuAction::nothing;
    const char* route = nullptr;  // the route class name for popAndPush and push
};

MainMenuDestination destinationOf(MainMenuType member);

class MainMenuController : public QObject {
    Q_OBJECT
public:
    // The user's answer to the reset question: true to reset, false to cancel, nothing when the
    // dialog was dismissed. Called at most once, possibly after the controller is gone.
    using ResetAnswer = std::function<void(std::optional<bool>)>;
    using ResetConfirmation = std::function<void(QWidget* context, ResetAnswer answer)>;

    // Takes the router and the theme controller from the service registry.
    explicit MainMenuController(QObject* parent = nullptr);
    MainMenuController(AppRouter& router, ThemeController& theme, QObject* parent = nullptr);

    // The last chosen member; ecommerceDashboard before any choice.
    MainMenuType last() const { return m_last; }

    // Does not wait: navigation and setting writes are started, the reset question is asked.
    // `context` is the chooser's widget, used only to place the reset dialog.
    void select(MainMenuType member, QWidget* context);

    // The hook for this controller only (tests, previews); empty: the process-wide one.
    void setResetConfirmation(ResetConfirmation confirmation) { m_confirmation = std::move(confirmation); }
    static void setDefaultResetConfirmation(ResetConfirmation confirmation);

signals:
    void changed();

private:
    void applyPreset(MainMenuType member);
    void askToReset(QWidget* context);

    AppRouter& m_router;
    ThemeController& m_theme;
    MainMenuType m_last = MainMenuType::ecommerceDashboard;
    ResetConfirmation m_confirmation;
};

} // namespace ostrivane
