#include "main_app_window.h"

#include "generated_plugin_registrant.h"
#include "ui_main_app_window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>

MainAppWindow::MainAppWindow(QWidget* parent, Qt::WindowFlags flags, Hooks hooks)
    : QMainWindow(parent, flags)
    , m_ui(new Ui::MainAppWindow)
    , m_hooks(std::move(hooks))
{
    m_ui->setupUi(this);
    // The icon is an SVG, whose icon engine and library would load before App's first frame:
    // it is set once App has painted, which no user sees as late.
    qApp->installEventFilter(this);
    // Quit lives on the window, not in a menu bar: a bar would take height from App's view.
    // It is an application-wide shortcut, so it also works while a dialog has the focus.
    m_ui->actionQuit->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_ui->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    awakeFromNib();
}

MainAppWindow::~MainAppWindow() { delete m_ui; }

bool MainAppWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched != m_view && watched->isWidgetType() && m_view
        && m_view->isAncestorOf(static_cast<QWidget*>(watched))) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/ostrivane/icons/ostrivane.svg"))); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainAppWindow::traced(SetupStep step)
{
    if (m_hooks.trace)
        m_hooks.trace(step, geometry());
}

void MainAppWindow::awakeFromNib()
{
    m_view = new EngineView(this, std::move(m_hooks.starter));
    traced(SetupStep::CreateView);
    const QRect kept = geometry();
    traced(SetupStep::KeepFrame);
    setCentralWidget(m_view);
    traced(SetupStep::SetContent);
    setGeometry(kept);
    repaint();
    traced(SetupStep::RestoreFrame);
    RegisterGeneratedPlugins(m_view);
    traced(SetupStep::RegisterPlugins);
    // App starts on the event loop, once the window is set up and shown.
    QMetaObject::invokeMethod(m_view, &EngineView::run, Qt::QueuedConnection);
    traced(SetupStep::Finish);
}
