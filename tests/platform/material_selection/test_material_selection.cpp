// Switches, check boxes and radios: their states, keyboard paths, accessibility and looks.
#include "support/test_main.h"

#include "platform/material_test_theme.h"

#include <material/components/checkbox.h>
#include <material/components/progress_indicator.h>
#include <material/components/range_slider.h>
#include <material/components/slider.h>
#include <material/components/radio.h>
#include <material/components/switch.h>
#include <material/drag_marker.h>
#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/state_layer.h>
#include <material/theme_host.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSignalSpy>

#include <memory>

using namespace material;

namespace {

// Drives switches, check boxes, radios, sliders and progress indicators with clicks, keys, drags
// and accessibility calls, and checks their looks by reading single pixels from a grabbed window.
// Expected colours come from a theme built with the same seed as the one installed in the shared
// ThemeHost, so both sides of a comparison have one source. That host outlives the single test: an
// applied theme stays until the next apply, which is why tests that install an edited theme end by
// putting the plain one back. The theme must be applied before Window::show(), which copies the
// surface colour into the window's palette.
constexpr QRgb kSeed = 0xFF2E7D32;

using materialtest::describe;
using materialtest::near;
using materialtest::over;

// A theme built here only matches what is on screen when it gets the same m3 and dark values as
// the last applyTheme() call.
Theme themeOf(bool m3, bool dark = false) { return materialtest::seededTheme(kSeed, m3, dark); }
void applyTheme(bool m3, bool dark = false) { ThemeHost::instance().apply(themeOf(m3, dark)); }

// A window on the theme's surface, holding the controls under test.
struct Window {
    // The root lives on the stack and becomes the parent of the widgets added to row, so controls
    // made with new are deleted when the Window goes out of scope.
    QWidget root;
    QHBoxLayout* row;
    Window()
    {
        root.setAttribute(Qt::WA_KeyboardFocusChange);
        row = new QHBoxLayout(&root);
        root.resize(400, 120);
    }
    void show()
    {
        QPalette pal = root.palette();
        // The surface is read once, at this moment. Tests blend translucent colours over this same
        // surface, so a window shown before its theme is applied would fail those comparisons.
        pal.setColor(QPalette::Window, ThemeHost::current()->color(Role::surface));
        root.setPalette(pal);
        root.setAutoFillBackground(true);
        root.show();
        // Without an active window QApplication::focusWidget() returns null and the keyboard tests
        // would have nothing to compare.
        QApplication::setActiveWindow(&root);
        QVERIFY(QTest::qWaitForWindowExposed(&root));
    }
};

QColor pixel(QWidget* w, QPointF p)
{
    // Grabs from the top-level window, cut to the widget's rectangle, so that the root's
    // background is painted behind translucent parts. The image starts at the widget's own top
    // left corner, so p is in widget coordinates, given a device pixel ratio of 1.
    const QImage img = w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage();
    return img.pixelColor(p.toPoint());
}

// Qt keeps and owns the interface it returns, so callers must not delete it.
QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Each test starts as if the pointer was used last: a window a test shows then infers no focus
// ring from an earlier test's key presses.
void pointerUsedLast()
{
    // The target need not be shown: sendEvent() delivers the press at once through the
    // application, where code that watches for the last input device can see it. It takes no
    // ownership, so the event can live on the stack.
    QWidget target;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once per row and reads its values
// with QFETCH.
class TestMaterialSelection : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each row of a table, but after
    // initTestCase().
    void init() { pointerUsedLast(); }

    void initTestCase()
    {
        // Icon fonts are read from the fonts folder below the directory named by the environment
        // variable, so the variable has to be set before the program starts.
        MaterialIcons::loadFontFrom(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
        // The first four tests apply no theme of their own and run on this one.
        applyTheme(true);
    }

    void tristateCheckboxStepsUncheckedCheckedIndeterminate()
    {
        Checkbox box;
        box.setTristate(true);
        QSignalSpy spy(&box, &Checkbox::checkStateChanged);
        QList<Qt::CheckState> seen;
        // Four clicks go one past the full cycle of three, which shows that unchecked leads back
        // to checked.
        for (int i = 0; i < 4; ++i) {
            box.click();
            seen << box.checkState();
        }
        // The order differs from a plain QCheckBox, which steps from unchecked to partially
        // checked and then to checked.
        QCOMPARE(seen, (QList<Qt::CheckState>{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked}));
        QCOMPARE(spy.count(), 4);  // checked -> indeterminate is a change too

        Checkbox twoState;
        // With two states the second click must come straight back to unchecked, with no
        // indeterminate stop.
        twoState.click();
        twoState.click();
        QCOMPARE(twoState.checkState(), Qt::Unchecked);
        twoState.setCheckState(Qt::PartiallyChecked);  // showing indeterminate makes it three-state
        QVERIFY(twoState.isTristate());
        // Indeterminate counts as checked here, so code that has to tell the two apart must read
        // checkState().
        QVERIFY(twoState.isChecked());
    }

    void radiosOfOneValueAreMarkedTogether()
    {
        // Declared before the radios so that it is destroyed after them, as they hold a pointer to
        // it.
        RadioGroup group(true);
        // A radio is marked when its value equals the group's value, not because it was the one
        // clicked. Two radios share each value: a and c hold true, b and d hold false.
        Radio a(true, &group), b(false, &group), c(true, &group), d(false, &group);
        // Disabled radios cannot be clicked but must still follow the group, so c and d show that
        // the mark comes from the group's value alone.
        c.setEnabled(false);
        d.setEnabled(false);
        QVERIFY(a.isChecked() && c.isChecked());
        QVERIFY(!b.isChecked() && !d.isChecked());

        QSignalSpy spy(&group, &RadioGroup::valueChanged);
        b.click();
        QCOMPARE(group.value(), QVariant(false));
        QVERIFY(b.isChecked() && d.isChecked());
        QVERIFY(!a.isChecked() && !c.isChecked());
        b.click();  // not toggleable: choosing it again changes nothing
        QVERIFY(b.isChecked());
        // The first click on b moved the value from true to false and was reported; the second
        // left it at false and must stay silent.
        QCOMPARE(spy.count(), 1);

        // Once toggleable, clicking the chosen radio clears the group. The value becomes an
        // invalid QVariant, which is neither true nor false, so none of the four radios stays
        // marked.
        b.setToggleable(true);
        b.click();
        QVERIFY(!group.value().isValid());
        QVERIFY(!a.isChecked() && !b.isChecked() && !c.isChecked() && !d.isChecked());
    }

    void keyboardTogglesAndReachesEveryControl()
    {
        Window w;
        auto* sw = new Switch;
        auto* box = new Checkbox;
        RadioGroup group(1);
        auto* r1 = new Radio(1, &group);
        auto* r2 = new Radio(2, &group);
        // The order matters: adding a widget to the layout parents it to the root and puts it at
        // the end of the focus chain, so Tab visits them as listed. The casts give the braced list
        // one element type.
        for (QWidget* c : {static_cast<QWidget*>(sw), static_cast<QWidget*>(box), static_cast<QWidget*>(r1),
                           static_cast<QWidget*>(r2)})
            w.row->addWidget(c);
        w.show();
        sw->setFocus(Qt::TabFocusReason);
        // Space and Return must both toggle the switch: Space turns it on, and Return turns it off
        // again.
        QTest::keyClick(sw, Qt::Key_Space);
        QVERIFY(sw->isChecked());
        QTest::keyClick(sw, Qt::Key_Return);
        QVERIFY(!sw->isChecked());
        // Tab is sent to the root, not to the focused control; QWidget's own handling then moves
        // on from whichever child has the focus.
        QTest::keyClick(&w.root, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->checkState(), Qt::Checked);
        QTest::keyClick(&w.root, Qt::Key_Tab);
        // Two steps are needed because each radio is a tab stop of its own: from the check box to
        // r1, then to r2. Space then chooses r2 and moves the group from 1 to 2.
        QTest::keyClick(&w.root, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), r2);
        QTest::keyClick(r2, Qt::Key_Space);
        QCOMPARE(group.value(), QVariant(2));
    }

    void accessibleRolesNamesAndStates()
    {
        Window w;
        auto* sw = new Switch;
        auto* box = new Checkbox;
        RadioGroup group(1);
        auto* radio = new Radio(1, &group);
        w.row->addWidget(sw);
        w.row->addWidget(box);
        w.row->addWidget(radio);
        w.show();
        box->setCheckState(Qt::PartiallyChecked);
        // A switch is announced with the check box role, so its on and off state is read from the
        // checked flag.
        QCOMPARE(accessible(sw)->role(), QAccessible::CheckBox);
        QCOMPARE(accessible(box)->role(), QAccessible::CheckBox);
        QCOMPARE(accessible(radio)->role(), QAccessible::RadioButton);
        // The test gives the switch no text, so the name must come from the control itself.
        QVERIFY(!accessible(sw)->text(QAccessible::Name).isEmpty());
        QVERIFY(accessible(box)->state().checkStateMixed);
        QVERIFY(accessible(radio)->state().checked);
        QVERIFY(!accessible(sw)->state().checked);
        // Goes through the action interface, the way a screen reader operates a control, and must
        // change the real widget as well as the reported state.
        accessible(sw)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(sw->isChecked());
        QVERIFY(accessible(sw)->state().checked);
    }

    void switchLooks_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("dark");
        // Four rows: m3-light, m3-dark, m2-light and m2-dark.
        for (bool m3 : {true, false})
            for (bool dark : {false, true})
                QTest::addRow("%s-%s", m3 ? "m3" : "m2", dark ? "dark" : "light") << m3 << dark;
    }
    void switchLooks()
    {
        // The track's free end shows the track colour: selected, unselected and disabled.
        QFETCH(bool, m3);
        QFETCH(bool, dark);
        applyTheme(m3, dark);
        const Theme t = themeOf(m3, dark);
        // A reference into t, so t has to stay alive as long as s is used.
        const SwitchTheme& s = t.switchTheme;
        const QColor surface = t.color(Role::surface);
        if (!m3)
            QVERIFY(s.unselectedTrack.alpha() < 255);  // the thin Material 2 track is see-through when off
        Window w;
        auto* on = new Switch;
        auto* off = new Switch;
        auto* disabledOn = new Switch;
        on->setChecked(true);
        disabledOn->setChecked(true);
        disabledOn->setEnabled(false);
        w.row->addWidget(on);
        w.row->addWidget(off);
        w.row->addWidget(disabledOn);
        w.show();
        // Gives a point on the part of the track the thumb leaves free: near the start for a
        // switch that is on, near the end for one that is off. For a track 52 wide and 32 high, x
        // is 26 - 16 - 2 = 8, and the point lies 8 * 0.9 = 7.2 px from the centre.
        auto trackPoint = [&](Switch* sw, bool nearStart) {
            const QPointF c = QRectF(sw->rect()).center();
            const double x = s.trackWidth / 2 - s.trackHeight / 2 - 2;  // inside the track, clear of the thumb
            return QPointF(c.x() + (nearStart ? -x : x) * 0.9, c.y());
        };
        const QColor onTrack = pixel(on, trackPoint(on, true));
        // Track colours may be translucent, so the expected value is the track blended over the
        // surface and not the bare theme colour.
        QVERIFY2(near(onTrack, over(s.selectedTrack, surface)), qPrintable(describe(onTrack, over(s.selectedTrack, surface))));
        const QColor offTrack = pixel(off, trackPoint(off, false));
        QVERIFY2(near(offTrack, over(s.unselectedTrack, surface)), qPrintable(describe(offTrack, over(s.unselectedTrack, surface))));
        const QColor disTrack = pixel(disabledOn, trackPoint(disabledOn, true));
        QVERIFY2(near(disTrack, over(s.disabledTrack, surface)), qPrintable(describe(disTrack, over(s.disabledTrack, surface))));
        // The thumb sits at the end: its centre is the thumb colour.
        const double inset = s.trackHeight / 2;
        // The thumb's centre lies half a track height in from the end. With a 52 by 32 track that
        // is 26 - 16 = 10 px right of the switch's centre.
        const QPointF thumbOn(QRectF(on->rect()).center().x() + s.trackWidth / 2 - inset, QRectF(on->rect()).center().y());
        const QColor thumb = pixel(on, thumbOn);
        QVERIFY2(near(thumb, s.selectedThumb), qPrintable(describe(thumb, s.selectedThumb)));
        // At standard density the tap target is at least 48 px high in both design versions,
        // however thin the track is.
        QVERIFY(on->sizeHint().height() >= 48);
    }

