#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a normal end of the event loop (status 0), so that work
// queued on the loop, such as settings writes, still completes. The handler only writes a
// byte to a pipe; the loop reads it and quits. One instance at a time.
//
// Until loopIsServing() has been called, a signal ends the process at once (killed by that
// signal): a start that is stuck, or still running its first steps, has no loop to quit and
// nothing queued worth waiting for.
class SignalQuitter final : public QObject {
    Q_OBJECT
public:
    explicit SignalQuitter(QObject* parent = nullptr);
    ~SignalQuitter() override;

    bool isActive() const { return m_notifier != nullptr; }

    // From now on a signal quits the loop instead of ending the process.
    static void loopIsServing();

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};
