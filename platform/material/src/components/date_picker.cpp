/*
 * Lets the user choose a date within a range, from a month grid or a list of years, and closes
 * with that date as the dialog's result. The two grids hold no date of their own: they read the
 * range, selection and month from the dialog they point to, and report clicks and keys through
 * callbacks. Those callbacks end in setSelectedDate, which clamps the date, turns to its month if
 * needed and refreshes the texts and both grids. The constructor sets the grids' dialog pointer
 * right after creating them, because they use it unchecked.
 */
#include "material/components/date_picker.h"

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
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace material {

namespace {

// All sizes are in pixels. Both grids ask for a width of 7 * 48 + 2 * 12 = 360; a wider widget
// stretches the columns while circles and pills keep their size.
constexpr int kCell = 48;
constexpr int kDayCircle = 40;
constexpr int kYearRow = 52;
constexpr int kYearPillW = 72;
constexpr int kYearPillH = 36;
constexpr int kGridSide = 12;

// Decides whether the focus ring shows. A click doesn't count, and neither does the
// Qt::OtherFocusReason the dialog passes when it moves focus between pages.
bool keyboardReason(Qt::FocusReason r)
{
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
}

} // namespace

namespace detail {

// The month's days in a 7-column grid under a row of narrow weekday names.
class DayGrid : public QWidget {
public:
    std::function<void(QDate)> picked;      // a click or Enter on a day
    std::function<void(QDate)> moved;       // the keyboard moved the selection
    // Not owned. Painting, hit testing and key handling use it without a null check, so it must be
    // set before the grid is shown.
    DatePickerDialog* picker = nullptr;

    explicit DayGrid(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("m3DatePickerDays"));
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, move events arrive only while a button is held, and the hover circle
        // wouldn't follow the pointer.
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(QStringLiteral("Calendar"));
        setAccessibleRole(this, QAccessible::Table);
    }

    // Seven rows: the weekday names and six weeks, the most a month can need. With 6 empty cells
    // in front, 31 days reach cell 37, which lies in the sixth week.
    QSize sizeHint() const override { return QSize(7 * kCell + 2 * kGridSide, 7 * kCell); }

    // Counts the empty cells before day 1. `month` must be the first of its month, the form in
    // which the dialog keeps m_month.
    int firstColumnOffset(QDate month) const
    {
        const int first = int(detail::pickerLocale().firstDayOfWeek());
        // Days count from Monday = 1 to Sunday = 7. A month starting on Wednesday in a week
        // starting on Sunday gives (3 - 7 + 7) % 7 = 3; adding 7 keeps the result from going
        // negative.
        return (month.dayOfWeek() - first + 7) % 7;
    }

    // Painting and hit testing both use this, so they agree in either layout direction. Index 8
    // lies in row 8 / 7 + 1 = 2, column 1, or column 5 when laid out right to left.
    QRectF cellRect(int index) const
    {
        const int row = index / 7 + 1;  // row 0 holds the weekday names
        int col = index % 7;
        if (layoutDirection() == Qt::RightToLeft)
            col = 6 - col;
        const double w = (width() - 2 * kGridSide) / 7.0;
        return QRectF(kGridSide + col * w, row * kCell, w, kCell);
    }

    // The whole cell counts as a hit, not just the circle. The weekday row, empty cells and side
    // margins give an invalid date, which selectable then turns down.
    QDate dateAt(const QPoint& pos) const
    {
        const QDate month = picker->displayedMonth();
        const int offset = firstColumnOffset(month);
        for (int d = 0; d < month.daysInMonth(); ++d)
            if (cellRect(offset + d).contains(pos))
                return month.addDays(d);
        return {};
    }

    bool selectable(QDate d) const { return d.isValid() && d >= picker->firstDate() && d <= picker->lastDate(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto theme = themeOf(this);
        const DatePickerTheme& s = theme->datePicker;
        const QLocale locale = detail::pickerLocale();
        const QDate month = picker->displayedMonth();
        const QDate today = QDate::currentDate();
        const int first = int(locale.firstDayOfWeek());
        QFont weekFont = theme->textTheme.bodyLarge.font;
        p.setFont(weekFont);
        p.setPen(s.dayForeground);
        for (int i = 0; i < 7; ++i) {
            QRectF r = cellRect(i);
            // Takes the column of a first-week cell and lifts it to row 0, so the names are
            // mirrored together with the days.
            r.moveTop(0);
            // With weeks starting on Sunday (7), i = 0 gives (7 - 1 + 0) % 7 + 1 = 7 and i = 1
            // wraps round to 1, Monday.
            p.drawText(r, Qt::AlignCenter, locale.dayName((first - 1 + i) % 7 + 1, QLocale::NarrowFormat));
        }
        const int offset = firstColumnOffset(month);
        // A paint event carries no pointer position, so it is read here; the move and leave
        // handlers call update to keep the hover current.
        const QPoint mouse = mapFromGlobal(QCursor::pos());
        for (int d = 0; d < month.daysInMonth(); ++d) {
            const QDate date = month.addDays(d);
            const QRectF cell = cellRect(offset + d);
            const QRectF circle(cell.center().x() - kDayCircle / 2.0, cell.center().y() - kDayCircle / 2.0, kDayCircle, kDayCircle);
            QPainterPath shape;
            shape.addEllipse(circle);
            const bool enabled = selectable(date);
            const bool selected = date == picker->selectedDate();
            QColor text = s.dayForeground;
            // Selection comes before today, so a selected today is filled and gets no outline.
            if (selected) {
                p.fillPath(shape, s.selectedDayBackground);
                text = s.selectedDayForeground;
            } else if (date == today) {
                p.setPen(QPen(s.todayBorder, 1));
                // Moved in by half the pen width, so the 1 pixel outline stays inside the 40 pixel
                // circle.
                p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
                text = s.todayBorder;
            }
            // Comes after the colours above so that it overrides them: a today outside the range
            // keeps its outline but has its number greyed, and no hover layer.
            if (!enabled)
                text = StateLayer::withOpacity(s.dayForeground, stateopacity::disabledContent);
            else if (underMouse() && cell.contains(mouse))
                StateLayer::paint(&p, shape, text, InteractionState{.hovered = true});
            if (selected && hasFocus() && m_keyboardFocus) {
                QPainterPath ring;
                ring.addEllipse(circle.adjusted(-focusring::gap, -focusring::gap, focusring::gap, focusring::gap));
                focusring::paint(&p, ring, *theme);
            }
            p.setPen(text);
            p.drawText(cell, Qt::AlignCenter, locale.toString(date, QStringLiteral("d")));
        }
    }

    void mouseMoveEvent(QMouseEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

    // The day under the release counts, even if the press was on another one.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QDate d = dateAt(e->position().toPoint());
        if (selectable(d) && picked)
            picked(d);
    }

    // Keys start from the selected date, not from the month on view. After browsing with the
    // chevrons, an arrow key therefore brings the selection's month back, through setSelectedDate.
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QDate d = picker->selectedDate();
        switch (e->key()) {
        // Right to left, later days lie to the left, so the Left key adds a day.
        case Qt::Key_Left: d = d.addDays(rtl ? 1 : -1); break;
        case Qt::Key_Right: d = d.addDays(rtl ? -1 : 1); break;
        case Qt::Key_Up: d = d.addDays(-7); break;
        case Qt::Key_Down: d = d.addDays(7); break;
        // addMonths shortens the day where it has to: 31 March goes back to the last day of
        // February.
        case Qt::Key_PageUp: d = d.addMonths(-1); break;
        case Qt::Key_PageDown: d = d.addMonths(1); break;
        case Qt::Key_Home: d = QDate(d.year(), d.month(), 1); break;
        case Qt::Key_End: d = QDate(d.year(), d.month(), d.daysInMonth()); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Reports the date that is already selected; the dialog's handler selects it again and
            // doesn't close.
            if (picked)
                picked(d);
            return;
        // The base class ignores keys it has no use for, so they travel on to the parent widgets.
        default: QWidget::keyPressEvent(e); return;
        }
        // A step past the range stops at its end instead of being refused: with a last date of 10
        // June, Page Down on 20 May gives 10 June.
        if (moved)
            moved(DatePickerDialog::clamp(d, picker->firstDate(), picker->lastDate()));
    }

    void focusInEvent(QFocusEvent* e) override
    {
        m_keyboardFocus = keyboardReason(e->reason());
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
    bool m_keyboardFocus = false;
};

// The years of the range, three to a row.
class YearGrid : public QWidget {
public:
    // picked ends the choice and returns to the days, while moved changes the year and leaves the
    // list open.
    std::function<void(int)> picked;
    std::function<void(int)> moved;
    DatePickerDialog* picker = nullptr;

    explicit YearGrid(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("m3DatePickerYears"));
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Years"));
        setAccessibleRole(this, QAccessible::List);
    }

    // Both end years count, so 1900 to 2100 gives 201.
    int count() const { return picker->lastDate().year() - picker->firstDate().year() + 1; }
    // Rounds up to whole rows and leaves 4 pixels above and below: 201 years take (201 + 2) / 3 =
    // 67 rows, or 67 * 52 + 8 = 3492 pixels.
    QSize sizeHint() const override { return QSize(7 * kCell + 2 * kGridSide, ((count() + 2) / 3) * kYearRow + 8); }
    // The scroll area fits its widget to the viewport but not below this minimum. Asking for the
    // full height is what makes the list scroll instead of being squeezed.
    QSize minimumSizeHint() const override { return sizeHint(); }

    QRectF cellRect(int index) const
    {
        int col = index % 3;
        if (layoutDirection() == Qt::RightToLeft)
            col = 2 - col;
        const double w = (width() - 2 * kGridSide) / 3.0;
        return QRectF(kGridSide + col * w, 4 + (index / 3) * kYearRow, w, kYearRow);
    }

    // The year must lie in the range to match a drawn cell. With a first year of 1900, 2024 has
    // index 124, which is row 41, column 1.
    QRect rectOfYear(int year) const { return cellRect(year - picker->firstDate().year()).toAlignedRect(); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto theme = themeOf(this);
        const DatePickerTheme& s = theme->datePicker;
        const QLocale locale = detail::pickerLocale();
        p.setFont(theme->textTheme.bodyLarge.font);
        const int firstYear = picker->firstDate().year();
        const int selectedYear = picker->selectedDate().year();
        for (int i = 0; i < count(); ++i) {
            const QRectF cell = cellRect(i);
            // Most rows of a long range are scrolled out of view, so cells outside the exposed
            // area are skipped.
            if (!cell.intersects(e->rect()))
                continue;
            const QRectF pill(cell.center().x() - kYearPillW / 2.0, cell.center().y() - kYearPillH / 2.0, kYearPillW, kYearPillH);
            QColor text = s.dayForeground;
            QPainterPath shape;
            shape.addRoundedRect(pill, kYearPillH / 2.0, kYearPillH / 2.0);
            if (firstYear + i == selectedYear) {
                p.fillPath(shape, s.selectedDayBackground);
                text = s.selectedDayForeground;
                if (hasFocus() && m_keyboardFocus) {
                    QPainterPath ring;
                    ring.addRoundedRect(pill.adjusted(-focusring::gap, -focusring::gap, focusring::gap, focusring::gap),
                                        kYearPillH / 2.0 + focusring::gap, kYearPillH / 2.0 + focusring::gap);
                    focusring::paint(&p, ring, *theme);
                }
            }
            p.setPen(text);
            p.drawText(cell, Qt::AlignCenter, locale.toString(QDate(firstYear + i, 1, 1), QStringLiteral("yyyy")));
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        for (int i = 0; i < count(); ++i)
            if (cellRect(i).contains(e->position()) && picked) {
                picked(picker->firstDate().year() + i);
                return;
            }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        int y = picker->selectedDate().year();
        switch (e->key()) {
        case Qt::Key_Left: y += rtl ? 1 : -1; break;
        case Qt::Key_Right: y += rtl ? -1 : 1; break;
        // A row holds three years, so a step of 3 stays in the same column.
        case Qt::Key_Up: y -= 3; break;
        case Qt::Key_Down: y += 3; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (picked)
                picked(y);
            return;
        default: QWidget::keyPressEvent(e); return;
        }
        // Down from 2099 gives 2102, held at a last year of 2100. The dialog clamps the full date
        // again, as the end years may be only partly in range.
        y = std::clamp(y, picker->firstDate().year(), picker->lastDate().year());
        if (moved)
            moved(y);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        m_keyboardFocus = keyboardReason(e->reason());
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
    bool m_keyboardFocus = false;
};

} // namespace detail

// An invalid end means no limit on that side. An invalid date becomes today, which is then limited
// like other dates.
QDate DatePickerDialog::clamp(QDate date, QDate first, QDate last)
{
    if (!date.isValid())
        date = QDate::currentDate();
    if (first.isValid() && date < first)
        return first;
    if (last.isValid() && date > last)
        return last;
    return date;
}

QString DatePickerDialog::selectDateText()
{
    return detail::pickerTitle(true);
}

DatePickerDialog::DatePickerDialog(QDate initial, QDate first, QDate last, QWidget* parent) : Dialog(parent)
{
    setObjectName(QStringLiteral("m3DatePickerDialog"));
    // Missing ends get defaults, so the rest of the class can count on a valid range.
    m_first = first.isValid() ? first : QDate(1900, 1, 1);
    m_last = last.isValid() ? last : QDate(2100, 12, 31);
    // The std::clamp calls and the year count need first <= last, so reversed ends are swapped.
    if (m_last < m_first)
        std::swap(m_first, m_last);
    // "Today" may lie outside the range (after the last date, say): start on the nearest day.
    m_selected = clamp(initial, m_first, m_last);
    // Stays the first of a month from here on; the grid offset and the month comparisons depend on
    // it.
    m_month = QDate(m_selected.year(), m_selected.month(), 1);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("m3DatePickerHeader"));
    m_header->setAutoFillBackground(true);
    auto* headerLayout = new QVBoxLayout(m_header);
    headerLayout->setContentsMargins(24, 16, 12, 12);
    m_help = new QLabel(m_header);
    m_headline = new QLabel(m_header);
    m_headline->setObjectName(QStringLiteral("m3DatePickerHeadline"));
    headerLayout->addWidget(m_help);
    headerLayout->addSpacing(28);
    headerLayout->addWidget(m_headline);

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("m3DatePickerDivider"));
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);

    m_yearToggle = detail::makeTextAction(QString(), this);
    m_yearToggle->setObjectName(QStringLiteral("m3DatePickerYearToggle"));
    m_prev = detail::makeIconAction(QStringLiteral("chevron_left"), QStringLiteral("Previous month"), this);
    m_prev->setObjectName(QStringLiteral("m3DatePickerPrevious"));
    m_next = detail::makeIconAction(QStringLiteral("chevron_right"), QStringLiteral("Next month"), this);
    m_next->setObjectName(QStringLiteral("m3DatePickerNext"));
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(16, 4, 12, 4);
    controls->addWidget(m_yearToggle);
    controls->addStretch(1);
    controls->addWidget(m_prev);
    controls->addWidget(m_next);

    m_days = new detail::DayGrid(this);
    m_days->picker = this;
    // Needs no parent here, because setWidget below hands it to the scroll area, which then owns
    // it.
    m_years = new detail::YearGrid(nullptr);
    // Has to come before setWidget, which asks for the size hint, and that counts the years
    // through this pointer.
    m_years->picker = this;
    m_yearScroll = new QScrollArea(this);
    m_yearScroll->setObjectName(QStringLiteral("m3DatePickerYearScroll"));
    m_yearScroll->setFrameShape(QFrame::NoFrame);
    m_yearScroll->setWidgetResizable(true);
    m_yearScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_yearScroll->setWidget(m_years);
    m_yearScroll->viewport()->setAutoFillBackground(false);
    // setWidget turns on background filling for its widget, so this must follow it; otherwise the
    // list would cover the surface the dialog paints.
    m_years->setAutoFillBackground(false);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_days);
    m_pages->addWidget(m_yearScroll);
    // Both pages get the day grid's 7 * 48 = 336 pixels, so switching to the years doesn't change
    // the dialog's height.
    m_pages->setFixedHeight(m_days->sizeHint().height());

    m_cancel = detail::makeTextAction(QString(), this);
    m_cancel->setObjectName(QStringLiteral("m3DatePickerCancel"));
    m_ok = detail::makeTextAction(QString(), this);
    m_ok->setObjectName(QStringLiteral("m3DatePickerOk"));
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(12, 8, 12, 12);
    actions->setSpacing(8);
    actions->addStretch(1);
    actions->addWidget(m_cancel);
    actions->addWidget(m_ok);

    body()->addWidget(m_header);
    body()->addWidget(divider);
    body()->addLayout(controls);
    body()->addWidget(m_pages);
    body()->addLayout(actions);

    m_days->picked = [this](QDate d) {
        setSelectedDate(d);
    };
    m_days->moved = [this](QDate d) { setSelectedDate(d); };
    m_years->picked = [this](int year) {
        QDate d(year, m_selected.month(), 1);
        // Shortens the day to fit the new year's month: 29 February 2024 moved to 2023 gives
        // min(29, 28) = 28. An unshortened 29 would be an invalid date, and clamp would turn that
        // into today.
        d = QDate(year, m_selected.month(), std::min(m_selected.day(), d.daysInMonth()));
        setSelectedDate(clamp(d, m_first, m_last));
        setShowsYears(false);
        // The list that had focus is now hidden, so focus is handed to the days for the arrow keys
        // to go on working.
        m_days->setFocus(Qt::OtherFocusReason);
    };
    m_years->moved = [this](int year) {
        const QDate d(year, m_selected.month(), 1);
        setSelectedDate(clamp(QDate(year, m_selected.month(), std::min(m_selected.day(), d.daysInMonth())), m_first, m_last));
    };
    // The chevrons change the month on view and leave the selection alone.
    connect(m_prev, &QAbstractButton::clicked, this, [this] { showMonth(m_month.addMonths(-1)); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { showMonth(m_month.addMonths(1)); });
    connect(m_yearToggle, &QAbstractButton::clicked, this, [this] { setShowsYears(!showsYears()); });
    // An empty result tells the caller that no date was chosen; accept passes the selected date.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { done(QVariant()); });
    connect(m_ok, &QAbstractButton::clicked, this, &DatePickerDialog::accept);

    setTabOrder(m_yearToggle, m_prev);
    setTabOrder(m_prev, m_next);
    setTabOrder(m_next, m_days);
    setTabOrder(m_days, m_cancel);
    setTabOrder(m_cancel, m_ok);
    refreshTexts();
    // Dialog's constructor could run only the base part, before the header existed, so the
    // picker's styling is applied here.
    DatePickerDialog::restyle();
}

