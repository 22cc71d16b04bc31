// The button and chip previews: what each shows, in which order and state, and what pressing
// its controls does to the preview's own state.
#include "support/test_main.h"

#include "ui/screen/widget_showcase/widget/button_showcase.h"
#include "ui/screen/widget_showcase/widget/chip_showcase.h"
#include "ui/screen/widget_showcase/widget/fab_showcase.h"
#include "ui/screen/widget_showcase/widget/icon_button_showcase.h"
#include "ui/screen/widget_showcase/widget/segmented_button_showcase.h"
#include "ui/screen/widget_showcase/widget/showcase_support.h"
#include "ui/screen/widget_showcase/widget/toggle_buttons_showcase.h"

#include <material/components/button.h>
#include <material/components/chip.h>
#include <material/components/fab.h>
#include <material/components/icon_button.h>
#include <material/components/segmented_button.h>
#include <material/components/toggle_buttons.h>
#include <material/components/tooltip.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QLabel>

#include <memory>

using namespace ostrivane;
using material::Button;

namespace {

// Builds a complete theme from the baseline colours. The roles are chosen from the recipe's
// brightness, so that has to be set first.
material::Theme theme(bool dark)
{
    material::ThemeRecipe recipe;
    recipe.brightness = dark ? material::Brightness::dark : material::Brightness::light;
    recipe.colors = material::baselineColorRoles(recipe.brightness);
    return material::buildTheme(recipe);
}

// The preview's direct controls of type T, in layout order.
template <class T>
QList<T*> controls(QWidget* preview)
{
    // Only direct children count, so buttons nested inside another control don't add to the
    // numbers the tests compare.
    return preview->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
}

// Sends real mouse events instead of calling click() or a setter, so a disabled button ignores the
// press just as it would for a user.
void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// Gives the preview its size hint but at least 900 x 100, so a hint of 300 x 140 becomes 900 x
// 140. Showing it runs the layout; before that, positions and widths mean nothing.
QWidget* shown(QWidget* w)
{
    w->resize(w->sizeHint().expandedTo(QSize(900, 100)));
    w->show();
    return w;
}

} // namespace

// Lets the test tables hold these types. The macro has to stand outside every namespace and before
// the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::shared_ptr<QWidget>)
Q_DECLARE_METATYPE(material::Button::Kind)

class TestButtonsShowcase : public QObject {
    Q_OBJECT
private slots:
    // The theme host is shared by the whole program and one test below switches it to dark, so
    // each test and data row starts by putting the light theme back.
    void init() { material::ThemeHost::instance().apply(theme(false)); }

    // The previews of all five rows are built before the first row runs, and the shared pointers
    // keep them alive in the table. The pointer type is spelled out as QWidget because a cell must
    // have exactly its column's type.
    void trioShowsEnabledIconAndDisabled_data()
    {
        QTest::addColumn<std::shared_ptr<QWidget>>("preview");
        QTest::addColumn<Button::Kind>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("iconLabel");
        QTest::newRow("elevated") << std::shared_ptr<QWidget>(new ElevatedButtonShowcase) << Button::Kind::elevated
                                  << "Elevated button" << "Elevated icon";
        QTest::newRow("filled") << std::shared_ptr<QWidget>(new FilledButtonShowcase) << Button::Kind::filled
                                << "Filled button" << "Filled icon";
        QTest::newRow("tonal") << std::shared_ptr<QWidget>(new FilledButtonTonalShowcase) << Button::Kind::tonal
                               << "Filled tonal button" << "Filled tonal icon";
        QTest::newRow("outlined") << std::shared_ptr<QWidget>(new OutlinedButtonShowcase) << Button::Kind::outlined
                                  << "Outlined button" << "Outlined icon";
        QTest::newRow("text") << std::shared_ptr<QWidget>(new TextButtonShowcase) << Button::Kind::text
                              << "Text button" << "Text icon";
    }
    // Each preview holds the same three buttons: a plain one, one with an icon, and a disabled one
    // that repeats the plain one's label.
    void trioShowsEnabledIconAndDisabled()
    {
        QFETCH(std::shared_ptr<QWidget>, preview);
        QFETCH(Button::Kind, kind);
        QFETCH(QString, label);
        QFETCH(QString, iconLabel);
        shown(preview.get());
        const QList<Button*> b = controls<Button>(preview.get());
        // Comes before any indexing, so a missing button fails here and b[2] is never read out of
        // range.
        QCOMPARE(b.size(), 3);
        for (Button* button : b)
            QCOMPARE(button->kind(), kind);
        QCOMPARE(b[0]->text(), label);
        QCOMPARE(b[1]->text(), iconLabel);
        QCOMPARE(b[2]->text(), label);
        QCOMPARE(b[1]->iconName(), QStringLiteral("add"));
        QVERIFY(b[0]->iconName().isEmpty());
        QVERIFY(b[0]->isEnabled() && b[1]->isEnabled());
        QVERIFY(!b[2]->isEnabled());
        // Compares real positions, since the order of the children alone would not show how the
        // layout placed them.
        QVERIFY(b[0]->x() < b[1]->x() && b[1]->x() < b[2]->x());
    }

