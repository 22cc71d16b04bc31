// The colour picker: the code parse (untrusted clipboard text), shades and names, the start
// kind, live picks and the result, the recent list, copy and paste, the keyboard and the
// dialog's size. With OSTRIVANE_SHOTS=<folder> it also saves pictures of every look.
#include "support/test_main.h"

#include "gallery_fonts.h"
#include "gallery_theme.h"

#include <colourpicker/color_picker_dialog.h>
#include <colourpicker/color_wheel.h>
#include <colourpicker/colour_swatches.h>
#include <colourpicker/swatch_grid.h>
#include <material/components/icon_button.h>
#include <material/components/overlay_host.h>
#include <material/components/text_field.h>
#include <material/components/toggle_buttons.h>
#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/theme_host.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace colourpicker;

namespace {

// A shown window with a tile to open the picker from and an overlay host to hold it. The tile and
// layout belong to the window and go with it when the scene ends.
struct Scene {
    QWidget window;
    QPushButton* tile;
    material::OverlayHost* host;
    explicit Scene(QSize size = {900, 900})
    {
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        tile = new QPushButton(QStringLiteral("Tile"), &window);
        layout->addWidget(tile);
        layout->addStretch(1);
        host = material::OverlayHost::mount(&window);
        window.show();
        // Qt reports a focus widget only while one of the application's windows is active, and
        // several tests check where focus ends up.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Keeps every callback in the order it came, so a test can check the values, how often something
// was reported, and that nothing was.
struct Record {
    QList<QColor> changes;
    QList<QList<QColor>> recents;
    QList<bool> results;
};

// The callbacks hold a reference to the record, so it must outlive any dialog that can still call
// them; tests with a dialog on the stack declare the record first. The default start colour is
// Blue 500, which is in the primary table.
ColorPickerOptions optionsFor(Record& r, QColor start = QColor(0xFF2196F3))
{
    ColorPickerOptions o;
    o.colour = start;
    o.onChanged = [&r](const QColor& c) { r.changes.append(c); };
    o.onRecentColorsChanged = [&r](const QList<QColor>& l) { r.recents.append(l); };
    return o;
}

ColorPickerDialog* openPicker(Scene& s, Record& r, const ColorPickerOptions& o)
{
    // The tile takes focus before the picker opens, because the tests expect focus to come back to
    // it after closing.
    s.tile->setFocus();
    return ColorPickerDialog::open(s.tile, o, [&r](bool confirmed) { r.results.append(confirmed); });
}

// Sends a real press and release to the middle of the item, so the grid's own hit testing and
// picking are exercised rather than a setter.
void clickItem(SwatchGrid* grid, int index)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->itemRect(index).center().toPoint());
}

} // namespace

// Tests that only read state build the dialog on the stack and never show it. Those that need
// closing, focus, the barrier or window geometry open it through a Scene.
class TestColourPicker : public QObject {
    Q_OBJECT
private slots:
    // Fonts, style and look are application-wide and are set once here, before any dialog is
    // built; screenshots() changes the look and puts this one back.
    void initTestCase()
    {
        material::MaterialIcons::ensureFont();
        gallery::loadInterfaceFonts();
        QApplication::setStyle(new material::MaterialStyle);
        gallery::applyLook(gallery::looks().front());
    }

    void parsesOnlyWellFormedCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("argb");
        QTest::newRow("eight") << "FF6200EE" << true << 0xFF6200EEu;
        // Six digits carry no alpha, so FF is put in front: 6200ee becomes FF6200EE.
        QTest::newRow("six is opaque") << "6200ee" << true << 0xFF6200EEu;
        // With eight digits the first pair is alpha, here 80, as in Qt's #AARRGGBB and not the CSS
        // order with alpha last.
        QTest::newRow("hash") << "#806200EE" << true << 0x806200EEu;
        QTest::newRow("0x") << "0x6200EE" << true << 0xFF6200EEu;
        QTest::newRow("0X upper") << "0XFF6200EE" << true << 0xFF6200EEu;
        QTest::newRow("blanks trimmed") << " \t#6200EE\n " << true << 0xFF6200EEu;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("only blanks") << "   " << false << 0u;
        // Only six or eight digits count; seven is neither padded nor cut.
        QTest::newRow("seven") << "6200EEA" << false << 0u;
        QTest::newRow("nine") << "FF6200EEA" << false << 0u;
        QTest::newRow("three") << "#FFF" << false << 0u;
        QTest::newRow("non-hex") << "GG6200EE" << false << 0u;
        // At most one prefix is taken off, so the x left behind here makes the code invalid.
        QTest::newRow("two prefixes") << "#0x6200EE" << false << 0u;
        QTest::newRow("inner blank") << "62 00EE" << false << 0u;
        QTest::newRow("trailing text") << "6200EE;rm" << false << 0u;
        QTest::newRow("name") << "red" << false << 0u;
        QTest::newRow("rgb()") << "rgb(1,2,3)" << false << 0u;
        // A number parser may accept a sign, but a colour code has none.
        QTest::newRow("signed") << "-6200EE" << false << 0u;
        // These are the full-width forms of 6200EE. The length is right and QChar::isDigit()
        // accepts the digits among them, yet only ASCII characters may pass.
        QTest::newRow("full-width digits") << QString::fromUtf8("\uFF16\uFF12\uFF10\uFF10\uFF25\uFF25") << false << 0u;
        // Clipboard text can be any length, and a long run of valid digits must still be refused.
        QTest::newRow("huge") << QString(100000, QLatin1Char('F')) << false << 0u;
    }
    void parsesOnlyWellFormedCodes()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(uint, argb);
        const std::optional<QColor> c = parseColourCode(text);
        QCOMPARE(c.has_value(), valid);
        // The colour is read only when one is expected; the 0 in the invalid rows is filler that
        // is not compared.
        if (valid)
            QCOMPARE(c->rgba(), argb);
    }

    void shadesAndNames()
    {
        const QColor base(0xFF6200EE);
        const QList<QColor> shades = primaryShades(base);
        QCOMPARE(shades.size(), 10);
        // The ten shades run 50, 100, 200 and so on to 900, so index 5 is shade 500, where the
        // base colour sits unchanged.
        QCOMPARE(shades.at(5).rgb(), base.rgb());
        // Each shade must be strictly darker than the one before, so two equal neighbours fail as
        // well.
        for (int i = 1; i < shades.size(); ++i)
            QVERIFY2(shades.at(i).lightness() < shades.at(i - 1).lightness(), qPrintable(QString::number(i)));
        // The four accent shades are A100, A200, A400 and A700, with the base colour at A200,
        // index 1.
        QCOMPARE(accentShades(base).at(1).rgb(), base.rgb());

        QCOMPARE(materialPrimaries().size(), 19);
        QCOMPARE(materialAccents().size(), 16);
        for (const Swatch& s : materialPrimaries())
            QCOMPARE(s.shades.size(), 10);
        for (const Swatch& s : materialAccents())
            QCOMPARE(s.shades.size(), 4);

        QCOMPARE(materialName(QColor(0xFF2196F3)), QStringLiteral("Blue [500]"));
        QCOMPARE(materialName(QColor(0x802196F3)), QStringLiteral("Blue [500]")); // alpha ignored
        QCOMPARE(materialName(QColor(0xFFFF5252)), QStringLiteral("Red accent [A200]"));
        // A colour found in no table has an empty name, not that of the nearest swatch.
        QCOMPARE(materialName(QColor(0xFF123457)), QString());
        // A caller's swatch names its generated shades and wins over the Material tables.
        const QList<Swatch> custom{customSwatch(QStringLiteral("Mine"), QColor(0xFF2196F3))};
        QCOMPARE(materialName(QColor(0xFF2196F3), custom), QStringLiteral("Mine [500]"));
        QCOMPARE(materialName(custom.front().shades.at(0), custom), QStringLiteral("Mine [50]"));

        // Unlike materialName, colorName needs no exact match: 250, 2, 1 is still called Red.
        QCOMPARE(colorName(QColor(250, 2, 1)), QStringLiteral("Red"));
        QCOMPARE(colorName(QColor(0, 0, 0)), QStringLiteral("Black"));
        QCOMPARE(colorName(QColor(0xFF6200EE)).isEmpty(), false);
        // The name comes from the colour channels alone, so black with zero alpha must not be
        // called Transparent.
        QVERIFY(colorName(QColor(0, 0, 0, 0)) != QStringLiteral("Transparent"));
    }

    void startsOnTheKindThatHoldsTheColour()
    {
        Record r;
        ColorPickerOptions o = optionsFor(r, QColor(0xFF1976D2)); // Blue 700
        ColorPickerDialog d(o);
        QCOMPARE(d.kind(), PickerKind::primary);
        QCOMPARE(d.mainGrid()->items().at(d.mainGrid()->current()).name, QStringLiteral("Blue"));
        // Index 7 is shade 700, counting 50 as index 0 and 100 as index 1.
        QCOMPARE(d.shadeGrid()->current(), 7);
        QCOMPARE(d.materialNameText(), QStringLiteral("Blue [700]"));
        QCOMPARE(d.codeText(), QStringLiteral("FF1976D2"));
        QCOMPARE(d.codeField()->text(), QStringLiteral("FF1976D2"));
        QCOMPARE(d.kindSelector()->selection(), (QList<bool>{true, false, false, false}));

        // A colour in no table opens the wheel, with the pencil before the code.
        ColorPickerDialog w(optionsFor(r, QColor(0xFF123457)));
        QCOMPARE(w.kind(), PickerKind::wheel);
        // The dialog is never shown, so isVisible() would be false for every child; isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(!w.editButton()->isHidden());
        QCOMPARE(w.wheel()->colour().rgb(), QColor(0xFF123457).rgb());
        // Both dialogs report to the same record, so this covers the two openings together.
        QVERIFY(r.changes.isEmpty()); // opening reports nothing

        // The default kinds: no black-and-white, no primary-and-accent.
        QCOMPARE(d.kindSelector()->count(), 4);
        // The unwanted kinds are looked for by their labels, so all four segments have to be
        // checked.
        for (int i = 0; i < 4; ++i)
            QVERIFY(d.kindSelector()->segment(i)->text() != QStringLiteral("B&W")
                    && d.kindSelector()->segment(i)->text() != QStringLiteral("Both"));
    }

    void customSwatchesShowTheirNames()
    {
        Record r;
        ColorPickerOptions o = optionsFor(r, QColor(0xFF6200EE));
        // The third argument makes the second swatch an accent one, with four shades and the given
        // colour at A200 instead of ten shades around 500.
        o.customSwatches = {customSwatch(QStringLiteral("Purple M2 guide Prim"), QColor(0xFF6200EE)),
                            customSwatch(QStringLiteral("Guide Teal"), QColor(0xFF03DAC6), true)};
        o.kinds = {{PickerKind::primary, QStringLiteral("Primary")}, {PickerKind::custom, QStringLiteral("QuilloColor")}};
        ColorPickerDialog d(o);
        // Primary is listed first, yet the picker opens on the custom kind because that is where
        // the start colour is found.
        QCOMPARE(d.kind(), PickerKind::custom);
        QCOMPARE(d.mainGrid()->items().at(0).colour.rgba(), 0xFF6200EEu);
        QCOMPARE(d.mainGrid()->items().at(0).name, QStringLiteral("Purple M2 guide Prim"));
        QCOMPARE(d.mainGrid()->items().at(1).colour.rgba(), 0xFF03DAC6u); // accent: A200 is the colour
        QCOMPARE(d.materialNameText(), QStringLiteral("Purple M2 guide Prim [500]"));
        clickItem(d.mainGrid(), 1);
        // Picking another swatch rebuilds the shade grid, which here goes from ten shades to four.
        QCOMPARE(d.shadeGrid()->items().size(), 4);
        QCOMPARE(d.materialNameText(), QStringLiteral("Guide Teal [A200]"));
    }

    // Each pick is live; the result tells OK from every way of cancelling.
    void livePicksAndTheResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("ok button") << "ok" << true;
        QTest::newRow("enter") << "enter" << true;
        QTest::newRow("close button") << "close" << false;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("barrier") << "barrier" << false;
    }
    void livePicksAndTheResult()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        Scene s;
        Record r;
        ColorPickerDialog* d = openPicker(s, r, optionsFor(r));
        QVERIFY(d);
        // Nothing may be clicked until the dialog is up, and it need not be visible as soon as
        // open() returns.
        QTRY_VERIFY(d->isVisible());
        clickItem(d->mainGrid(), 0);     // Red
        clickItem(d->shadeGrid(), 2);    // Red 200
        clickItem(d->toneGrid(), 4);     // tone 40 of red
        // Each click reports exactly one change, including those in the shade and tone grids: Red
        // 500, then Red 200, then the tone.
        QCOMPARE(r.changes.size(), 3);
        QCOMPARE(r.changes.at(0).rgba(), 0xFFF44336u);
        QCOMPARE(r.changes.at(1).rgba(), 0xFFEF9A9Au);
        QCOMPARE(d->colour(), r.changes.last());
        // The pointer turns null when the dialog is deleted, so the test can wait for that without
        // touching the dialog itself.
        QPointer<ColorPickerDialog> guard(d);
        if (how == "ok")
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        else if (how == "close")
            QTest::mouseClick(d->closeButton(), Qt::LeftButton);
        else if (how == "enter") {
            // Return is sent to a grid and not to the OK button, so it must confirm from wherever
            // focus is.
            d->shadeGrid()->setFocus();
            QTest::keyClick(d->shadeGrid(), Qt::Key_Return);
        } else if (how == "escape") {
            d->shadeGrid()->setFocus();
            // The key goes to whichever widget really holds focus, as it would from a keyboard.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QWidget* barrier = s.host->barrierOf(d);
            QVERIFY(barrier);
            // A point by the barrier's corner, well clear of the dialog in the middle of the
            // window.
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(2, 2));
        }
        QTRY_VERIFY(guard.isNull());
        // Exactly one result is expected, so a close that reports both a cancel and a confirmation
        // fails here.
        QCOMPARE(r.results, QList<bool>{confirmed});
        QCOMPARE(r.changes.size(), 3); // closing reports no colour
        // Focus may come back a little after the dialog is gone, hence the wait.
        QTRY_COMPARE(QApplication::focusWidget(), s.tile);
    }

    void okWithoutPickingReportsNoColour()
    {
        Scene s;
        Record r;
        ColorPickerDialog* d = openPicker(s, r, optionsFor(r));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        // OK confirms the start colour as it stands: the result is true, but neither a change nor
        // a recent colour is reported.
        QTRY_COMPARE(r.results, QList<bool>{true});
        QVERIFY(r.changes.isEmpty());
        QVERIFY(r.recents.isEmpty());
    }

    void cancelNeedNotBeReported()
    {
        Scene s;
        Record r;
        ColorPickerOptions o = optionsFor(r);
        // Only the cancel result is silenced; the second half of the test shows that OK still
        // reports true with the same options.
        o.reportCancel = false;
        ColorPickerDialog* d = openPicker(s, r, o);
        QPointer<ColorPickerDialog> guard(d);
        clickItem(d->mainGrid(), 3);
        QTest::mouseClick(d->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
        QVERIFY(r.results.isEmpty());
        QCOMPARE(r.changes.size(), 1); // the pick stays applied
        d = openPicker(s, r, o);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QTRY_COMPARE(r.results, QList<bool>{true});
    }

    void recentColoursKeepNineNewestFirst()
    {
        Record r;
        ColorPickerOptions o = optionsFor(r);
        o.recentColors = {QColor(0xFF000001), QColor(0xFF000002)};
        ColorPickerDialog d(o);
        QCOMPARE(d.recentGrid()->items().size(), 2);
        for (int i = 0; i < 10; ++i)
            clickItem(d.mainGrid(), i);
        // The ten swatches are all new to the list, so each click changes it and is reported once.
        QCOMPARE(r.recents.size(), 10); // every change reported
        const QList<QColor> last = r.recents.last();
        QCOMPARE(last.size(), 9);
        QCOMPARE(last.first(), d.mainGrid()->items().at(9).colour);
        // Ten picks into nine places, newest first: swatches 9 down to 1 remain, while swatch 0
        // and both start colours have dropped off the end.
        QCOMPARE(last.at(8), d.mainGrid()->items().at(1).colour);
        QCOMPARE(d.recentColors(), last);
        // A colour already in the list changes nothing, and picking it from the list neither.
        clickItem(d.mainGrid(), 5);
        // With swatch 9 at the front, index 3 is swatch 6, a colour the list already holds.
        clickItem(d.recentGrid(), 3);
        QCOMPARE(r.recents.size(), 10);
        // Ten picks plus these two: a repeated colour is still a live change even though the
        // recent list stays as it was.
        QCOMPARE(r.changes.size(), 12);

        // A start list longer than allowed is cut to the newest nine.
        QList<QColor> many;
        for (int i = 0; i < 12; ++i)
            many.append(QColor::fromRgb(0xFF000000u | uint(i + 1)));
        o.recentColors = many;
        ColorPickerDialog e(o);
        // The front of the list counts as the newest, so the first nine are kept and the last
        // three dropped.
        QCOMPARE(e.recentColors(), many.mid(0, 9));
    }

    void copyAndPaste_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<uint>("argb");
        QTest::newRow("code") << " #80FF5252 " << true << 0x80FF5252u;
        QTest::newRow("six digits") << "0x00ff00" << true << 0xFF00FF00u;
        QTest::newRow("garbage") << "hello world" << false << 0u;
        QTest::newRow("too long") << "FF6200EE00" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
    }
    void copyAndPaste()
    {
        QFETCH(QString, clip);
        QFETCH(bool, accepted);
        QFETCH(uint, argb);
        Record r;
        ColorPickerOptions o = optionsFor(r);
        // A short time keeps the wait for the message to clear brief; the default is checked
        // separately at the end.
        o.feedbackMs = 40;
        ColorPickerDialog d(o);
        // This replaces the contents of the application's clipboard, so each row sets its own text
        // first.
        QGuiApplication::clipboard()->setText(clip);
        QCOMPARE(d.pasteCode(), accepted);
        // The user gets a message either way, whether the paste was taken or refused.
        QVERIFY(!d.feedbackText().isEmpty());
        if (accepted) {
            QCOMPARE(d.colour().rgba(), argb);
            QCOMPARE(r.changes.size(), 1);
            // The field shows the normal form and not the pasted text: 0x00ff00 becomes FF00FF00.
            QCOMPARE(d.codeField()->text(), colour::hex8(argb));
        } else {
            // Refused text leaves the start colour in place and reports nothing.
            QCOMPARE(d.colour().rgba(), 0xFF2196F3u);
            QVERIFY(r.changes.isEmpty());
            QVERIFY(r.recents.isEmpty());
        }
        // The message goes away by itself once feedbackMs has passed.
        QTRY_VERIFY(d.feedbackText().isEmpty());

        d.copyCode();
        QCOMPARE(QGuiApplication::clipboard()->text(), d.codeText());
        QCOMPARE(d.codeText().size(), 8);
        // The rows above override this value, so without this check a changed default would go
        // unnoticed.
        QCOMPARE(ColorPickerOptions().feedbackMs, 1800);
    }

    void keyboardPaths()
    {
        Scene s;
        Record r;
        ColorPickerDialog* d = openPicker(s, r, optionsFor(r));
        QTRY_VERIFY(d->isVisible());
        // Arrows in a grid pick as they move.
        d->mainGrid()->setFocus(Qt::TabFocusReason);
        const int at = d->mainGrid()->current();
        QTest::keyClick(d->mainGrid(), Qt::Key_Right);
        // The start colour is Blue at index 5, so the arrow moves to index 6.
        QCOMPARE(d->mainGrid()->current(), at + 1);
        QCOMPARE(r.changes.size(), 1);
        QTest::keyClick(d->mainGrid(), Qt::Key_Home);
        // Home goes to the first swatch, Red, and picks it straight away.
        QCOMPARE(d->colour().rgba(), 0xFFF44336u);

        // The kind selector by keyboard, then the wheel by keys.
        QAbstractButton* wheelTab = d->kindSelector()->segment(3);
        // Segment 3 is the wheel, the last of the four default kinds.
        wheelTab->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wheelTab, Qt::Key_Space);
        QCOMPARE(d->kind(), PickerKind::wheel);
        QCOMPARE(d->kindSelector()->selection(), (QList<bool>{false, false, false, true}));
        d->wheel()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d->wheel(), Qt::Key_Right);
        // One change each for the arrow, Home and the wheel key; switching to the wheel reports
        // none.
        QCOMPARE(r.changes.size(), 3);
        QVERIFY(r.changes.last().rgba() != 0xFFF44336u);
        // Keyboard picks enter the recent list in the same way as clicks.
        QCOMPARE(d->recentColors().first(), r.changes.last());

        // A typed code: a bad one is kept for mending, a good one is taken and confirms.
        QLineEdit* edit = d->codeField()->lineEdit();
        QTest::mouseClick(d->editButton(), Qt::LeftButton);
        // The pencil has to move focus into the field, so typing can start at once.
        QVERIFY(edit->hasFocus());
        edit->setText(QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Two digits are no code: the field shows an error and the dialog stays open without a
        // result.
        QVERIFY(d->codeField()->hasError());
        QVERIFY(r.results.isEmpty());
        edit->setText(QStringLiteral("#FF00FF00"));
        // Taken before Return is sent, because that key press closes the dialog and d must not be
        // used afterwards.
        QPointer<ColorPickerDialog> guard(d);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(r.changes.last().rgba(), 0xFF00FF00u);
        QCOMPARE(r.results, QList<bool>{true});
        // Closing from the text field gives focus back to the tile, just as closing from a grid or
        // button does.
        QTRY_COMPARE(QApplication::focusWidget(), s.tile);
    }

    void everyControlHasAName()
    {
        Record r;
        ColorPickerDialog d(optionsFor(r));
        QVERIFY(!d.accessibleName().isEmpty());
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // isVisibleTo() answers as if the dialog were shown, so the test covers the controls a
            // user could reach and skips those of the hidden kinds.
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&d))
                continue;
            // A button without an accessible name of its own is announced by its text, so that
            // counts as a name too.
            const QString name = w->accessibleName().isEmpty()
                ? (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text() : QString())
                : w->accessibleName();
            // The class name in the message tells which control lacks a name.
            QVERIFY2(!name.isEmpty(), w->metaObject()->className());
        }
        // The painted grids are lists of named, selectable colours; the wheel a colour chooser.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(d.mainGrid());
        QCOMPARE(grid->role(), QAccessible::List);
        QCOMPARE(grid->childCount(), 19);
        QAccessibleInterface* blue = grid->child(5);
        QCOMPARE(blue->role(), QAccessible::ListItem);
        QCOMPARE(blue->text(QAccessible::Name), QStringLiteral("Blue #FF2196F3"));
        // Child 5 is Blue 500, the start colour, so it alone of the two items checked here is
        // selected.
        QVERIFY(blue->state().selected);
        QVERIFY(!grid->child(4)->state().selected);
        QCOMPARE(grid->indexOfChild(blue), 5);
        // Asking twice must give the same interface pointer; one made anew for each call would
        // fail this comparison.
        QCOMPARE(grid->child(5), blue);
        QCOMPARE(QAccessible::queryAccessibleInterface(d.wheel())->role(), QAccessible::ColorChooser);
    }

    void sizeFollowsTheOptions()
    {
        Scene s(QSize(1200, 1000));
        Record r;
        // Taken before the picker opens, near the bottom left corner, where the dialog does not
        // reach and only the barrier can change the pixel.
        const QColor before = s.window.grab().toImage().pixelColor(5, 990);
        ColorPickerDialog* d = openPicker(s, r, optionsFor(r));
        QTRY_VERIFY(d->isVisible());
        // The barrier dims by black at 5 %.
        const QColor after = s.window.grab().toImage().pixelColor(5, 990);
        // Black at 5 % leaves 95 % of each channel: 255 becomes 242.25, and the tolerance of 2
        // covers rounding.
        QVERIFY2(std::abs(after.red() - before.red() * 0.95) <= 2 && std::abs(after.blue() - before.blue() * 0.95) <= 2,
                 qPrintable(before.name() + QLatin1Char(' ') + after.name()));
        // The widget is wider than its 450 pixel surface, and m is the margin on each side: a
        // width of 498 would give 24. The later checks reuse it to get from widget sizes to
        // surface sizes.
        const int m = (d->width() - 450) / 2;
        QCOMPARE(d->width() - 2 * m, 450);
        QVERIFY(d->height() - 2 * m >= 570);
        s.host->closeAll();

        // A small window: the dialog keeps 16 from the edges and its content scrolls.
        Scene small(QSize(500, 400));
        d = openPicker(small, r, optionsFor(r));
        QTRY_VERIFY(d->isVisible());
        QVERIFY(d->height() <= 400);
        // Takes the margins off, since the 16 pixel gap is measured from the surface and not from
        // the widget's outer edge.
        const QRect surface = d->geometry().adjusted(m, m, -m, -m);
        // One pixel of slack on the 16, so 15 passes at the top and 385 at the bottom.
        QVERIFY(surface.top() >= 15 && surface.bottom() <= 400 - 15);
        small.host->closeAll();

        // A narrower configuration, as a form uses it.
        ColorPickerOptions o = optionsFor(r);
        o.minWidth = 300;
        o.maxWidth = 320;
        o.minHeight = 480;
        o.itemSize = 40;
        o.spacing = 5;
        o.wheelDiameter = 155;
        o.titleBarActions = false;
        ColorPickerDialog f(o);
        // The preferred width is the minimum of 300 plus both margins, not the maximum of 320.
        QCOMPARE(f.sizeHint().width() - 2 * m, 300);
        // Without title bar actions the buttons are not created at all, so both accessors return
        // null and callers must check.
        QVERIFY(!f.okButton() && !f.closeButton());
        QCOMPARE(f.wheel()->sizeHint(), QSize(155, 155));
        // The step from one item to the next is size plus spacing: 40 + 5 = 45.
        QCOMPARE(f.mainGrid()->itemRect(1).left() - f.mainGrid()->itemRect(0).left(), 45.0);
    }

    void screenshots()
    {
        const QString dir = qEnvironmentVariable("OSTRIVANE_SHOTS");
        // Pictures are made only on request; an ordinary run reports this test as skipped.
        if (dir.isEmpty())
            QSKIP("OSTRIVANE_SHOTS not set");
        QDir().mkpath(dir);
        for (const gallery::Look& look : gallery::looks()) {
            if (look.scheme != 0)
                continue;
            gallery::applyLook(look);
            for (Qt::LayoutDirection dirn : {Qt::LeftToRight, Qt::RightToLeft}) {
                // The direction applies to the whole application and is set before the scene is
                // built, so its widgets start out with it.
                QApplication::setLayoutDirection(dirn);
                for (bool wheel : {false, true}) {
                    Scene s(QSize(560, 820));
                    Record r;
                    // The start colour chooses the page: the first is in no table and opens the
                    // wheel, while Blue 700 opens the primary swatches.
                    ColorPickerOptions o = optionsFor(r, wheel ? QColor(0xFF3B7A57) : QColor(0xFF1976D2));
                    o.recentColors = {QColor(0xFF6200EE), QColor(0xFF03DAC6), QColor(0xFFB00020)};
                    ColorPickerDialog* d = openPicker(s, r, o);
                    QTRY_VERIFY(d->isVisible());
                    QTest::qWait(20);
                    // Each combination gets its own file, for example picker-NAME-wheel-rtl.png.
                    // Passing all parts in one arg() call keeps a percent sign in the folder name
                    // from being taken as a placeholder.
                    const QString name = QStringLiteral("%1/picker-%2%3%4.png")
                                             .arg(dir, look.name, wheel ? QStringLiteral("-wheel") : QString(),
                                                  dirn == Qt::RightToLeft ? QStringLiteral("-rtl") : QString());
                    QVERIFY(s.window.grab().save(name));
                    s.host->closeAll();
                }
            }
        }
        // Direction and look outlive this test, so both go back to what initTestCase left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        gallery::applyLook(gallery::looks().front());
    }
};

OSTRIVANE_TEST_MAIN(TestColourPicker)
#include "test_colourpicker.moc"
