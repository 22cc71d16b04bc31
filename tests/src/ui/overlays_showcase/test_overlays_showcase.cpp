// The list, dialog, sheet and message previews: texts and states of the tiles, the panels'
// deletion and independent expansion, the counters of the snack-bar and banner buttons, the
// inert inline copies and the real dialogs on the nearest host.
#include "support/test_main.h"

#include "ui/screen/widget_showcase/widget/bottom_sheet_showcase.h"
#include "ui/screen/widget_showcase/widget/dialog_showcase.h"
#include "ui/screen/widget_showcase/widget/list_tile_showcase.h"
#include "ui/screen/widget_showcase/widget/message_showcase.h"

#include <material/components/banner.h>
#include <material/components/bottom_sheet.h>
#include <material/components/date_picker.h>
#include <material/components/dialog.h>
#include <material/components/expansion_panel_list.h>
#include <material/components/expansion_tile.h>
#include <material/components/list_tile.h>
#include <material/components/radio.h>
#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <material/components/snack_bar.h>
#include <material/scheme_theme.h>
#include <material/theme_host.h>

#include <QAbstractButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace ostrivane;

namespace {

// Puts previews into a small copy of the application's window structure and checks what their
// buttons open, queue or leave alone. Shell owns that structure: a window with its own overlay
// host, and inside it a content area with a second host and a page messenger. Buttons are found by
// object name and clicked, and the results are read from the host's overlay list or from the
// messenger's current message. The theme is global and set to M3 once at the start, so a test that
// changes it has to set M3 again before it ends.
material::Theme themeOf(bool m3)
{
    material::SchemeThemeDescription d;
    d.colors.useMaterial3 = m3;
    return material::toTheme(d);
}

// A content area like the shell's: host and messenger over a page stack holding one page.
struct Shell {
    // Held by value, so it is destroyed with the Shell and takes its child widgets along,
    // including the preview handed to the constructor.
    QWidget window;   // the window, with its own host: dialogs must not land here
    QWidget* content;
    QWidget* page;
    material::OverlayHost* windowHost;
    material::OverlayHost* host;
    material::PageMessenger* messenger;
    // Takes a preview created with new: adding it to the page's layout gives it a parent, and the
    // window then deletes it.
    explicit Shell(QWidget* preview)
    {
        window.resize(900, 800);
        windowHost = material::OverlayHost::mount(&window);
        content = new QWidget(&window);
        (new QVBoxLayout(&window))->addWidget(content);
        auto* stack = new QStackedWidget(content);
        (new QVBoxLayout(content))->addWidget(stack);
        // Created without a parent; the stacked widget adopts it when it is added below.
        page = new QWidget;
        (new QVBoxLayout(page))->addWidget(preview);
        stack->addWidget(page);
        // Host and messenger are mounted on the content area, not on the page or the window, so a
        // preview walking up its parents meets this host before the window's.
        host = material::OverlayHost::mount(content);
        messenger = material::PageMessenger::mount(content);
        window.show();
        // Makes this the active window, which keyboard focus needs.
        QApplication::setActiveWindow(&window);
    }
};

// Returns null when no button below the given widget has that object name, so a wrong name breaks
// the click that follows.
QAbstractButton* button(const QWidget* in, const QString& name)
{
    return in->findChild<QAbstractButton*>(name);
}

// Checks that neither the mouse nor the keyboard can reach the copy. A failed check leaves only
// this helper: the test is marked as failed, but its caller goes on with the next line.
void expectInert(QWidget* copy)
{
    QVERIFY(copy->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(copy->focusPolicy(), Qt::NoFocus);
    // The focus policy belongs to each widget and is not inherited, so a single button left
    // focusable inside the copy has to be found by visiting all descendants.
    for (QWidget* w : copy->findChildren<QWidget*>()) {
        QVERIFY2(w->testAttribute(Qt::WA_TransparentForMouseEvents), qPrintable(w->objectName()));
        QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
    }
}

} // namespace

// There is no slot that resets state between tests, so whatever a test leaves in ThemeHost is seen
// by those after it.
class TestOverlaysShowcase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { material::ThemeHost::instance().apply(themeOf(true)); }

    void listTilesShowTheirTextsAndNeverChange()
    {
        SwitchListTileShowcase switches;
        const auto tiles = switches.findChildren<material::SwitchListTile*>();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles[0]->subtitle(), QStringLiteral("The switch list tile is OFF"));
        // The three tiles stand for the states off, on and disabled, in that order.
        QVERIFY(!tiles[0]->isChecked() && tiles[1]->isChecked() && !tiles[2]->isEnabled());
        switches.show();
        // The subtitle states the position in words, so a tile that flipped on a click would
        // contradict its own text.
        QTest::mouseClick(tiles[0], Qt::LeftButton);
        QVERIFY(!tiles[0]->isChecked());

