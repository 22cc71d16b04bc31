// The button family (buttons, icon buttons, FABs, toggle buttons, segmented buttons, chips):
// container colours by kind and state in pixels, selection rules, keyboard operation,
// accessible names and roles, sizes from the theme, right-to-left placement and live restyle.
#include "support/test_main.h"

#include "seeded_roles.h"

#include <material/components/button.h>
#include <material/components/chip.h>
#include <material/components/fab.h>
#include <material/components/icon_button.h>
#include <material/components/segmented_button.h>
#include <material/components/toggle_buttons.h>
#include <material/drag_marker.h>
#include <material/elevation_painter.h>
#include <material/material_icons.h>
#include <material/state_layer.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <motion/motion.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QSignalSpy>

using namespace material;

namespace {

constexpr QRgb kSeed = 0xFF6750A4;
const QColor kBackground(0x80, 0x80, 0x80);  // mid grey, so transparent parts show as such

// Builds a new theme on each call. Tests call it again to work out expected colours, which holds
// because the same arguments give the same colours as the theme that init applied.
Theme themeOf(bool m3 = true, bool dark = false)
{
    return gallery::seededTheme(kSeed, dark ? Brightness::dark : Brightness::light, m3);
}

// Sets the density and tap target size, which themeOf does not take; recipe fields not named here
// keep their defaults.
Theme themeWith(VisualDensity density, TapTargetSize tap)
{
    ThemeRecipe recipe;
    recipe.brightness = Brightness::light;
    recipe.colors = gallery::seededRoles(kSeed, Brightness::light);
    recipe.density = density;
    recipe.tapTargetSize = tap;
    return buildTheme(recipe);
}

// Blends a partly transparent colour onto an opaque one, channel by channel, and returns an opaque
// result. A channel of 0 at 12 percent over the grey 128 gives 0 * 0.12 + 128 * 0.88, about 113.
// Nest the calls to stack layers, with the lowest layer innermost. A fully transparent top gives
// the bottom back unchanged.
QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())));
}

// Compares red, green and blue but not alpha. Each channel may be off by three steps, which takes
// up the rounding of 8-bit blending: 113 against 116 passes, 113 against 117 does not.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QByteArray describe(const QColor& actual, const QColor& expected)
{
    return QStringLiteral("actual %1, expected %2").arg(actual.name(), expected.name()).toLatin1();
}

// A window with a known background holding the controls under test.
struct Window {
    // Owns everything in the window: the layout and each added control become its children and go
    // when it does, so tests do not delete what they pass to add.
    QWidget root;
    QHBoxLayout* row;
    Window()
    {
        root.setAttribute(Qt::WA_KeyboardFocusChange);
        root.setAutoFillBackground(true);
        QPalette pal = root.palette();
        // Set on the window itself, so this role wins over the application palette and the grey
        // stays when a test applies another theme.
        pal.setColor(QPalette::Window, kBackground);
        root.setPalette(pal);
        row = new QHBoxLayout(&root);
        row->addStretch();
    }
    template <class W>
    W* add(W* w)
    {
        // Index count - 1 is just before the closing stretch. The first control goes in at 0 and
        // the second at 1, so they keep their order and the stretch stays last to take up spare
        // width.
        row->insertWidget(row->count() - 1, w);
        return w;
    }
    // Call it once all controls are added: their geometry, and so the points that tests sample, is
    // settled only after the layout has run. Activating the window lets its children hold the
    // focus that the keyboard tests check.
    void show()
    {
        root.resize(900, 160);
        root.show();
        QApplication::setActiveWindow(&root);
        QVERIFY(QTest::qWaitForWindowExposed(&root));
    }
    // The point is in w's own coordinates. The whole window is grabbed rather than w alone, so
    // see-through parts of a control show the grey beneath. One image pixel stands for one widget
    // unit, which means a device pixel ratio of 1.
    QColor at(QWidget* w, QPointF p)
    {
        const QImage img = root.grab().toImage();
        return img.pixelColor(w->mapTo(&root, p.toPoint()));
    }
};

// A point inside the container clear of content: near the start edge, vertically centred.
QPointF containerPoint(const QRectF& box) { return {box.left() + 6, box.center().y()}; }

