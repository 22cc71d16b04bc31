/*
 * Shows a short text in a separate top-level window near a target widget after hovering or
 * keyboard focus. A Tooltip is a child object of its target and filters the target's events, which
 * start or stop two single-shot timers ending in showNow() and hideNow(). While the window is
 * visible the same object also filters the whole application, so that a press elsewhere hides it.
 * The window is created on first showing and then reused. Changes of text, style or theme while it
 * is visible go through refit() and then place(), in that order, because placing depends on the
 * new size.
 */
#include "material/components/tooltip.h"

#include "component_support.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

// Both the Tooltip object and its window carry this name, and Tooltip::of() finds an existing tip
// by it.
constexpr char kTooltipName[] = "m3tooltip";
constexpr int kScreenMargin = 8;  // kept free between the tooltip and the screen's edge

TooltipTheme fallbackStyle(const QWidget* target)
{
    // Before any theme is applied (some tests): the palette's tooltip colours.
    TooltipTheme s;
    const QPalette pal = target ? target->palette() : QGuiApplication::palette();
    s.background = pal.color(QPalette::ToolTipBase);
    s.text = pal.color(QPalette::ToolTipText);
    s.padding = EdgeInsets::symmetric(8, 4);
    s.textStyle.font = target ? target->font() : QGuiApplication::font();
    return s;
}

// Declared ahead because TooltipWindow's constructor installs it, while its body needs the
// complete TooltipWindow type.
QAccessibleInterface* tooltipAccessible(const QString& className, QObject* object);

} // namespace