bool DatePickerDialog::showsYears() const
{
    return m_pages->currentWidget() == m_yearScroll;
}

void DatePickerDialog::setSelectedDate(QDate date)
{
    // Must come before clamp, which would turn an invalid date into today.
    if (!date.isValid())
        return;
    // Stored before showMonth runs, because that refreshes the headline from m_selected.
    m_selected = clamp(date, m_first, m_last);
    const QDate month(m_selected.year(), m_selected.month(), 1);
    if (month != m_month)
        showMonth(month);
    refreshTexts();
    m_days->update();
    m_years->update();
}

// Takes any day of a month and stops at the months of the range's ends: with a last date of 10
// June, asking for July stays on June.
void DatePickerDialog::showMonth(QDate month)
{
    month = QDate(month.year(), month.month(), 1);
    // Limits are compared as firsts of months. Clamping to an m_first on the 15th would leave
    // m_month on the 15th and shift the grid.
    const QDate firstMonth(m_first.year(), m_first.month(), 1);
    const QDate lastMonth(m_last.year(), m_last.month(), 1);
    m_month = std::clamp(month, firstMonth, lastMonth);
    refreshTexts();
    m_days->update();
}

void DatePickerDialog::setShowsYears(bool years)
{
    m_pages->setCurrentWidget(years ? static_cast<QWidget*>(m_yearScroll) : m_days);
    m_prev->setVisible(!years);
    m_next->setVisible(!years);
    if (years) {
        // Aims at the middle of the selected year's row with a margin of 2 * 52 = 104 pixels above
        // and below, so neighbouring years show too.
        m_yearScroll->ensureVisible(0, m_years->rectOfYear(m_selected.year()).center().y(), 0, kYearRow * 2);
        m_years->setFocus(Qt::OtherFocusReason);
    }
    refreshTexts();
}

