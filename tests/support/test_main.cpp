/*
 * Sets process-wide test defaults. It must run before the application object exists, because Qt
 * reads QT_QPA_PLATFORM then; a non-empty value is kept.
 */
#include "support/test_main.h"

#include <motion/motion.h>
#include <ostrivane/app_identity.h>

#include <QCoreApplication>

namespace testsupport {

void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motion::setAnimationsEnabled(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ostrivane::identity::apply();
}

} // namespace testsupport
