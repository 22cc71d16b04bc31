#include "engine_view.h"
#include "main_app_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrivane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrivane"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    MainAppWindow window;
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        if (const int status = window.engineView()->startApp(); status != 0)
            QCoreApplication::exit(status);
    });
    return app.exec();
}
