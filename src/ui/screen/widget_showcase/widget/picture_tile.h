#pragma once

// A picture shown at its natural size that reacts to a tap with ink (and to Space or Enter when
// it has the keyboard focus). A missing picture leaves an empty tile of the fallback size.

#include <QAbstractButton>
#include <QPixmap>

namespace material {
class InteractionTracker;
}

namespace ostrivane {

class PictureTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureTile(const QString& resource, const QString& accessibleName, QWidget* parent = nullptr);

    QString resource() const { return m_resource; }
    bool hasPicture() const { return !m_picture.isNull(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr QSize fallbackSize{360, 72};

signals:
    // A pointer tap or a key press on the tile.
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    QPixmap m_picture;
    material::InteractionTracker* m_tracker;
};

} // namespace ostrivane
