#pragma once

#include <QMainWindow>

class EngineView;

namespace Ui {
class MainAppWindow;
}

class MainAppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainAppWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~MainAppWindow() override;

    EngineView* engineView() const { return m_view; }

private:
    void awakeFromNib();

    Ui::MainAppWindow* m_ui;
    EngineView* m_view = nullptr;
};
