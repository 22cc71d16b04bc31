// Gallery page of the selection controls, sliders and progress indicators in their states.
#include "gallery_pages.h"

#include <material/components/checkbox.h>
#include <material/components/progress_indicator.h>
#include <material/components/radio.h>
#include <material/components/range_slider.h>
#include <material/components/slider.h>
#include <material/components/switch.h>
#include <material/theme.h>

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

// The minimum width lines up the controls of different grids: the slider headings sit in a nested
// grid that sizes its columns separately. The label gets its parent when it is added to a layout.
QLabel* heading(const QString& text)
{
    auto* l = new QLabel(text);
    l->setMinimumWidth(90);
    return l;
}

// Shows a slider's value bubble as a key press does, once the page is on screen.
void pressKeyLater(QWidget* w, Qt::Key key)
{
    // A zero timer fires once control is back in the event loop, after the builder has returned.
    // Passing w as the context cancels the call if the widget is destroyed first, so the captured
    // pointer is not used after that.
    QTimer::singleShot(0, w, [w, key] {
        w->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent() delivers the event before it returns, which is why the event can live on the
        // stack. Only the press is sent, with no release after it.
        QApplication::sendEvent(w, &press);
    });
}

QWidget* buildSelectionPage()
{
    auto* page = new QWidget;
    // Qt sets this attribute on a window when the keyboard moves the focus, and styles consult it
    // before drawing focus marks. Setting it by hand lets the marks show without a Tab press.
    page->setAttribute(Qt::WA_KeyboardFocusChange);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 48, 16, 16);
    grid->setHorizontalSpacing(8);
    // Each section fills the row with this number and then moves it on by one. Column 0 holds the
    // headings and the controls start at column 1.
    int row = 0;

    grid->addWidget(heading(QStringLiteral("Switch")), row, 0);
    auto* on = new material::Switch;
    on->setChecked(true);
    auto* off = new material::Switch;
    auto* iconsOn = new material::Switch;
    // Both icon switches get the same pair of icons, so the checked state is the only difference
    // between them.
    iconsOn->setThumbIcons(QStringLiteral("check"), QStringLiteral("close"));
    iconsOn->setChecked(true);
    auto* iconsOff = new material::Switch;
    iconsOff->setThumbIcons(QStringLiteral("check"), QStringLiteral("close"));
    auto* disabledOn = new material::Switch;
    disabledOn->setChecked(true);
    disabledOn->setEnabled(false);
    auto* disabledOff = new material::Switch;
    disabledOff->setEnabled(false);
    auto* focused = new material::Switch;
    // This switch is not given the focus here. The object name lets code that holds the page find
    // it with findChild().
    focused->setObjectName(QStringLiteral("focusMe"));
    int col = 1;
    for (QWidget* w : {static_cast<QWidget*>(on), static_cast<QWidget*>(off), static_cast<QWidget*>(iconsOn),
                       static_cast<QWidget*>(iconsOff), static_cast<QWidget*>(disabledOn),
                       static_cast<QWidget*>(disabledOff), static_cast<QWidget*>(focused)})
        grid->addWidget(w, row, col++);
    ++row;

    grid->addWidget(heading(QStringLiteral("Checkbox")), row, 0);
    col = 1;
    // The first three boxes are enabled and the last three repeat the same states disabled. For i
    // = 4, 4 % 3 is 1, which gives a disabled, partially checked box in column 5.
    for (int i = 0; i < 6; ++i) {
        auto* box = new material::Checkbox;
        const Qt::CheckState states[] = {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked};
        box->setCheckState(states[i % 3]);
        box->setEnabled(i < 3);
        grid->addWidget(box, row, col++);
    }
    ++row;

    grid->addWidget(heading(QStringLiteral("Radio")), row, 0);
    // The group's value is true, which matches the radios at i = 0 and 2. Together with i < 2 for
    // enabled, the four show on and off, first enabled and then disabled.
    auto* group = new material::RadioGroup(true, page);
    col = 1;
    for (int i = 0; i < 4; ++i) {
        auto* r = new material::Radio(i % 2 == 0, group);
        r->setEnabled(i < 2);
        grid->addWidget(r, row, col++);
    }
    ++row;

    // The sliders get a grid of their own, so their widths do not stretch the narrow columns of
    // switches and boxes above.
    auto* sliders = new QGridLayout;
    sliders->setVerticalSpacing(24);
    auto* stepped = new material::Slider;
    // In each slider the range is set before the value, so that the value belongs to 0 to 30 and
    // not to the default range.
    stepped->setRange(0, 30);
    stepped->setDivisions(31);
    stepped->setValue(12);
    stepped->setLabel(QStringLiteral("12"));
    auto* continuous = new material::Slider;
    continuous->setRange(0, 30);
    // A value between whole numbers shows that this slider, which is given no divisions, is not
    // tied to steps.
    continuous->setValue(7.25);
    auto* disabledSlider = new material::Slider;
    disabledSlider->setRange(0, 30);
    disabledSlider->setValue(20);
    disabledSlider->setEnabled(false);
    auto* range = new material::RangeSlider;
    range->setRange(0, 30);
    range->setDivisions(31);
    range->setValues(5, 12);
    range->setLabels(QStringLiteral("5"), QStringLiteral("12"));
    auto* disabledRange = new material::RangeSlider;
    disabledRange->setRange(0, 30);
    disabledRange->setValues(5, 12);
    disabledRange->setEnabled(false);
    sliders->addWidget(heading(QStringLiteral("Slider")), 0, 0);
    sliders->addWidget(stepped, 0, 1);
    sliders->addWidget(continuous, 0, 2);
    sliders->addWidget(disabledSlider, 0, 3);
    sliders->addWidget(heading(QStringLiteral("RangeSlider")), 1, 0);
    sliders->addWidget(range, 1, 1);
    sliders->addWidget(disabledRange, 1, 2);
    // The nested grid has two rows but takes one row of the outer grid, across columns 0 to 7.
    grid->addLayout(sliders, row++, 0, 1, 8);
    pressKeyLater(stepped, Qt::Key_Right);

    grid->addWidget(heading(QStringLiteral("Progress")), row, 0);
    auto* circular = new material::CircularProgressIndicator;
    // Three quarters of the circle are filled. The busy indicators below differ in that they are
    // never given a value.
    circular->setValue(0.75);
    circular->setFixedSize(50, 50);
    auto* busy = new material::CircularProgressIndicator;
    auto* linear = new material::LinearProgressIndicator;
    linear->setValue(0.75);
    linear->setFixedWidth(200);
    auto* busyLinear = new material::LinearProgressIndicator;
    busyLinear->setFixedWidth(200);
    grid->addWidget(circular, row, 1);
    grid->addWidget(busy, row, 2);
    // Each bar is 200 wide and spans two columns, so its width is shared between them and does not
    // widen a single one.
    grid->addWidget(linear, row, 3, 1, 2);
    grid->addWidget(busyLinear, row, 5, 1, 2);
    ++row;
    // The row is now 5, one past the last in use, and column 8 is likewise empty. Their stretch
    // takes the spare space and holds the controls at the top left.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(8, 1);
    return page;
}

} // namespace

GALLERY_PAGE("selection", buildSelectionPage);
