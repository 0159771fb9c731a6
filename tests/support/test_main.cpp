#include <QCoreApplication>
#include <QStandardPaths>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "core/log/dev_log.h"

#ifdef KOLVANE_TEST_WIDGETS
#include "app/error_hooks.h"
using TestApplication = kolvane::GuardedApplication;
#else
using TestApplication = QCoreApplication;
#endif

// Every test program runs inside a Qt application object so that timers,
// queued signals and QStandardPaths behave as in the product. Test mode keeps
// the user's real folders and settings out of reach.
int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
#ifdef KOLVANE_TEST_WIDGETS
    // Test discovery runs the program outside CTest's environment: without a
    // display the widget tests would abort before listing themselves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    kolvane::installDevLog();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
