#pragma once

#include <QObject>

class QGuiApplication;

// The application's two answers to the platform.
class AppDelegate final : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);

    // Closing the last window ends the program.
    bool shouldTerminateAfterLastWindowClosed() const { return true; }

    // Answered yes, but Linux desktops have no secure state restoration to take part in; the
    // host saves and restores no window state, so nothing follows from this answer.
    bool supportsSecureRestorableState() const { return true; }

    // Puts the answers into effect on the application object.
    void apply(QGuiApplication& app) const;
};
