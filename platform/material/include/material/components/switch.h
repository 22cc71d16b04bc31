#pragma once

// Switch: an on/off control painted from SwitchTheme (Theme::switchTheme), in the Material 3
// look (a 52 x 32 track whose thumb grows when on) or the Material 2 look (a thin track with a
// raised thumb). The thumb slides between its ends; it can be dragged, and while held the
// switch carries the "m3dragging" marker so the theme cross-fade waits. Optional thumb icons.
// Space or Enter toggles it; a click anywhere toggles it.

#include <QAbstractButton>

#include <functional>
#include <memory>

class QVariantAnimation;

namespace material {

class InteractionTracker;
class Theme;
struct SwitchTheme;

class Switch : public QAbstractButton {
    Q_OBJECT
public:
    // A fixed look: the component's style derived from the theme in force.
    using StyleOverride = std::function<SwitchTheme(const Theme&)>;

    explicit Switch(QWidget* parent = nullptr);
    ~Switch() override;

    // Material icon names shown on the thumb when on and when off; empty for none.
    void setThumbIcons(const QString& onIcon, const QString& offIcon);
    QString onIcon() const { return m_onIcon; }
    QString offIcon() const { return m_offIcon; }

    void setStyleOverride(StyleOverride style);
    SwitchTheme style() const;

    // The thumb's place, 0 off .. 1 on (animated after a change; at rest equals isChecked()).
    double thumbPosition() const { return m_position; }
    bool isThumbHeld() const { return m_held; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void checkStateSet() override;
    void changeEvent(QEvent* event) override;

private:
    struct Geometry;
    Geometry geometry(const Theme& theme, const SwitchTheme& s) const;
    void animateTo(double target);
    void endHold();

    InteractionTracker* m_tracker = nullptr;
    QVariantAnimation* m_slide = nullptr;
    StyleOverride m_override;
    QString m_onIcon;
    QString m_offIcon;
    double m_position = 0;     // 0 off .. 1 on
    bool m_held = false;       // the pointer holds the thumb
    bool m_dragged = false;    // the held thumb moved beyond the drag distance
    double m_pressX = 0;
    double m_pressPosition = 0;
};

} // namespace material
