#pragma once

// Stand-in for the dashboard shell until it is built: a title bar over the stack of the
// shell's child pages.

#include <QWidget>

namespace routing {
class PageStack;
}

namespace ostrivane {

class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(QWidget* parent = nullptr);

    routing::PageStack* childStack() const { return m_children; }

private:
    routing::PageStack* m_children = nullptr;
};

} // namespace ostrivane
