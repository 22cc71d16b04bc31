/*
 * Carries termination signals from a signal handler into the Qt event loop through a socket pair.
 * The handler writes a byte, a notifier on the other end wakes onSignal(), and that ends the loop.
 * The descriptors are global because a handler receives no object.
 */
#include "signal_quitter.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_fds[2] = {-1, -1}; // [0] read by the loop, [1] written by the handler
volatile std::sig_atomic_t g_serving = 0;

constexpr int kSignals[] = {SIGTERM, SIGINT};

extern "C" void onQuitSignal(int sig)
{
    if (!g_serving) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        ::_exit(128 + sig);  // should the default action not end us
    }
    // The handler can interrupt code that is about to read errno, so write() must not leave a
    // changed value behind.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_fds[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalQuitter::SignalQuitter(QObject* parent)
    : QObject(parent)
{
    // A descriptor already in place means that another instance is active; this one then stays
    // inactive.
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        qWarning("Ostrivane: cannot watch for termination signals");
        return;
    }
    ::fcntl(g_fds[1], F_SETFL, ::fcntl(g_fds[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_fds[0], F_SETFL, ::fcntl(g_fds[0], F_GETFL) | O_NONBLOCK);

    m_notifier = new QSocketNotifier(g_fds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalQuitter::onSignal);

    // Installed last, when the descriptors and the notifier are ready for the first byte.
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
}

SignalQuitter::~SignalQuitter()
{
    if (!m_notifier)
        return;
    // The default action returns before the descriptors close, or a late signal would write to a
    // closed or reused one.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
    g_serving = 0;
}

void SignalQuitter::loopIsServing()
{
    g_serving = 1;
}

void SignalQuitter::onSignal()
{
    char buffer[16];
    // Several signals may have queued bytes; all are drained for one exit. The end is
    // non-blocking, so read() fails once empty instead of hanging.
    while (::read(g_fds[0], buffer, sizeof buffer) > 0) {
    }
    QCoreApplication::exit(0);
}