    void switchThumbDragEndsWhereItIsLetGo()
    {
        applyTheme(true);
        Window w;
        auto* sw = new Switch;
        w.row->addWidget(sw);
        w.show();
        QVERIFY(ownsDrag(sw));
        const QPoint c = sw->rect().center();
        QSignalSpy toggled(sw, &QAbstractButton::toggled);
        // Starts 12 px left of the centre, on the side where the thumb of an unchecked switch
        // rests.
        QTest::mousePress(sw, Qt::LeftButton, {}, c - QPoint(12, 0));
        // The marker must be set by the press alone, before any movement, and be gone again after
        // the release.
        QVERIFY(sw->property(draggingProperty).toBool());
        QTest::mouseMove(sw, c + QPoint(4, 0));
        QTest::mouseMove(sw, c + QPoint(16, 0));
        // The thumb follows the pointer while the button is held: 28 px to the right carry it past
        // the middle. The position runs up to 1.0 at the on end.
        QVERIFY(sw->thumbPosition() > 0.5);
        QTest::mouseRelease(sw, Qt::LeftButton, {}, c + QPoint(16, 0));
        QVERIFY(sw->isChecked());
        QCOMPARE(toggled.count(), 1);  // one change, not a click on top of the drag
        QVERIFY(!sw->property(draggingProperty).toBool());
        QCOMPARE(sw->thumbPosition(), 1.0);

        // A short drag back that does not pass the middle springs back and stays on.
        QTest::mousePress(sw, Qt::LeftButton, {}, c + QPoint(12, 0));
        // The pointer goes from 12 px to 2 px right of the centre, so the thumb moves back but
        // does not cross the middle.
        QTest::mouseMove(sw, c + QPoint(6, 0));
        QTest::mouseMove(sw, c + QPoint(2, 0));
        QTest::mouseRelease(sw, Qt::LeftButton, {}, c + QPoint(2, 0));
        QVERIFY(sw->isChecked());
        QCOMPARE(sw->thumbPosition(), 1.0);

        // A plain click toggles.
        QTest::mouseClick(sw, Qt::LeftButton, {}, c);
        QVERIFY(!sw->isChecked());
        // Two changes in all: one from the first drag, none from the short one and one from this
        // click.
        QCOMPARE(toggled.count(), 2);
    }

