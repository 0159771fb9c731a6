#include <QCoreApplication>
#include <QStandardPaths>
#include <QtGlobal>

#include <gtest/gtest.h>

#ifdef KOLVANE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
