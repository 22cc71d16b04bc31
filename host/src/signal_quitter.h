#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a normal end of the event loop (status 0), so that work
// queued on the loop, such as settings writes, still completes. The handler only writes a
// byte to a pipe; the loop reads it and quits. One instance at a time.
class SignalQuitter final : public QObject {
    Q_OBJECT
public:
    explicit SignalQuitter(QObject* parent = nullptr);
    ~SignalQuitter() override;

    bool isActive() const { return m_notifier != nullptr; }

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};
