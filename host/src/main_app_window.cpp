#include "main_app_window.h"

#include "engine_view.h"
#include "ui_main_app_window.h"

MainAppWindow::MainAppWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_ui(new Ui::MainAppWindow)
{
    m_ui->setupUi(this);
    awakeFromNib();
}

MainAppWindow::~MainAppWindow() { delete m_ui; }

void MainAppWindow::awakeFromNib()
{
    m_view = new EngineView(this);
    const QRect kept = geometry();
    setCentralWidget(m_view);
    setGeometry(kept);
    repaint();
}
