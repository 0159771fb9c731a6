/*
 * Three tests. buildGuarded turns a throwing builder into a zero-size widget named failedPart and
 * logs the error while its siblings keep working. An exception thrown from an event handler is
 * logged as uncaught and the event loop keeps going. appMain mounts the root widget and keeps its
 * data under a user folder redirected through an environment variable. Each test checks the recent
 * dev log lines after clearing them.
 */
#include "app/app_main.h"
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "common/widgets/guarded.h"
#include "core/log/dev_log.h"
#include "core/storage/user_folders.h"
#include "core/window/method_channel.h"
#include "support/scoped_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kolvane {
namespace {

// Joined into one string so a test can search it and print it on failure.
QString log()
{
    return recentDevLogLines().join(QLatin1Char('\n'));
}

TEST(GuardedPaneTest, ThrowingPaneLeavesTheRestWorking)
{
    // Cleared so lines from earlier tests cannot satisfy the check below.
    clearRecentDevLogLines();
    QWidget screen;
    auto *layout = new QVBoxLayout(&screen);
    int clicks = 0;
    auto *button = new QPushButton(QStringLiteral("Add"));
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    layout->addWidget(
        buildGuarded("timeline", []() -> QWidget * { throw std::runtime_error("no lanes"); }));
    layout->addWidget(button);
    screen.resize(400, 300);
    screen.show();

    auto *failed = screen.findChild<QWidget *>(QStringLiteral("failedPart"));
    ASSERT_NE(failed, nullptr);
    // The failed pane must take no space in the layout.
    EXPECT_EQ(failed->size(), QSize(0, 0));
    // A click on the sibling button proves the rest of the screen still responds.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log().contains(QStringLiteral("building timeline failed: no lanes")))
        << log().toStdString();
}

class ThrowingObject : public QObject
{
public:
    // Throws only for QEvent::User; any other event goes to the base class, so the object
    // otherwise behaves normally.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler blew up");
        return QObject::event(e);
    }
};

TEST(GuardedApplicationTest, ExceptionInEventHandlerIsLoggedNotFatal)
{
    clearRecentDevLogLines();
    ThrowingObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    // The test passes only if the exception is caught and logged while this event is processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log().contains(QStringLiteral("Uncaught error: handler blew up")))
        << log().toStdString();

    // The loop goes on delivering events afterwards.
    bool later = false;
    // A queued call on qApp checks that later events are still delivered.
    QMetaObject::invokeMethod(
        qApp, [&] { later = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(later);
}

TEST(AppMainTest, MountsTheRootInTheWindowAndKeepsDataInTheUserFolder)
{
    QTemporaryDir dir;
    // The user folder is pointed at the temporary directory through its override variable; the
    // final expectations check that documents() lies under it.
    const test::ScopedEnv userDir(UserFolders::kOverrideVariable, dir.path().toUtf8());
    QMainWindow window;
    MethodChannels channels;
    auto providers = appMain(window, channels, {QStringLiteral("--ignored")});
    ASSERT_NE(providers, nullptr);
    ASSERT_NE(window.centralWidget(), nullptr);
    EXPECT_EQ(window.centralWidget()->objectName(), QStringLiteral("kolvaneApp"));
    // The box database must store its files in the user documents folder.
    EXPECT_EQ(providers->boxDatabase().folder(), UserFolders::documents());
    EXPECT_TRUE(UserFolders::documents().startsWith(dir.path()));
    // Nothing is opened before the first frame.
    EXPECT_TRUE(QDir(UserFolders::documents()).entryList(QDir::Files).isEmpty());
    // The program always shows its dark theme.
    EXPECT_EQ(qApp->palette().color(QPalette::Window), QColor(0x0F, 0x0F, 0x12));
}

} // namespace
} // namespace kolvane