// The window a tooltip shows in: never takes focus or input, so the pointer and the keys stay
// with the application underneath.
class TooltipWindow : public QWidget {
public:
    explicit TooltipWindow(Tooltip* owner)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput), m_owner(owner)
    {
        setObjectName(QString::fromLatin1(kTooltipName));
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        // A function-local static runs its initialiser once, so later windows don't install the
        // factory again.
        static const bool factory = [] {
            QAccessible::installFactory(tooltipAccessible);
            return true;
        }();
        (void)factory;
        // A new theme while shown: restyled, resized and placed again around the widget.
        ThemeSubscriber::attach(this, [this] {
            refit();
            if (isVisible())
                m_owner->place();
        });
    }

    // Takes the owner's text and style and resizes to fit.
    void refit()
    {
        // Style and lines are stored before resize(), since sizeHint() measures from these two
        // members.
        m_style = m_owner->style();
        m_lines = m_owner->text().split(QLatin1Char('\n'));
        setAccessibleName(m_owner->text());
        setLayoutDirection(m_owner->target() ? m_owner->target()->layoutDirection() : QGuiApplication::layoutDirection());
        resize(sizeHint());
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF fm(m_style.textStyle.font);
        double width = 0;
        for (const QString& line : m_lines)
            width = std::max(width, fm.horizontalAdvance(line));
        const EdgeInsets& pad = m_style.padding;
        // The style's height is a minimum. With a line spacing of 16, padding of 4 above and below
        // and a height of 32, one line needs 24 and gets 32, while two lines need and get 40.
        const double height = std::max(m_style.height, m_lines.size() * fm.lineSpacing() + pad.top + pad.bottom);
        return QSize(int(std::ceil(width + pad.start + pad.end)), int(std::ceil(height)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        // Limits the corner radius to half the shorter side, so a large value gives rounded ends.
        const double radius = std::clamp(m_style.radius, 0.0, std::min(r.width(), r.height()) / 2);
        QPainterPath shape;
        shape.addRoundedRect(r, radius, radius);
        p.fillPath(shape, m_style.background);
        const EdgeInsets& pad = m_style.padding;
        // Start and end padding change sides in a right-to-left window, but only for padding
        // marked as directional.
        const bool rtl = isRightToLeft() && pad.directional;
        const QRectF text = r.adjusted(rtl ? pad.end : pad.start, pad.top, -(rtl ? pad.start : pad.end), -pad.bottom);
        p.setFont(m_style.textStyle.font);
        p.setPen(m_style.text);
        // Lines start on the window's leading side; each reads in its own text's direction, so
        // an English line in a right-to-left window keeps its full stop at its end.
        const double lineSpacing = QFontMetricsF(m_style.textStyle.font).lineSpacing();
        // Centres the block of lines when the minimum height leaves spare room: one line of 16 in
        // a text area of 24 starts 4 down.
        double y = text.top() + (text.height() - m_lines.size() * lineSpacing) / 2;
        for (const QString& line : m_lines) {
            // AlignAbsolute stops Qt from swapping left and right for a right-to-left line; the
            // side has already been chosen from the window's direction.
            QTextOption option(Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            option.setTextDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            option.setWrapMode(QTextOption::NoWrap);
            p.drawText(QRectF(text.left(), y, text.width(), lineSpacing), line, option);
            y += lineSpacing;
        }
    }

private:
    Tooltip* m_owner;
    TooltipTheme m_style;
    QStringList m_lines;
};

namespace {

QAccessibleInterface* tooltipAccessible(const QString&, QObject* object)
{
    // TooltipWindow has no Q_OBJECT, so qobject_cast can't tell it from another QWidget and
    // dynamic_cast has to. Returning null leaves other objects to Qt's remaining factories.
    if (auto* w = qobject_cast<QWidget*>(object); w && dynamic_cast<TooltipWindow*>(w))
        return new QAccessibleWidget(w, QAccessible::ToolTip);
    return nullptr;
}

} // namespace

// Reuses the tip already on the target, so repeated calls don't stack up event filters. A null
// string keeps the present text, while an empty but non-null one clears it. The target must not be
// null, as the constructor uses it directly.
Tooltip* Tooltip::attach(QWidget* target, const QString& text)
{
    Tooltip* tip = of(target);
    if (!tip)
        tip = new Tooltip(target);
    if (!text.isNull())
        tip->setText(text);
    return tip;
}

Tooltip* Tooltip::of(const QWidget* target)
{
    // Direct children only: otherwise a container would be handed the tip of a widget inside it.
    return target ? target->findChild<Tooltip*>(QString::fromLatin1(kTooltipName), Qt::FindDirectChildrenOnly) : nullptr;
}

Tooltip::Tooltip(QWidget* target) : QObject(target), m_target(target)
{
    setObjectName(QString::fromLatin1(kTooltipName));
    m_waitTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, &Tooltip::showNow);
    connect(&m_hideTimer, &QTimer::timeout, this, &Tooltip::hideNow);
    // WA_Hover makes Qt send the HoverEnter and HoverLeave events that eventFilter() handles
    // beside Enter and Leave.
    target->setAttribute(Qt::WA_Hover);
    target->installEventFilter(this);
}

Tooltip::~Tooltip()
{
    watchPresses(false);
}

void Tooltip::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Screen readers hear the tip as the widget's description, unless it has its own.
    if (m_target && (m_target->accessibleDescription().isEmpty() || m_target->accessibleDescription() == m_describedAs)) {
        // Remembering what was written here lets a later call replace it without touching a
        // description set elsewhere. After "Save", a change to "Save all" finds "Save" still in
        // place and updates it; a description the application has set differs from m_describedAs
        // and stays.
        m_describedAs = text;
        m_target->setAccessibleDescription(text);
    }
    // An icon-only button has no words of its own: its tip names it, unless it has a name.
    if (auto* button = qobject_cast<QAbstractButton*>(m_target.data());
        button && button->text().isEmpty() && (button->accessibleName().isEmpty() || button->accessibleName() == m_namedAs)) {
        m_namedAs = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        button->setAccessibleName(m_namedAs);
    }
    if (m_text.isEmpty())
        hideNow();
    else if (isShowing()) {
        m_window->refit();
        place();
    }
}

int Tooltip::waitMs() const
{
    // A negative m_waitMs means the style decides. The value is read when the wait timer starts,
    // so changing it doesn't affect a wait already running.
    return m_waitMs >= 0 ? m_waitMs : std::max(0, style().waitMs);
}

void Tooltip::setWaitMs(int ms)
{
    m_waitMs = ms;
}

void Tooltip::setVerticalOffset(double offset)
{
    m_verticalOffset = offset;
    if (isShowing())
        place();
}

void Tooltip::setStyle(std::optional<TooltipTheme> style)
{
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void Tooltip::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    if (isShowing()) {
        m_window->refit();
        place();
    }
}

TooltipTheme Tooltip::style() const
{
    // An override wins over the theme, and the palette-based fallback serves when the target has
    // no theme.
    if (m_style)
        return m_style(*detail::componentTheme(m_target));
    if (const auto theme = ThemeScope::themeFor(m_target))
        return theme->tooltip;
    return fallbackStyle(m_target);
}

bool Tooltip::isShowing() const
{
    // The window outlives hiding, so its existence alone doesn't mean that the tip is showing.
    return m_window && m_window->isVisible();
}

