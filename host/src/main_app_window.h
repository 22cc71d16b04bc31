#pragma once

#include "engine_view.h"

#include <QMainWindow>
#include <QRect>

#include <functional>

namespace Ui {
class MainAppWindow;
}

// The main window, built from its interface description (main_app_window.ui), which gives
// the frame, title and the Quit shortcut. Its set-up puts the engine view in, registers
// the plug-ins and then lets the view start App on the event loop.
class MainAppWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class SetupStep { CreateView, KeepFrame, SetContent, RestoreFrame, RegisterPlugins, Finish };

    // Seams for tests: a trace of the set-up steps with the window's frame after each, and
    // the starter handed to the engine view.
    struct Hooks {
        std::function<void(SetupStep step, QRect frame)> trace;
        EngineView::Starter starter;
    };

    explicit MainAppWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {}, Hooks hooks = {});
    ~MainAppWindow() override;

    EngineView* engineView() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void awakeFromNib();
    void traced(SetupStep step);

    Ui::MainAppWindow* m_ui;
    Hooks m_hooks;
    EngineView* m_view = nullptr;
};
