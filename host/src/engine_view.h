#pragma once

#include <ostrivane/host_api.h>

#include <QWidget>

// The container App fills. It owns the plug-in registry and starts App once the window is set up.
class EngineView : public QWidget {
    Q_OBJECT
public:
    explicit EngineView(QWidget* parent = nullptr);

    ostrivane::host::PluginTable& plugins() { return m_plugins; }

    // Loads libApp.so from the executable's own folder and calls its entry point. On any
    // failure it prints one line on stderr and returns a non-zero status.
    int startApp();

private:
    ostrivane::host::PluginTable m_plugins;
    ostrivane::host::HostContext m_context;
};
