// The overlay family: the overlay host (barrier, focus, Escape, closing with the page, the
// refusal without a host), dialogs and their results, bottom sheets and their handle, the page
// messenger's snack-bar and banner queues, toasts and the toast layer, the date and time
// pickers, and the theme's banner, toast and snack-bar styles.
#include "support/test_main.h"

#include "seeded_roles.h"

#include <material/components/banner.h>
#include <material/components/bottom_sheet.h>
#include <material/components/date_picker.h>
#include <material/components/dialog.h>
#include <material/components/icon_button.h>
#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <material/components/snack_bar.h>
#include <material/components/time_picker.h>
#include <material/components/toast.h>
#include <material/drag_marker.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace material;

namespace {

// An opaque colour in Qt's AARRGGBB order. Each theme in this suite grows from it, so expected and
// painted colours have the same source.
constexpr QRgb kSeed = 0xFF6750A4;

// Called without arguments it gives light Material 3, the theme that initTestCase() installs and
// that tests which change the theme put back at their end.
Theme themeOf(bool m3 = true, bool dark = false)
{
    return gallery::seededTheme(kSeed, dark ? Brightness::dark : Brightness::light, m3);
}

// A page area with a button, an overlay host and a page messenger, shown.
struct Scene {
    // Held by value, while the pointers below refer to objects that live in this window. They are
    // valid for as long as the Scene is.
    QWidget window;
    QPushButton* button;
    OverlayHost* host;
    PageMessenger* messenger;
    Scene()
    {
        window.resize(600, 500);
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Behind"), &window);
        button->setObjectName(QStringLiteral("behind"));
        layout->addWidget(button);
        // The stretch keeps the button at the top, clear of a dialog in the middle and of sheets
        // and bars at the bottom. The barrier test depends on that.
        layout->addStretch(1);
        host = OverlayHost::mount(&window);
        messenger = PageMessenger::mount(&window);
        window.show();
        // Several tests ask for the application's focus widget, which exists only while one of its
        // windows is active.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Each action carries the result it closes the dialog with: false for Cancel, true for Allow.
// Closing in another way gives an invalid QVariant, so the three outcomes can be told apart.
AlertDialog* locationDialog()
{
    auto* d = new AlertDialog(QStringLiteral("Allow location services"), QStringLiteral("Let us help"));
    d->addAction(QStringLiteral("Cancel"), false);
    d->addAction(QStringLiteral("Allow"), true);
    return d;
}

// Finds a button by its exact text at any depth and returns the first match, or null when there is
// none. The text is what the user reads, so capitals count.
QAbstractButton* action(const QWidget* in, const QString& text)
{
    for (auto* b : in->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A slow pointer drag on `w` in screen terms: the widget may move under the pointer.
void drag(QWidget* w, QPoint from, QPoint to)
{
    // Taken once, before the press. The path is then fixed on the screen and does not bend when
    // the widget follows the pointer.
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // Six pauses of 20 ms spread the drag over at least 120 ms, so that its distance decides
        // the outcome and not a fling.
        QTest::qWait(20);
        // Multiplies before dividing, so that the last step ends exactly on the target. A 20 pixel
        // drag passes through 3, 7, 10, 13, 17 and 20.
        const QPoint global = origin + from + (to - from) * i / steps;
        // The local position is worked out anew for each event: once the widget has moved, the
        // same screen point lies elsewhere in it. The move carries the held left button.
        QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(origin + to));
}

} // namespace

// QTest runs the private slots in the order they are written, and a slot ending in _data fills the
// table of its namesake. There is no cleanup() here, so a test that changes the theme or the
// default locale has to restore it itself.
class TestMaterialOverlays : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MaterialIcons::ensureFont();
        ThemeHost::instance().apply(themeOf());
    }

    // ----- overlay host -----

    void barrierEatsClicksAndATapClosesTheDialog()
    {
        Scene s;
        QSignalSpy clicked(s.button, &QPushButton::clicked);
        // A dismissed dialog reports an invalid QVariant, the same as an untouched default.
        // Starting from a real value makes the last check prove that the callback ran.
        QVariant result = QStringLiteral("unset");
        auto* dialog = locationDialog();
        QVERIFY(Dialog::open(s.button, dialog, [&](const QVariant& r) { result = r; }));
        QWidget* barrier = s.host->barrierOf(dialog);
        QVERIFY(barrier);
        // The barrier fills the window from 0,0, which is why a point in window coordinates can be
        // used below as one in the barrier.
        QCOMPARE(barrier->geometry(), s.window.rect());
        // A click where the button lies reaches the barrier, not the button.
        const QPoint at = s.button->geometry().center();
        // Guards the test itself: if the dialog lay over the button, the click would say nothing
        // about the barrier.
        QVERIFY(!dialog->geometry().contains(at));
        QCOMPARE(s.window.childAt(at), barrier);
        QTest::mouseClick(barrier, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!s.host->isOpen(dialog));
        QCOMPARE(result, QVariant());
    }

