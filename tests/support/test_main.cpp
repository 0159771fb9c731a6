#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "core/log/dev_log.h"
#include "support/scoped_env.h"

#ifdef KOLVANE_TEST_WIDGETS
#include "app/error_hooks.h"
#include "common/theme/app_theme.h"
using TestApplication = kolvane::GuardedApplication;
#else
using TestApplication = QCoreApplication;
#endif

namespace {

// Points home and the XDG folders at a fresh folder, so that nothing a test
// runs (Qt's test paths, the documents folder, fontconfig's user fonts and
// cache, libmpv's configuration) reads or writes the real ones, and parallel
// test processes never share a file.
std::vector<std::unique_ptr<kolvane::test::ScopedEnv>> isolateHome(const QTemporaryDir &home)
{
    std::vector<std::unique_ptr<kolvane::test::ScopedEnv>> changed;
    const auto set = [&](const char *name, const QString &path) {
        QDir().mkpath(path);
        changed.push_back(std::make_unique<kolvane::test::ScopedEnv>(name, path.toUtf8()));
    };
    set("HOME", home.path());
    set("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
    set("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")));
    set("XDG_STATE_HOME", home.filePath(QStringLiteral(".local/state")));
    set("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")));
    const QString runtime = home.filePath(QStringLiteral(".runtime"));
    set("XDG_RUNTIME_DIR", runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return changed;
}

} // namespace

// Every test program runs inside a Qt application object so that timers,
// queued signals and QStandardPaths behave as in the product. Test mode and a
// home of its own keep the user's real folders and settings out of reach.
int main(int argc, char **argv)
{
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kolvane-test-home-XXXXXX"));
    if (!home.isValid()) {
        std::fputs("cannot create a temporary home folder\n", stderr);
        return 1;
    }
    const auto restoreEnvironment = isolateHome(home);
    QStandardPaths::setTestModeEnabled(true);
    // Test discovery runs the program outside CTest's environment: without a
    // display the widget tests would abort before listing themselves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
#ifdef KOLVANE_TEST_WIDGETS
    // The interface font the program ships, not whichever one the machine
    // would pick: sizes and text layout must not depend on installed fonts.
    QApplication::setFont(kolvane::AppTheme::dark().font);
#endif
    kolvane::installDevLog();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
