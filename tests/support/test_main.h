#pragma once

#include <QLocale>
#include <QTest>

namespace testsupport {

// What every test executable does before its first test: animations off, a fixed locale,
// and the offscreen platform unless the caller chose another.
void prepareTestEnvironment();

} // namespace testsupport

// Use in place of QTEST_MAIN: a QApplication-based test main with the shared preparation.
#define OSTRIVANE_TEST_MAIN(TestClass)                                \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        testsupport::prepareTestEnvironment();                         \
        QApplication app(argc, argv);                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                       \
        TestClass tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }

// A test main without widgets, for libraries that need only QtCore.
#define OSTRIVANE_TEST_CORE_MAIN(TestClass)                           \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        testsupport::prepareTestEnvironment();                         \
        QCoreApplication app(argc, argv);                              \
        TestClass tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }

#include <QApplication>
