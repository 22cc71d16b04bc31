#include "ui/screen/splash/splash_screen.h"

#include "core/service_locator.h"
#include "router/app_router.h"
#include "ui/screen/splash/circular_busy_indicator.h"

#include <QDebug>
#include <QGridLayout>
#include <QTimer>

namespace ostrivane {

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setAccessibleName(QStringLiteral("Ostrivane is starting"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_indicator = new CircularBusyIndicator(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_indicator, 0, 0, Qt::AlignCenter);

    // Started once, with the page; tied to the router, not to the page, so it fires even if
    // the page is gone and is never started again by a restyle.
    if (auto* router = serviceLocator().find<AppRouter>()) {
        QTimer::singleShot(kDelayMs, router, [] {
            if (auto* r = serviceLocator().find<AppRouter>())
                r->replace(DashboardRoute());
        });
    }
}

void SplashScreen::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The start-up benchmark measures up to this line.
    if (!m_painted) {
        m_painted = true;
        qDebug().noquote() << "SplashScreen: first frame painted";
    }
}

} // namespace ostrivane
