#pragma once

// Dialog previews: each shows an inert inline copy of its dialog, then a bold text button that
// opens the real one on the nearest overlay host (the shell's content area); whatever the
// dialog returns is discarded.
// - AlertDialogShowcase: "Allow location services", with "Cancel"/"Allow" (Material 3) or
//   "CANCEL"/"ALLOW" (Material 2).
// - TimePickerDialogShowcase: a time picker opening on the time of day it is built.
// - DatePickerDialogShowcase: 1 January 1930 to 1 January 2050, opening on today (clamped).

#include <QDate>
#include <QWidget>

namespace material {
class AlertDialog;
}

namespace ostrivane {

class AlertDialogShowcase : public QWidget {
    Q_OBJECT
public:
    explicit AlertDialogShowcase(QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Allow location services";
    static constexpr const char* kContent = "Let us help determine location. This means sending anonymous location data to us";

    // The alert dialog of the preview, its labels in the case of `widget`'s design system.
    static material::AlertDialog* makeExample(const QWidget* widget);
    // Sets the two actions' labels for the design system of the theme `dialog` paints with.
    static void relabel(material::AlertDialog* dialog);

    material::AlertDialog* inlineCopy() const { return m_copy; }

private:
    void openDialog();
    material::AlertDialog* m_copy;
};

class TimePickerDialogShowcase : public QWidget {
    Q_OBJECT
public:
    explicit TimePickerDialogShowcase(QWidget* parent = nullptr);

private:
    void openDialog();
};

class DatePickerDialogShowcase : public QWidget {
    Q_OBJECT
public:
    explicit DatePickerDialogShowcase(QWidget* parent = nullptr);

    static QDate firstDate() { return QDate(1930, 1, 1); }
    static QDate lastDate() { return QDate(2050, 1, 1); }

private:
    void openDialog();
};

} // namespace ostrivane
