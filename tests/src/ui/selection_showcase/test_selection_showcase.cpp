// The switch, checkbox, radio, slider and progress previews: shared state, titles and labels,
// and the sliders and switches keeping their drags inside drag-to-scroll areas.
#include "support/test_main.h"

#include "core/scroll_behavior.h"
#include "ui/screen/widget_showcase/widget/checkbox_showcase.h"
#include "ui/screen/widget_showcase/widget/progress_indicator_showcase.h"
#include "ui/screen/widget_showcase/widget/radio_showcase.h"
#include "ui/screen/widget_showcase/widget/slider_showcase.h"
#include "ui/screen/widget_showcase/widget/switch_showcase.h"

#include <material/components/checkbox.h>
#include <material/components/icon_button.h>
#include <material/components/progress_indicator.h>
#include <material/components/radio.h>
#include <material/components/range_slider.h>
#include <material/components/slider.h>
#include <material/components/switch.h>
#include <material/drag_marker.h>
#include <material/theme_fade.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>
#include <motion/motion.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace ostrivane;

namespace {

// Shows the switch, checkbox, radio, slider and progress previews in small windows and checks that
// controls sharing one value stay in step. Shown sizes a preview to its own height hint, shows it
// and makes it the active window, so keys and clicks work right after its construction.
// dragAcross() supplies the pointer drags for the slider tests. The last test leaves the previews
// aside and places bare controls in a scroll area. Theme and animation setting are global, and the
// tests that change them set them again before they end.
template <class W>
struct Shown {
    W preview;
    Shown()
    {
        preview.resize(480, preview.sizeHint().height());
        preview.show();
        QApplication::setActiveWindow(&preview);
    }
};

// Pointer on `w` at x-fraction `from` of its width, dragged to `to`, in ten moves.
void dragAcross(QWidget* w, double from, double to, bool release = true)
{
    const int y = w->height() / 2;
    // Fractions become pixels in the widget. With 1.0 the point is at x = width, one pixel past
    // the last column, so such a drag has to stop at the maximum by itself.
    const QPoint a(int(w->width() * from), y), b(int(w->width() * to), y);
    QTest::mousePress(w, Qt::LeftButton, {}, a);
    // Moves in tenths of the way: on a 400 pixel wide slider, 0.5 to 1.0 runs from 200 over 220
    // and 240 up to 400.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(w, a + (b - a) * i / 10);
    // With release set to false the button stays down, so that held states can be checked; the
    // caller must then release it.
    if (release)
        QTest::mouseRelease(w, Qt::LeftButton, {}, b);
}

} // namespace

// Has no set-up or clean-up slots, so each preview is created afresh inside its test and destroyed
// when the test returns.
class TestSelectionShowcase : public QObject {
    Q_OBJECT

private slots:
    void sliderTitlesFollowTheOneValue()
    {
        Shown<SliderShowcase> s;
        // One value of 5 feeds all four titles. The stepped ones write it as a whole number, the
        // continuous ones with two decimals.
        QCOMPARE(s.preview.titles(), (QStringList{"Slider stepped (5)", "Slider continuous (5.00)",
                                                  "Slider stepped disabled (5)", "Slider continuous disabled (5.00)"}));
        const auto sliders = s.preview.sliders();
        QCOMPARE(sliders[0]->divisions(), 31);
        // Zero divisions means a continuous slider without steps.
        QCOMPARE(sliders[1]->divisions(), 0);
        QVERIFY(!sliders[2]->isEnabled() && !sliders[3]->isEnabled());

        // Dragging the stepped slider to its right end must store the maximum, 30, in the value
        // they all share.
        dragAcross(sliders[0], 0.5, 1.0);
        QCOMPARE(s.preview.value(), 30.0);
        QCOMPARE(s.preview.titles().first(), QString("Slider stepped (30)"));

        // Changes the value as if the user had moved the continuous slider, so the preview has to
        // pass it on to the other three.
        sliders[1]->setValueByUser(7.25);
        QCOMPARE(s.preview.titles(), (QStringList{"Slider stepped (7)", "Slider continuous (7.25)",
                                                  "Slider stepped disabled (7)", "Slider continuous disabled (7.25)"}));
        QCOMPARE(sliders[0]->label(), QString("7"));
        // The bubble label is a whole number even on the continuous slider, although its title
        // shows 7.25.
        QCOMPARE(sliders[1]->label(), QString("7"));
        // The stepped and the disabled sliders hold the exact 7.25 too: only their texts are
        // rounded, and being disabled does not stop a slider from following.
        for (material::Slider* slider : sliders)
            QCOMPARE(slider->value(), 7.25);
    }

