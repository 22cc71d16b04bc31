#pragma once

// The first page: a centred busy indicator for two seconds, after which the dashboard shell
// takes this page's place on the root stack, so there is no way back to it.

#include <QWidget>

namespace material {
class CircularProgressIndicator;
}

namespace ostrivane {

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;

    explicit SplashScreen(QWidget* parent = nullptr);

    material::CircularProgressIndicator* indicator() const { return m_indicator; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    material::CircularProgressIndicator* m_indicator = nullptr;
    bool m_painted = false;
};

} // namespace ostrivane
