#pragma once

// AppScrollBehavior: content scrolls by dragging with the mouse as well as by touch.
//
// Installed once on the application, it gives every scroll area's viewport a left-button
// drag gesture when the area is polished. Areas where a mouse drag already means something
// else keep it: text views (selecting text), item views that drag items or select a range
// by dragging (rubber band), and sliders and text fields inside a scrolled area (the gesture
// steps aside while the pointer is over them). A plain click still reaches the clicked item.

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

namespace ostrivane {

class AppScrollBehavior : public QObject {
    Q_OBJECT
public:
    explicit AppScrollBehavior(QObject* parent = nullptr);
    ~AppScrollBehavior() override;

    // Installs the behaviour on the running application (once).
    void install();

    // Whether a mouse drag on this area should scroll it.
    static bool dragScrolls(const QAbstractScrollArea* area);
    // Whether a mouse drag starting on this widget must reach the widget itself.
    static bool keepsItsDrag(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grab(QAbstractScrollArea* area);
    QPointer<QWidget> m_released;  // a viewport whose gesture steps aside for a child
};

} // namespace ostrivane
