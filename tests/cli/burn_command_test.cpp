// kolvane-cli burn, run as a separate process on generated clips.
#include "core/export/export_fixture.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace kolvane {
namespace {

using namespace test;

// Each test gets a fresh temporary folder holding a generated clip.mp4, the subtitle script
// kRedBoxAss as subs.ass and an empty tmp folder; every path the tests pass to the command is
// inside that folder.
class BurnCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The tmp folder becomes the child's TMPDIR in start(), so tempFiles() can show that a
        // burn leaves no temporary files behind, whether it succeeds, fails or is cancelled.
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
        // "burn" is always put before the caller's arguments, so the tests pass only the inputs
        // and options; KOLVANE_BIN_DIR is a string literal joined to the program name at compile
        // time.
        process.start(KOLVANE_BIN_DIR "/kolvane-cli", QStringList{"burn"} + args);
    }
    int run(const QStringList &args, QString *err = nullptr) const
    {
        QProcess process;
        start(process, args);
        // A run that takes more than 120 s or ends by a crash gives -1, a value no test expects,
        // so it fails the exit-code check instead of hanging or passing.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        // Standard error is read only when the caller asks for it; the exit code is returned
        // either way.
        if (err)
            *err = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    QStringList tempFiles() const { return QDir(path("tmp")).entryList(QDir::Files); }
    // Hidden encodes left beside the outputs.
    QStringList partialFiles() const
    {
        // The pattern is matched in the test folder itself, beside the outputs, not in tmp;
        // QDir::Hidden is needed or hidden *.part files would not be listed.
        return QDir(m_dir.path()).entryList({"*.part"}, QDir::Files | QDir::Hidden);
    }
    QByteArray contents(const QString &name) const
    {
        QFile file(path(name));
        // A file that is missing or cannot be opened reads as an empty array, so a deleted output
        // compares unequal to the old contents the tests wrote.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// A successful burn: exit 0, a progress line reaching 100.0% and a "wrote" line naming out.mkv,
// not out.mp4. The output has an h264 and an aac stream and decodes without errors. The pixel at
// (80, 50) of the frame at 1 s is red, which shows the subtitles were drawn into the picture.
TEST_F(BurnCommandTest, BurnsWithProgressLinesAndTheContainersExtension)
{
    // An MP4 name asked for as MKV: the name follows what the file holds.
    QString err;
    ASSERT_EQ(run({path("clip.mp4"),
                   path("subs.ass"),
                   "-o",
                   path("out.mp4"),
                   "--container",
                   "mkv",
                   "--preset",
                   "fast"},
                  &err),
              0)
        << err.toStdString();
    EXPECT_TRUE(err.contains("100.0%")) << err.toStdString();
    EXPECT_TRUE(err.contains("wrote " + path("out.mkv"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.mp4")));
    EXPECT_EQ(streamFields(path("out.mkv"), "codec_name"), (QStringList{"h264", "aac"}));
    EXPECT_TRUE(decodesCleanly(path("out.mkv")));
    EXPECT_TRUE(isRed(pixel(frameAt(path("out.mkv"), 1.0), 80, 50)));
    EXPECT_TRUE(partialFiles().isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(BurnCommandTest, AWriteThatFailsPartWayKeepsTheOldOutputAndNamesTheFolder)
{
    // Larger than the limit below, so it could not even be written again.
    const QByteArray old(100000, 'o');
    // The old output is written before the run so the test can check that it survives, unchanged,
    // a burn that fails.
    ASSERT_TRUE(writeFile(path("out.mkv"), old));
    QProcess process;
    // No file of the burn may grow past 20 kB: the encode fails part-way
    // (FFmpeg 5 then still exits with 0).
    process.setChildProcessModifier([] {
        // Soft and hard limits are both 20000 bytes, so the child cannot raise the soft limit back
        // above the hard one.
        const rlimit limit{20000, 20000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    start(process, {path("clip.mp4"), path("subs.ass"), "-o", path("out.mkv"), "--preset", "fast"});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // The failure must end as a normal exit with code 1 and a message naming the output folder,
    // not the generic "FFmpeg failed" text, even though FFmpeg itself exits 0.
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("cannot write in " + m_dir.path())) << err.toStdString();
    EXPECT_FALSE(err.contains("FFmpeg failed")) << err.toStdString();
    // Byte-for-byte the same 100000 bytes as before the run.
    EXPECT_EQ(contents("out.mkv"), old);
    EXPECT_TRUE(partialFiles().isEmpty()) << partialFiles().join(", ").toStdString();
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(", ").toStdString();
}

// Exit 2 marks a wrong command line: no -o, an unknown preset "best", or an output that is the
// input itself. Exit 1 marks a run that was valid but failed, here a video that does not exist.
TEST_F(BurnCommandTest, ExitCodesTellUsageFromFailure)
{
    QString err;
    EXPECT_EQ(run({path("clip.mp4"), path("subs.ass")}), 2);
    EXPECT_EQ(run({path("clip.mp4"), path("subs.ass"), "-o", "x.mp4", "--preset", "best"}), 2);
    EXPECT_EQ(run({path("clip.mp4"), path("subs.ass"), "-o", path("clip.mp4")}), 2);
    EXPECT_EQ(run({path("none.mp4"), path("subs.ass"), "-o", path("x.mp4")}, &err), 1);
    EXPECT_TRUE(err.contains("Video not found")) << err.toStdString();
    // The failed run with a missing video must not create x.mp4 in the test folder.
    EXPECT_FALSE(QFile::exists(path("x.mp4")));
}

TEST_F(BurnCommandTest, CtrlCStopsTheBurnAndLeavesTheOldOutputAsItWas)
{
    // The longer clip, encoded with the quality preset, gives the encode enough work to still be
    // running when SIGINT arrives.
    ASSERT_TRUE(makeClip(path("long.mp4"), 30));
    ASSERT_TRUE(writeFile(path("out.mp4"), "old"));
    QProcess process;
    start(process,
          {path("long.mp4"), path("subs.ass"), "-o", path("out.mp4"), "--preset", "quality"});
    ASSERT_TRUE(process.waitForStarted());
    // Once the first progress line is out, FFmpeg is at work.
    QByteArray err;
    // Each round waits at most 20 ms for output and collects standard error. The loop stops at the
    // first '%', which is the first progress line, or when the process has already ended.
    ASSERT_TRUE(waitFor([&] {
        process.waitForReadyRead(20);
        err += process.readAllStandardError();
        return err.contains('%') || process.state() == QProcess::NotRunning;
    }));
    // If the burn finished before the signal could be sent, the test would prove nothing about
    // cancelling, so it stops here.
    ASSERT_EQ(process.state(), QProcess::Running) << err.toStdString();
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    err += process.readAllStandardError();
    // 130 is 128 plus the number of SIGINT (2), the shell's usual code for a program stopped by
    // Ctrl+C; here the CLI returns it itself after printing "Export cancelled".
    EXPECT_EQ(process.exitCode(), 130) << err.toStdString();
    EXPECT_TRUE(err.contains("Export cancelled"));
    EXPECT_EQ(contents("out.mp4"), "old");
    EXPECT_TRUE(partialFiles().isEmpty()) << partialFiles().join(", ").toStdString();
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(", ").toStdString();
}

} // namespace
} // namespace kolvane
