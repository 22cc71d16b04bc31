// The drag-ownership marker against the application's drag-to-scroll handling, and the
// "dragging" property the theme cross-fade waits for.

#include "core/scroll_behavior.h"

#include <material/drag_marker.h>
#include <material/theme_fade.h>
#include <motion/motion.h>

#include <QMouseEvent>
#include <functional>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace ostrivane;

namespace {

// A plain widget that records the mouse events reaching it, as a custom control would.
class Recorder : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;
    int moves = 0;
    QPoint lastMove;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        ++moves;
        lastMove = e->position().toPoint();
    }
};

// A page of 1000 px in a 300 px area, with a 100x100 recorder (holding a child) at (20, 20).
struct ScrolledPage {
    QScrollArea area;
    QWidget* content = new QWidget;
    Recorder* control = new Recorder(content);
    Recorder* inner = new Recorder(control);

    ScrolledPage()
    {
        content->setFixedSize(300, 1000);
        control->setGeometry(20, 20, 100, 100);
        inner->setGeometry(25, 25, 50, 50);
        area.setWidget(content);
        area.resize(300, 300);
    }
};

// Press, ten moves by `dy` in total, release; `afterPress` runs between the press and the
// first move.
void drag(QWidget* target, QPoint from, int dy, const std::function<void()>& afterPress = {})
{
    const QPoint start = target->mapToGlobal(from);
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    if (afterPress)
        afterPress();
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(target, target->mapFromGlobal(start + QPoint(0, dy * i / 10)));
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFromGlobal(start + QPoint(0, dy)));
}

} // namespace

class TestDragOwnership : public QObject {
    Q_OBJECT
private slots:
    // Where the press lands: on the marked control, inside its subtree, or on an unmarked one.
    void markedControlsGetTheirPressAtOnceAndKeepTheDrag_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("onChild");
        QTest::newRow("marked control") << true << false;
        QTest::newRow("child of a marked control") << true << true;
        QTest::newRow("unmarked control") << false << false;
    }
    void markedControlsGetTheirPressAtOnceAndKeepTheDrag()
    {
        QFETCH(bool, marked);
        QFETCH(bool, onChild);
        AppScrollBehavior behavior;
        behavior.install();
        ScrolledPage page;
        if (marked)
            material::setOwnsDrag(page.control);
        page.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.area));

        Recorder* target = onChild ? page.inner : page.control;
        QVERIFY(AppScrollBehavior::keepsItsDrag(page.control) == marked);
        int pressesRightAfter = -1;
        drag(target, QPoint(10, 45), -40, [&] { pressesRightAfter = target->presses; });
        if (marked) {
            QCOMPARE(pressesRightAfter, 1);  // not held back for the press delay
            QCOMPARE(target->moves, 10);
            QCOMPARE(target->lastMove, QPoint(10, 5));
            QCOMPARE(page.area.verticalScrollBar()->value(), 0);
        } else {
            QCOMPARE(pressesRightAfter, 0);
            QCOMPARE(target->presses, 0);  // the drag became scrolling
            QCOMPARE(target->moves, 0);
            QCOMPARE(page.area.verticalScrollBar()->value(), 40);
        }
        // Unmarking gives the area its drag back.
        material::setOwnsDrag(page.control, false);
        QVERIFY(!AppScrollBehavior::keepsItsDrag(page.control));
    }

    // A component built on a scroll area (a carousel) marks the area or its viewport.
    void aMarkedScrollAreaKeepsItsOwnDrag_data()
    {
        QTest::addColumn<bool>("onViewport");
        QTest::newRow("area marked") << false;
        QTest::newRow("viewport marked") << true;
    }
    void aMarkedScrollAreaKeepsItsOwnDrag()
    {
        QFETCH(bool, onViewport);
        AppScrollBehavior behavior;
        behavior.install();
        ScrolledPage page;
        QVERIFY(AppScrollBehavior::dragScrolls(&page.area));
        material::setOwnsDrag(onViewport ? page.area.viewport() : static_cast<QWidget*>(&page.area));
        QVERIFY(!AppScrollBehavior::dragScrolls(&page.area));
        page.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.area));

        // The plain content beside the control: neither held back nor scrolled by a drag.
        auto* plain = new Recorder(page.content);
        plain->setGeometry(150, 150, 100, 100);
        plain->show();
        int pressesRightAfter = -1;
        drag(plain, QPoint(50, 90), -80, [&] { pressesRightAfter = plain->presses; });
        QCOMPARE(pressesRightAfter, 1);
        QCOMPARE(plain->moves, 10);
        QCOMPARE(page.area.verticalScrollBar()->value(), 0);
    }

    void theDraggingPropertyHoldsTheThemeFadeBack()
    {
        motion::setAnimationsEnabled(true);
        QWidget window;
        window.resize(200, 120);
        auto* holder = new QWidget(&window);
        auto* thumb = new QWidget(holder);  // deep inside the window
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!material::ThemeFade::sliderBeingDragged(&window));
        material::setDragging(thumb, true);
        QVERIFY(material::ThemeFade::sliderBeingDragged(&window));
        QVERIFY(!material::ThemeFade::run(&window));  // no frozen picture over a held thumb
        material::setDragging(thumb, false);
        QVERIFY(!material::ThemeFade::sliderBeingDragged(&window));
        QVERIFY(material::ThemeFade::run(&window));
        motion::setAnimationsEnabled(false);
    }
};

QTEST_MAIN(TestDragOwnership)
#include "test_drag_ownership.moc"
