// The colour-picker tile: its picker configuration and swatch tables, a caller that restores
// the earlier colour on a cancel (null puts the default back), the controller's run-only
// recent colours, and the keyboard path from the tile and back.
#include "support/test_main.h"

#include "theme_test_util.h"
#include "core/app_fonts.h"
#include "ui/widget/universal/color_picker_inkwell.h"

#include <colourpicker/color_picker_dialog.h>
#include <colourpicker/swatch_grid.h>
#include <material/components/icon_button.h>
#include <material/components/overlay_host.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/scheme_theme.h>

#include <material/material_style.h>

#include <QAccessible>
#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace ostrivane;
using colourpicker::ColorPickerDialog;

namespace {

// Sets brightness and the Material 3 flag; the remaining fields of the description keep their
// defaults, so two themes built here differ in nothing else.
material::Theme themeOf(bool dark, bool m3 = true)
{
    material::SchemeThemeDescription d;
    d.colors.brightness = dark ? material::Brightness::dark : material::Brightness::light;
    d.colors.useMaterial3 = m3;
    return material::toTheme(d);
}

// Sends a real left click to the middle of the item, in the grid's own coordinates, so the pick
// runs through the same handlers as a user's.
void clickItem(colourpicker::SwatchGrid* grid, int index)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->itemRect(index).center().toPoint());
}

// A window with the tint tile wired as the colour-blends panel wires it.
struct TintScene {
    // Declared first and so destroyed last: the tile inside the window keeps callbacks that hold a
    // raw pointer to this store's controller.
    themetest::Store store;
    QWidget window;
    // Owned by the window through its Qt parent; this pointer is for access only.
    ColorPickerInkWellDialog* tile;
    QList<bool> cancelled;
    // The setting as it was when open() ran. An empty value means the setting had no colour, which
    // is different from the fallback colour the tile shows then.
    std::optional<Argb> atOpen;

    TintScene()
    {
        window.resize(900, 900);
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Neutrals seed, surfaces blend and SurfaceTint color"));
        // The tile takes its accessible name from this label; keyboardFromTheTileAndBack() checks
        // that the same text comes out.
        label->setAccessibleName(label->text());
        tile = new ColorPickerInkWellDialog(label, &window);
        layout->addWidget(tile);
        layout->addStretch(1);
        // The picker appears as an overlay inside this window rather than as a window of its own,
        // so screenshots() can grab both in one image.
        material::OverlayHost::mount(&window);
        ThemeController* c = store.controller.get();
        tile->bindRecentColors(c);
        // The fallback is for display: a null setting stays null until a pick or a restore writes
        // to it.
        tile->setColor(c->surfaceTintLight() ? c->surfaceTintLight()->toQColor() : QColor(0xFF6750A4));
        // Runs on each pick, before OK or close, which is why a cancel needs something to put
        // back.
        tile->setOnChanged([c](const QColor& col) { c->setSurfaceTintLight(Argb::fromQColor(col)); });
        // The answer is recorded before the restore. The callback captures this scene by address,
        // so a scene must stay where it was built. On a cancel atOpen is handed over as an
        // optional, so an empty one clears the setting instead of storing the fallback.
        tile->setWasCancelled([this, c](bool wasCancelled) {
            cancelled.append(wasCancelled);
            if (wasCancelled)
                c->setSurfaceTintLight(atOpen);
        });
        window.show();
        // Focus checks through QApplication::focusWidget() need an active window, not just a
        // visible one.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Opens the picker by keyboard and leaves the focus on its main grid. Returns null if nothing
    // opened, so callers test the result before they use it. The order counts: atOpen has to be
    // read before a pick can change the setting.
    ColorPickerDialog* open()
    {
        // As the panel does at every refresh: the tile opens on the setting's colour.
        atOpen = store.controller->surfaceTintLight();
        // Setting the tile's colour from code is not a pick: okWithoutPickingKeepsTheSetting()
        // counts no controller change after it.
        tile->setColor(atOpen ? atOpen->toQColor() : QColor(0xFF6750A4));
        tile->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tile, Qt::Key_Return);
        ColorPickerDialog* d = tile->dialog();
        // The tests click swatches by index, so a dialog that comes up on the wheel is switched to
        // the primary swatches first.
        if (d && d->kind() == colourpicker::PickerKind::wheel)
            d->setKind(colourpicker::PickerKind::primary);
        // Puts the next key press into the swatches, where the keyboard test sends its Right key.
        if (d)
            d->mainGrid()->setFocus(Qt::TabFocusReason);
        return d;
    }
};

} // namespace

