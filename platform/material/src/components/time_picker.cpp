/*
 * Lets the user choose a time of day with two number boxes, an AM/PM switch and a round dial. The
 * dialog holds the time and the active part; the face keeps neither, but turns mouse and key input
 * into setSelectedTime and setActivePart, which refresh the texts and repaint it. Hours stay 0 to
 * 23 inside, and the twelve-hour form is worked out for display. Painting and hit testing share
 * the same rectangle methods, so both follow a change of layout. OK closes the dialog with the
 * time, Cancel with an empty QVariant.
 */
#include "material/components/time_picker.h"

#include "material/drag_marker.h"
#include "material/focus_ring.h"
#include "material/state_layer.h"
#include "material/theme_scope.h"
#include "overlay_common.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace material {

namespace detail {

namespace {
constexpr int kBoxW = 96;
constexpr int kBoxH = 80;
constexpr int kSeparatorW = 24;
constexpr int kPeriodW = 52;
constexpr int kPeriodGap = 12;
constexpr int kDial = 256;
constexpr int kSelector = 48;
constexpr int kDialGap = 36;     // between the boxes and the dial
constexpr double kPi = 3.14159265358979323846;
} // namespace

// The boxes, AM/PM and the dial, painted as one face with its own parts for the keyboard.
class TimeFace : public QWidget {
public:
    explicit TimeFace(TimePickerDialog* picker) : QWidget(picker), m_picker(picker)
    {
        setObjectName(QStringLiteral("m3TimePickerFace"));
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleRole(this, QAccessible::SpinBox);
        // The dial drags by itself.
        material::setOwnsDrag(this);
    }

    // 280 by 372. The AM/PM column is counted even in 24-hour locales, where left() centres the
    // narrower row in the same width.
    QSize sizeHint() const override { return QSize(kBoxW * 2 + kSeparatorW + kPeriodGap + kPeriodW, kBoxH + kDialGap + kDial); }

    // Hours and minutes read left to right in every language; AM/PM goes to the end of the line.
    QRect hourBox() const { return QRect(timeLeft(), 0, kBoxW, kBoxH); }
    QRect minuteBox() const { return QRect(timeLeft() + kBoxW + kSeparatorW, 0, kBoxW, kBoxH); }
    QRect periodBox() const
    {
        // In right-to-left layouts this box takes the start of the row and timeLeft() moves the
        // hour box 64 to the right. Otherwise it follows the minutes, 228 from the start.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        return QRect(rtl ? left() : left() + 2 * kBoxW + kSeparatorW + kPeriodGap, 0, kPeriodW, kBoxH);
    }
    QRectF dialRect() const { return QRectF((width() - kDial) / 2.0, kBoxH + kDialGap, kDial, kDial); }