QWidget* Tooltip::window() const
{
    return m_window.get();
}

void Tooltip::showNow()
{
    // Both timers stop first, so that neither a second show nor an old hide fires after this one.
    // Text, size and position are then settled before show(), which keeps the window from
    // appearing in the wrong place. The signal is emitted on a real change only, since a tip
    // already showing returns early.
    m_waitTimer.stop();
    m_hideTimer.stop();
    if (!m_target || m_text.isEmpty() || !m_target->isVisible() || isShowing())
        return;
    if (!m_window)
        m_window = std::make_unique<TooltipWindow>(this);
    m_window->refit();
    place();
    m_window->show();
    m_window->raise();
    watchPresses(true);
    emit showingChanged(true);
}

void Tooltip::hideNow()
{
    // Stopping the timers comes before the visibility check, so this also cancels a tip that is
    // still waiting to appear.
    m_waitTimer.stop();
    m_hideTimer.stop();
    watchPresses(false);
    if (!isShowing())
        return;
    m_window->hide();
    emit showingChanged(false);
}

void Tooltip::place()
{
    if (!m_target || !m_window)
        return;
    const QSize size = m_window->size();
    const QPoint centre = m_target->mapToGlobal(m_target->rect().center());
    const QScreen* screen = m_target->screen();
    const QRect avail = screen ? screen->availableGeometry().adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin)
                               : QRect();
    // The offset runs from the target's centre to the near edge of the tip. With the centre at
    // 500, an offset of 24 and a height of 32, the tip spans 524 to 556; if the usable area ends
    // at 540 it moves up to 500 - 24 - 32 = 444. When neither side has room it stays below.
    const int offset = int(std::round(m_verticalOffset));
    int y = centre.y() + offset;
    if (avail.isValid() && y + size.height() > avail.bottom() + 1 && centre.y() - offset - size.height() >= avail.top())
        y = centre.y() - offset - size.height();  // no room below: above the widget
    int x = centre.x() - size.width() / 2;
    // The inner max keeps the bounds in order for std::clamp when the tip is wider than the screen
    // area; the tip then starts at the left margin.
    if (avail.isValid())
        x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - size.width()));
    m_window->move(x, y);
}

void Tooltip::watchPresses(bool on)
{
    // m_watching keeps installing and removing in pairs however often this is called, and qApp is
    // null once the application object has gone.
    if (on == m_watching || !qApp)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Tooltip::eventFilter(QObject* watched, QEvent* event)
{
    // Receives the target's events at all times and the whole application's while the tip is
    // showing. Every path returns false, so the tip observes events and consumes none.
    const QEvent::Type type = event->type();
    // A press anywhere, the widget included, dismisses the tip; one on the widget also keeps it
    // away until the pointer comes back.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin
        || type == QEvent::TabletPress) {
        if (watched == m_target) {
            m_suppressed = true;
            hideNow();
        } else if (m_watching && watched->isWidgetType()) {
            hideNow();
        }
        return false;
    }
    if (watched != m_target)
        return false;
    switch (type) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        m_hideTimer.stop();
        // Enter and HoverEnter can both arrive for one pointer movement; the isActive() test keeps
        // the second from restarting the wait.
        if (!isShowing() && !m_suppressed && !m_text.isEmpty() && !m_waitTimer.isActive()) {
            if (const int wait = waitMs(); wait > 0)
                m_waitTimer.start(wait);
            else
                showNow();
        }
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        m_suppressed = false;
        m_waitTimer.stop();
        // A target with keyboard focus keeps its tip after the pointer leaves; FocusOut then hides
        // it.
        if (isShowing() && !m_target->hasFocus()) {
            const int show = std::max(0, style().showMs);
            if (show > 0)
                m_hideTimer.start(show);
            else
                hideNow();
        }
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        // Focus gained by a click or from code has another reason and doesn't bring up the tip.
        if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) && !isShowing()
            && !m_text.isEmpty())
            m_waitTimer.start(waitMs());
        break;
    }
    case QEvent::FocusOut:
        // The pointer still resting on the target is reason enough to keep the tip.
        if (!m_target->underMouse())
            hideNow();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isShowing())
            hideNow();
        break;
    // The tip is a window without a parent, so it wouldn't disappear along with its target.
    case QEvent::Hide:
        hideNow();
        break;
    default:
        break;
    }
    return false;
}

} // namespace material
