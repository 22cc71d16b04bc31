/*
 * Checks that motion::duration(200) gives 0 while animations are off, the state these tests expect
 * to start in, and 200 once they are on.
 */
#include "support/test_main.h"

#include <motion/motion.h>

class TestMotion : public QObject {
    Q_OBJECT
private slots:
    void testsRunWithZeroLengthAnimations()
    {
        QVERIFY(!motion::animationsEnabled());
        QCOMPARE(motion::duration(200), 0);
    }
    void enabledAnimationsKeepTheirDuration()
    {
        motion::setAnimationsEnabled(true);
        QCOMPARE(motion::duration(200), 200);
        // Puts the process-wide switch back for whatever test runs next.
        motion::setAnimationsEnabled(false);
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestMotion)
#include "test_motion.moc"