    // Each press flips only its own flag, so several segments or none at all may be on.
    void toggleButtonsFlipOneFlagEachIncludingNone()
    {
        ToggleButtonsShowcase preview;
        shown(&preview);
        // Group 0 answers to presses; group 1 is the disabled copy.
        material::ToggleButtons* live = preview.group(0);
        material::ToggleButtons* off = preview.group(1);
        QCOMPARE(live->selection(), (QList<bool>{true, false, false}));
        QCOMPARE(off->selection(), (QList<bool>{true, false, false}));
        QVERIFY(!off->isEnabled());
        // These segments show only icons, so the icon's name serves as the accessible name.
        QCOMPARE(live->segment(2)->accessibleName(), QStringLiteral("account_circle"));
        press(live->segment(1));
        QCOMPARE(preview.selection(), (QList<bool>{true, true, false}));
        // From {true, true, false}, the press on 0 gives {false, true, false} and the press on 1
        // gives {false, false, false}. The last flag can be cleared too.
        press(live->segment(0));
        press(live->segment(1));
        QCOMPARE(preview.selection(), (QList<bool>{false, false, false}));
        // The control and the preview each report a selection, and the two must not drift apart.
        QCOMPARE(live->selection(), preview.selection());
        // The disabled group ignores the press and keeps its starting flags, whatever happened to
        // the live group.
        press(off->segment(2));
        QCOMPARE(off->selection(), (QList<bool>{true, false, false}));
    }

    // Three controls show one value held by the preview: a choice in one must reach the other two,
    // and disabled segments must follow it as well.
    void segmentedButtonsShareOneValue()
    {
        SegmentedButtonShowcase preview;
        shown(&preview);
        material::SegmentedButton* a = preview.button(0);
        material::SegmentedButton* b = preview.button(1);
        material::SegmentedButton* c = preview.button(2);
        const QStringList textLabels{"Day", "Week", "Month", "Year"};
        const QStringList iconLabels{"Day", "Week", "Mont", "Year"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(a->segment(i)->text(), textLabels[i]);
            QCOMPARE(b->segment(i)->text(), iconLabels[i]);
            QCOMPARE(c->segment(i)->text(), iconLabels[i]);
        }
        // Only (a) goes without the icon on its selected segment.
        QVERIFY(!a->showsSelectedIcon());
        QVERIFY(b->showsSelectedIcon() && c->showsSelectedIcon());
        // With the value day, (c)'s disabled "Day" shows selected.
        QVERIFY(!c->segment(0)->isEnabled() && !c->segment(2)->isEnabled());
        QVERIFY(c->segment(0)->isChecked());
        // Choosing "Week" in (c) selects Week in all three.
        press(c->segment(1));
        QCOMPARE(preview.value(), SegmentedButtonShowcase::Calendar::week);
        // selected() gives a segment index, and the Calendar values are used as those indices, so
        // the order of the enumeration must match the order of the segments.
        for (material::SegmentedButton* s : {a, b, c})
            QCOMPARE(s->selected(), int(SegmentedButtonShowcase::Calendar::week));
        // A disabled segment cannot be chosen; a choice in (a) reaches the others.
        press(c->segment(2));
        QCOMPARE(preview.value(), SegmentedButtonShowcase::Calendar::week);
        press(a->segment(2));
        QCOMPARE(c->selected(), int(SegmentedButtonShowcase::Calendar::month));
        QVERIFY(c->segment(2)->isChecked());  // disabled "Mont" shows the choice too
        // A theme change keeps the choice.
        material::ThemeHost::instance().apply(theme(true));
        // Read from (b), which was never pressed, so the shared value and not one control's own
        // state has to survive the change.
        QCOMPARE(b->selected(), int(SegmentedButtonShowcase::Calendar::month));
    }

