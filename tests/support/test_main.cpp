#include "support/test_main.h"

#include <motion/motion.h>

#include <QCoreApplication>

namespace testsupport {

void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motion::setAnimationsEnabled(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrivane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrivane"));
}

} // namespace testsupport