    void rightToLeftSwitchPutsTheOnThumbOnTheLeft()
    {
        applyTheme(true);
        const Theme t = themeOf(true);
        Window w;
        // Set on the root, and inherited by the switch because it sets no direction of its own.
        w.root.setLayoutDirection(Qt::RightToLeft);
        auto* sw = new Switch;
        sw->setChecked(true);
        w.row->addWidget(sw);
        w.show();
        const QPointF c = QRectF(sw->rect()).center();
        // Mirror image of the left-to-right place: a 52 by 32 track puts the thumb 26 - 16 = 10 px
        // left of the centre.
        const QPointF left(c.x() - t.switchTheme.trackWidth / 2 + t.switchTheme.trackHeight / 2, c.y());
        QVERIFY(near(pixel(sw, left), t.switchTheme.selectedThumb));
    }

    void checkboxAndRadioLooks_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("m3") << true;
        QTest::newRow("m2") << false;
    }
    void checkboxAndRadioLooks()
    {
        QFETCH(bool, m3);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        const QColor surface = t.color(Role::surface);
        Window w;
        auto* checked = new Checkbox;
        checked->setCheckState(Qt::Checked);
        auto* disabled = new Checkbox;
        disabled->setCheckState(Qt::Checked);
        disabled->setEnabled(false);
        RadioGroup group(1);
        auto* radio = new Radio(1, &group);
        auto* offRadio = new Radio(2, &group);
        w.row->addWidget(checked);
        w.row->addWidget(disabled);
        w.row->addWidget(radio);
        w.row->addWidget(offRadio);
        w.show();
        // A corner of the box, clear of the mark.
        const QPointF corner = QRectF(checked->rect()).center() + QPointF(-t.checkbox.size / 2 + 2.5, -t.checkbox.size / 2 + 2.5);
        // The sample lies 2.5 px in from the box's left and top edges: for a box of 18 px that is
        // 9 - 2.5 = 6.5 px left of and above the centre.
        QVERIFY2(near(pixel(checked, corner), t.checkbox.fill), qPrintable(describe(pixel(checked, corner), t.checkbox.fill)));
        const QColor dis = over(t.checkbox.disabled, surface);
        // The corner was worked out from the enabled box and holds here only as long as both boxes
        // are laid out at the same size.
        QVERIFY2(near(pixel(disabled, corner), dis), qPrintable(describe(pixel(disabled, corner), dis)));
        const QPointF dot = QRectF(radio->rect()).center();
        QVERIFY(near(pixel(radio, dot), t.radio.fill));
        // An unselected radio is hollow, so its centre shows the window's surface.
        QVERIFY(near(pixel(offRadio, dot), surface));
        // One pixel inside the outer edge: 9 px right of the centre for a radio of 20 px.
        const QPointF ring = dot + QPointF(t.radio.size / 2 - 1, 0);
        const QColor ringColour = over(t.radio.unselected, surface);
        // A single pixel on a thin, curved ring can be partly blended with the surface behind it,
        // so near() is given a limit of its own here.
        QVERIFY2(near(pixel(offRadio, ring), ringColour, 40), qPrintable(describe(pixel(offRadio, ring), ringColour)));
    }

    void slidersAndProgressAreValuesToScreenReaders()
    {
        applyTheme(true);
        Window w;
        auto* slider = new Slider;
        slider->setRange(0, 30);
        // 31 divisions over a range of 30 give steps of about 0.968, so neither the step nor the
        // snapped value can pass by being rounded to a whole number.
        slider->setDivisions(31);
        auto* range = new RangeSlider;
        range->setRange(0, 30);
        range->setValues(5, 12);
        auto* circular = new CircularProgressIndicator;
        auto* linear = new LinearProgressIndicator;
        linear->setValue(0.75);
        for (QWidget* c : {static_cast<QWidget*>(slider), static_cast<QWidget*>(range), static_cast<QWidget*>(circular),
                           static_cast<QWidget*>(linear)})
            w.row->addWidget(c);
        w.show();
        QCOMPARE(accessible(slider)->role(), QAccessible::Slider);
        QCOMPARE(accessible(range)->role(), QAccessible::Slider);
        QCOMPARE(accessible(circular)->role(), QAccessible::ProgressBar);
        QCOMPARE(accessible(linear)->role(), QAccessible::ProgressBar);
        for (QWidget* c : {static_cast<QWidget*>(slider), static_cast<QWidget*>(range), static_cast<QWidget*>(circular)})
            QVERIFY(!accessible(c)->text(QAccessible::Name).isEmpty());

        QAccessibleValueInterface* value = accessible(slider)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->maximumValue().toDouble(), 30.0);
        QCOMPARE(value->minimumStepSize().toDouble(), 30.0 / 31);
        // 15.2 divided by 30/31 is about 15.71, so the nearest division is number 16, at about
        // 15.48.
        value->setCurrentValue(15.2);  // snapped to a division, as a drag would be
        QCOMPARE(slider->value(), 30.0 / 31 * 16);
        // A range slider has two values but one value interface, which reports the active thumb:
        // first the start at 5, then the end at 12 once that thumb is made active.
        QCOMPARE(accessible(range)->valueInterface()->currentValue().toDouble(), 5.0);
        range->setActiveThumb(RangeSlider::Thumb::end);
        QCOMPARE(accessible(range)->valueInterface()->currentValue().toDouble(), 12.0);

        // An indicator that was given no value is indeterminate: it reports busy and an invalid
        // current value, so no made-up percentage is read out. The linear one has a value and must
        // do the opposite.
        QVERIFY(accessible(circular)->state().busy);
        QVERIFY(!accessible(circular)->valueInterface()->currentValue().isValid());
        QVERIFY(!accessible(linear)->state().busy);
        QCOMPARE(accessible(linear)->valueInterface()->currentValue().toDouble(), 0.75);
    }

    void sliderLooks_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("enabled");
        for (bool m3 : {true, false})
            for (bool enabled : {true, false})
                QTest::addRow("%s-%s", m3 ? "m3" : "m2", enabled ? "enabled" : "disabled") << m3 << enabled;
    }
    void sliderLooks()
    {
        // Left of the thumb the active track, right of it the inactive one.
        QFETCH(bool, m3);
        QFETCH(bool, enabled);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        const QColor surface = t.color(Role::surface);
        Window w;
        auto* slider = new Slider;
        // Puts the thumb in the middle of the track, which the three sample points below depend
        // on.
        slider->setValue(0.5);
        slider->setEnabled(enabled);
        w.row->addWidget(slider);
        w.show();
        const double cy = slider->height() / 2.0;
        // The track is taken to start 24 px in from either side. For a slider 348 px wide it runs
        // from 24 to 324, which puts the samples at 84 and 264 and the thumb at 174.
        const double x0 = 24, x1 = slider->width() - 24.0;
        const QColor active = pixel(slider, QPointF(x0 + (x1 - x0) * 0.2, cy));
        const QColor inactive = pixel(slider, QPointF(x0 + (x1 - x0) * 0.8, cy));
        const QColor onSurface = t.color(Role::onSurface);
        const QColor expectActive = enabled ? t.slider.activeTrack : over(t.slider.disabled, surface);
        // The disabled inactive track has its expected colour worked out here, as onSurface at 12
        // percent opacity, while the enabled one is read from the slider theme.
        const QColor expectInactive = over(enabled ? t.slider.inactiveTrack : StateLayer::withOpacity(onSurface, 0.12), surface);
        QVERIFY2(near(active, expectActive), qPrintable(describe(active, expectActive)));
        QVERIFY2(near(inactive, expectInactive), qPrintable(describe(inactive, expectInactive)));
        // The thumb is opaque even when disabled.
        const QColor thumb = pixel(slider, QPointF((x0 + x1) / 2, cy));
        // The disabled colour is blended over the surface and not over the track: if the track
        // showed through the thumb, the pixel would differ from this.
        const QColor expectThumb = enabled ? t.slider.thumb : over(t.slider.disabled, surface);
        QVERIFY2(near(thumb, expectThumb), qPrintable(describe(thumb, expectThumb)));
    }

    void bubbleVisibilityFollowsTheTheme_data()
    {
        // The rule travels through the table as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("discrete");
        QTest::addColumn<bool>("shown");
        QTest::newRow("only discrete, discrete") << int(ShowValueIndicator::onlyForDiscrete) << true << true;
        QTest::newRow("only discrete, continuous") << int(ShowValueIndicator::onlyForDiscrete) << false << false;
        QTest::newRow("only continuous, discrete") << int(ShowValueIndicator::onlyForContinuous) << true << false;
        QTest::newRow("only continuous, continuous") << int(ShowValueIndicator::onlyForContinuous) << false << true;
        QTest::newRow("always, continuous") << int(ShowValueIndicator::always) << false << true;
        QTest::newRow("never, discrete") << int(ShowValueIndicator::never) << true << false;
    }
    void bubbleVisibilityFollowsTheTheme()
    {
        QFETCH(int, rule);
        QFETCH(bool, discrete);
        QFETCH(bool, shown);
        Theme t = themeOf(true);
        t.slider.showValueIndicator = ShowValueIndicator(rule);
        // Installs the edited copy directly, since applyTheme() could only bring the unedited
        // theme.
        ThemeHost::instance().apply(t);
        Window w;
        auto* slider = new Slider;
        auto* range = new RangeSlider;
        for (auto* s : {static_cast<QWidget*>(slider), static_cast<QWidget*>(range)})
            w.row->addWidget(s);
        // Zero divisions make a slider continuous; four make it discrete.
        slider->setDivisions(discrete ? 4 : 0);
        range->setDivisions(discrete ? 4 : 0);
        slider->setLabel(QStringLiteral("v"));
        range->setLabels(QStringLiteral("a"), QStringLiteral("b"));
        w.show();
        // Bubbles belong to a held thumb, so the labels are counted between press and release.
        QTest::mousePress(slider, Qt::LeftButton, {}, slider->rect().center());
        QCOMPARE(slider->visibleLabels().size(), shown ? 1 : 0);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, slider->rect().center());
        QTest::mousePress(range, Qt::LeftButton, {}, QPoint(30, range->height() / 2));
        // Holding one thumb of a range slider shows the labels of both, hence two and not one.
        QCOMPARE(range->visibleLabels().size(), shown ? 2 : 0);
        QTest::mouseRelease(range, Qt::LeftButton, {}, QPoint(30, range->height() / 2));
        QVERIFY(slider->visibleLabels().isEmpty() && range->visibleLabels().isEmpty());
        applyTheme(true);
    }

    void sliderMirrorsInRightToLeft()
    {
        applyTheme(true);
        Window w;
        w.root.setLayoutDirection(Qt::RightToLeft);
        auto* slider = new Slider;
        slider->setRange(0, 10);
        slider->setDivisions(10);
        // Ten divisions over 0 to 10 make each key press worth 1: Right takes 5 to 4, then two
        // presses of Left bring it to 6.
        slider->setValue(5);
        w.row->addWidget(slider);
        w.show();
        QTest::keyClick(slider, Qt::Key_Right);  // towards the start, which is on the right
        QCOMPARE(slider->value(), 4.0);
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->value(), 6.0);
        // At 2 px from the edge the click lies outside the track, so the value must be held at the
        // maximum.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
        QCOMPARE(slider->value(), 10.0);  // the left end is the maximum
    }

    void densityShrinksTheTapTarget()
    {
        Theme t = themeOf(true);
        // These controls are never shown and were made before the theme is applied, so their size
        // hints have to follow later theme changes by themselves.
        Switch sw;
        Checkbox box;
        Slider slider;
        ThemeHost::instance().apply(t);
        QCOMPARE(sw.sizeHint(), QSize(60, 48));
        QCOMPARE(box.sizeHint(), QSize(48, 48));
        QCOMPARE(slider.sizeHint().height(), 48);
        t.density = VisualDensity::compact();
        ThemeHost::instance().apply(t);
        // Compact density takes 8 px off the tap target: 48 becomes 40.
        QCOMPARE(sw.sizeHint().height(), 40);
        QCOMPARE(box.sizeHint(), QSize(40, 40));
        QCOMPARE(slider.sizeHint().height(), 40);
        t.tapTargetSize = TapTargetSize::shrinkWrap;
        // Density goes back to standard so that the 40 px below come from shrinkWrap alone.
        t.density = VisualDensity::standard();
        ThemeHost::instance().apply(t);
        QCOMPARE(box.sizeHint(), QSize(40, 40));  // the reaction circle, never smaller
        applyTheme(true);
    }

    void heldSliderBubbleSettles()
    {
        // The bubble overlaps the slider: repainting one must not keep repainting the other.
        applyTheme(true);
        Window w;
        auto* slider = new Slider;
        slider->setRange(0, 10);
        slider->setDivisions(10);
        slider->setLabel(QStringLiteral("5"));
        w.row->addWidget(slider);
        w.show();
        // Counts the slider's paint events. Returning false lets each event carry on to the
        // slider, so watching does not change what is painted.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter;
        slider->installEventFilter(&counter);
        QTest::mousePress(slider, Qt::LeftButton, {}, slider->rect().center());
        QCOMPARE(slider->visibleLabels(), QStringList{"5"});
        // The first wait leaves time for the paints caused by the press. With the thumb still
        // held, the next 200 ms must then bring no further paint at all; two widgets that kept
        // repainting each other would push the count up.
        QTest::qWait(100);
        const int settled = counter.paints;
        QTest::qWait(200);
        QCOMPARE(counter.paints, settled);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, slider->rect().center());
        QVERIFY(slider->visibleLabels().isEmpty());
    }

    void progressIndicatorsPaintFromTheProgressStyle_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("m3") << true << false;
        QTest::newRow("m2") << false << false;
        QTest::newRow("m3 right to left") << true << true;
    }
    void progressIndicatorsPaintFromTheProgressStyle()
    {
        QFETCH(bool, m3);
        QFETCH(bool, rtl);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        const ProgressIndicatorTheme& p = t.progressIndicator;
        // These three values are expected in both design versions. An alpha of 0 means the
        // circular indicator has no visible track.
        QCOMPARE(p.colour, t.color(Role::primary));
        QCOMPARE(p.linearHeight, 4.0);
        QCOMPARE(p.circularTrack.alpha(), 0);
        Window w;
        if (rtl)
            w.root.setLayoutDirection(Qt::RightToLeft);
        auto* linear = new LinearProgressIndicator;
        linear->setValue(0.5);
        linear->setFixedWidth(200);
        auto* stock = new QProgressBar;
        // setStyle() does not take ownership, so the test deletes the style itself at the end.
        stock->setStyle(new MaterialStyle);
        // Keeps the percentage text from covering the sampled pixels.
        stock->setTextVisible(false);
        stock->setRange(0, 100);
        stock->setValue(50);
        stock->setFixedWidth(200);
        w.row->addWidget(linear);
        w.row->addWidget(stock);
        w.show();
        const QColor track = over(p.linearTrack, t.color(Role::surface));
        for (QWidget* bar : {static_cast<QWidget*>(linear), static_cast<QWidget*>(stock)}) {
            const double cy = bar->height() / 2.0;
            // Both bars are 200 px wide and half full, so the edge of the fill is at 100. Left to
            // right, 50 is filled and 150 is bare track; right to left, the two change places.
            const QPointF done(rtl ? 150 : 50, cy), left(rtl ? 50 : 150, cy);
            QVERIFY2(near(pixel(bar, done), p.colour), qPrintable(describe(pixel(bar, done), p.colour)));
            QVERIFY2(near(pixel(bar, left), track), qPrintable(describe(pixel(bar, left), track)));
        }
        delete stock->style();
    }

    void stockProgressBarsFollowADerivedProgressStyle()
    {
        Theme t = themeOf(true);
        t.progressIndicator.colour = t.color(Role::tertiary);
        t.progressIndicator.linearHeight = 8;
        ThemeHost::instance().apply(t);
        Window w;
        auto style = std::make_unique<MaterialStyle>();
        auto* stock = new QProgressBar;
        stock->setStyle(style.get());
        stock->setTextVisible(false);
        stock->setValue(50);
        stock->setFixedWidth(200);
        w.row->addWidget(stock);
        w.show();
        const double cy = stock->height() / 2.0;
        // A bar 8 px high reaches 4 px from its middle line, so 3 px below is still inside. At the
        // standard 4 px it would reach only 2 px, and this point would miss it.
        QVERIFY(near(pixel(stock, QPointF(50, cy + 3)), t.color(Role::tertiary)));  // 8 px thick now
        applyTheme(true);
    }

    void restyleKeepsTheState()
    {
        applyTheme(true);
        Window w;
        auto* box = new Checkbox;
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        auto* sw = new Switch;
        sw->setChecked(true);
        w.row->addWidget(box);
        w.row->addWidget(sw);
        w.show();
        const QSize m3Size = sw->sizeHint();
        // Changes the design version and the brightness in one step while the window stays open.
        applyTheme(false, true);
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        QVERIFY(sw->isChecked());
        QVERIFY(sw->sizeHint() != m3Size);  // the Material 2 track is narrower
        const Theme t = themeOf(false, true);
        const QPointF corner = QRectF(box->rect()).center() + QPointF(-t.checkbox.size / 2 + 2.5, -t.checkbox.size / 2 + 2.5);
        // The window keeps the old surface, since only show() sets it, so this compares the fill,
        // which needs no blending. An indeterminate box is filled like a checked one, and its
        // corner is clear of the mark.
        QVERIFY(near(pixel(box, corner), t.checkbox.fill));
        applyTheme(true);
    }
};

// The class is defined in a source file and uses Q_OBJECT, so the generated moc code has to be
// included after it.
OSTRIVANE_TEST_MAIN(TestMaterialSelection)
#include "test_material_selection.moc"
