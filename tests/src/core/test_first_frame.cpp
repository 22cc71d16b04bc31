// Start-up work that waits for the first frame: it runs once, after the watched widget's
// first paint has finished, and all the same when nothing ever paints.
#include "core/first_frame.h"

#include "support/test_main.h"

#include <QPainter>
#include <QWidget>

namespace {

class Page : public QWidget {
public:
    QStringList* log = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The temporary painter ends with this statement, so the entry is logged once drawing is
        // done but still inside the paint event.
        QPainter(this).fillRect(rect(), Qt::white);
        *log << QStringLiteral("paint");
    }
};

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void workRunsOnceRightAfterTheFirstPaint()
    {
        QStringList log;
        QWidget window;
        auto* page = new Page;
        page->log = &log;
        page->setParent(&window);
        page->resize(200, 100);
        ostrivane::afterFirstFrame(page, [&log] { log << QStringLiteral("work"); });
        // Registering must not run the work on the spot, even with the page not yet shown.
        QVERIFY(log.isEmpty());
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(log.contains(QStringLiteral("work")));
        QCOMPARE(log.first(), QStringLiteral("paint"));
        // A second paint and 50 ms of event loop give a repeated call the chance to show up in the
        // count.
        page->repaint();
        QTest::qWait(50);
        QCOMPARE(log.count(QStringLiteral("work")), 1);
    }

    void workRunsWhenNothingPaints()
    {
        QWidget hidden;
        bool ran = false;
        ostrivane::afterFirstFrame(&hidden, [&ran] { ran = true; });
        // This widget is never shown, so no paint can release the work: it must still be waiting
        // after 100 ms, then arrive within another 3000 ms.
        QTest::qWait(100);
        QVERIFY(!ran);
        QTRY_VERIFY_WITH_TIMEOUT(ran, 3000);
    }
};

OSTRIVANE_TEST_MAIN(TestFirstFrame)
#include "test_first_frame.moc"