void DatePickerDialog::accept()
{
    done(m_selected);
}

// Derives the labels, accessible names and chevron states from m_selected, m_month and the range,
// so change those first and call this afterwards. The headline follows the selection and the
// toggle the month on view; the two can differ after browsing.
void DatePickerDialog::refreshTexts()
{
    const QLocale locale = detail::pickerLocale();
    const QString help = detail::setPickerActionTexts(m_cancel, m_ok, selectDateText(), detail::themeOf(this)->useMaterial3);
    m_help->setText(help);
    m_headline->setText(locale.toString(m_selected, QStringLiteral("ddd, MMM d")));
    m_yearToggle->setText(locale.toString(m_month, QStringLiteral("MMMM yyyy")));
    m_yearToggle->setAccessibleName(m_yearToggle->text());
    setAccessibleName(help);
    m_days->setAccessibleName(locale.toString(m_selected, QLocale::LongFormat));
    // Both sides are firsts of months, so a chevron is disabled exactly when showMonth would have
    // to stop at that end.
    m_prev->setEnabled(m_month > QDate(m_first.year(), m_first.month(), 1));
    m_next->setEnabled(m_month < QDate(m_last.year(), m_last.month(), 1));
}

void DatePickerDialog::restyle()
{
    Dialog::restyle();
    if (!m_header)
        return;
    const int m = shadowMargin();
    // Must follow Dialog::restyle, which sets extra padding. Only the shadow's room is kept here,
    // so the header and divider reach the surface's edges.
    body()->setContentsMargins(m, m, m, m);
    const auto theme = detail::themeOf(this);
    const DatePickerTheme& s = theme->datePicker;
    QPalette hp = m_header->palette();
    // Under Material 3 the header is transparent and shows the dialog's own surface; otherwise it
    // has its own fill.
    hp.setColor(QPalette::Window, theme->useMaterial3 ? QColor(Qt::transparent) : s.headerBackground);
    hp.setColor(QPalette::WindowText, s.headerForeground);
    m_header->setPalette(hp);
    m_help->setPalette(hp);
    m_headline->setPalette(hp);
    m_help->setFont(theme->textTheme.labelLarge.font);
    m_headline->setFont(theme->useMaterial3 ? theme->textTheme.headlineLarge.font : theme->textTheme.headlineMedium.font);
    // Found by the object name given in the constructor and used without a null check, so the two
    // names must stay the same.
    auto* divider = findChild<QWidget*>(QStringLiteral("m3DatePickerDivider"));
    QPalette dp = divider->palette();
    dp.setColor(QPalette::Window, s.divider);
    divider->setPalette(dp);
    detail::setActionColour(m_prev, theme->colors(Role::onSurfaceVariant));
    detail::setActionColour(m_next, theme->colors(Role::onSurfaceVariant));
    refreshTexts();
}

// Dialog takes its margin, shape and shadow from this, so the picker's theme sets them, while a
// style override still comes in through effectiveStyle.
DialogTheme DatePickerDialog::surfaceStyle() const
{
    return detail::pickerSurface(effectiveStyle(), detail::themeOf(this)->datePicker);
}

void DatePickerDialog::changeEvent(QEvent* event)
{
    // The texts are stored in the labels, so they must be built again when the language or locale
    // changes.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange
        || event->type() == QEvent::LayoutDirectionChange)
        refreshTexts();
    Dialog::changeEvent(event);
}

} // namespace material