// Qt keeps and owns the returned interface, so callers do not delete it.
QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Each test starts as if the pointer was used last: a window a test shows then infers no focus
// ring from an earlier test's key presses.
void pointerUsedLast()
{
    // Not shown, and gone when the function ends: sendEvent delivers directly and runs the
    // application's event filters without a window on screen.
    QWidget target;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

} // namespace

// Lets the _data functions put these enums in columns and QFETCH read them back. The macro has to
// stand at global scope with full names.
Q_DECLARE_METATYPE(material::Button::Kind)
Q_DECLARE_METATYPE(material::IconButton::Variant)
Q_DECLARE_METATYPE(material::Chip::Kind)

class TestMaterialButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without this variable no font is loaded here, and the test that samples an icon's colour
        // skips itself if none is available.
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        if (!out.isEmpty())
            MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
    }
    void init()
    {
        // Runs before each test and each data row. The host is shared, so a theme left by the row
        // before would otherwise carry over; tests that do not apply their own rely on this light
        // M3 theme.
        ThemeHost::instance().apply(themeOf());
        pointerUsedLast();
    }

    // M3 and M2, five kinds and two states make 20 rows. In the list of kinds only the first entry
    // spells out std::pair, and the others take their type from it.
    void buttonContainerFollowsKindAndState_data()
    {
        QTest::addColumn<Button::Kind>("kind");
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("enabled");
        for (bool m3 : {true, false})
            for (auto [kind, name] : {std::pair{Button::Kind::elevated, "elevated"}, {Button::Kind::filled, "filled"},
                                      {Button::Kind::tonal, "tonal"}, {Button::Kind::outlined, "outlined"},
                                      {Button::Kind::text, "text"}})
                for (bool enabled : {true, false})
                    QTest::addRow("%s %s %s", name, m3 ? "M3" : "M2", enabled ? "enabled" : "disabled")
                        << kind << m3 << enabled;
    }
    void buttonContainerFollowsKindAndState()
    {
        QFETCH(Button::Kind, kind);
        QFETCH(bool, m3);
        QFETCH(bool, enabled);
        const Theme theme = themeOf(m3);
        ThemeHost::instance().apply(theme);
        Window w;
        auto* b = w.add(new Button(kind, QStringLiteral("Label")));
        b->setEnabled(enabled);
        w.show();
        const ButtonTheme& bt = buttonThemeFor(theme, kind);
        QColor container = enabled ? bt.container : bt.disabledContainer;
        // Enabled elevated buttons under M3 take on the surface tint by their elevation, so the
        // plain container colour is not the one to expect. Under M2 it is.
        if (enabled && kind == Button::Kind::elevated && m3)
            container = ElevationPainter::tintedSurface(bt.container, bt.surfaceTint, bt.elevation);
        if (!enabled && bt.container.alpha() == 0)
            container = Qt::transparent;  // text and outlined buttons have no container to grey out
        const QColor expected = over(container, kBackground);
        const QColor actual = w.at(b, containerPoint(b->containerRect()));
        QVERIFY2(near(actual, expected), describe(actual, expected));
    }

    void disabledContentIsOnSurfaceAtThirtyEightPercent()
    {
        if (!MaterialIcons::fontAvailable())
            QSKIP("the icon font is not available");
        for (bool m3 : {true, false}) {
            const Theme theme = themeOf(m3);
            ThemeHost::instance().apply(theme);
            Window w;
            // "stop" is a filled square, so its centre shows the icon colour alone.
            auto* icon = w.add(new IconButton(QStringLiteral("stop")));
            auto* fab = w.add(new FloatingActionButton(QStringLiteral("stop")));
            icon->setEnabled(false);
            fab->setEnabled(false);
            w.show();
            const QColor onSurface = theme.color(Role::onSurface);
            const QColor iconShown = w.at(icon, icon->containerRect().center());
            const QColor iconExpected = over(StateLayer::withOpacity(onSurface, 0.38), kBackground);
            QVERIFY2(near(iconShown, iconExpected), describe(iconShown, iconExpected));
            const QColor fabShown = w.at(fab, fab->containerRect().center());
            // Two layers: the 12 percent container goes on the grey first, then the 38 percent
            // icon on top. A channel of 0 goes from 128 to about 113 and then to about 70.
            const QColor fabExpected = over(StateLayer::withOpacity(onSurface, 0.38),
                                            over(StateLayer::withOpacity(onSurface, 0.12), kBackground));
            QVERIFY2(near(fabShown, fabExpected), describe(fabShown, fabExpected));
        }
    }

    void iconButtonContainerByVariantAndSelection_data()
    {
        QTest::addColumn<IconButton::Variant>("variant");
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        using V = IconButton::Variant;
        // Eight rows for each of M3 and M2. The columns after the variant are m3, toggle, selected
        // and enabled; a plain button is one with toggle off.
        for (bool m3 : {true, false}) {
            const char* g = m3 ? "M3" : "M2";
            QTest::addRow("filled %s plain", g) << V::filled << m3 << false << false << true;
            QTest::addRow("filled %s toggle off", g) << V::filled << m3 << true << false << true;
            QTest::addRow("filled %s toggle on", g) << V::filled << m3 << true << true << true;
            QTest::addRow("filled %s disabled", g) << V::filled << m3 << false << false << false;
            QTest::addRow("tonal %s toggle off", g) << V::filledTonal << m3 << true << false << true;
            QTest::addRow("tonal %s toggle on", g) << V::filledTonal << m3 << true << true << true;
            QTest::addRow("outlined %s toggle on", g) << V::outlined << m3 << true << true << true;
            QTest::addRow("standard %s toggle on", g) << V::standard << m3 << true << true << true;
        }
    }
    void iconButtonContainerByVariantAndSelection()
    {
        QFETCH(IconButton::Variant, variant);
        QFETCH(bool, m3);
        QFETCH(bool, toggle);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        const Theme theme = themeOf(m3);
        ThemeHost::instance().apply(theme);
        Window w;
        auto* b = w.add(new IconButton(QStringLiteral("settings"), variant));
        b->setToggle(toggle);
        // Comes after setToggle, because QAbstractButton ignores setChecked while the button is
        // not checkable.
        b->setChecked(selected);
        b->setEnabled(enabled);
        w.show();
        const IconButtonTheme& t = theme.iconButton;
        using V = IconButton::Variant;
        // For filled and tonal buttons, disabled wins over selection. A filled button that is not
        // a toggle keeps the full container although it is unchecked, as only a toggle with
        // selected off gives the unselected colour. Standard buttons, and outlined ones that are
        // not selected, match no branch and stay transparent.
        QColor container = Qt::transparent;
        if (!enabled && (variant == V::filled || variant == V::filledTonal))
            container = t.disabledContainer;
        else if (variant == V::filled)
            container = toggle && !selected ? t.filledUnselectedContainer : t.filledContainer;
        else if (variant == V::filledTonal)
            container = toggle && !selected ? t.tonalUnselectedContainer : t.tonalContainer;
        else if (variant == V::outlined && selected)
            container = t.outlinedSelectedContainer;
        const QRectF box = b->containerRect();
        // Four units below the top at the middle: inside the container even when its ends are
        // round, yet above the icon.
        const QColor actual = w.at(b, QPointF(box.center().x(), box.top() + 4));
        const QColor expected = over(container, kBackground);
        QVERIFY2(near(actual, expected), describe(actual, expected));
    }

    void chipContainerBySelectionAndState_data()
    {
        QTest::addColumn<Chip::Kind>("kind");
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        for (bool m3 : {true, false}) {
            const char* g = m3 ? "M3" : "M2";
            QTest::addRow("filter %s selected", g) << Chip::Kind::filter << m3 << true << true;
            QTest::addRow("filter %s selected disabled", g) << Chip::Kind::filter << m3 << true << false;
            QTest::addRow("filter %s unselected", g) << Chip::Kind::filter << m3 << false << true;
            QTest::addRow("choice %s selected", g) << Chip::Kind::choice << m3 << true << true;
            QTest::addRow("input %s selected", g) << Chip::Kind::input << m3 << true << true;
            QTest::addRow("action %s", g) << Chip::Kind::action << m3 << false << true;
        }
    }
    void chipContainerBySelectionAndState()
    {
        QFETCH(Chip::Kind, kind);
        QFETCH(bool, m3);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        const Theme theme = themeOf(m3);
        ThemeHost::instance().apply(theme);
        Window w;
        auto* c = w.add(new Chip(kind, QStringLiteral("Chip")));
        c->setChecked(selected);
        c->setEnabled(enabled);
        w.show();
        // Starts from the plain container and lets each later case replace it: selection picks a
        // colour, then disabling replaces that colour. For a disabled selected chip the result is
        // the onSurface colour at 12 percent.
        QColor container = theme.chip.container;
        if (selected)
            container = kind == Chip::Kind::choice ? theme.chip.secondarySelectedContainer : theme.chip.selectedContainer;
        if (!enabled && selected)
            container = StateLayer::withOpacity(theme.color(Role::onSurface), 0.12);
        const QRectF box = c->containerRect();
        const QColor actual = w.at(c, QPointF(box.center().x(), box.top() + 4));
        const QColor expected = over(container, kBackground);
        QVERIFY2(near(actual, expected), describe(actual, expected));
        QCOMPARE(c->isChecked(), selected && c->isSelectable());
    }

    void keyboardActivatesEveryKind()
    {
        Window w;
        QList<QAbstractButton*> buttons;
        buttons << w.add(new Button(Button::Kind::filled, QStringLiteral("Go")))
                << w.add(new IconButton(QStringLiteral("settings")))
                << w.add(new FloatingActionButton(QStringLiteral("add")))
                << w.add(new Chip(Chip::Kind::action, QStringLiteral("Act")));
        auto* disabled = w.add(new Button(Button::Kind::text, QStringLiteral("Off")));
        disabled->setEnabled(false);
        w.show();
        for (QAbstractButton* b : buttons) {
            // A new spy for each button, so the counts start from zero: Space and Return make 2
            // and the mouse click makes 3.
            QSignalSpy clicks(b, &QAbstractButton::clicked);
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Space);
            QTest::keyClick(b, Qt::Key_Return);
            QCOMPARE(clicks.count(), 2);
            // A pointer click counts once, not once for the tracker and once for the button.
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            QCOMPARE(clicks.count(), 3);
            QCOMPARE(b->focusPolicy(), Qt::StrongFocus);
        }
        QSignalSpy none(disabled, &QAbstractButton::clicked);
        QTest::keyClick(disabled, Qt::Key_Space);
        QTest::mouseClick(disabled, Qt::LeftButton, {}, disabled->rect().center());
        QCOMPARE(none.count(), 0);
    }

    void accessibleNamesAndRoles()
    {
        Window w;
        auto* button = w.add(new Button(Button::Kind::outlined, QStringLiteral("Outlined button")));
        auto* icon = w.add(new IconButton(QStringLiteral("lock")));
        // An icon button has no label, so its accessible name is taken from the tooltip, line
        // break included.
        icon->setToolTip(QStringLiteral("This is an\nIconButton"));
        auto* named = w.add(new IconButton(QStringLiteral("lock")));
        // Set before the tooltip, so the later tooltip has the chance to overwrite it and must
        // not.
        named->setAccessibleName(QStringLiteral("Lock"));
        named->setToolTip(QStringLiteral("Tip"));
        auto* fab = w.add(new FloatingActionButton(QStringLiteral("add")));
        fab->setToolTip(QStringLiteral("Add one"));
        auto* chip = w.add(new Chip(Chip::Kind::filter, QStringLiteral("FilterChip")));
        auto* toggles = w.add(new ToggleButtons);
        toggles->addIcon(QStringLiteral("phone"), QStringLiteral("Phone"));
        toggles->setAccessibleName(QStringLiteral("Contact"));
        auto* segmented = w.add(new SegmentedButton);
        segmented->addSegment(0, QStringLiteral("Day"));
        w.show();
        QCOMPARE(accessible(button)->text(QAccessible::Name), QStringLiteral("Outlined button"));
        QCOMPARE(accessible(button)->role(), QAccessible::Button);
        QCOMPARE(accessible(icon)->text(QAccessible::Name), QStringLiteral("This is an\nIconButton"));
        icon->setToolTip(QStringLiteral("Changed"));
        QCOMPARE(accessible(icon)->text(QAccessible::Name), QStringLiteral("Changed"));
        QCOMPARE(accessible(named)->text(QAccessible::Name), QStringLiteral("Lock"));  // an own name stays
        QCOMPARE(accessible(fab)->text(QAccessible::Name), QStringLiteral("Add one"));
        QCOMPARE(accessible(chip)->text(QAccessible::Name), QStringLiteral("FilterChip"));
        QVERIFY(accessible(chip)->state().checkable);
        QCOMPARE(accessible(toggles)->role(), QAccessible::Grouping);
        QCOMPARE(accessible(toggles->segment(0))->text(QAccessible::Name), QStringLiteral("Phone"));
        QCOMPARE(accessible(segmented)->role(), QAccessible::Grouping);
        QCOMPARE(accessible(segmented->segment(0))->text(QAccessible::Name), QStringLiteral("Day"));
    }

    void sizeFollowsDensityAndTapTarget_data()
    {
        // Containers change by 4 units for each density step: a button is 40 + 4 * density, so -2
        // gives 32 and 2 gives 48. A chip is 32 + 4 * density plus 8 for its focus ring, so -2
        // gives 24 + 8. A padded tap target then lifts the height to at least 48, which is why
        // both padded rows expect 48.
        QTest::addColumn<double>("density");
        QTest::addColumn<bool>("padded");
        QTest::addColumn<int>("buttonHeight");
        QTest::addColumn<int>("chipHeight");
        QTest::newRow("standard, padded") << 0.0 << true << 48 << 48;
        QTest::newRow("standard, shrink-wrapped") << 0.0 << false << 40 << 32 + 8;
        QTest::newRow("compact, padded: the tap target holds") << -2.0 << true << 48 << 48;
        QTest::newRow("compact, shrink-wrapped") << -2.0 << false << 32 << 24 + 8;
        QTest::newRow("comfortable-plus, shrink-wrapped") << 2.0 << false << 48 << 40 + 8;
    }
    void sizeFollowsDensityAndTapTarget()
    {
        QFETCH(double, density);
        QFETCH(bool, padded);
        QFETCH(int, buttonHeight);
        QFETCH(int, chipHeight);
        ThemeHost::instance().apply(themeWith({density, density}, padded ? TapTargetSize::padded : TapTargetSize::shrinkWrap));
        Button b(Button::Kind::filled, QStringLiteral("A"));
        QCOMPARE(b.sizeHint().height(), buttonHeight);
        QVERIFY(b.sizeHint().width() >= 64);  // the minimum width
        Chip c(Chip::Kind::filter, QStringLiteral("A"));
        QCOMPARE(c.sizeHint().height(), chipHeight);  // with room for the focus ring
        IconButton i(QStringLiteral("add"));
        // The same rule with 8 added to the 40: compact and shrink-wrapped gives 40 - 8 + 8 = 40,
        // while compact and padded is raised to 48.
        QCOMPARE(i.sizeHint().height(), std::max(padded ? 48 : 0, int(40 + 4 * density + 8)));
    }

    void segmentedButtonChoosesOneAndDisabledSegmentsShowTheChoice()
    {
        Window w;
        auto* s = w.add(new SegmentedButton);
        s->addSegment(0, QStringLiteral("Day"), QStringLiteral("calendar_view_day"));
        s->addSegment(1, QStringLiteral("Week"), QStringLiteral("calendar_view_week"));
        s->addSegment(2, QStringLiteral("Month"));
        s->setSelected(0);
        // Disabled after it was chosen, which leaves a choice that the user can no longer press
        // but that is still in force.
        s->setSegmentEnabled(0, false);
        w.show();
        // Made after the set-up, so that the choice made by setSelected above cannot count.
        QSignalSpy changes(s, &SegmentedButton::selectionChanged);
        // The disabled "Day" still shows selected; a press on it does nothing.
        QVERIFY(s->segmentFor(0)->isChecked());
        QTest::mouseClick(s->segmentFor(0), Qt::LeftButton);
        QCOMPARE(changes.count(), 0);
        const QRect day = s->segmentFor(0)->geometry();
        // The segment's geometry is relative to its group, so the group is passed to at; three
        // units below the top keeps clear of the label.
        const QColor shown = w.at(s, QPointF(day.left() + day.width() / 2, day.top() + 3));
        const QColor expected = over(StateLayer::withOpacity(themeOf().color(Role::onSurface), 0.12), kBackground);
        QVERIFY2(near(shown, expected), describe(shown, expected));
        // Choosing another segment moves the single choice; choosing it again changes nothing.
        QTest::mouseClick(s->segmentFor(1), Qt::LeftButton);
        QCOMPARE(s->selected(), 1);
        QVERIFY(!s->segmentFor(0)->isChecked());
        QTest::mouseClick(s->segmentFor(1), Qt::LeftButton);
        // A second click would uncheck an ordinary checkable button; here it must leave the choice
        // standing.
        QVERIFY(s->segmentFor(1)->isChecked());
        // The arrow keys walk the row, skipping disabled segments; Space chooses.
        s->segmentFor(2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s->segmentFor(2), Qt::Key_Left);
        QVERIFY(s->segmentFor(1)->hasFocus());
        QTest::keyClick(s->segmentFor(1), Qt::Key_Left);
        QVERIFY(s->segmentFor(1)->hasFocus());  // "Day" is disabled
        QTest::keyClick(s->segmentFor(1), Qt::Key_Right);
        QVERIFY(s->segmentFor(2)->hasFocus());
        QTest::keyClick(s->segmentFor(2), Qt::Key_Space);
        QCOMPARE(s->selected(), 2);
        // One signal for Week and one for Month: the repeated click and the arrow keys, which move
        // only the focus, add none.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.last().first().toInt(), 2);
        // The owner's state drives it without a signal.
        s->setSelected(0);
        QCOMPARE(changes.count(), 2);
        QVERIFY(s->segmentFor(0)->isChecked() && !s->segmentFor(2)->isChecked());
    }

    void toggleButtonsSelectAnyCombinationIncludingNone()
    {
        Window w;
        auto* g = w.add(new ToggleButtons);
        for (const char* icon : {"adb", "phone", "account_circle"})
            g->addIcon(QString::fromLatin1(icon));
        g->setSelection({true, false, false});
        auto* off = w.add(new ToggleButtons);
        off->addIcon(QStringLiteral("adb"));
        off->addIcon(QStringLiteral("phone"));
        off->setSelection({true, false});
        off->setEnabled(false);
        w.show();
        QSignalSpy toggled(g, &ToggleButtons::toggled);
        QTest::mouseClick(g->segment(2), Qt::LeftButton);
        // Segments switch independently. From {true, false, false}, clicking 2 gives {true, false,
        // true}; clicking 0 and then 2 leaves none on, and makes 3 signals in all.
        QCOMPARE(g->selection(), (QList<bool>{true, false, true}));
        QTest::mouseClick(g->segment(0), Qt::LeftButton);
        QTest::mouseClick(g->segment(2), Qt::LeftButton);
        QCOMPARE(g->selection(), (QList<bool>{false, false, false}));
        QCOMPARE(toggled.count(), 3);
        QCOMPARE(toggled.first().at(0).toInt(), 2);
        QCOMPARE(toggled.first().at(1).toBool(), true);
        g->segment(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g->segment(1), Qt::Key_Space);
        QVERIFY(g->isSelected(1));
        // A disabled group ignores presses and keeps showing its selection.
        QTest::mouseClick(off->segment(1), Qt::LeftButton);
        QCOMPARE(off->selection(), (QList<bool>{true, false}));
        const QRect first = off->segment(0)->geometry();
        const QColor shown = w.at(off, QPointF(first.center().x(), first.top() + 3));
        const QColor expected = over(StateLayer::withOpacity(themeOf().color(Role::onSurface), 0.12), kBackground);
        QVERIFY2(near(shown, expected), describe(shown, expected));
    }

    void extendedFabCollapsesToItsIconAndBack()
    {
        Window w;
        auto* fab = w.add(FloatingActionButton::extended(QStringLiteral("accessibility"), QStringLiteral("Extended")));
        auto* regular = w.add(new FloatingActionButton(QStringLiteral("accessibility")));
        w.show();
        // Measured while extended, as the width that the button has to return to at the end.
        const int wide = fab->sizeHint().width();
        QVERIFY(wide > fab->sizeHint().height() + 40);
        fab->setExtended(false);
        // Checked straight after the call with no waiting, so it relies on animations being off at
        // this point.
        QCOMPARE(fab->extension(), 0.0);
        QCOMPARE(fab->sizeHint(), regular->sizeHint());  // icon-only: as wide as it is high
        // With animations on, the width runs from the icon to the full label.
        motion::setAnimationsEnabled(true);
        fab->setExtended(true);
        // Read before the event loop has run, when the animation cannot have finished; the next
        // line then waits for it to reach the end.
        QVERIFY(fab->extension() < 1.0);
        QTRY_COMPARE(fab->extension(), 1.0);
        // The setting is shared by the whole program, so it goes back off for the checks and tests
        // that follow.
        motion::setAnimationsEnabled(false);
        QCOMPARE(fab->sizeHint().width(), wide);
        QCOMPARE(fab->text(), QStringLiteral("Extended"));
        // Sizes of the one-icon buttons come from the theme.
        const FabTheme& t = themeOf().fab;
        for (auto [size, edge] : {std::pair{FloatingActionButton::Size::small, t.smallSize},
                                  {FloatingActionButton::Size::regular, t.size},
                                  {FloatingActionButton::Size::large, t.largeSize}}) {
            FloatingActionButton one(QStringLiteral("add"), size);
            // No layout sizes this button, so it is given its hint by hand before the container is
            // measured; the container must be exactly the theme's edge, whatever room the hint
            // adds around it.
            one.resize(one.sizeHint());
            QCOMPARE(one.containerRect().size(), QSizeF(edge, edge));
        }
    }

    void chipDeleteLongPressAndDragMarker()
    {
        Window w;
        auto* chip = w.add(new Chip(Chip::Kind::input, QStringLiteral("InputChip")));
        chip->setDeletable(true);
        auto* plain = w.add(new Chip(Chip::Kind::chip, QStringLiteral("Chip")));
        w.show();
        QSignalSpy deletes(chip, &Chip::deleteRequested);
        QSignalSpy clicks(chip, &QAbstractButton::clicked);
        // The delete area is given in the chip's own coordinates, so the click lands on it
        // wherever the chip puts it.
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->deleteRect().center().toPoint());
        QCOMPARE(deletes.count(), 1);
        QCOMPARE(clicks.count(), 0);  // the delete button is not a press on the chip
        chip->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chip, Qt::Key_Delete);
        QCOMPARE(deletes.count(), 2);
        // The drag mark follows the long press setting: absent at first, present while it is
        // enabled and gone once it is disabled.
        QVERIFY(!ownsDrag(plain));
        plain->setLongPressEnabled(true);
        QVERIFY(ownsDrag(plain));
        QSignalSpy longPresses(plain, &Chip::longPressed);
        QSignalSpy plainClicks(plain, &QAbstractButton::clicked);
        // Press and release are sent separately. QTRY_COMPARE keeps the button held while the long
        // press delay runs out, and the release must then not count as a click.
        QTest::mousePress(plain, Qt::LeftButton, {}, plain->rect().center());
        QTRY_COMPARE(longPresses.count(), 1);
        QTest::mouseRelease(plain, Qt::LeftButton, {}, plain->rect().center());
        QCOMPARE(plainClicks.count(), 0);  // a long press is not also a tap
        plain->setLongPressEnabled(false);
        QVERIFY(!ownsDrag(plain));
    }

    void rightToLeftMirrorsPlacement()
    {
        Window w;
        // Children without a direction of their own inherit this one, so one call turns the layout
        // and the controls around.
        w.root.setLayoutDirection(Qt::RightToLeft);
        auto* s = w.add(new SegmentedButton);
        s->addSegment(0, QStringLiteral("Day"));
        s->addSegment(1, QStringLiteral("Week"));
        auto* chip = w.add(new Chip(Chip::Kind::chip, QStringLiteral("Chip")));
        chip->setDeletable(true);
        w.show();
        QVERIFY(s->segment(0)->geometry().left() > s->segment(1)->geometry().left());
        s->segment(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s->segment(0), Qt::Key_Left);  // leftwards is onwards right to left
        QVERIFY(s->segment(1)->hasFocus());
        QVERIFY(chip->deleteRect().center().x() < chip->width() / 2.0);
    }

    void restylesLiveAndKeepsState()
    {
        Window w;
        auto* b = w.add(new IconButton(QStringLiteral("settings"), IconButton::Variant::filled));
        b->setToggle(true);
        b->setChecked(true);
        auto* fab = w.add(FloatingActionButton::extended(QStringLiteral("add"), QStringLiteral("Extended")));
        fab->setExtended(false);
        w.show();
        const Theme dark = themeOf(true, true);
        ThemeHost::instance().apply(dark);
        QApplication::processEvents();
        QVERIFY(b->isChecked());
        QVERIFY(!fab->isExtended());
        // Taken after the first restyle and used again for the second sample, since the next theme
        // differs in brightness, not in sizes.
        const QRectF box = b->containerRect();
        const QColor actual = w.at(b, QPointF(box.center().x(), box.top() + 4));
        QVERIFY2(near(actual, over(dark.iconButton.filledContainer, kBackground)),
                 describe(actual, dark.iconButton.filledContainer));
        // A derived style fixes one button's look whatever the theme.
        IconButtonTheme fixed = dark.iconButton;
        fixed.filledContainer = QColor(0x10, 0x20, 0x30);
        b->setIconButtonTheme(fixed);
        ThemeHost::instance().apply(themeOf());
        QApplication::processEvents();
        const QColor kept = w.at(b, QPointF(box.center().x(), box.top() + 4));
        QVERIFY2(near(kept, fixed.filledContainer), describe(kept, fixed.filledContainer));
    }
    // A function-style override derives its look from whichever theme is in force, so a
    // fixed look still follows a change of theme; clearing it returns to the theme's style.
    void styleOverridesDeriveFromTheThemeInForce()
    {
        const Theme light = themeOf(true, false), dark = themeOf(true, true);
        // The overrides hold this by reference, which works because the controls are declared
        // after it and so destroyed before it.
        auto tertiary = [](const Theme& t) { return t.color(Role::tertiary); };
        Button button(Button::Kind::filled, QStringLiteral("Go"));
        // Each override copies the given theme's style and replaces one colour, so the rest still
        // comes from the theme; the radius check in the loop tests this for the button.
        button.setStyleOverride([&](const Theme& t) { auto s = t.filledButton; s.container = tertiary(t); return s; });
        IconButton icon(QStringLiteral("settings"), IconButton::Variant::filled);
        icon.setStyleOverride([&](const Theme& t) { auto s = t.iconButton; s.filledContainer = tertiary(t); return s; });
        FloatingActionButton fab(QStringLiteral("add"));
        fab.setStyleOverride([&](const Theme& t) { auto s = t.fab; s.container = tertiary(t); return s; });
        ToggleButtons toggles;
        toggles.setStyleOverride([&](const Theme& t) { auto s = t.toggleButtons; s.selectedFill = tertiary(t); return s; });
        SegmentedButton segmented;
        segmented.setStyleOverride([&](const Theme& t) { auto s = t.segmentedButton; s.selectedContainer = tertiary(t); return s; });
        Chip chip(Chip::Kind::filter, QStringLiteral("Chip"));
        chip.setStyleOverride([&](const Theme& t) { auto s = t.chip; s.selectedContainer = tertiary(t); return s; });
        // Light first and dark last. Nothing is shown: the checks ask each control for the style
        // it would use. The dark theme left in force here is what the check after clearing
        // compares with.
        for (const Theme* theme : {&light, &dark}) {
            ThemeHost::instance().apply(*theme);
            QApplication::processEvents();
            const QRgb want = tertiary(*theme).rgba();
            QCOMPARE(button.buttonTheme().container.rgba(), want);
            QCOMPARE(icon.iconButtonTheme().filledContainer.rgba(), want);
            QCOMPARE(fab.fabTheme().container.rgba(), want);
            QCOMPARE(toggles.toggleButtonsTheme().selectedFill.rgba(), want);
            QCOMPARE(segmented.segmentedButtonTheme().selectedContainer.rgba(), want);
            QCOMPARE(chip.chipTheme().selectedContainer.rgba(), want);
            QCOMPARE(button.buttonTheme().radius, theme->filledButton.radius);
        }
        button.setStyleOverride({});
        QCOMPARE(button.buttonTheme().container.rgba(), dark.filledButton.container.rgba());
        // The older fixed-copy setter still works and keeps its copy.
        ButtonTheme copy = dark.filledButton;
        copy.container = QColor(0x10, 0x20, 0x30);
        // A plain copy does not look at the theme again, so it keeps its colour when light is
        // applied.
        button.setButtonTheme(copy);
        ThemeHost::instance().apply(light);
        QCOMPARE(button.buttonTheme().container.rgba(), copy.container.rgba());
        // Without a fixed style the button reads the theme in force at once, which is now light.
        button.setButtonTheme(std::nullopt);
        QCOMPARE(button.buttonTheme().container.rgba(), light.filledButton.container.rgba());
    }
};

OSTRIVANE_TEST_MAIN(TestMaterialButtons)
#include "test_material_buttons.moc"
