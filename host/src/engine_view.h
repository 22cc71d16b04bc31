#pragma once

#include <ostrivane/host_api.h>

#include <QString>
#include <QWidget>

#include <functional>

// The container App fills. It owns the plug-in registry and starts App once the window is set up.
class EngineView : public QWidget {
    Q_OBJECT
public:
    // Starts App with the context; returns 0 when App runs, else the exit status.
    using Starter = std::function<int(ostrivane::host::HostContext& context)>;

    // Without a starter the view loads libApp.so from the executable's folder.
    explicit EngineView(QWidget* parent = nullptr, Starter starter = {});

    ostrivane::host::PluginTable& plugins() { return m_plugins; }
    ostrivane::host::HostContext& context() { return m_context; }

    // Starts App once; a failure ends the event loop with a non-zero status.
    void run();

    // A run that has not begun yet never will (the event loop has already ended).
    void cancelPendingStart() { m_started = true; }

    // Loads the library at `path`, checks it and calls its entry point. On any failure it
    // prints one line on stderr naming the library and returns a non-zero status.
    static int startLibrary(const QString& path, ostrivane::host::HostContext& context);

    // libApp.so beside the running executable, as an absolute path.
    static QString defaultLibraryPath();

    static constexpr int kLoadFailureStatus = 69;

private:
    ostrivane::host::PluginTable m_plugins;
    ostrivane::host::HostContext m_context;
    Starter m_starter;
    bool m_started = false;
};
