#pragma once

// A play/pause icon toggle, a circular progress indicator in a 50 x 50 box and a linear one
// 200 wide: both show 0.75 while paused and run their indeterminate animation while playing.

#include <QWidget>

namespace material {
class CircularProgressIndicator;
class IconButton;
class LinearProgressIndicator;
}

namespace ostrivane {

class ProgressIndicatorShowcase : public QWidget {
    Q_OBJECT
public:
    explicit ProgressIndicatorShowcase(QWidget* parent = nullptr);

    bool isPlaying() const { return m_playing; }
    material::IconButton* playButton() const { return m_play; }
    material::CircularProgressIndicator* circular() const { return m_circular; }
    material::LinearProgressIndicator* linear() const { return m_linear; }

private:
    void setPlaying(bool playing);

    material::IconButton* m_play = nullptr;
    material::CircularProgressIndicator* m_circular = nullptr;
    material::LinearProgressIndicator* m_linear = nullptr;
    bool m_playing = false;
};

} // namespace ostrivane