// The applied theme is shared by the whole process, so the cases that change it go back to the
// light Material 3 theme at their end.
class TestColourPickerTile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        material::MaterialIcons::ensureFont();
        material::ThemeHost::instance().apply(themeOf(false));
    }

    // Pins the numbers and texts the tile hands to the picker; a changed default in the picker's
    // own options would show up here too.
    void configurationAndSwatchTables()
    {
        ColorPickerInkWellDialog tile(new QLabel(QStringLiteral("x")));
        QCOMPARE(ColorPickerInkWellDialog::namedColours().size(), 44);
        const auto& light = ColorPickerInkWellDialog::swatches(false);
        const auto& dark = ColorPickerInkWellDialog::swatches(true);
        QCOMPARE(light.size(), 44);
        QCOMPARE(light.front().name, QStringLiteral("Purple M2 guide Prim"));
        QCOMPARE(light.front().main().rgba(), 0xFF6200EEu);
        QCOMPARE(dark.front().name, QStringLiteral("Purple M2 guide Prim"));
        QCOMPARE(dark.front().main().rgba(), 0xFFBB86FCu);
        QCOMPARE(dark.back().name, QStringLiteral("Blumine Sec"));
        QCOMPARE(dark.back().main().rgba(), 0xFFFFD682u);
        // A name must sit at the same index in both tables, so that a change of brightness swaps
        // the colour under a name and not the name itself.
        for (int i = 0; i < 44; ++i)
            QCOMPARE(light.at(i).name, dark.at(i).name);

        const colourpicker::ColorPickerOptions o = tile.pickerOptions(false);
        // Equal minimum and maximum make the width fixed, while the height has just a lower bound
        // here.
        QCOMPARE(o.minWidth, 450);
        QCOMPARE(o.maxWidth, 450);
        QCOMPARE(o.minHeight, 570);
        QCOMPARE(o.inset, 16);
        QCOMPARE(o.barrierOpacity, 0.05);
        QCOMPARE(o.itemSize, 35.0);
        QCOMPARE(o.spacing, 2.0);
        QCOMPARE(o.wheelDiameter, 200.0);
        QCOMPARE(o.wheelRingWidth, 18.0);
        QCOMPARE(o.maxRecent, 9);
        QCOMPARE(o.feedbackMs, 1800);
        // The second half of each pair is the label; gathering them in a list checks their order
        // along with their text.
        QStringList labels;
        for (const auto& k : o.kinds)
            labels << k.second;
        QCOMPARE(labels, (QStringList{"Primary", "Accent", "QuilloColor", "Any"}));
        QCOMPARE(o.title, QStringLiteral("Select Color"));
        QCOMPARE(o.subheading, QStringLiteral("Select color shade"));
        QCOMPARE(o.wheelSubheading, QStringLiteral("Selected color and its shades"));
        QCOMPARE(o.recentHeading, QStringLiteral("Recent colors"));
    }

    // The swatches follow the theme on screen, under the same names.
    void customKindShowsTheThemesTable()
    {
        for (bool dark : {false, true}) {
            // Applied before the scene is built, so that the tile and its dialog start out under
            // this theme.
            material::ThemeHost::instance().apply(themeOf(dark));
            TintScene s;
            ColorPickerDialog* d = s.open();
            QVERIFY(d);
            d->setKind(colourpicker::PickerKind::custom);
            QCOMPARE(d->mainGrid()->items().front().name, QStringLiteral("Purple M2 guide Prim"));
            QCOMPARE(d->mainGrid()->items().front().colour.rgba(), dark ? 0xFFBB86FCu : 0xFF6200EEu);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
            // Closing may finish after the click returns, so wait for it before the scene is
            // destroyed at the end of the pass.
            QTRY_VERIFY(!s.tile->dialog());
        }
        material::ThemeHost::instance().apply(themeOf(false));
    }

    // Picks apply at once; a cancel puts back what was there at opening, null included.
    void cancelRestoresTheEarlierValue_data()
    {
        // The two flags give four cases: the setting starts with a colour or null, and the dialog
        // ends by OK or by close.
        QTest::addColumn<bool>("startSet");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("set, cancelled") << true << false;
        QTest::newRow("null, cancelled") << false << false;
        QTest::newRow("set, confirmed") << true << true;
        QTest::newRow("null, confirmed") << false << true;
    }
    void cancelRestoresTheEarlierValue()
    {
        QFETCH(bool, startSet);
        QFETCH(bool, confirm);
        TintScene s;
        ThemeController* c = s.store.controller.get();
        if (startSet)
            c->setSurfaceTintLight(Argb{0xFF123456});
        ColorPickerDialog* d = s.open();
        QVERIFY(d);
        // Two picks in a row: the first primary swatch is red 500, F44336, and the shades run 50,
        // 100, 200 and on, so index 8 is red 800, C62828. The cancel must go back past both picks,
        // not just the last.
        clickItem(d->mainGrid(), 0);
        QCOMPARE(c->surfaceTintLight(), std::optional<Argb>(Argb{0xFFF44336}));
        clickItem(d->shadeGrid(), 8);
        QCOMPARE(c->surfaceTintLight(), std::optional<Argb>(Argb{0xFFC62828})); // live
        QTest::mouseClick(confirm ? d->okButton() : d->closeButton(), Qt::LeftButton);
        // Comparing the whole list also proves that the callback came once; a confirm reports
        // false, a cancel true.
        QTRY_COMPARE(s.cancelled, QList<bool>{!confirm});
        if (confirm)
            QCOMPARE(c->surfaceTintLight(), std::optional<Argb>(Argb{0xFFC62828}));
        else if (startSet)
            QCOMPARE(c->surfaceTintLight(), std::optional<Argb>(Argb{0xFF123456}));
        else
            QCOMPARE(c->surfaceTintLight(), std::nullopt);
        // What the caller restored is what a restart reads.
        s.store.restart();
        // After a cancel the colour from opening is expected, so "set, cancelled" reads 0xFF123456
        // and "null, cancelled" reads nothing; a confirm gives the last pick whatever the start
        // was.
        const std::optional<Argb> expected =
            confirm ? std::optional<Argb>(Argb{0xFFC62828}) : (startSet ? std::optional<Argb>(Argb{0xFF123456}) : std::nullopt);
        // Reads through the store again instead of c, which was taken before the restart.
        QCOMPARE(s.store.controller->surfaceTintLight(), expected);
    }

    void okWithoutPickingKeepsTheSetting()
    {
        TintScene s;
        ThemeController* c = s.store.controller.get();
        c->setSurfaceTintLight(Argb{0xFF2196F3});
        int notified = 0;
        // Connected after the setup write, so that a count of zero covers the opening and the OK
        // alone.
        connect(c, &ThemeController::changed, this, [&notified] { ++notified; });
        ColorPickerDialog* d = s.open();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QTRY_COMPARE(s.cancelled, QList<bool>{false});
        QCOMPARE(c->surfaceTintLight(), std::optional<Argb>(Argb{0xFF2196F3}));
        QCOMPARE(notified, 0);
    }

    void recentColoursLiveInTheControllerForTheRun()
    {
        TintScene s;
        ThemeController* c = s.store.controller.get();
        QList<QList<QColor>> reported;
        s.tile->setOnRecentColorsChanged([&reported](const QList<QColor>& l) { reported.append(l); });
        ColorPickerDialog* d = s.open();
        // Ten picks against a limit of nine: each is reported, the swatch picked first drops off
        // the end, and item 9, picked last, stands at the front.
        for (int i = 0; i < 10; ++i)
            clickItem(d->mainGrid(), i);
        QCOMPARE(reported.size(), 10);
        QCOMPARE(c->recentColors().size(), 9);
        QCOMPARE(c->recentColors().first(), d->mainGrid()->items().at(9).colour);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.tile->dialog());

        // The next opening starts from them; a restart forgets them.
        d = s.open();
        // A new dialog takes its list from the controller, in the same order, newest first.
        QCOMPARE(d->recentGrid()->items().size(), 9);
        QCOMPARE(d->recentGrid()->items().first().colour, c->recentColors().first());
        QTest::mouseClick(d->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.tile->dialog());
        s.store.restart();
        QVERIFY(s.store.controller->recentColors().isEmpty());
    }

    void keyboardFromTheTileAndBack()
    {
        TintScene s;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.tile);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Neutrals seed, surfaces blend and SurfaceTint color"));

        ColorPickerDialog* d = s.open();   // Enter opens
        QVERIFY(d);
        // The focused widget is the main grid here, because open() put the focus there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // a pick in the grid
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!s.tile->dialog());
        QCOMPARE(s.cancelled, QList<bool>{true});
        // The focus has to come back to the tile, or a keyboard user would lose their place.
        QTRY_COMPARE(QApplication::focusWidget(), s.tile);

        // Goes past open(), so atOpen still holds the value from the first opening; this round
        // ends in a confirm, which does not read it.
        QTest::keyClick(s.tile, Qt::Key_Space); // Space opens too
        QVERIFY(s.tile->dialog());
        // Sent to whatever the dialog focused by itself, and it must confirm from there: the list
        // gains a false.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!s.tile->dialog());
        QCOMPARE(s.cancelled, (QList<bool>{true, false}));
        QTRY_COMPARE(QApplication::focusWidget(), s.tile);
    }

    // With OSTRIVANE_SHOTS=<folder>: the tile's picker on its named swatches in every look.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("OSTRIVANE_SHOTS");
        if (dir.isEmpty())
            QSKIP("OSTRIVANE_SHOTS not set");
        QDir().mkpath(dir);
        fonts::loadInterfaceFonts();
        // The application takes ownership of the style.
        QApplication::setStyle(new material::MaterialStyle);
        // Two Material versions, two brightnesses and two directions give eight images.
        for (bool m3 : {true, false})
            for (bool dark : {false, true})
                for (Qt::LayoutDirection dirn : {Qt::LeftToRight, Qt::RightToLeft}) {
                    material::ThemeHost::instance().apply(themeOf(dark, m3));
                    QApplication::setLayoutDirection(dirn);
                    TintScene s;
                    s.window.resize(560, 760);
                    s.store.controller->setSurfaceTintLight(Argb{dark ? 0xFFBB86FCu : 0xFF6200EEu});
                    s.store.controller->setRecentColors({QColor(0xFF2196F3), QColor(0xFFB00020)});
                    // openPicker() is called directly below, so the step that open() would do for
                    // atOpen is done by hand.
                    s.atOpen = s.store.controller->surfaceTintLight();
                    s.tile->setColor(s.atOpen->toQColor());
                    QVERIFY(s.tile->openPicker());
                    // Lets the event loop run briefly so that the overlay is laid out and painted
                    // before the grab.
                    QTest::qWait(20);
                    // A dark Material 3 picker laid out right to left becomes
                    // tile-picker-m3-dark-ar.png; left to right adds no suffix.
                    const QString name = QStringLiteral("%1/tile-picker-%2-%3%4.png")
                                             .arg(dir, m3 ? QStringLiteral("m3") : QStringLiteral("m2"),
                                                  dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                                  dirn == Qt::RightToLeft ? QStringLiteral("-ar") : QString());
                    QVERIFY(s.window.grab().save(name));
                    // The picker is closed while its window and store still exist.
                    material::OverlayHost::on(&s.window)->closeAll();
                }
        QApplication::setLayoutDirection(Qt::LeftToRight);
        material::ThemeHost::instance().apply(themeOf(false));
    }
};

OSTRIVANE_TEST_MAIN(TestColourPickerTile)
#include "test_colour_picker_tile.moc"
