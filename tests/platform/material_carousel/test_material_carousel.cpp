#include "support/test_main.h"

#include <material/components/carousel.h>
#include <material/drag_marker.h>
#include <motion/motion.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace material;

namespace {

Carousel* weighted(QList<int> weights, int items, int width = 900, int height = 200)
{
    auto* c = new Carousel;
    c->setFlexWeights(weights);
    c->setMaximumExtent(height);
    for (int i = 0; i < items; ++i)
        c->addItem(new QLabel(QString::number(i)));
    c->resize(width, height);
    return c;
}

void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &move);
    }
    QTest::qWait(120); // no flick: the release settles on the nearest item
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

} // namespace

class TestMaterialCarousel : public QObject {
    Q_OBJECT
private slots:
    void weightedSlotsAndContinuousSizes()
    {
        std::unique_ptr<Carousel> c(weighted({1, 7, 1}, 6));
        c->setItemSnapping(true);
        auto* controller = new CarouselController(1, c.get());
        c->setController(controller);
        // Item 1 fills the large slot; its neighbours the small ones.
        QCOMPARE(c->currentItem(), 1);
        QCOMPARE(c->itemRect(1).width(), 700.0);
        QCOMPARE(c->itemRect(0).width(), 100.0);
        QCOMPARE(c->itemRect(2).width(), 100.0);
        QCOMPARE(c->itemRect(2).x(), 800.0);
        QVERIFY(c->itemRect(3).isEmpty());

        // Half-way between two items both sizes lie between the slots' sizes.
        const double before = c->itemRect(2).width();
        drag(c.get(), {500, 100}, {150, 100}); // half of the large slot
        // Released past half-way: settles on the next item, no fractional position left.
        QCOMPARE(c->position(), 2.0);
        QCOMPARE(c->itemRect(2).width(), 700.0);
        QVERIFY(before < c->itemRect(2).width());
    }

