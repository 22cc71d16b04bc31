#include "app_delegate.h"
#include "main_app_window.h"
#include "signal_quitter.h"

#include <ostrivane/app_identity.h>

#include <QApplication>
#include <QMetaObject>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ostrivane::identity::apply(); // before anything asks QStandardPaths or QSettings
    AppDelegate delegate;
    delegate.apply(app);
    SignalQuitter quitter;

    MainAppWindow window;
    window.show();
    // Queued behind App's start, which the window has queued: only then is the loop serving.
    QMetaObject::invokeMethod(&app, [] { SignalQuitter::loopIsServing(); }, Qt::QueuedConnection);
    const int status = app.exec();
    // Work that App queued just before the end (a settings write, a deferred delete) still
    // runs, but an App that had not started yet is not started now.
    window.engineView()->cancelPendingStart();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return status;
}