    // Only the third button reacts to a press: it switches between label and icon alone, and its
    // tooltip text changes along with it.
    void extendedFabCollapsesAndItsTooltipFollows()
    {
        FabShowcase preview;
        shown(&preview);
        const QList<material::FloatingActionButton*> fabs = controls<material::FloatingActionButton>(&preview);
        QCOMPARE(fabs.size(), 4);
        const QStringList tags{"FAB small", "FAB standard", "FAB extendable", "FAB large"};
        const QStringList tips{"FloatingActionButton.small", "FloatingActionButton",
                               "FloatingActionButton.extended(isExtended: true)", "FloatingActionButton.large"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(fabs[i]->objectName(), tags[i]);
            QCOMPARE(showcase::tipOf(fabs[i]), tips[i]);
            QCOMPARE(fabs[i]->iconName(), QStringLiteral("accessibility"));
            const material::Tooltip* tip = material::Tooltip::of(fabs[i]);
            QVERIFY(tip);
            QCOMPARE(tip->waitMs(), 500);
            // The large button, at index 3, has its tooltip 60 away; the other three use 40.
            QCOMPARE(tip->verticalOffset(), i == 3 ? 60.0 : 40.0);
        }
        QCOMPARE(fabs[0]->fabSize(), material::FloatingActionButton::Size::small);
        QCOMPARE(fabs[3]->fabSize(), material::FloatingActionButton::Size::large);
        material::FloatingActionButton* extended = preview.extendedButton();
        // extendedButton() must be the third button of the layout and not a separate one, since
        // the checks below mix both ways of reaching it.
        QCOMPARE(extended, fabs[2]);
        QCOMPARE(extended->text(), QStringLiteral("Extended"));
        QCOMPARE(extended->cursor().shape(), Qt::PointingHandCursor);
        // Measured while the label shows, to compare with the collapsed width and with the width
        // after reopening.
        const int wide = extended->sizeHint().width();
        press(extended);
        QVERIFY(!preview.isExtended());
        QVERIFY(showcase::tipOf(extended).endsWith(QStringLiteral("isExtended: false)")));
        QVERIFY(!extended->isExtended());
        // With the label gone, the button is as wide as it is high.
        QCOMPARE(extended->sizeHint().width(), extended->sizeHint().height());  // icon-only
        QVERIFY(extended->sizeHint().width() < wide);
        press(extended);
        QCOMPARE(showcase::tipOf(extended), tips[2]);
        // Opening again must give exactly the first width, so no size from the collapsed state is
        // left behind.
        QCOMPARE(extended->sizeHint().width(), wide);
        // The other three act on nothing.
        for (int i : {0, 1, 3}) {
            press(fabs[i]);
            QCOMPARE(showcase::tipOf(fabs[i]), tips[i]);
        }
        // The presses on the other buttons did not reach the extended one's state either.
        QVERIFY(preview.isExtended());
    }