    // The value under `pos` on the dial for the active part (hour 0..23 or minute 0..59).
    int valueAt(QPointF pos) const
    {
        const QPointF c = dialRect().center();
        const double dx = pos.x() - c.x();
        const double dy = pos.y() - c.y();
        // The arguments are swapped and dy negated because y grows downwards. A point straight to
        // the right gives a quarter turn, which is minute 15 or hour 3.
        double angle = std::atan2(dx, -dy);  // 0 at the top, clockwise
        // atan2 returns negative angles for the left half; a full turn is added so the fractions
        // below run from 0 to 1.
        if (angle < 0)
            angle += 2 * kPi;
        // Just short of a full turn the value rounds up to 60, and the modulo brings it back to 0.
        if (m_picker->activePart() == TimePickerDialog::Part::minute)
            return int(std::lround(angle / (2 * kPi) * 60)) % 60;
        const int step = int(std::lround(angle / (2 * kPi) * 12)) % 12;
        // The dial shows twelve hours only, so the half of the day is kept from the current time:
        // picking 4 at 15:00 gives 16. The top position is step 0, meaning hour 0 or 12.
        if (m_picker->usesTwelveHours())
            return step + (m_picker->selectedTime().hour() >= 12 ? 12 : 0);
        // The border lies at 128 - 52.8 = 75.2 from the centre, between the inner numbers at 59.2
        // and the outer ones at 104. The inner ring holds 12 to 23.
        const bool inner = std::hypot(dx, dy) < kDial / 2.0 - kSelector * 1.1;
        return inner ? step + 12 : step;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto theme = themeOf(this);
        const TimePickerTheme& s = theme->timePicker;
        const QLocale locale = detail::pickerLocale();
        const QTime t = m_picker->selectedTime();
        const bool twelve = m_picker->usesTwelveHours();
        const auto part = m_picker->activePart();
        const QColor onSurface = theme->colors(Role::onSurface);
        const QColor onSelected = theme->colors(Role::onPrimaryContainer);

        const auto box = [&](QRect r, const QString& text, bool selected, bool focusRing) {
            QPainterPath shape;
            shape.addRoundedRect(r, s.elementRadius, s.elementRadius);
            p.fillPath(shape, selected ? s.hourMinuteSelectedBackground : s.hourMinuteBackground);
            p.setPen(selected ? onSelected : onSurface);
            p.setFont(theme->textTheme.displayMedium.font);
            p.drawText(r, Qt::AlignCenter, text);
            if (focusRing) {
                QPainterPath ring;
                // The radius grows by the same gap as the rectangle, which keeps the ring parallel
                // to the box's corners.
                ring.addRoundedRect(QRectF(r).adjusted(-focusring::gap, -focusring::gap, focusring::gap, focusring::gap),
                                    s.elementRadius + focusring::gap, s.elementRadius + focusring::gap);
                focusring::paint(&p, ring, *theme);
            }
        };
        // The ring marks the active part only when focus came by Tab, not after a click.
        const bool ring = hasFocus() && m_keyboardFocus;
        // Converted by hand because the "h" format counts up to 23 when no AM/PM sign stands
        // beside it. Hours 0 and 12 both show 12, and 15 shows 3.
        const int shownHour = twelve ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
        box(hourBox(), locale.toString(QTime(shownHour % 24, 0), twelve ? QStringLiteral("h") : QStringLiteral("HH")),
            part == TimePickerDialog::Part::hour, ring && part == TimePickerDialog::Part::hour);
        box(minuteBox(), locale.toString(QTime(0, t.minute()), QStringLiteral("mm")), part == TimePickerDialog::Part::minute,
            ring && part == TimePickerDialog::Part::minute);
        p.setPen(onSurface);
        p.setFont(theme->textTheme.displayMedium.font);
        const QRect sep(timeLeft() + kBoxW, 0, kSeparatorW, kBoxH);
        p.drawText(sep, Qt::AlignCenter, QStringLiteral(":"));

        if (twelve) {
            const QRect pr = periodBox();
            const bool pm = t.hour() >= 12;
            QPainterPath outline;
            // Inset by half a pixel so the one-pixel outline falls on whole pixels.
            outline.addRoundedRect(QRectF(pr).adjusted(0.5, 0.5, -0.5, -0.5), s.elementRadius, s.elementRadius);
            const QRect am(pr.left(), pr.top(), pr.width(), pr.height() / 2);
            // Takes whatever the upper half leaves, so an odd height loses no row.
            const QRect pmr(pr.left(), pr.top() + pr.height() / 2, pr.width(), pr.height() - pr.height() / 2);
            p.save();
            // Without the clip the filled half would stick out of the rounded corners.
            p.setClipPath(outline);
            p.fillRect(pm ? pmr : am, theme->colors(Role::tertiaryContainer));
            p.restore();
            p.setPen(QPen(theme->colors(Role::outline), 1));
            p.drawPath(outline);
            p.drawLine(QPointF(pr.left(), pr.center().y() + 0.5), QPointF(pr.right() + 1, pr.center().y() + 0.5));
            p.setFont(theme->textTheme.titleMedium.font);
            p.setPen(pm ? onSurface : theme->colors(Role::onTertiaryContainer));
            p.drawText(am, Qt::AlignCenter, locale.amText());
            p.setPen(pm ? theme->colors(Role::onTertiaryContainer) : onSurface);
            p.drawText(pmr, Qt::AlignCenter, locale.pmText());
            if (ring && part == TimePickerDialog::Part::period) {
                QPainterPath fr;
                fr.addRoundedRect(QRectF(pr).adjusted(-focusring::gap, -focusring::gap, focusring::gap, focusring::gap),
                                  s.elementRadius + focusring::gap, s.elementRadius + focusring::gap);
                focusring::paint(&p, fr, *theme);
            }
        }

        // The dial.
        const QRectF dial = dialRect();
        p.setPen(Qt::NoPen);
        p.setBrush(s.dialBackground);
        p.drawEllipse(dial);
        const QPointF c = dial.center();
        const bool minutes = part == TimePickerDialog::Part::minute;
        // 128 - 24 = 104, so the selector circle just touches the dial's rim.
        const double outer = kDial / 2.0 - kSelector / 2.0;
        const double inner = outer - kSelector * 1.1 + 8;
        const auto at = [&](double fraction, double radius) {
            // The inverse of the angle in valueAt: fraction 0 is at the top and 0.25 straight to
            // the right. The two must agree, or the hand would not point where the user pressed.
            const double a = fraction * 2 * kPi;
            return QPointF(c.x() + radius * std::sin(a), c.y() - radius * std::cos(a));
        };
        double handFraction = 0;
        double handRadius = outer;
        if (minutes) {
            handFraction = t.minute() / 60.0;
        } else {
            // Hours 3 and 15 share one direction. In 24-hour mode the afternoon hand is shortened
            // to reach the inner ring.
            handFraction = (t.hour() % 12) / 12.0;
            if (!twelve && t.hour() >= 12)
                handRadius = inner;
        }
        const QPointF tip = at(handFraction, handRadius);
        p.setPen(QPen(s.dialHand, 2));
        p.drawLine(c, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(s.dialHand);
        p.drawEllipse(c, 4, 4);
        // Drawn before the numbers, so that the one under the selector stays readable on top of
        // it.
        p.drawEllipse(tip, kSelector / 2.0, kSelector / 2.0);

        p.setFont(theme->textTheme.bodyLarge.font);
        const auto label = [&](double fraction, double radius, const QString& text, bool selectedText) {
            const QPointF pos = at(fraction, radius);
            // A number counts as covered when its centre is less than 24 from the hand's tip. On
            // the outer ring that holds up to two minutes away, about 22, but not for three, about
            // 33.
            const QRectF r(pos.x() - kSelector / 2.0, pos.y() - kSelector / 2.0, kSelector, kSelector);
            // Numbers under the selector read in its contrasting colour.
            const bool under = std::hypot(pos.x() - tip.x(), pos.y() - tip.y()) < kSelector / 2.0;
            p.setPen(under || selectedText ? theme->colors(Role::onPrimary) : onSurface);
            p.drawText(r, Qt::AlignCenter, text);
        };
        if (minutes) {
            for (int i = 0; i < 12; ++i)
                label(i / 12.0, outer, locale.toString(QTime(0, i * 5), QStringLiteral("mm")), false);
        } else if (twelve) {
            // Position 0 carries 12, in line with valueAt, where the top means hour 0 or 12.
            for (int i = 0; i < 12; ++i)
                label(i / 12.0, outer, locale.toString(QTime(i == 0 ? 12 : i, 0), QStringLiteral("h")), false);
        } else {
            // Each direction has two hours, 00 to 11 outside and 12 to 23 inside; valueAt tells
            // them apart by distance.
            for (int i = 0; i < 12; ++i) {
                label(i / 12.0, outer, locale.toString(QTime(i, 0), QStringLiteral("HH")), false);
                label(i / 12.0, inner, locale.toString(QTime(i + 12, 0), QStringLiteral("HH")), false);
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint pos = e->position().toPoint();
        if (hourBox().contains(pos)) {
            m_picker->setActivePart(TimePickerDialog::Part::hour);
        } else if (minuteBox().contains(pos)) {
            m_picker->setActivePart(TimePickerDialog::Part::minute);
        } else if (m_picker->usesTwelveHours() && periodBox().contains(pos)) {
            const bool pm = pos.y() >= periodBox().center().y();
            const QTime t = m_picker->selectedTime();
            // Only the half of the day changes, so AM at 15:20 gives 03:20 and PM leaves it alone.
            // The active part stays as it was.
            m_picker->setSelectedTime(QTime(t.hour() % 12 + (pm ? 12 : 0), t.minute()));
        } else if (onDial(e->position())) {
            // The press picks a value at once, so a click without any movement works too.
            m_dragging = true;
            material::setDragging(this, true);
            pickAt(e->position());
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Once begun, a drag goes on outside the dial, where the angle still gives a value and the
        // distance counts as the outer ring.
        if (m_dragging)
            pickAt(e->position());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A release that ends no dial drag, such as one after a click on a box, must not pick a
        // value.
        if (!m_dragging)
            return;
        m_dragging = false;
        material::setDragging(this, false);
        pickAt(e->position());
        // Moves on only after the last pick: valueAt reads the active part, so switching earlier
        // would turn the hour's release point into a minute.
        if (m_picker->activePart() == TimePickerDialog::Part::hour)
            m_picker->setActivePart(TimePickerDialog::Part::minute);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        using Part = TimePickerDialog::Part;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const bool twelve = m_picker->usesTwelveHours();
        const int parts = twelve ? 3 : 2;
        QTime t = m_picker->selectedTime();
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // In visual order: hour, minute, AM/PM; in right-to-left layouts AM/PM stands first.
            QList<Part> order{Part::hour, Part::minute};
            if (twelve) {
                if (rtl)
                    order.prepend(Part::period);
                else
                    order.append(Part::period);
            }
            const int at = int(order.indexOf(m_picker->activePart()));
            // Left is a step of parts - 1, which the modulo turns into one step back without a
            // negative index. From the first of three, (0 + 2) % 3 is the last.
            const int step = e->key() == Qt::Key_Right ? 1 : parts - 1;
            m_picker->setActivePart(order[(at + step) % parts]);
            return;
        }
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // The added 24 or 60 keeps the sum positive before the modulo, so hour 0 goes down to
            // 23. Minutes wrap without touching the hour: 10:59 goes up to 10:00. On AM/PM both
            // keys do the same, moving twelve hours.
            const int delta = e->key() == Qt::Key_Up ? 1 : -1;
            if (m_picker->activePart() == Part::hour)
                t = QTime((t.hour() + delta + 24) % 24, t.minute());
            else if (m_picker->activePart() == Part::minute)
                t = QTime(t.hour(), (t.minute() + delta + 60) % 60);
            else
                t = QTime((t.hour() + 12) % 24, t.minute());
            m_picker->setSelectedTime(t);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_picker->accept();
            return;
        default: QWidget::keyPressEvent(e);
        }
    }

    void focusInEvent(QFocusEvent* e) override
    {
        m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
        update();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        m_keyboardFocus = false;
        update();
        QWidget::focusOutEvent(e);
    }

private:
    int left() const
    {
        // The row's real width, without the AM/PM column in 24-hour mode: at a width of 280 the
        // 216 wide row starts at 32.
        const int full = m_picker->usesTwelveHours() ? 2 * kBoxW + kSeparatorW + kPeriodGap + kPeriodW : 2 * kBoxW + kSeparatorW;
        return (width() - full) / 2;
    }
    // Where the hour box starts: after AM/PM in right-to-left layouts.
    int timeLeft() const
    {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        return left() + (rtl && m_picker->usesTwelveHours() ? kPeriodW + kPeriodGap : 0);
    }
    bool onDial(QPointF pos) const
    {
        // Tests the circle, so the corners of the dial's square do not react.
        const QPointF c = dialRect().center();
        return std::hypot(pos.x() - c.x(), pos.y() - c.y()) <= kDial / 2.0;
    }
    void pickAt(QPointF pos)
    {
        // Replaces one component and keeps the other. While AM/PM is active the dial sets the
        // hour, as valueAt does.
        const int v = valueAt(pos);
        const QTime t = m_picker->selectedTime();
        m_picker->setSelectedTime(m_picker->activePart() == TimePickerDialog::Part::minute ? QTime(t.hour(), v)
                                                                                            : QTime(v, t.minute()));
    }

    TimePickerDialog* m_picker;
    bool m_dragging = false;
    bool m_keyboardFocus = false;
};

} // namespace detail

QString TimePickerDialog::selectTimeText()
{
    return detail::pickerTitle(false);
}

TimePickerDialog::TimePickerDialog(QTime initial, QWidget* parent) : Dialog(parent)
{
    setObjectName(QStringLiteral("m3TimePickerDialog"));
    // An invalid start becomes midnight, and seconds are dropped so the result holds whole
    // minutes.
    m_time = initial.isValid() ? QTime(initial.hour(), initial.minute()) : QTime(0, 0);
    m_help = new QLabel(this);
    m_face = new detail::TimeFace(this);
    m_cancel = detail::makeTextAction(QString(), this);
    m_cancel->setObjectName(QStringLiteral("m3TimePickerCancel"));
    m_ok = detail::makeTextAction(QString(), this);
    m_ok->setObjectName(QStringLiteral("m3TimePickerOk"));
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    actions->addWidget(m_cancel);
    actions->addWidget(m_ok);
    body()->addWidget(m_help);
    body()->addSpacing(20);
    body()->addWidget(m_face, 0, Qt::AlignHCenter);
    body()->addSpacing(24);
    body()->addLayout(actions);
    // The empty QVariant tells a cancelled dialog from a chosen time.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { done(QVariant()); });
    connect(m_ok, &QAbstractButton::clicked, this, &TimePickerDialog::accept);
    // Has to follow the creation of the label, both buttons and the face, since it writes to each
    // of them.
    refreshTexts();
    TimePickerDialog::restyle();
}

bool TimePickerDialog::usesTwelveHours() const
{
    // An "a" in the short format, as in "h:mm AP", means twelve hours; "HH:mm" has none. It is
    // asked each time, so a new locale takes effect without stored state.
    const QString format = detail::pickerLocale().timeFormat(QLocale::ShortFormat);
    return format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

void TimePickerDialog::setSelectedTime(QTime time)
{
    // An invalid time leaves the selection alone.
    if (!time.isValid())
        return;
    m_time = QTime(time.hour(), time.minute());
    refreshTexts();
    m_face->update();
}

void TimePickerDialog::setActivePart(Part part)
{
    // Without an AM/PM box that part could not be seen, so the hour takes its place.
    if (part == Part::period && !usesTwelveHours())
        part = Part::hour;
    m_part = part;
    refreshTexts();
    m_face->update();
}

void TimePickerDialog::accept()
{
    done(m_time);
}

void TimePickerDialog::refreshTexts()
{
    const QLocale locale = detail::pickerLocale();
    const QString help = detail::setPickerActionTexts(m_cancel, m_ok, selectTimeText(), detail::themeOf(this)->useMaterial3);
    m_help->setText(help);
    setAccessibleName(help);
    const QString time = locale.toString(m_time, QLocale::ShortFormat);
    // Read out as part and time, such as "Hour, 3:20 PM", so a screen reader user knows which part
    // the arrow keys will change.
    const QString part = m_part == Part::hour ? tr("Hour") : m_part == Part::minute ? tr("Minute") : tr("AM/PM");
    m_face->setAccessibleName(part + QStringLiteral(", ") + time);
}

DialogTheme TimePickerDialog::surfaceStyle() const
{
    return detail::pickerSurface(effectiveStyle(), detail::themeOf(this)->timePicker);
}

void TimePickerDialog::restyle()
{
    Dialog::restyle();
    // Until the constructor has made the label, there is nothing of this class to style.
    if (!m_help)
        return;
    const auto theme = detail::themeOf(this);
    QPalette hp = m_help->palette();
    hp.setColor(QPalette::WindowText, theme->colors(Role::onSurfaceVariant));
    m_help->setPalette(hp);
    m_help->setFont(theme->textTheme.labelMedium.font);
    refreshTexts();
    m_face->update();
}

void TimePickerDialog::changeEvent(QEvent* event)
{
    // A new locale can switch between twelve and twenty-four hours, which changes the face's boxes
    // as well as the texts.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        refreshTexts();
        updateGeometry();
        if (m_face)
            m_face->update();
    }
    Dialog::changeEvent(event);
}

} // namespace material
