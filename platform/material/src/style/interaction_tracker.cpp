#include "material/ink_ripple.h"
#include "material/state_layer.h"
#include "material/theme_scope.h"
#include "style_theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace material {
namespace {

// Which device the user last pressed something with, seen application-wide, so that focus given
// without a telling reason (a window shown or activated, a popup closed, setFocus()) shows the
// ring only after keyboard use.
class InputModality : public QObject {
public:
    enum class Device { unknown, keyboard, pointer };

    // The application-wide watch, made with the first tracker; none before the application.
    static InputModality* instance()
    {
        static QPointer<InputModality> watch;
        if (!watch && QCoreApplication::instance()) {
            watch = new InputModality;
            watch->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watch);
        }
        return watch;
    }
    static Device lastDevice()
    {
        const InputModality* w = instance();
        return w ? w->m_last : Device::unknown;
    }
    // The tracker whose ring was only inferred (only the focus widget can have one); a pointer
    // press takes that ring away.
    static void setInferred(InteractionTracker* tracker)
    {
        if (InputModality* w = instance())
            w->m_inferred = tracker;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_last = Device::keyboard;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            m_last = Device::pointer;
            if (InteractionTracker* t = std::exchange(m_inferred, nullptr))
                t->dropInferredFocus();
            break;
        default:
            break;
        }
        return false;
    }

private:
    Device m_last = Device::unknown;
    QPointer<InteractionTracker> m_inferred;
};

} // namespace

InteractionTracker::InteractionTracker(QWidget* widget) : QObject(widget), m_widget(widget), m_ink(new InkRipple(widget))
{
    widget->setAttribute(Qt::WA_Hover, true);
    widget->installEventFilter(this);
    InputModality::instance();
}

void InteractionTracker::dropInferredFocus()
{
    if (!m_inferredFocus)
        return;
    m_inferredFocus = false;
    m_keyboardFocus = false;
    m_widget->update();
}

InteractionState InteractionTracker::state() const
{
    InteractionState s;
    s.disabled = !m_widget->isEnabled();
    s.hovered = m_hovered;
    s.pressed = m_pressed;
    s.focused = m_keyboardFocus && m_widget->hasFocus();
    return s;
}

bool InteractionTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    auto press = [this](const QPointF& at) {
        m_pressed = true;
        m_ink->setKind(detail::tokensFor(m_widget)->splash);
        m_ink->press(at, m_widget->rect());
        m_widget->update();
    };
    auto release = [this](bool activate) {
        const bool was = m_pressed;
        m_pressed = false;
        m_ink->release();
        m_widget->update();
        if (was && activate)
            emit activated();
    };
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::Enter:
        m_hovered = true;
        m_widget->update();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hovered = false;
        m_widget->update();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && m_widget->isEnabled())
            press(me->position());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton)
            release(m_widget->rect().contains(me->position().toPoint()));
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool activationKey = ke->key() == Qt::Key_Space || ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (activationKey && !ke->isAutoRepeat() && m_widget->isEnabled()) {
            press(QRectF(m_widget->rect()).center());
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool activationKey = ke->key() == Qt::Key_Space || ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (activationKey && !ke->isAutoRepeat() && m_pressed) {
            release(true);
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        m_keyboardFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
        // A reason that says nothing of the device (the window shown or activated, a popup
        // closed, a plain setFocus()): the ring shows when the keyboard was used last, and goes
        // again at the next pointer press. A mouse-given focus never shows it.
        m_inferredFocus = false;
        if (!m_keyboardFocus && r != Qt::MouseFocusReason
            && InputModality::lastDevice() == InputModality::Device::keyboard) {
            m_keyboardFocus = m_inferredFocus = true;
            InputModality::setInferred(this);
        }
        m_widget->update();
        break;
    }
    case QEvent::FocusOut:
        m_keyboardFocus = m_inferredFocus = false;
        if (m_pressed)
            release(false);
        break;
    case QEvent::EnabledChange:
        if (!m_widget->isEnabled() && m_pressed)
            release(false);
        break;
    default:
        break;
    }
    return false;
}

} // namespace material
