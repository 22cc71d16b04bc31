#include "material/ink_ripple.h"
#include "material/state_layer.h"
#include "material/theme_scope.h"
#include "style_theme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace material {

InteractionTracker::InteractionTracker(QWidget* widget) : QObject(widget), m_widget(widget), m_ink(new InkRipple(widget))
{
    widget->setAttribute(Qt::WA_Hover, true);
    widget->installEventFilter(this);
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
        m_widget->update();
        break;
    }
    case QEvent::FocusOut:
        m_keyboardFocus = false;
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