    void dialogsReturnTheirResult_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("Allow") << "Allow" << QVariant(true);
        QTest::newRow("Cancel") << "Cancel" << QVariant(false);
        // An empty name in the first column stands for the Escape key, and the invalid QVariant
        // means closed without an answer.
        QTest::newRow("Escape") << "" << QVariant();
    }
    void dialogsReturnTheirResult()
    {
        QFETCH(QString, press);
        QFETCH(QVariant, expected);
        Scene s;
        QVariant result = QStringLiteral("unset");
        // Counted as well as stored, because a second call with the same value would leave the
        // result looking right.
        int calls = 0;
        auto* dialog = locationDialog();
        QSignalSpy finished(dialog, &Dialog::finished);
        Dialog::open(s.button, dialog, [&](const QVariant& r) {
            result = r;
            ++calls;
        });
        if (press.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(action(dialog, press), Qt::LeftButton);
        // Closing takes effect within the click or key event; neither the callback nor the signal
        // needs the event loop to run again.
        QCOMPARE(calls, 1);
        QCOMPARE(result, expected);
        QCOMPARE(finished.count(), 1);
        QVERIFY(s.host->overlays().isEmpty());
    }

    void focusStaysInsideAModalAndComesBack()
    {
        Scene s;
        // Gives the page a focus widget before the dialog opens, so that there is a definite place
        // to return to at the end.
        s.button->setFocus(Qt::OtherFocusReason);
        auto* dialog = locationDialog();
        Dialog::open(s.button, dialog);
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        // Tab and Shift+Tab go round the dialog's two actions, never out to the page.
        QList<QWidget*> seen;
        // Five presses on two actions go round more than twice, so the wrap from the last action
        // to the first is exercised.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(dialog->isAncestorOf(QApplication::focusWidget()), "Tab left the dialog");
            if (!seen.contains(QApplication::focusWidget()))
                seen.append(QApplication::focusWidget());
        }
        // Both actions were reached; a focus stuck on one of them would also have stayed inside
        // the dialog.
        QCOMPARE(seen.size(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        // Focus given to the page behind by other means goes back in.
        s.button->setFocus(Qt::OtherFocusReason);
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!s.host->isOpen(dialog));
        QCOMPARE(QApplication::focusWidget(), s.button);
    }

    void anOverlayClosesWithThePageThatOpenedIt()
    {
        QWidget window;
        window.resize(500, 400);
        auto* stack = new QStackedWidget(&window);
        stack->resize(500, 400);
        auto* page = new QWidget;
        // The opener is a child of the page and not the page itself, so the overlay has to notice
        // the fate of an ancestor of the widget it was opened from.
        auto* inner = new QPushButton(QStringLiteral("opener"), page);
        stack->addWidget(page);
        OverlayHost* host = OverlayHost::mount(&window);
        window.show();
        QVariant result = QStringLiteral("unset");
        auto* dialog = locationDialog();
        Dialog::open(inner, dialog, [&](const QVariant& r) { result = r; });
        auto* sheet = BottomSheet::showModal(inner, new QWidget);
        // A dialog and a sheet are open together, to show that the page takes down each overlay
        // opened from it and not just the topmost.
        QCOMPARE(host->overlays().size(), 2);
        // The router hides a page it removes, then deletes it later.
        page->hide();
        // No event loop runs in between, so the overlays must close within hide() itself.
        QVERIFY(host->overlays().isEmpty());
        // Going away with the page counts as a dismissal: the callback still runs, with an invalid
        // QVariant.
        QCOMPARE(result, QVariant());
        Q_UNUSED(sheet);
        // Deleting the page works just as well (no hide first).
        auto* page2 = new QWidget;
        stack->addWidget(page2);
        // Makes the new page the visible one, so the dialog below does not start out on a hidden
        // page.
        stack->setCurrentWidget(page2);
        Dialog::open(page2, locationDialog());
        QCOMPARE(host->overlays().size(), 1);
        // The page is itself the opener here, and deleting it must leave no overlay behind.
        delete page2;
        QVERIFY(host->overlays().isEmpty());
    }

    void lookupFindsTheNearestHostElseRefusesWithOneLine()
    {
        QWidget outer;
        auto* inner = new QWidget(&outer);
        auto* leaf = new QLineEdit(inner);
        OverlayHost* outerHost = OverlayHost::mount(&outer);
        // The search climbs from the widget through its parents; the leaf has no host in its
        // direct container yet, so the outer one answers.
        QCOMPARE(OverlayHost::of(leaf), outerHost);
        OverlayHost* innerHost = OverlayHost::mount(inner);
        // Once the container in between has a host, the nearer one wins over the outer.
        QCOMPARE(OverlayHost::of(leaf), innerHost);
        QCOMPARE(OverlayHost::mount(inner), innerHost);  // one host per container

        QWidget lonely;
        // The warning names the widget it was asked for, so the widget needs an object name for
        // the expected text to match.
        lonely.setObjectName(QStringLiteral("lonely"));
        // Has to be registered before the call. QTest fails the test if the message does not come,
        // so this checks the wording as well as keeping the log quiet.
        QTest::ignoreMessage(QtWarningMsg, "OverlayHost: no overlay host above lonely; dialog not shown");
        QVERIFY(!Dialog::open(&lonely, locationDialog()));
        QTest::ignoreMessage(QtWarningMsg, "OverlayHost: no overlay host above lonely; modal bottom sheet not shown");
        QVERIFY(!BottomSheet::showModal(&lonely, new QWidget));
        QTest::ignoreMessage(QtWarningMsg, "PageMessenger: no messenger above lonely; snack bar not shown");
        QVERIFY(!PageMessenger::request(&lonely, "snack bar"));
    }

    void anInlineDialogCopyDoesNothing()
    {
        QWidget page;
        auto* copy = locationDialog();
        // Put into the page as an ordinary child and not through Dialog::open(), so it has no host
        // to close it.
        copy->setParent(&page);
        QSignalSpy finished(copy, &Dialog::finished);
        QTest::mouseClick(action(copy, QStringLiteral("Allow")), Qt::LeftButton);
        // A press on an action finishes a dialog that is open; in this copy it has no effect.
        QCOMPARE(finished.count(), 0);
        QVERIFY(!copy->isOpen());
    }

    // ----- bottom sheets -----

    void modalSheetClosesOnABarrierTapAndOnADragDown()
    {
        Scene s;
        // A function and not one shared widget, since each sheet is given content of its own and
        // the first sheet is gone when the second opens.
        auto content = [] {
            auto* c = new QWidget;
            c->setFixedHeight(150);
            return c;
        };
        int closed = 0;
        BottomSheet* sheet = BottomSheet::showModal(s.button, content(), [&] { ++closed; });
        QVERIFY(ownsDrag(sheet));
        // The sheet rests on the bottom edge of the window. It may be taller than its 150 high
        // content, hence the lower bound in the next check.
        QCOMPARE(sheet->geometry().bottom(), s.window.rect().bottom());
        QVERIFY(sheet->height() >= 150);
        // 20,20 is near the top left corner, far above a sheet at the bottom of a 500 high window.
        QTest::mouseClick(s.host->barrierOf(sheet), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(closed, 1);

        // A short drag springs back; a long one closes it.
        sheet = BottomSheet::showModal(s.button, content(), [&] { ++closed; });
        // The resting position is noted before the drag, so that the spring back is compared with
        // a real position and not just with the sheet still being open.
        const int restTop = sheet->y();
        drag(sheet, QPoint(100, 40), QPoint(100, 60));
        QVERIFY(s.host->isOpen(sheet));
        QCOMPARE(sheet->y(), restTop);
        // Pulls down by the sheet's full height, against 20 pixels before.
        drag(sheet, QPoint(100, 40), QPoint(100, 40 + sheet->height()));
        QCOMPARE(closed, 2);
        QVERIFY(s.host->overlays().isEmpty());
    }

    void persistentSheetLeavesThePageUsableAndTakesTheOneSlot()
    {
        Scene s;
        auto* first = BottomSheet::showPersistent(s.button, new QWidget);
        // No barrier is the difference from a modal sheet: the page below stays in use, as the
        // click on the button shows.
        QVERIFY(!s.host->barrierOf(first));
        QSignalSpy clicked(s.button, &QPushButton::clicked);
        QTest::mouseClick(s.button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        auto* second = BottomSheet::showPersistent(s.button, new QWidget);
        // Showing the second sheet has already removed the first; they neither stack nor queue.
        QCOMPARE(s.host->overlays(), QList<QWidget*>{second});
        // Escape closes it while it has the focus (the keyboard's drag down).
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClick(second, Qt::Key_Escape);
        QVERIFY(s.host->overlays().isEmpty());
    }

    void theHandleIsInertUnlessItClosesItsSheet()
    {
        Scene s;
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* handle = new BottomSheetHandle(content);
        layout->addWidget(handle);
        layout->addStretch(1);
        content->setFixedHeight(150);
        BottomSheet* sheet = BottomSheet::showModal(s.button, content);
        QCOMPARE(handle->height(), BottomSheetHandle::tapHeight);
        // Without an action of its own the handle is no stop for the keyboard.
        QCOMPARE(handle->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(handle, Qt::LeftButton);
        // The events are sent straight to the handle, past its focus policy, so this shows that it
        // ignores the keys even when they reach it.
        QTest::keyClick(handle, Qt::Key_Space);
        QVERIFY(s.host->isOpen(sheet));

        handle->setClosesSheet(true);
        // Closing the sheet makes the handle a control, so it must now be reachable with Tab and
        // react to Return.
        QVERIFY(handle->focusPolicy() & Qt::TabFocus);
        handle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(handle, Qt::Key_Return);
        QVERIFY(!s.host->isOpen(sheet));
    }

    // ----- snack bars and banners -----

    void snackBarsQueueAndShowOneAtATimeForTheirDuration()
    {
        Scene s;
        QStringList closed;
        connect(s.messenger, &PageMessenger::snackBarClosed, this,
                [&](const QString& text, SnackBarClosedReason) { closed << text; });
        QList<SnackBar*> bars;
        for (int i = 1; i <= 3; ++i) {
            auto* bar = new SnackBar(QStringLiteral("Bar %1").arg(i));
            // Short enough to let three bars run through in a test, long enough for the checks
            // just below to find the first still there.
            bar->setDurationMs(150);
            bars << bar;
            s.messenger->showSnackBar(bar);
        }
        QCOMPARE(s.messenger->currentSnackBar(), bars[0]);
        // The bar on show is not counted: three were given, one is visible, two wait.
        QCOMPARE(s.messenger->queuedSnackBars(), 2);
        QVERIFY(bars[0]->isVisible() && !bars[1]->isVisible());
        QCOMPARE(bars[0]->geometry().bottom(), s.window.rect().bottom());  // fixed: on the bottom edge
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 2000);
        // The clock started a little after the bar did, and timers have some slack, so 10 ms of
        // the 150 are forgiven. The check is that the bar does not vanish early.
        QVERIFY(clock.elapsed() >= 140);
        QCOMPARE(s.messenger->currentSnackBar(), bars[1]);
        // The complete list is compared, which proves first in, first out and that each bar closed
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(closed, (QStringList{"Bar 1", "Bar 2", "Bar 3"}), 3000);
        QVERIFY(!s.messenger->currentSnackBar());
    }

    void snackBarActionAndCloseIconHideIt()
    {
        Scene s;
        QList<SnackBarClosedReason> reasons;
        connect(s.messenger, &PageMessenger::snackBarClosed, this,
                [&](const QString&, SnackBarClosedReason r) { reasons << r; });
        int undone = 0;
        auto* a = new SnackBar(QStringLiteral("A floating SnackBar (1)"));
        a->setBehavior(SnackBarBehavior::floating);
        a->setAction(QStringLiteral("Undo"), [&] { ++undone; });
        a->setShowCloseIcon(true);
        auto* b = new SnackBar(QStringLiteral("A fixed SnackBar (1)"));
        b->setShowCloseIcon(true);
        s.messenger->showSnackBar(a);
        s.messenger->showSnackBar(b);
        // The action button is named after its label. The close icon has no text to read, so it
        // needs a name of its own.
        QCOMPARE(a->actionButton()->accessibleName(), QStringLiteral("Undo"));
        QVERIFY(!a->closeButton()->accessibleName().isEmpty());
        // Floating: 16 in from the sides (its widget carries the shadow's margin too).
        QCOMPARE(a->x() + a->shadowMargin(), int(SnackBar::floatingInset));
        QTest::mouseClick(a->actionButton(), Qt::LeftButton);
        QCOMPARE(undone, 1);
        // The action both runs its function and closes its bar, and the next bar follows at once.
        QCOMPARE(s.messenger->currentSnackBar(), b);
        QTest::mouseClick(b->closeButton(), Qt::LeftButton);
        // The order matters: the first bar went by its action, the second by the close icon, and
        // listeners can tell the two apart.
        QCOMPARE(reasons, (QList<SnackBarClosedReason>{SnackBarClosedReason::action, SnackBarClosedReason::dismiss}));
    }

    void bannersQueueAtTheTop()
    {
        Scene s;
        auto* first = new MaterialBanner(QStringLiteral("A MaterialBanner (1)"));
        // The banner's action calls the messenger, which then removes the current banner and
        // brings up the next. A press must therefore end on the second banner.
        first->addAction(QStringLiteral("Dismiss"), [&] { s.messenger->hideCurrentBanner(); });
        auto* second = new MaterialBanner(QStringLiteral("A MaterialBanner with two actions (2)"));
        second->addAction(QStringLiteral("OK"));
        second->addAction(QStringLiteral("Dismiss"));
        s.messenger->showBanner(first);
        s.messenger->showBanner(second);
        QCOMPARE(s.messenger->currentBanner(), first);
        // At the very top and as wide as the window.
        QCOMPARE(first->y(), 0);
        QCOMPARE(first->width(), s.window.width());
        QTest::mouseClick(first->actions().front(), Qt::LeftButton);
        QCOMPARE(s.messenger->currentBanner(), second);
        // Two actions stand in a row below the text, the last at the end.
        QVERIFY(second->actions()[0]->y() > second->findChild<QWidget*>("m3BannerText")->y());
        QVERIFY(second->actions()[1]->x() > second->actions()[0]->x());
    }

    void messagesForAPageGoWithIt()
    {
        Scene s;
        auto* stack = new QStackedWidget(&s.window);
        auto* page = new QWidget;
        stack->addWidget(page);
        // A child added to a window that is already visible stays hidden until it is shown.
        stack->show();
        s.messenger->showSnackBar(new SnackBar(QStringLiteral("one")), page);
        // The second bar is still waiting when its page goes, so this covers the queue as well as
        // the bar on show.
        s.messenger->showSnackBar(new SnackBar(QStringLiteral("two")), page);
        s.messenger->showBanner(new MaterialBanner(QStringLiteral("banner")), page);
        delete page;
        // Nothing may move up from the queue: a message from a page that no longer exists must not
        // appear.
        QVERIFY(!s.messenger->currentSnackBar());
        QVERIFY(!s.messenger->currentBanner());
    }

    // ----- toasts -----

    void threeQuickToastsStackInOneColumn()
    {
        Scene s;
        ToastLayer* layer = ToastLayer::mount(&s.window);
        for (int i = 0; i < 3; ++i)
            layer->showToast(QStringLiteral("Component updates available."));
        const QList<Toast*> toasts = layer->toasts();
        QCOMPARE(toasts.size(), 3);
        const ToastTheme style = ThemeHost::current()->toast;
        // The layer is wider than a toast's container by an equal shadow margin on both sides.
        // Half the difference is that margin.
        const int margin = (layer->width() - int(style.width)) / 2;
        // Catches an odd difference, which the integer division would hide: a layer 441 wide gives
        // a margin of 20 and then 401 here.
        QCOMPARE(layer->width() - 2 * margin, 400);
        QCOMPARE(layer->geometry().center().x(), s.window.rect().center().x());
        // The newest is lowest, its container 12 above the bottom edge; no two overlap.
        const QRect lowest = toasts[2]->geometry().translated(layer->pos()).adjusted(margin, margin, -margin, -margin);
        // The last row of the 500 high window is 499, so the container has to end at 487.
        QCOMPARE(s.window.height() - 1 - lowest.bottom(), 12);
        QVERIFY(toasts[0]->y() < toasts[1]->y() && toasts[1]->y() < toasts[2]->y());
        // The margins may overlap, as they hold just shadow. The tops must be at least one
        // container height apart, which is the widget's height less both margins.
        QVERIFY(toasts[1]->y() - toasts[0]->y() >= toasts[0]->height() - 2 * margin);
        // The layer stays above a dialog opened later.
        Dialog::open(s.button, locationDialog());
        // Asks the window and the layer for the widget at the same point. If both name the same
        // one, nothing lies above the layer; childAt() gives null on the layer's bare ground, and
        // then the layer itself is expected.
        QCOMPARE(s.window.childAt(layer->geometry().center()), layer->childAt(layer->rect().center()) ? layer->childAt(layer->rect().center()) : layer);
    }

    void aToastClosesAtOnceByItsButton()
    {
        Scene s;
        ToastLayer* layer = ToastLayer::mount(&s.window);
        Toast* toast = layer->showToast(QStringLiteral("Saved"), ToastKind::error, ToastLook::flat);
        QCOMPARE(toast->accessibleName(), QStringLiteral("Saved"));
        // The remaining time is a fraction that runs from 1 to 0, so a fresh toast is close to 1.
        QVERIFY(toast->remaining() > 0.9);
        QTest::mouseClick(toast->closeButton(), Qt::LeftButton);
        QVERIFY(layer->toasts().isEmpty());
        // An empty layer hides itself and so does not lie over the page.
        QVERIFY(!layer->isVisible());
    }

    void aToastClosesByItselfAfterFiveSeconds()
    {
        Scene s;
        ToastLayer* layer = ToastLayer::mount(&s.window);
        Toast* toast = layer->showToast(QStringLiteral("Saved"));
        QSignalSpy closed(layer, &ToastLayer::toastClosed);
        QElapsedTimer clock;
        clock.start();
        // Half of the five seconds, so about 0.5 should be left; the tenth on either side allows
        // for a slow machine.
        QTest::qWait(2500);
        // The bar shows the time left.
        QVERIFY(toast->remaining() > 0.4 && toast->remaining() < 0.6);
        QVERIFY(closed.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 4000);
        // The clock began just after the toast, which is why 20 ms are allowed for.
        QVERIFY(clock.elapsed() >= Toast::lifetimeMs - 20);
        QCOMPARE(closed.front().front().toString(), QStringLiteral("Saved"));
    }

    void toastLooksPaintTheirKind_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("filled");
        QTest::newRow("fillColored") << int(ToastLook::fillColored) << true;
        QTest::newRow("flatColored") << int(ToastLook::flatColored) << false;
        QTest::newRow("flat") << int(ToastLook::flat) << false;
        QTest::newRow("minimal") << int(ToastLook::minimal) << false;
        QTest::newRow("simple") << int(ToastLook::simple) << false;
    }
    void toastLooksPaintTheirKind()
    {
        QFETCH(int, look);
        QFETCH(bool, filled);
        Scene s;
        Toast* toast = ToastLayer::mount(&s.window)->showToast(QStringLiteral("x"), ToastKind::warning, ToastLook(look));
        const QImage img = toast->grab().toImage();
        // The container is 400 wide and the rest of the widget is shadow margin, half of it on
        // each side. The sample points below are measured from this inner edge.
        const int m = (toast->width() - 400) / 2;
        // Inside the container, away from text and icons: the kind's colour only when filled.
        const QColor inside = img.pixelColor(toast->width() / 2, m + 6);
        const QColor kind = toast->kindColour();
        // A small tolerance on red and green is enough to tell the warning colour from the plain
        // container.
        const bool isKind = std::abs(inside.red() - kind.red()) < 6 && std::abs(inside.green() - kind.green()) < 6;
        QCOMPARE(isKind, filled);
        // The time-left bar runs along the bottom in the kind's colour, except when filled.
        // The close icon reads on the container: on the kind's colour when filled.
        const QColor closeColour = static_cast<IconButton*>(toast->closeButton())->contentColour();
        // On a filled toast the icon's colour is computed for contrast with the kind's colour; on
        // the others it is the theme's usual text colour.
        QCOMPARE(closeColour, filled ? QColor::fromRgba(colour::onColorFor(kind.rgba())) : ThemeHost::current()->toast.onSurface);
        // 20 in from the container's left edge and in its last row but one, where the bar of a new
        // toast is still nearly full.
        const QColor bar = img.pixelColor(m + 20, toast->height() - m - 2);
        if (!filled)
            QVERIFY(std::abs(bar.red() - kind.red()) < 10 && std::abs(bar.blue() - kind.blue()) < 10);
    }

    // ----- pickers -----

    void datePickerClampsItsInitialDateIntoTheRange_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("inside") << QDate(2021, 7, 25) << QDate(2021, 7, 25);
        QTest::newRow("after the last") << QDate(2060, 3, 1) << QDate(2022, 1, 1);
        QTest::newRow("before the first") << QDate(1990, 3, 1) << QDate(2021, 1, 1);
        // Today changes, so the expected date is computed when the table is filled. The row shows
        // that an invalid date is taken as today, and the three above cover the clamping with
        // fixed dates.
        QTest::newRow("none: today, clamped") << QDate() << DatePickerDialog::clamp(QDate::currentDate(), {2021, 1, 1}, {2022, 1, 1});
    }
    void datePickerClampsItsInitialDateIntoTheRange()
    {
        QFETCH(QDate, initial);
        QFETCH(QDate, expected);
        DatePickerDialog picker(initial, QDate(2021, 1, 1), QDate(2022, 1, 1));
        QCOMPARE(picker.selectedDate(), expected);
        // The month on show is stored as its first day, and it follows the clamped date and not
        // the one asked for.
        QCOMPARE(picker.displayedMonth(), QDate(expected.year(), expected.month(), 1));
    }

    void datePickerKeyboardAndResult()
    {
        Scene s;
        QVariant result;
        auto* picker = new DatePickerDialog(QDate(2021, 7, 25), QDate(2021, 1, 1), QDate(2022, 1, 1));
        Dialog::open(s.button, picker, [&](const QVariant& r) { result = r; });
        auto* days = picker->findChild<QWidget*>(QStringLiteral("m3DatePickerDays"));
        days->setFocus(Qt::TabFocusReason);
        QTest::keyClick(days, Qt::Key_Right);
        QCOMPARE(picker->selectedDate(), QDate(2021, 7, 26));
        QTest::keyClick(days, Qt::Key_Down);
        // Down is one week: 26 July plus 7 days is 2 August. The displayed month has to turn with
        // it.
        QCOMPARE(picker->selectedDate(), QDate(2021, 8, 2));
        QCOMPARE(picker->displayedMonth(), QDate(2021, 8, 1));
        // Not past the last date.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(days, Qt::Key_PageDown);
        // From 2 August five steps lead to 2 January 2022, one day past the end, so the date stops
        // at the 1st. The remaining three steps must leave it there.
        QCOMPARE(picker->selectedDate(), QDate(2022, 1, 1));
        auto* next = picker->findChild<QAbstractButton*>(QStringLiteral("m3DatePickerNext"));
        // The last month of the range is on show, so there is nothing further to page to.
        QVERIFY(!next->isEnabled());
        // The year grid picks a year and returns to the days.
        picker->setShowsYears(true);
        auto* years = picker->findChild<QWidget*>(QStringLiteral("m3DatePickerYears"));
        // Left moves from 2022 to 2021 and Return accepts it. Day and month are kept, which gives
        // 1 January 2021, just inside the range.
        QTest::keyClick(years, Qt::Key_Left);
        QTest::keyClick(years, Qt::Key_Return);
        QVERIFY(!picker->showsYears());
        QCOMPARE(picker->selectedDate(), QDate(2021, 1, 1));
        QTest::mouseClick(picker->findChild<QAbstractButton*>(QStringLiteral("m3DatePickerOk")), Qt::LeftButton);
        QCOMPARE(result, QVariant(QDate(2021, 1, 1)));
    }

    void pickersSpeakTheChosenLanguage()
    {
        // A default-constructed QLocale copies the current default, so this has to come before the
        // first setDefault().
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("ar")));
        DatePickerDialog date(QDate(2021, 7, 25), QDate(2021, 1, 1), QDate(2022, 1, 1));
        auto* toggle = date.findChild<QAbstractButton*>(QStringLiteral("m3DatePickerYearToggle"));
        // Expected text comes from Qt's own locale data, so the check does not depend on how a
        // given Qt version spells the month. The next check makes sure that it is not English.
        QCOMPARE(toggle->text(), QLocale(QStringLiteral("ar")).toString(QDate(2021, 7, 1), QStringLiteral("MMMM yyyy")));
        QVERIFY(!toggle->text().contains(QStringLiteral("July")));
        QCOMPARE(DatePickerDialog::selectDateText(), QStringLiteral("اختيار التاريخ"));
        QLocale::setDefault(QLocale(QStringLiteral("es")));
        // Whether hours run to 12 or 24 is settled by the default locale at construction, so the
        // locale is set before each picker is made.
        TimePickerDialog es(QTime(14, 5));
        QVERIFY(!es.usesTwelveHours());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TimePickerDialog en(QTime(14, 5));
        QVERIFY(en.usesTwelveHours());
        // The default locale belongs to the whole process, and later tests compare English texts.
        QLocale::setDefault(before);
    }

    void pickersWriteTitleAndActionsInCapitalsUnderMaterial2_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("material 3") << true;
        QTest::newRow("material 2") << false;
    }
    void pickersWriteTitleAndActionsInCapitalsUnderMaterial2()
    {
        QFETCH(bool, m3);
        ThemeHost::instance().apply(themeOf(m3));
        // The same English source text serves both rows. "OK" reads the same either way, so Cancel
        // and the titles are what show the difference.
        const auto cased = [m3](const char* text) { return m3 ? QString::fromLatin1(text) : QString::fromLatin1(text).toUpper(); };
        DatePickerDialog date(QDate(2021, 7, 25), QDate(2021, 1, 1), QDate(2022, 1, 1));
        TimePickerDialog time(QTime(14, 5));
        // Both pickers name their buttons by one scheme, a prefix followed by Cancel or Ok, which
        // lets one loop check the two.
        const QList<std::pair<QWidget*, QString>> pickers{{&date, QStringLiteral("m3DatePicker")},
                                                          {&time, QStringLiteral("m3TimePicker")}};
        for (const auto& [picker, prefix] : pickers) {
            auto* cancel = picker->findChild<QAbstractButton*>(prefix + QStringLiteral("Cancel"));
            auto* ok = picker->findChild<QAbstractButton*>(prefix + QStringLiteral("Ok"));
            QVERIFY(cancel && ok);
            QCOMPARE(cancel->text(), cased("Cancel"));
            // The accessible name follows the text as shown, capitals included.
            QCOMPARE(cancel->accessibleName(), cancel->text());
            QCOMPARE(ok->text(), cased("OK"));
            QCOMPARE(ok->accessibleName(), ok->text());
        }
        QCOMPARE(date.accessibleName(), cased("Select date"));
        QCOMPARE(time.accessibleName(), cased("Select time"));
        // Puts the suite's usual theme back, since the Material 2 row would otherwise leave its
        // own in force.
        ThemeHost::instance().apply(themeOf());
    }

    void timePickerKeyboardDialAndResult()
    {
        Scene s;
        QVariant result;
        auto* picker = new TimePickerDialog(QTime(23, 58));
        Dialog::open(s.button, picker, [&](const QVariant& r) { result = r; });
        auto* face = picker->findChild<QWidget*>(QStringLiteral("m3TimePickerFace"));
        face->setFocus(Qt::TabFocusReason);
        // 23 plus one is 0, and the minutes stay at 58.
        QTest::keyClick(face, Qt::Key_Up);     // the hour wraps round
        QCOMPARE(picker->selectedTime(), QTime(0, 58));
        QTest::keyClick(face, Qt::Key_Right);  // to the minutes
        QCOMPARE(picker->activePart(), TimePickerDialog::Part::minute);
        QTest::keyClick(face, Qt::Key_Up);
        QTest::keyClick(face, Qt::Key_Up);
        // Two steps from 58 pass 59 and wrap to 0. The hour stays 0: a wrap of the minutes carries
        // nothing over.
        QCOMPARE(picker->selectedTime(), QTime(0, 0));
        QVERIFY(face->accessibleName().startsWith(QStringLiteral("Minute")));
        // A click on the dial at three o'clock in minute mode picks 15 minutes.
        picker->setActivePart(TimePickerDialog::Part::minute);
        // The dial is a 256 square centred across the face, and its top is 80 + 36 = 116 down,
        // below the boxes and a gap.
        const QRect dial(face->width() / 2 - 128, 80 + 36, 256, 256);  // under the 80-high boxes
        // Twenty in from the right edge at mid height, which is the direction of three o'clock. A
        // quarter of the way round is 15 of 60 minutes.
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(dial.right() - 20, dial.center().y()));
        QCOMPARE(picker->selectedTime().minute(), 15);
        QTest::keyClick(face, Qt::Key_Return);
        // Return on the face accepts the dialog, and the result is a QTime that holds the hour
        // from the keys and the minute from the click.
        QCOMPARE(result, QVariant(QTime(0, 15)));
    }

    // ----- accessibility and theme -----

    void everyComponentHasAnAccessibleNameAndRole()
    {
        // None of these is opened or even shown; name and role have to be there from construction.
        SnackBar bar(QStringLiteral("Saved"));
        MaterialBanner banner(QStringLiteral("Banner text"));
        AlertDialog dialog(QStringLiteral("Title"), QStringLiteral("Body"));
        Toast toast(QStringLiteral("Toast"), ToastKind::info, ToastLook::flat, false);
        BottomSheet sheet(BottomSheetKind::modal);
        const QList<std::pair<QWidget*, QAccessible::Role>> cases{
            {&bar, QAccessible::AlertMessage}, {&banner, QAccessible::AlertMessage},
            {&dialog, QAccessible::Dialog}, {&toast, QAccessible::AlertMessage}, {&sheet, QAccessible::Dialog}};
        for (const auto& [w, role] : cases) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            QCOMPARE(a->role(), role);
            // The sheet was given no text at all, so its name has to come from the component
            // itself.
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
        }
    }

    void snackBarColoursFollowTheToolkitChainWithoutComponentOptions()
    {
        // Light Material 2 without options: on-surface at 80 % over surface, white text on it.
        const Theme m2 = themeOf(false, false);
        // Expected colour from the same blend function, with 0.8 as the share of the second
        // colour. The bar is opaque: the mix is worked out in advance and not left to transparency
        // when painting.
        const QColor expected = QColor::fromRgba(
            colour::blend(m2.colors(Role::surface).rgba(), m2.colors(Role::onSurface).rgba(), 0.8));
        QCOMPARE(m2.snackBar.background, expected);
        QCOMPARE(m2.snackBar.content, QColor(Qt::white));
        QCOMPARE(m2.snackBar.action, m2.colors(Role::secondary));
        const Theme m3 = themeOf(true, false);
        QCOMPARE(m3.snackBar.background, m3.colors(Role::inverseSurface));
        QCOMPARE(m3.snackBar.action, m3.colors(Role::inversePrimary));
        const Theme dark = themeOf(true, true);
        // The dark theme does not use the inverse surface that the light one does; it takes
        // on-surface, which is light, and therefore black text.
        QCOMPARE(dark.snackBar.background, dark.colors(Role::onSurface));
        QCOMPARE(dark.snackBar.content, QColor(Qt::black));
    }

    void bannerAndToastStylesDifferByDesignSystem()
    {
        const Theme m3 = themeOf(true);
        const Theme m2 = themeOf(false);
        QCOMPARE(m3.banner.background, m3.colors(Role::surfaceContainerLow));
        QCOMPARE(m2.banner.background, m2.colors(Role::surface));
        // A flat banner on plain surface under Material 2; under Material 3 it stands out by a
        // container colour.
        QCOMPARE(m2.banner.elevation, 0.0);
        QCOMPARE(m3.toast.radius, 12.0);
        QCOMPARE(m2.toast.radius, 4.0);
        QCOMPARE(m3.toast.width, 400.0);
        QCOMPARE(m3.toast.bottomInset, 12.0);
        // The toast's error colour is the scheme's own role, so it changes with the seed.
        QCOMPARE(m3.toast.error, m3.colors(Role::error));
    }

    void componentsRestyleLiveAndKeepTheirState()
    {
        Scene s;
        auto* bar = new SnackBar(QStringLiteral("Kept"));
        bar->setDurationMs(0);
        s.messenger->showSnackBar(bar);
        // Copied before the change, since the style is worked out anew after it and the old colour
        // can no longer be asked for.
        const QColor before = bar->effectiveStyle().background;
        ThemeHost::instance().apply(themeOf(true, true));
        QVERIFY(bar->effectiveStyle().background != before);
        // The same object is still on show: a new theme restyles the bar in place and neither
        // rebuilds it nor moves the queue on.
        QCOMPARE(s.messenger->currentSnackBar(), bar);
        QCOMPARE(bar->text(), QStringLiteral("Kept"));
        ThemeHost::instance().apply(themeOf());
    }
};

OSTRIVANE_TEST_MAIN(TestMaterialOverlays)
#include "test_material_overlays.moc"