    // Each row starts from the preview's initial value of 5 and sends a single key.
    void steppedSliderStoresWholeNumbersFromKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("expected");
        // The range 0 to 30 in 31 divisions makes a step of about 0.97, so 5 plus one step would
        // be 5.97, yet the stored value must be exactly 6.
        QTest::newRow("right") << int(Qt::Key_Right) << 6.0;
        QTest::newRow("left") << int(Qt::Key_Left) << 4.0;
        QTest::newRow("up") << int(Qt::Key_Up) << 6.0;
        // Page Up goes much further than an arrow key, from 5 to 15, and must end on a whole
        // number as well.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 15.0;
        QTest::newRow("home") << int(Qt::Key_Home) << 0.0;
        QTest::newRow("end") << int(Qt::Key_End) << 30.0;
    }
    void steppedSliderStoresWholeNumbersFromKeys()
    {
        QFETCH(int, key);
        QFETCH(double, expected);
        Shown<SliderShowcase> s;
        material::Slider* stepped = s.preview.sliders().first();
        stepped->setFocus(Qt::TabFocusReason);
        QTest::keyClick(stepped, Qt::Key(key));
        QCOMPARE(s.preview.value(), expected);
        // arg() writes a double such as 6.0 without decimals, which matches the whole number in
        // the stepped title.
        QCOMPARE(s.preview.titles().first(), QString("Slider stepped (%1)").arg(expected));
    }

    void disabledSlidersIgnoreThePointerAndKeys()
    {
        Shown<SliderShowcase> s;
        material::Slider* disabled = s.preview.sliders()[2];
        // The same drag takes the enabled stepped slider to 30, so a value that is still 5 shows
        // that the input was ignored.
        dragAcross(disabled, 0.5, 1.0);
        QTest::keyClick(disabled, Qt::Key_End);
        QCOMPARE(s.preview.value(), 5.0);
        // The dragging mark must stay off too, because other code reads it to tell whether a
        // control is being held.
        QVERIFY(!disabled->property(material::draggingProperty).toBool());
    }

    void sliderBubbleShowsTheLabelWhileHeld()
    {
        Shown<SliderShowcase> s;
        material::Slider* stepped = s.preview.sliders()[0];
        material::Slider* continuous = s.preview.sliders()[1];
        QVERIFY(stepped->visibleLabels().isEmpty());
        // Leaves the button down, since the bubble is expected only during the drag.
        dragAcross(stepped, 0.5, 0.6, false);
        QCOMPARE(stepped->visibleLabels(), QStringList{QString::number(s.preview.value())});
        // Released where the drag ended, at 0.6 of the width, so the release itself does not move
        // the value.
        QTest::mouseRelease(stepped, Qt::LeftButton, {}, QPoint(int(stepped->width() * 0.6), stepped->height() / 2));
        QVERIFY(stepped->visibleLabels().isEmpty());
        // The default rule shows the bubble on discrete sliders only.
        dragAcross(continuous, 0.5, 0.6, false);
        QVERIFY(continuous->visibleLabels().isEmpty());
        // Ends the drag that was left open above, so the slider is not destroyed while it is held.
        QTest::mouseRelease(continuous, Qt::LeftButton);
    }

    void rangeSliderLabelsAndTitles()
    {
        Shown<RangeSliderShowcase> s;
        const auto sliders = s.preview.sliders();
        // The stepped slider labels its thumbs with whole numbers, the continuous one with two
        // decimals, unlike the single sliders, whose labels are both whole.
        QCOMPARE(sliders[0]->startLabel(), QString("5"));
        QCOMPARE(sliders[0]->endLabel(), QString("12"));
        QCOMPARE(sliders[1]->startLabel(), QString("5.00"));
        QCOMPARE(sliders[1]->endLabel(), QString("12.00"));
        QCOMPARE(s.preview.titles(), (QStringList{"RangeSlider stepped (5 - 12)", "RangeSlider continuous (5.00 - 12.00)",
                                                  "RangeSlider stepped disabled (5 - 12)",
                                                  "RangeSlider continuous disabled (5.00 - 12.00)"}));

        // A drag on the stepped one moves the nearer thumb and stores whole numbers; the
        // thumbs show the labels while held.
        material::RangeSlider* stepped = sliders[0];
        // The press at 0.9 of the width is closer to the end thumb at 12 than to the start thumb
        // at 5, so only the end may move.
        dragAcross(stepped, 0.9, 1.0, false);
        QCOMPARE(stepped->visibleLabels(), (QStringList{"5", "30"}));
        // Uses the last pixel inside the slider, so the end value stays at 30.
        QTest::mouseRelease(stepped, Qt::LeftButton, {}, QPoint(stepped->width() - 1, stepped->height() / 2));
        QCOMPARE(s.preview.start(), 5.0);
        QCOMPARE(s.preview.end(), 30.0);
        // The continuous slider follows the shared end value and shows it with its own two
        // decimals.
        QCOMPARE(sliders[1]->endLabel(), QString("30.00"));

        // The keyboard: Home moves the start thumb; Tab passes to the end thumb, End moves it.
        sliders[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sliders[1], Qt::Key_Right);
        // One press of Right raises the start from 5 to 6.5, so this slider moves by 1.5 at a time
        // and does not round to whole numbers.
        QCOMPARE(s.preview.start(), 6.5);
        // Tab stays inside the slider here and hands the keys to the end thumb instead of moving
        // focus to the next widget.
        QTest::keyClick(sliders[1], Qt::Key_Tab);
        QCOMPARE(sliders[1]->activeThumb(), material::RangeSlider::Thumb::end);
        // Home would take a thumb to the minimum, but the end thumb coming from 30 has to stop at
        // the start thumb's 6.5.
        QTest::keyClick(sliders[1], Qt::Key_Home);
        QCOMPARE(s.preview.end(), 6.5);  // never before the start thumb
        QCOMPARE(s.preview.titles()[1], QString("RangeSlider continuous (6.50 - 6.50)"));
    }

    void switchInverseStaysOpposite()
    {
        Shown<SwitchShowcase> s;
        const auto sw = s.preview.switches();
        // Reads the switches anew on each call, so the comparisons below see the state after the
        // latest click.
        auto states = [&] {
            QList<bool> out;
            for (auto* x : sw)
                out << x->isChecked();
            return out;
        };
        // The first three switches show the shared value and the last two its opposite, which is
        // why the list is never all on or all off.
        QCOMPARE(states(), (QList<bool>{true, true, true, false, false}));
        QVERIFY(!sw[2]->isEnabled() && !sw[4]->isEnabled());
        QCOMPARE(sw[1]->onIcon(), QString("check"));
        QCOMPARE(sw[1]->offIcon(), QString("close"));
        // Turning the fourth switch on means turning the shared value off, so all five change with
        // one click.
        sw[3]->click();
        QCOMPARE(states(), (QList<bool>{false, false, false, true, true}));
        sw[3]->click();  // toggling (d) off turns (a), (b) and (c) on
        QCOMPARE(states(), (QList<bool>{true, true, true, false, false}));
        // The second switch shows the value directly, so clicking it while on gives the same
        // result as the first click on the fourth.
        sw[1]->click();
        QVERIFY(!s.preview.isOn());
        QCOMPARE(states(), (QList<bool>{false, false, false, true, true}));

        // The thumb icons of (b): check in primary (on-primary when dark), close in on-primary.
        const auto theme = material::ThemeHost::current();
        const material::SwitchTheme b = sw[1]->style();
        QCOMPARE(b.selectedIcon, theme->color(theme->isDark() ? material::Role::onPrimary : material::Role::primary));
        QCOMPARE(b.unselectedIcon, theme->color(material::Role::onPrimary));
    }

    void checkboxesStepAndStay()
    {
        Shown<CheckboxShowcase> s;
        const auto boxes = s.preview.checkboxes();
        auto states = [&] {
            QList<Qt::CheckState> out;
            for (auto* b : boxes)
                out << b->checkState();
            return out;
        };
        // The states checked, partial and unchecked appear twice: first on the enabled boxes, then
        // on the disabled ones.
        QCOMPARE(states(), (QList<Qt::CheckState>{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked,
                                                  Qt::PartiallyChecked, Qt::Unchecked}));
        QList<Qt::CheckState> cycle;
        // Three clicks take the three-state box once around, from partial over unchecked and
        // checked back to partial.
        for (int i = 0; i < 3; ++i) {
            boxes[1]->click();
            cycle << boxes[1]->checkState();
        }
        QCOMPARE(cycle, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}));
        boxes[0]->click();
        QCOMPARE(boxes[0]->checkState(), Qt::Unchecked);
        boxes[2]->click();  // inert: stays unchecked
        QCOMPARE(boxes[2]->checkState(), Qt::Unchecked);
        for (int i = 3; i < 6; ++i)
            QVERIFY(!boxes[i]->isEnabled());
    }

    void radiosOfOneValueChangeTogether()
    {
        Shown<RadioShowcase> s;
        const auto r = s.preview.radios();
        auto marked = [&] {
            QList<bool> out;
            for (auto* x : r)
                out << x->isChecked();
            return out;
        };
        // The first and third radios stand for true, the second and fourth for false, so two marks
        // are always set together.
        QCOMPARE(marked(), (QList<bool>{true, false, true, false}));
        QTest::mouseClick(r[1], Qt::LeftButton);
        QVERIFY(!s.preview.groupValue());
        QCOMPARE(marked(), (QList<bool>{false, true, false, true}));
        // This radio stands for true, so if it reacted, the marks would go back to the first
        // pattern.
        QTest::mouseClick(r[2], Qt::LeftButton);  // disabled
        QCOMPARE(marked(), (QList<bool>{false, true, false, true}));
    }

    void progressRunsWhilePlayingAndStopsWhenHidden()
    {
        // Animations have to be on for isAnimating() to report a running indicator. The setting is
        // global and is switched off again at the end.
        motion::setAnimationsEnabled(true);
        {
            // The inner block destroys the preview before animations are turned off, so the change
            // never meets a living indicator.
            Shown<ProgressIndicatorShowcase> s;
            QCOMPARE(s.preview.circular()->size(), QSize(50, 50));
            QCOMPARE(s.preview.linear()->width(), 200);
            // At rest both indicators stand at a fixed 0.75 and nothing runs.
            QCOMPARE(s.preview.circular()->value(), std::optional<double>(0.75));
            QCOMPARE(s.preview.linear()->value(), std::optional<double>(0.75));
            QVERIFY(!s.preview.circular()->isAnimating());
            QCOMPARE(s.preview.playButton()->iconName(), QString("play_arrow"));
            QCOMPARE(s.preview.playButton()->selectedIconName(), QString("pause"));

            s.preview.playButton()->click();
            QVERIFY(s.preview.isPlaying());
            QVERIFY(s.preview.playButton()->isSelected());
            // While playing, the value is empty, which makes the indicators indeterminate and lets
            // them run without end.
            QVERIFY(!s.preview.circular()->value() && !s.preview.linear()->value());
            QVERIFY(s.preview.circular()->isAnimating() && s.preview.linear()->isAnimating());
            // Hiding stops the animation but not the playing state, so show() starts it again
            // without another click.
            s.preview.hide();
            QVERIFY(!s.preview.circular()->isAnimating() && !s.preview.linear()->isAnimating());
            s.preview.show();
            QVERIFY(s.preview.linear()->isAnimating());
            // Pausing brings the fixed 0.75 back, and with a value set the indicator stops.
            s.preview.playButton()->click();
            QCOMPARE(s.preview.linear()->value(), std::optional<double>(0.75));
            QVERIFY(!s.preview.linear()->isAnimating());
        }
        motion::setAnimationsEnabled(false);
    }

    void restyleKeepsEveryPreviewsState()
    {
        Shown<SliderShowcase> sliders;
        Shown<SwitchShowcase> switches;
        // Moves both previews away from their initial state first; otherwise a reset caused by the
        // new theme would go unnoticed.
        sliders.preview.sliders()[1]->setValueByUser(12.5);
        switches.preview.switches()[0]->click();
        material::ThemeRecipe recipe;
        recipe.brightness = material::Brightness::dark;
        recipe.useMaterial3 = false;
        // The roles are replaced together with the brightness, as the recipe does not derive one
        // from the other here.
        recipe.colors = material::baselineColorRoles(material::Brightness::dark);
        // Applied while both previews are alive, so they restyle in place and must keep the value
        // 12.5 and the off state.
        material::ThemeHost::instance().apply(material::buildTheme(recipe));
        QCOMPARE(sliders.preview.titles()[1], QString("Slider continuous (12.50)"));
        QVERIFY(!switches.preview.isOn());
        QVERIFY(!switches.preview.switches()[0]->isChecked());
        recipe.brightness = material::Brightness::light;
        recipe.useMaterial3 = true;
        recipe.colors = material::baselineColorRoles(material::Brightness::light);
        // Leaves light M3 in the shared host for the tests that follow.
        material::ThemeHost::instance().apply(material::buildTheme(recipe));
    }

    // Inside a drag-to-scroll area, each of these controls gets its press at once and a drag
    // moves the control, not the area.
    void controlsKeepTheirDragInsideScrollAreas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("slider") << "slider";
        QTest::newRow("range slider") << "range";
        QTest::newRow("switch") << "switch";
    }
    void controlsKeepTheirDragInsideScrollAreas()
    {
        QFETCH(QString, kind);
        AppScrollBehavior behavior;
        behavior.install();
        QScrollArea area;
        auto* content = new QWidget;
        // Far taller than the 300 pixel area, so the area really has something to scroll.
        content->setFixedSize(400, 1200);
        // Only the typed pointer of the row's kind is set below; the others stay null and decide
        // at the end which result is checked.
        QWidget* control = nullptr;
        material::Slider* slider = nullptr;
        material::RangeSlider* range = nullptr;
        material::Switch* sw = nullptr;
        if (kind == "slider") {
            slider = new material::Slider(content);
            slider->setRange(0, 10);
            control = slider;
        } else if (kind == "range") {
            range = new material::RangeSlider(content);
            range->setRange(0, 10);
            range->setValues(0, 0);  // both thumbs under the press: the drag's direction picks the end
            control = range;
        } else {
            sw = new material::Switch(content);
            control = sw;
        }
        // The switch keeps its natural size, while the sliders get 300 by 48, which the pointer
        // positions below rely on.
        control->setGeometry(QRect(QPoint(20, 40), kind == "switch" ? sw->sizeHint() : QSize(300, 48)));
        area.setWidget(content);
        area.resize(420, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The scroll behaviour itself must recognise the control as one whose drags it leaves
        // alone.
        QVERIFY(AppScrollBehavior::keepsItsDrag(control));

        const int y = control->height() / 2;
        // A slider is pressed at x = 25, one pixel inside a 24 pixel margin at its left end; a
        // switch 12 pixels left of its middle.
        const QPoint from(kind == "switch" ? control->width() / 2 - 12 : 24 + 1, y);
        // The slider's drag ends at x = 276, and its y goes from 24 to 54, below the control's own
        // 48 pixels. The control has to follow the pointer even outside its bounds.
        const QPoint to(kind == "switch" ? control->width() / 2 + 16 : control->width() - 24, y + 30);
        QTest::mousePress(control, Qt::LeftButton, {}, from);
        // The press arrives at once, and a held slider holds the theme fade back.
        QVERIFY(control->property(material::draggingProperty).toBool());
        QVERIFY(material::ThemeFade::sliderBeingDragged(&area));
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(control, from + (to - from) * i / 10);
        QTest::mouseRelease(control, Qt::LeftButton, {}, to);
        // The release must clear the mark, or the theme fade would be held back for good.
        QVERIFY(!material::ThemeFade::sliderBeingDragged(&area));
        QCOMPARE(area.verticalScrollBar()->value(), 0);
        // A slider and the end of a range slider must both arrive at the maximum of 10; the switch
        // has to end up on.
        if (slider)
            QCOMPARE(slider->value(), 10.0);
        if (range)
            QCOMPARE(range->end(), 10.0);
        if (sw)
            QVERIFY(sw->isChecked());
    }
};

// Its argument must name the class above, and the .moc include after it supplies that class's
// meta-object code.
OSTRIVANE_TEST_MAIN(TestSelectionShowcase)
#include "test_selection_showcase.moc"