    void sizesChangeContinuouslyWhileMoving()
    {
        std::unique_ptr<Carousel> c(weighted({1, 2, 3, 2, 1}, 20));
        c->setConsumeMaxWeight(false);
        QCOMPARE(c->position(), 0.0);
        QCOMPARE(c->itemRect(0).x(), 0.0);
        QCOMPARE(c->maximumPosition(), 15.0);
        // Drag by small steps: every visible item's width moves smoothly, never jumps.
        QTest::mousePress(c.get(), Qt::LeftButton, {}, {600, 50});
        double last = c->itemRect(4).width();
        for (int x = 598; x > 420; x -= 2) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 50), c->mapToGlobal(QPointF(x, 50)), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(c.get(), &move);
            const double now = c->itemRect(4).width();
            QVERIFY2(std::abs(now - last) < 6, qPrintable(QStringLiteral("jump %1 -> %2").arg(last).arg(now)));
            last = now;
        }
        QTest::qWait(120); // a pause: no flick
        QTest::mouseRelease(c.get(), Qt::LeftButton, {}, {420, 50});
        // Without snapping the carousel stays where the drag left it.
        QVERIFY(c->position() > 0.5 && c->position() < 1.5);
        QVERIFY(c->position() != std::round(c->position()));
    }

    void uncontainedExtentsAndShrinking()
    {
        auto c = std::make_unique<Carousel>();
        c->setFlexWeights({});
        c->setItemExtent(330);
        c->setShrinkExtent(200);
        c->setMaximumExtent(200);
        for (int i = 0; i < 20; ++i)
            c->addItem(new QLabel(QStringLiteral("Show %1").arg(i)));
        c->resize(800, 200);
        QCOMPARE(c->itemRect(0).width(), 330.0);
        QCOMPARE(c->itemRect(1).width(), 330.0);
        // The item at the trailing edge shrinks, but not below the shrink extent.
        QCOMPARE(c->itemRect(2).width(), 200.0);
        QCOMPARE(c->maximumPosition(), 20 * 330.0 - 800);
        // The first item leaving at the start shrinks against the edge, then moves out at 200.
        drag(c.get(), {500, 100}, {400, 100});
        QCOMPARE(c->position(), 100.0);
        QCOMPARE(c->itemRect(0), QRectF(0, 0, 230, 200));
        QCOMPARE(c->itemRect(1).x(), 230.0);
        drag(c.get(), {500, 100}, {400, 100});
        QCOMPARE(c->itemRect(0), QRectF(-70, 0, 200, 200));
        QCOMPARE(c->itemRect(1).x(), 130.0);
        c->scrollToItem(1, false);
        QVERIFY(c->itemRect(0).isEmpty());
        QCOMPARE(c->itemRect(1).x(), 0.0);
    }

    void keyboardWheelAndMirroring()
    {
        std::unique_ptr<Carousel> c(weighted({1, 7, 1}, 6));
        c->setItemSnapping(true);
        QCOMPARE(c->currentItem(), 0);
        QTest::keyClick(c.get(), Qt::Key_Right);
        QCOMPARE(c->currentItem(), 1);
        QTest::keyClick(c.get(), Qt::Key_End);
        QCOMPARE(c->currentItem(), 5);
        QTest::keyClick(c.get(), Qt::Key_Home);
        QCOMPARE(c->currentItem(), 0);

        // A horizontal wheel notch moves one item; a plain vertical wheel stays with the page.
        QWheelEvent horizontal(QPointF(100, 50), c->mapToGlobal(QPointF(100, 50)), {}, QPoint(-120, 0),
                               Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c.get(), &horizontal);
        QCOMPARE(c->currentItem(), 1);
        QWheelEvent vertical(QPointF(100, 50), c->mapToGlobal(QPointF(100, 50)), {}, QPoint(0, -120),
                             Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c.get(), &vertical);
        QVERIFY(!vertical.isAccepted());
        QCOMPARE(c->currentItem(), 1);

        // Right to left: the first item sits at the right and Left moves forward.
        c->scrollToItem(0, false);
        c->setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(c->itemRect(0).right(), 900.0 - 100);
        QTest::keyClick(c.get(), Qt::Key_Left);
        QCOMPARE(c->currentItem(), 1);
        // Dragging towards the start (rightwards) also moves forward.
        drag(c.get(), {300, 100}, {750, 100});
        QCOMPARE(c->currentItem(), 2);
    }

    void snappingAnimatesAndDragsAreOwned()
    {
        std::unique_ptr<Carousel> c(weighted({1, 7, 1}, 6));
        c->setItemSnapping(true);
        QVERIFY(ownsDrag(c.get()));
        motion::setAnimationsEnabled(true);
        QTest::keyClick(c.get(), Qt::Key_Right);
        QVERIFY(c->isSettling());
        QVERIFY(c->position() < 1.0);
        QTRY_VERIFY(!c->isSettling());
        QCOMPARE(c->position(), 1.0);
        motion::setAnimationsEnabled(false);

        // A drag that started on an item never reaches it as a click.
        auto* item = c->item(1);
        const QPoint start = item->geometry().center();
        drag(item, item->mapFrom(c.get(), start), item->mapFrom(c.get(), start - QPoint(400, 0)));
        QCOMPARE(c->currentItem(), 2);
    }

    void initialItemWaitsForItemsAndAccessibleRole()
    {
        auto c = std::make_unique<Carousel>();
        c->setFlexWeights({1, 2, 3, 2, 1});
        c->setConsumeMaxWeight(false);
        c->resize(900, 100);
        CarouselController controller(7);
        c->setController(&controller);
        for (int i = 0; i < 20; ++i)
            c->addItem(new QLabel(QString::number(i)));
        QCOMPARE(c->currentItem(), 7);
        controller.animateToItem(99, false);
        QCOMPARE(c->position(), 15.0); // clamped: the last item ends in the last slot
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        c.reset();
        controller.animateToItem(1); // the carousel is gone: nothing happens
        QVERIFY(!controller.carousel());
    }
};

OSTRIVANE_TEST_MAIN(TestMaterialCarousel)
#include "test_material_carousel.moc"
