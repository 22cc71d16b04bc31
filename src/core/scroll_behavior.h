#pragma once

// AppScrollBehavior: content scrolls by dragging with the mouse as well as by touch.
//
// Installed once on the application. A left-button press inside a scroll area's viewport is
// held back until it is clear what the user does: a move beyond the drag distance scrolls the
// area (the press never reaches the content), a release first delivers the press and then the
// release (a click still selects a row or presses a button), and holding still for a moment
// delivers the press so that the content's own drag can start.
//
// Areas where a mouse drag already means something else keep it: text views (selecting text),
// item views that drag items or select a range by dragging (rubber band), and controls inside
// a scrolled area that drag on their own (sliders, text fields, spin boxes, drop targets).

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAbstractScrollArea;
class QMouseEvent;
class QWidget;

namespace ostrivane {

class AppScrollBehavior : public QObject {
    Q_OBJECT
public:
    // How long a still press waits before it goes to the content.
    static constexpr int kPressDelayMs = 250;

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
    QAbstractScrollArea* scrollingAncestor(QWidget* widget) const;
    void deliverPress();
    void reset();

    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_target;           // where the press went
    std::unique_ptr<QMouseEvent> m_press; // held back, until delivered
    QPoint m_pressGlobal;
    int m_startH = 0;
    int m_startV = 0;
    bool m_scrolling = false;
    bool m_delivered = false;
    bool m_replaying = false;
    QTimer m_holdTimer;
};

} // namespace ostrivane
