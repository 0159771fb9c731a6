// The edit dialog's remembered choice to hide override blocks.
#include "core/edit_dialog/hide_tags_controller.h"
#include "core/storage/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// Each test gets a fresh temporary folder, so the ini file starts out absent.
class HideTagsControllerTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("prefs.ini")); }
};

TEST_F(HideTagsControllerTest, StartsHiddenOffAndRemembersAcrossRestarts)
{
    auto prefs = Preferences::openFile(iniPath());
    {
        // Scoped so that this controller is gone before the file is reopened, as after a restart.
        HideTagsController controller(prefs.get());
        EXPECT_FALSE(controller.state());
        QList<bool> signalled;
        QObject::connect(
            &controller, &HideTagsController::changed, [&](bool v) { signalled << v; });
        controller.set(true);
        EXPECT_TRUE(controller.state());
        // Setting the value it already holds sends no signal, so only one true is recorded.
        controller.set(true);
        EXPECT_EQ(signalled, QList<bool>{true});
    }
    auto reopened = Preferences::openFile(iniPath());
    HideTagsController restarted(reopened.get());
    EXPECT_TRUE(restarted.state());
    restarted.set(false);
    // Reads the stored key directly, showing that set(false) was written through to the file.
    EXPECT_EQ(Preferences::openFile(iniPath())->boolean(QString::fromLatin1(kHideTagsPreference)),
              false);
}

TEST_F(HideTagsControllerTest, UnreadableOrUnwritableStoreOnlyLosesTheMemory)
{
    QFile garbage(iniPath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // A value that is not a boolean reads as the default, off.
    garbage.write("[editDialog]\nhideTags=maybe\n");
    garbage.close();
    auto prefs = Preferences::openFile(iniPath());
    HideTagsController controller(prefs.get());
    EXPECT_FALSE(controller.state());

    // A store whose file name is taken by a folder cannot be written.
    const QString blocked = dir.filePath(QStringLiteral("blocked.ini"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    auto broken = Preferences::openFile(blocked);
    HideTagsController unstored(broken.get());
    unstored.set(true);
    EXPECT_TRUE(unstored.state());

    // With no store at all the choice lives only in the controller.
    HideTagsController noStore(nullptr);
    noStore.set(true);
    EXPECT_TRUE(noStore.state());
}

} // namespace
