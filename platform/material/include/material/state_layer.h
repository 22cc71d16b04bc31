#pragma once

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointer>

class QPainter;
class QWidget;

namespace material {

// Interaction state of one control, as the few flags the state layer and the style need.
struct InteractionState {
    bool hovered = false;
    bool focused = false;
    bool pressed = false;
    bool dragged = false;
    bool disabled = false;
    bool checked = false;
};

// Material opacities of the state layer and of disabled parts (public token values).
namespace stateopacity {
inline constexpr double hover = 0.08;            // hover overlay
inline constexpr double focus = 0.10;            // keyboard focus overlay
inline constexpr double press = 0.10;            // pressed overlay
inline constexpr double drag = 0.16;             // dragged overlay
inline constexpr double disabledContainer = 0.12; // container of a disabled control
inline constexpr double disabledContent = 0.38;   // label and icon of a disabled control
} // namespace stateopacity

// The state layer is the content colour laid over the container at one opacity; the
// strongest active state wins, and a disabled control shows none.
class StateLayer {
public:
    static double opacity(const InteractionState& state);

    // `colour` at `opacity` (multiplied into its own alpha).
    static QColor withOpacity(QColor colour, double opacity);

    // Paints the layer for `state` inside `shape`; nothing when the opacity is zero.
    static void paint(QPainter* painter, const QPainterPath& shape, const QColor& contentColour,
                      const InteractionState& state);
};

class InkRipple;

// Follows the pointer, keyboard focus and presses of one custom-painted component and drives
// its ink, so the component only paints: container, StateLayer::paint(state()), ink, content.
// Space and Enter press like the pointer does; a release inside (or the key's release) emits
// activated(). Every change calls update() on the widget.
class InteractionTracker : public QObject {
    Q_OBJECT
public:
    explicit InteractionTracker(QWidget* widget);

    InteractionState state() const;
    InkRipple* ink() const { return m_ink; }

    // Takes away a focus ring that was only inferred from earlier keyboard use.
    void dropInferredFocus();

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    InkRipple* m_ink;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_keyboardFocus = false;
    bool m_inferredFocus = false;  // shown for a device-less focus reason after keyboard use
};

} // namespace material
