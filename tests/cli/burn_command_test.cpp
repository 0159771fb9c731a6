// kolvane-cli burn, run as a separate process on generated clips.
#include "core/export/export_fixture.h"

#include <QProcess>

#include <csignal>

namespace kolvane {
namespace {

using namespace test;

class BurnCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkdir("tmp");
        ASSERT_TRUE(makeClip(path("clip.mp4")));
        ASSERT_TRUE(writeFile(path("subs.ass"), kRedBoxAss));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The temporary folder and the user's folders are the test's own.
    void start(QProcess &process, const QStringList &args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KOLVANE_USER_DIR", path("user"));
        env.insert("TMPDIR", path("tmp"));
        process.setProcessEnvironment(env);
        process.start(KOLVANE_BIN_DIR "/kolvane-cli", QStringList{"burn"} + args);
    }
    int run(const QStringList &args, QString *err = nullptr) const
    {
        QProcess process;
        start(process, args);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        if (err)
            *err = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    QStringList tempFiles() const { return QDir(path("tmp")).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(BurnCommandTest, BurnsWithProgressLinesAndTheContainersExtension)
{
    QString err;
    ASSERT_EQ(run({path("clip.mp4"), path("subs.ass"), "-o", path("out"), "--container", "mkv",
                   "--preset", "fast"},
                  &err),
              0)
        << err.toStdString();
    EXPECT_TRUE(err.contains("100.0%")) << err.toStdString();
    EXPECT_TRUE(decodesCleanly(path("out.mkv")));
    EXPECT_TRUE(isRed(pixel(frameAt(path("out.mkv"), 1.0), 80, 50)));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(BurnCommandTest, ExitCodesTellUsageFromFailure)
{
    QString err;
    EXPECT_EQ(run({path("clip.mp4"), path("subs.ass")}), 2);
    EXPECT_EQ(run({path("clip.mp4"), path("subs.ass"), "-o", "x.mp4", "--preset", "best"}), 2);
    EXPECT_EQ(run({path("clip.mp4"), path("subs.ass"), "-o", path("clip.mp4")}), 2);
    EXPECT_EQ(run({path("none.mp4"), path("subs.ass"), "-o", path("x.mp4")}, &err), 1);
    EXPECT_TRUE(err.contains("Video not found")) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.mp4")));
}

TEST_F(BurnCommandTest, CtrlCStopsTheBurnAndLeavesNoFiles)
{
    ASSERT_TRUE(makeClip(path("long.mp4"), 30));
    QProcess process;
    start(process, {path("long.mp4"), path("subs.ass"), "-o", path("out.mp4"), "--preset",
                    "quality"});
    ASSERT_TRUE(process.waitForStarted());
    // Once the first progress line is out, FFmpeg is at work.
    QByteArray err;
    ASSERT_TRUE(waitFor([&] {
        process.waitForReadyRead(20);
        err += process.readAllStandardError();
        return err.contains('%') || process.state() == QProcess::NotRunning;
    }));
    ASSERT_EQ(process.state(), QProcess::Running) << err.toStdString();
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    err += process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 130) << err.toStdString();
    EXPECT_TRUE(err.contains("Export cancelled"));
    EXPECT_FALSE(QFile::exists(path("out.mp4")));
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(", ").toStdString();
}

} // namespace
} // namespace kolvane
