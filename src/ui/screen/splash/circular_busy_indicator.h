#pragma once

// An indeterminate circular busy indicator: an arc that turns and breathes, drawn with the
// palette's highlight (the theme's primary colour) on a transparent track.

#include <QWidget>

class QVariantAnimation;

namespace ostrivane {

class CircularBusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit CircularBusyIndicator(QWidget* parent = nullptr);

    qreal strokeWidth() const { return 2.0; }
    QSize sizeHint() const override { return {36, 36}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* m_animation = nullptr;
    qreal m_phase = 0.25; // 0..1 over one turn cycle; starts with a visible arc
};

} // namespace ostrivane
