#include "ui/screen/splash/splash_screen.h"

#include "core/service_locator.h"
#include "router/app_router.h"

#include <material/components/progress_indicator.h>
#include <material/theme.h>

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

    // Indeterminate, thin, with no ring behind the arc.
    m_indicator = new material::CircularProgressIndicator(this);
    m_indicator->setObjectName(QStringLiteral("splashIndicator"));
    m_indicator->setAccessibleName(QStringLiteral("Loading"));
    m_indicator->setStyleOverride([](const material::Theme& theme) {
        material::ProgressIndicatorTheme s = theme.progressIndicator;
        s.circularStrokeWidth = 2;
        s.circularTrack = Qt::transparent;
        return s;
    });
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
