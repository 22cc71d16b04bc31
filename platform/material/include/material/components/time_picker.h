#pragma once

// TimePickerDialog: a Material time picker in a dialog: the hour and minute boxes (and AM/PM
// when the chosen language writes times in twelve hours), a clock dial and Cancel/OK. A click
// on the dial (or a drag across it) picks the hour, then the minutes. Digits, AM/PM texts and
// the twelve- or twenty-four-hour form follow the default QLocale; the button texts come from
// the toolkit's catalogue. OK closes with the chosen QTime, Cancel (or the barrier, or Escape)
// with no result. Reads TimePickerTheme.
//
// Keyboard: on the face, Left/Right choose the hour, the minutes or AM/PM, Up/Down change it,
// Enter picks the time.

#include <material/components/dialog.h>

#include <QTime>

class QAbstractButton;
class QLabel;

namespace material {

namespace detail {
class TimeFace;
}

class TimePickerDialog : public Dialog {
    Q_OBJECT
public:
    enum class Part { hour, minute, period };

    explicit TimePickerDialog(QTime initial, QWidget* parent = nullptr);

    QTime selectedTime() const { return m_time; }
    void setSelectedTime(QTime time);
    Part activePart() const { return m_part; }
    void setActivePart(Part part);
    // True when the chosen language writes times with AM/PM.
    bool usesTwelveHours() const;

    void accept();

    static QString selectTimeText();

protected:
    void restyle() override;
    DialogTheme surfaceStyle() const override;
    int preferredWidth() const override { return 328; }
    void changeEvent(QEvent* event) override;

private:
    friend class detail::TimeFace;
    void refreshTexts();

    QTime m_time;
    Part m_part = Part::hour;
    QLabel* m_help = nullptr;
    detail::TimeFace* m_face = nullptr;
    QAbstractButton* m_cancel = nullptr;
    QAbstractButton* m_ok = nullptr;
};

} // namespace material