        CheckboxListTileShowcase boxes;
        const auto checks = boxes.findChildren<material::CheckboxListTile*>();
        QCOMPARE(checks.size(), 4);
        // The null value of a three-state box appears in Qt as PartiallyChecked, which is what the
        // subtitle below calls null.
        QCOMPARE(checks[2]->checkState(), Qt::PartiallyChecked);
        QCOMPARE(checks[2]->subtitle(), QStringLiteral("The checkbox list tile is null in tristate"));
        boxes.show();
        QTest::mouseClick(checks[0], Qt::LeftButton);
        QCOMPARE(checks[0]->checkState(), Qt::Unchecked);

        RadioListTileShowcase radios;
        const auto options = radios.findChildren<material::RadioListTile*>();
        QCOMPARE(options.size(), 4);
        // Checked and selected are separate: the second tile holds the group's choice, while the
        // third is drawn as selected.
        QVERIFY(!options[0]->isChecked() && options[1]->isChecked() && options[2]->isSelected());
        radios.show();
        // Clicking an unchosen option must not move the choice away from the second tile.
        QTest::mouseClick(options[0], Qt::LeftButton);
        QVERIFY(!options[0]->isChecked() && options[1]->isChecked());

        ListTileShowcase plain;
        const auto list = plain.findChildren<material::ListTile*>();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[1]->title(), QStringLiteral("ListTile selected"));
        QVERIFY(list[1]->isSelected() && !list[2]->isEnabled());
        QCOMPARE(list[0]->trailingText(), QStringLiteral("Trailing"));
    }

    void theSecondExpansionTileSwapsItsArrow()
    {
        ExpansionTileShowcase tiles;
        auto* second = tiles.findChild<material::ExpansionTile*>(QStringLiteral("ExpansionTile 2"));
        auto* third = tiles.findChild<material::ExpansionTile*>(QStringLiteral("ExpansionTile 3"));
        QVERIFY(second && third);
        QCOMPARE(second->trailingIcon(), QStringLiteral("arrow_drop_down"));
        QCOMPARE(third->arrowPosition(), material::ExpansionTile::ArrowPosition::leading);
        tiles.show();
        // The click goes to the header, the part of the tile that toggles it, and not to the tile
        // as a whole.
        QTest::mouseClick(second->header(), Qt::LeftButton);
        QVERIFY(second->isExpanded());
        // The preview keeps its own flag, from which the arrow follows; it has to agree with the
        // tile's state.
        QVERIFY(tiles.secondExpanded());
        QCOMPARE(second->trailingIcon(), QStringLiteral("arrow_drop_down_circle"));
    }

    void panelsThreeToFiveCanBeDeletedAndTheRestStay()
    {
        ExpansionPanelListShowcase preview;
        preview.show();
        QCOMPARE(preview.list()->count(), 6);
        // Delete 4 first: the others keep their places and flags.
        const auto items = preview.items();
        // The item list was taken before the first deletion, so 4, 3 and 5 keep naming the same
        // items while the preview's own list shrinks from six to three.
        for (int id : {4, 3, 5}) {
            // Asks for the panel number of the item instead of using the loop's id, since the two
            // need not be equal.
            const int panel = preview.panelOf(items[id].get());
            auto* trash = preview.list()->body(panel)->findChild<QAbstractButton*>(QStringLiteral("deletePanel"));
            QVERIFY(trash);
            QTest::mouseClick(trash, Qt::LeftButton);
            // Polls until the panel is gone. The number must then give null: if the later panels
            // moved up, deleting 4 would make its old number answer with the body of 5.
            QTRY_COMPARE(preview.list()->body(panel), nullptr);
        }
        QCOMPARE(preview.list()->count(), 3);
        QCOMPARE(preview.items().size(), 3);
        // The three panels left over have no delete button, so they cannot be removed this way.
        QVERIFY(preview.findChildren<QAbstractButton*>(QStringLiteral("deletePanel")).isEmpty());
    }

    void panelsOpenIndependently()
    {
        ExpansionPanelListShowcase preview;
        preview.show();
        const auto items = preview.items();
        const int one = preview.panelOf(items[1].get());
        const int two = preview.panelOf(items[2].get());
        // Opens both panels from the keyboard. If the list allowed only one open panel, the second
        // key press would close the first.
        QTest::keyClick(preview.list()->expandControl(one), Qt::Key_Space);
        QTest::keyClick(preview.list()->expandControl(two), Qt::Key_Space);
        // The list's view of the panels and the flags in the items are compared separately,
        // because both must follow the key press.
        QVERIFY(preview.list()->isExpanded(one) && preview.list()->isExpanded(two));
        QVERIFY(items[1]->expanded && items[2]->expanded && !items[0]->expanded);
    }

    void snackBarButtonsCountApart()
    {
        auto* preview = new SnackBarShowcase;
        Shell shell(preview);
        QStringList shown;
        // Connected before the first click, so no message is missed. The list then records the
        // order in which messages really appear, not the order of the clicks.
        connect(shell.messenger, &material::PageMessenger::snackBarShown, this,
                [&](material::SnackBar* bar) { shown << bar->text(); });
        // Three floating messages and one fixed one are requested in a row. They wait in a queue,
        // so the first floating one is still current after the fourth click.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(button(preview, QStringLiteral("showFloatingSnackBar")), Qt::LeftButton);
        QTest::mouseClick(button(preview, QStringLiteral("showFixedSnackBar")), Qt::LeftButton);
        material::SnackBar* current = shell.messenger->currentSnackBar();
        QCOMPARE(current->durationMs(), 3000);
        QCOMPARE(current->behavior(), material::SnackBarBehavior::floating);
        QVERIFY(current->actionButton() && current->closeButton());
        QCOMPARE(current->actionButton()->text(), QStringLiteral("Undo"));
        // Three removals use up the floating messages and bring the fixed one forward, which makes
        // four entries in the recorded list.
        for (int i = 0; i < 3; ++i)
            shell.messenger->removeCurrentSnackBar();
        // The fixed message starts at (1), not at (4), because its button counts for itself.
        QCOMPARE(shown, (QStringList{"A floating SnackBar (1)", "A floating SnackBar (2)", "A floating SnackBar (3)",
                                     "A fixed SnackBar (1)"}));
        QCOMPARE(shell.messenger->currentSnackBar()->behavior(), material::SnackBarBehavior::fixed);
    }

    void bannersQueueWithOneSharedCount()
    {
        auto* preview = new MaterialBannerShowcase;
        Shell shell(preview);
        QCOMPARE(preview->inlineBanner()->effectiveStyle().elevation, 3.0);
        QCOMPARE(preview->inlineBanner()->leadingIcon(), QStringLiteral("agriculture_outlined"));
        // Both buttons raise the same count: the first banner gets 1, the second 2, although each
        // button is clicked only once.
        QTest::mouseClick(button(preview, QStringLiteral("showMaterialBanner")), Qt::LeftButton);
        QTest::mouseClick(button(preview, QStringLiteral("showTwoButtonMaterialBanner")), Qt::LeftButton);
        material::MaterialBanner* first = shell.messenger->currentBanner();
        QCOMPARE(first->text(), QStringLiteral("A MaterialBanner (1)"));
        QCOMPARE(first->actions().size(), 1);
        QCOMPARE(first->leadingIcon(), QStringLiteral("add_alert"));
        // Closing the first banner must bring up the waiting one at once, as the messenger is
        // asked again without any polling.
        QTest::mouseClick(first->actions().front(), Qt::LeftButton);  // "Dismiss"
        material::MaterialBanner* second = shell.messenger->currentBanner();
        QCOMPARE(second->text(), QStringLiteral("A MaterialBanner with two actions (2)"));
        QCOMPARE(second->actions()[0]->text(), QStringLiteral("OK"));
        QCOMPARE(second->actions()[1]->text(), QStringLiteral("Dismiss"));
        // The first action closes the banner just as Dismiss does, and with the queue empty there
        // is no current banner any more.
        QTest::mouseClick(second->actions()[0], Qt::LeftButton);
        QVERIFY(!shell.messenger->currentBanner());
    }

    void theInlineAllowDoesNothingAndTheOpenedOneCloses()
    {
        auto* preview = new AlertDialogShowcase;
        Shell shell(preview);
        expectInert(preview->inlineCopy());
        QCOMPARE(preview->inlineCopy()->actions()[1]->text(), QStringLiteral("Allow"));
        // Sent straight to the inline button in spite of its inert state: no overlay may appear on
        // the host.
        QTest::mouseClick(preview->inlineCopy()->actions()[1], Qt::LeftButton);
        QVERIFY(shell.host->overlays().isEmpty());

        QTest::mouseClick(button(preview, QStringLiteral("showAlertDialog")), Qt::LeftButton);
        QCOMPARE(shell.host->overlays().size(), 1);           // on the content area ...
        QVERIFY(shell.windowHost->overlays().isEmpty());      // ... not over the whole window
        // The cast gives null for any other kind of overlay, so the lines below depend on a real
        // alert dialog having been opened.
        auto* dialog = qobject_cast<material::AlertDialog*>(shell.host->overlays().front());
        QCOMPARE(dialog->title(), QStringLiteral("Allow location services"));
        // The same action index as in the inline copy, but here the click closes the dialog and
        // empties the overlay list.
        QTest::mouseClick(dialog->actions()[1], Qt::LeftButton);
        QVERIFY(shell.host->overlays().isEmpty());
    }

    void materialTwoLabelsAreCapitals()
    {
        auto* preview = new AlertDialogShowcase;
        Shell shell(preview);
        // The theme changes while the preview already exists, so its labels have to follow a live
        // switch and not just the theme they were created with.
        material::ThemeHost::instance().apply(themeOf(false));
        QCOMPARE(preview->inlineCopy()->actions()[0]->text(), QStringLiteral("CANCEL"));
        QCOMPARE(preview->inlineCopy()->actions()[1]->text(), QStringLiteral("ALLOW"));
        QTest::mouseClick(button(preview, QStringLiteral("showAlertDialog")), Qt::LeftButton);
        // A dialog opened after the switch must use capitals as well, which shows that both the
        // inline copy and the new dialog obey the theme.
        auto* dialog = qobject_cast<material::AlertDialog*>(shell.host->overlays().front());
        QCOMPARE(dialog->actions()[1]->text(), QStringLiteral("ALLOW"));
        // Checks the way back to normal spelling and also restores the M3 theme that the remaining
        // tests expect.
        material::ThemeHost::instance().apply(themeOf(true));
        QCOMPARE(preview->inlineCopy()->actions()[1]->text(), QStringLiteral("Allow"));
    }

    void pickerPreviewsOpenTheirPickers()
    {
        // One Shell takes one widget, so the two picker previews share a plain column and with it
        // the same host.
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        auto* date = new DatePickerDialogShowcase;
        auto* time = new TimePickerDialogShowcase;
        layout->addWidget(date);
        layout->addWidget(time);
        Shell shell(column);
        expectInert(date->findChild<material::DatePickerDialog*>());
        QTest::mouseClick(button(date, QStringLiteral("showDatePickerDialog")), Qt::LeftButton);
        auto* picker = qobject_cast<material::DatePickerDialog*>(shell.host->overlays().front());
        QVERIFY(picker);
        QCOMPARE(picker->firstDate(), QDate(1930, 1, 1));
        QCOMPARE(picker->lastDate(), QDate(2050, 1, 1));
        // Today's date is put through the picker's own clamp with the same two bounds, so the
        // expectation does not depend on the day the test runs.
        QCOMPARE(picker->selectedDate(), material::DatePickerDialog::clamp(QDate::currentDate(), {1930, 1, 1}, {2050, 1, 1}));
        // Escape has to empty the overlay list; otherwise the count of one after opening the time
        // picker would be wrong.
        QTest::keyClick(picker, Qt::Key_Escape);
        QVERIFY(shell.host->overlays().isEmpty());
        QTest::mouseClick(button(time, QStringLiteral("showTimePickerDialog")), Qt::LeftButton);
        QCOMPARE(shell.host->overlays().size(), 1);
    }

    void sheetPreviewsAreInertColumnsOfTheirKind()
    {
        BottomSheetShowcase plain;
        BottomSheetModalShowcase modal;
        // The cast to the base class gives both pointers in the braces one type, so the modal
        // preview passes through the same checks as the plain one.
        for (BottomSheetShowcase* preview : {&plain, static_cast<BottomSheetShowcase*>(&modal)}) {
            material::BottomSheet* sheet = preview->sheet();
            QVERIFY(!sheet->isDraggable());
            expectInert(sheet);
            auto* handle = sheet->findChild<material::BottomSheetHandle*>();
            // The handle is drawn in the sheet but must not close it, since an inline copy has to
            // stay where it is.
            QVERIFY(handle && !handle->closesSheet());
            QCOMPARE(sheet->content()->height(), BottomSheetShowcase::kHeight);
        }
        QCOMPARE(plain.sheet()->kind(), material::BottomSheetKind::standard);
        QCOMPARE(modal.sheet()->kind(), material::BottomSheetKind::modal);
        // The modal sheet takes its surface from the theme's separate modal colour, not from the
        // standard sheet's.
        QCOMPARE(modal.sheet()->surfaceColour(), material::ThemeHost::current()->bottomSheet.modalBackground);
    }
};

OSTRIVANE_TEST_MAIN(TestOverlaysShowcase)
#include "test_overlays_showcase.moc"
