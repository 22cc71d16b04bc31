#pragma once

// DatePickerDialog: a Material date picker in a dialog: a header with the chosen date, a month
// grid with the month and year control and the previous/next month buttons, a year grid, and
// Cancel/OK. Month and day names, digits and the week's first day follow the default QLocale
// (the chosen language); the button texts come from the toolkit's catalogue. Days outside
// [first, last] cannot be chosen, and the initial date is clamped into that range. OK closes
// with the chosen QDate, Cancel (or the barrier, or Escape) with no result. Reads
// DatePickerTheme.
//
// Keyboard: in the month grid the arrows move by a day or a week, Page Up/Down by a month,
// Home/End to the month's ends, Enter picks the day; in the year grid the arrows move by a year
// or a row and Enter picks it.

#include <material/components/dialog.h>

#include <QDate>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace material {

namespace detail {
class DayGrid;
class YearGrid;
} // namespace detail

class DatePickerDialog : public Dialog {
    Q_OBJECT
public:
    DatePickerDialog(QDate initial, QDate first, QDate last, QWidget* parent = nullptr);

    QDate firstDate() const { return m_first; }
    QDate lastDate() const { return m_last; }
    QDate selectedDate() const { return m_selected; }
    // The month the grid shows (its first day).
    QDate displayedMonth() const { return m_month; }
    bool showsYears() const;

    void setSelectedDate(QDate date);
    void showMonth(QDate month);
    void setShowsYears(bool years);

    // Accept with the selected date.
    void accept();

    // `date` moved into [first, last].
    static QDate clamp(QDate date, QDate first, QDate last);

    // The header's title ("Select date" in the chosen language).
    static QString selectDateText();

protected:
    void restyle() override;
    DialogTheme surfaceStyle() const override;
    int preferredWidth() const override { return 360; }
    void changeEvent(QEvent* event) override;

private:
    void refreshTexts();

    QDate m_first;
    QDate m_last;
    QDate m_selected;
    QDate m_month;
    QLabel* m_help = nullptr;
    QLabel* m_headline = nullptr;
    QAbstractButton* m_yearToggle = nullptr;
    QAbstractButton* m_prev = nullptr;
    QAbstractButton* m_next = nullptr;
    QAbstractButton* m_cancel = nullptr;
    QAbstractButton* m_ok = nullptr;
    QStackedWidget* m_pages = nullptr;
    detail::DayGrid* m_days = nullptr;
    QScrollArea* m_yearScroll = nullptr;
    detail::YearGrid* m_years = nullptr;
    QWidget* m_header = nullptr;
};

} // namespace material