    // Follows the lock button through a mouse press and a key press, checking the preview's flag,
    // the button's selection and the tooltip together.
    void lockToggleAndItsTooltip()
    {
        IconButtonShowcase preview;
        shown(&preview);
        const QList<material::IconButton*> buttons = controls<material::IconButton>(&preview);
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->iconName(), QStringLiteral("accessibility"));
        QCOMPARE(showcase::tipOf(buttons[0]), QStringLiteral("This is an\nIconButton"));
        material::IconButton* lock = preview.lockButton();
        QCOMPARE(lock->iconName(), QStringLiteral("lock_outlined"));
        QCOMPARE(lock->selectedIconName(), QStringLiteral("lock_open_outlined"));
        QVERIFY(!lock->isSelected());
        QCOMPARE(showcase::tipOf(lock), QStringLiteral("This is an IconButton\nIn M3 tap to open lock"));
        press(lock);
        // isLocked() is true exactly when the button is selected, the state whose icon is
        // lock_open_outlined. Go by the selection when changing the texts.
        QVERIFY(preview.isLocked() && lock->isSelected());
        QCOMPARE(showcase::tipOf(lock), QStringLiteral("This is an IconButton\nIn M3 tap to close lock"));
        // Key events need a focused button, so focus is set before the space bar is pressed. The
        // keyboard must toggle the same state as the mouse.
        lock->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lock, Qt::Key_Space);
        QVERIFY(!preview.isLocked() && !lock->isSelected());
        // Checked after two changes, so the accessible name must be updated with the tooltip and
        // not just set once.
        QCOMPARE(lock->accessibleName(), showcase::tipOf(lock));
    }

    // Four variants with three buttons each: plain, toggleable and disabled. Only the toggleable
    // ones may show that they were pressed.
    void iconVariantsShowOnlyToggleableSelection()
    {
        IconButtonVariantsShowcase preview;
        shown(&preview);
        // Searches at every depth, unlike controls(), so buttons held inside columns are found as
        // well.
        QList<material::IconButton*> all = preview.findChildren<material::IconButton*>();
        QCOMPARE(all.size(), 12);
        // Finds a button by the first line of its tooltip. "Filled toggleable\n(not selected)" is
        // found as "Filled toggleable", so the name works in either state. The whole line must be
        // equal, so "Filled" does not find "Filled tonal".
        auto byTip = [&](const QString& tip) -> material::IconButton* {
            for (material::IconButton* b : all)
                if (showcase::tipOf(b).section(QLatin1Char('\n'), 0, 0) == tip)
                    return b;
            return nullptr;
        };
        const QList<std::pair<QString, material::IconButton::Variant>> variants{
            {"Standard", material::IconButton::Variant::standard},
            {"Filled", material::IconButton::Variant::filled},
            {"Filled tonal", material::IconButton::Variant::filledTonal},
            {"Outlined", material::IconButton::Variant::outlined}};
        for (const auto& [name, variant] : variants) {
            material::IconButton* plain = byTip(name);
            material::IconButton* toggle = byTip(name + QStringLiteral(" toggleable"));
            material::IconButton* disabled = byTip(name + QStringLiteral(" (disabled)"));
            // byTip() returns null when nothing matches, so the three pointers are checked before
            // use, and a failure names the variant.
            QVERIFY2(plain && toggle && disabled, qPrintable(name));
            for (material::IconButton* b : {plain, toggle, disabled}) {
                QCOMPARE(b->variant(), variant);
                QCOMPARE(b->iconName(), QStringLiteral("settings_outlined"));
                QCOMPARE(b->selectedIconName(), QStringLiteral("settings"));
            }
            QVERIFY(plain->isEnabled() && toggle->isEnabled() && !disabled->isEnabled());
            QCOMPARE(showcase::tipOf(toggle), name + QStringLiteral(" toggleable\n(not selected)"));
            // Pressing the plain one changes neither its look nor its tooltip.
            const QColor before = plain->containerColour();
            press(plain);
            QVERIFY(!plain->isSelected());
            QCOMPARE(plain->containerColour(), before);
            QCOMPARE(showcase::tipOf(plain), name);
            press(toggle);
            QVERIFY(toggle->isSelected());
            QCOMPARE(showcase::tipOf(toggle), name + QStringLiteral(" toggleable\n(selected)"));
            // A disabled button has no state line in its tooltip, and the press must not add one.
            press(disabled);
            QCOMPARE(showcase::tipOf(disabled), name + QStringLiteral(" (disabled)"));
        }
        // The headings sit above their columns, in order.
        const QList<QLabel*> headings = preview.findChildren<QLabel*>();
        QStringList texts;
        for (QLabel* l : headings)
            texts << l->text();
        // The headings are worded apart from the tooltips: "Default" stands for the variant called
        // "Standard" there, and "Tonal" for "Filled tonal".
        QCOMPARE(texts, (QStringList{"Default", "Filled", "Tonal", "Outlined"}));
        // The width is the same for each heading, however long its text.
        for (QLabel* l : headings)
            QCOMPARE(l->width(), 65);
    }

    // Goes through the chips by position, so adding, removing or moving one in the preview means
    // changing the table too.
    void sixteenInertChipsInOrder()
    {
        ChipShowcase preview;
        shown(&preview);
        const QList<material::Chip*> chips = controls<material::Chip>(&preview);
        // The table below has as many rows: 2 plain, 2 action, 4 filter, 4 choice and 4 input
        // chips.
        QCOMPARE(chips.size(), 16);
        using K = material::Chip::Kind;
        struct Row {
            K kind;
            const char* label;
            bool selected, enabled, deletable, avatar;
        };
        // The filter, choice and input chips each run through the same four states: selected,
        // selected and disabled, unselected, unselected and disabled. The input chips can also be
        // deleted, and so can the first plain chip.
        const Row rows[] = {{K::chip, "Chip", false, true, true, false},
                            {K::chip, "Chip", false, true, false, true},
                            {K::action, "ActionChip", false, true, false, true},
                            {K::action, "ActionChip", false, false, false, true},
                            {K::filter, "FilterChip", true, true, false, false},
                            {K::filter, "FilterChip", true, false, false, false},
                            {K::filter, "FilterChip", false, true, false, false},
                            {K::filter, "FilterChip", false, false, false, false},
                            {K::choice, "ChoiceChip", true, true, false, false},
                            {K::choice, "ChoiceChip", true, false, false, false},
                            {K::choice, "ChoiceChip", false, true, false, false},
                            {K::choice, "ChoiceChip", false, false, false, false},
                            {K::input, "InputChip", true, true, true, false},
                            {K::input, "InputChip", true, false, true, false},
                            {K::input, "InputChip", false, true, true, false},
                            {K::input, "InputChip", false, false, true, false}};
        for (int i = 0; i < 16; ++i) {
            material::Chip* c = chips[i];
            const Row& r = rows[i];
            // Counts from 1 and is the message of each check, so a failure tells which chip was
            // wrong; the loop would hide that otherwise.
            const QByteArray where = QByteArray::number(i + 1);
            QVERIFY2(c->kind() == r.kind, where);
            QVERIFY2(c->text() == QLatin1String(r.label), where);
            QVERIFY2(c->isChecked() == r.selected, where);
            QVERIFY2(c->isEnabled() == r.enabled, where);
            QVERIFY2(c->isDeletable() == r.deletable, where);
            QVERIFY2(c->hasAvatar() == r.avatar, where);
            // No press changes a chip.
            press(c);
            QVERIFY2(c->isChecked() == r.selected, where);
        }
    }
};

OSTRIVANE_TEST_MAIN(TestButtonsShowcase)
#include "test_buttons_showcase.moc"
