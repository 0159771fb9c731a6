/*
 * Runs the real editor binary as a subprocess, offscreen, with its user folder set to a temporary
 * directory through UserFolders::kOverrideVariable. Then it reads back the autosave database the
 * way the next start would. Tests end the program by letting it close itself via
 * KOLVANE_CLOSE_AFTER_MS, by termination signals, or by SIGKILL, and check for a zero exit code
 * and a kept edit. Progress is followed through the program's developer log on standard error.
 * waitForLog accumulates that log in m_log until an expected line appears. Every launch shares the
 * same folder, so a second start meets the first one's socket and saved work.
 */
#include "core/storage/backup_service.h"
#include "core/storage/user_folders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace kolvane {
namespace {

// A single cue; holdsTheEdit looks for exactly one event containing this text in the saved
// document.
const QByteArray kSrt = "1\n00:00:01,000 --> 00:00:02,500\nTyped just before quitting\n";

// The real program in a subprocess, offscreen, with its user data in a
// temporary folder; afterwards the autosave box is read as the next start
// would read it.
class ProgramExitTest : public ::testing::Test
{
protected:
    // Each test starts from a settings file that already has hasSeenOnboarding set and an SRT file
    // in the working folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("settings"));
        QFile ini(m_dir.filePath(QStringLiteral("settings/kolvane.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nhasSeenOnboarding=true\n");
        QFile srt(m_dir.filePath(QStringLiteral("subs.srt")));
        ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
        srt.write(kSrt);
    }

    void start(const QStringList &arguments, const QMap<QString, QString> &extra = {})
    {
        // The log is cleared here because waitForLog searches everything read since the last
        // start.
        m_log.clear();
        launch(m_program, arguments, extra);
    }

    // Every start shares the user folder: a second one meets the first.
    void launch(QProcess &program,
                const QStringList &arguments,
                const QMap<QString, QString> &extra = {})
    {
        // The system environment is the base; the user-folder override, the offscreen platform and
        // any extra variables are laid over it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(UserFolders::kOverrideVariable), m_dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        program.setProcessEnvironment(env);
        // The working directory is the temporary folder, so relative names like "subs.srt" resolve
        // there.
        program.setWorkingDirectory(m_dir.path());
        program.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane"), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // A second start, run to its end; returns its developer log.
    QByteArray runSecond(const QStringList &arguments, const QMap<QString, QString> &extra = {})
    {
        // The second start must end on its own with code 0; its standard error is returned for the
        // caller to inspect.
        QProcess second;
        launch(second, arguments, extra);
        EXPECT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        return second.readAllStandardError();
    }

    // Waits for the log line that follows the command-line open: the edit.
    void waitForTheEdit() { waitForLog("opened from the command line"); }

    void waitForLog(const QByteArray &line)
    {
        // Waits on standard error in 20-second steps; if no new output arrives in a step, the test
        // fails and prints everything read so far.
        m_program.setReadChannel(QProcess::StandardError);
        while (!m_log.contains(line)) {
            ASSERT_TRUE(m_program.waitForReadyRead(20000)) << m_log.toStdString();
            m_log += m_program.readAllStandardError();
        }
    }

    void makeClip()
    {
        // Makes a one-second 320x240, 25 fps test clip with ffmpeg, so ffmpeg must be on the PATH.
        const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v",
                      "error",
                      "-y",
                      "-f",
                      "lavfi",
                      "-i",
                      "testsrc=size=320x240:rate=25",
                      "-t",
                      "1",
                      "-pix_fmt",
                      "yuv420p",
                      clip});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000));
        ASSERT_TRUE(QFile::exists(clip));
    }

    void expectCleanExit()
    {
        // Waits up to 20 seconds; a crash or a non-zero code counts as an unclean exit, and
        // standard error is printed on failure.
        ASSERT_TRUE(m_program.waitForFinished(20000));
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
    }

    // What the next start would restore: the autosaved document and the video path, each absent if
    // nothing was saved.
    struct Saved
    {
        std::optional<AssDocument> document;
        std::optional<QString> videoPath;
    };

    Saved savedWork()
    {
        // Opens the same "documents" database through a fresh BackupService after the program has
        // exited, as a new start would.
        auto boxes = std::make_shared<BoxDatabase>(m_dir.filePath(QStringLiteral("documents")));
        BackupService backup(boxes, m_timers);
        EXPECT_TRUE(backup.init());
        return {backup.restore(), backup.restoreVideoPath()};
    }

    static bool holdsTheEdit(const Saved &saved)
    {
        // True only for a restored document with exactly one event whose text holds the cue typed
        // in kSrt.
        return saved.document && saved.document->events().size() == 1
               && saved.document->events().first().text().contains(
                   QStringLiteral("Typed just before quitting"));
    }

    QTemporaryDir m_dir;
    QProcess m_program;
    QByteArray m_log; // the developer log read so far
    QtTimers m_timers;
};

TEST_F(ProgramExitTest, ClosingTheWindowRightAfterAnEditKeepsIt)
{
    // The program closes its own window 100 ms after start, right after opening the file.
    start({QStringLiteral("subs.srt")}, {{QStringLiteral("KOLVANE_CLOSE_AFTER_MS"), "100"}});
    expectCleanExit();
    EXPECT_TRUE(holdsTheEdit(savedWork()));
}

TEST_F(ProgramExitTest, TerminationSignalsKeepTheEditAndEndWithCodeZero)
{
    for (int signal : {SIGTERM, SIGINT}) {
        // The backup is deleted before each round, so the SIGINT round cannot pass on what the
        // SIGTERM round saved.
        QFile::remove(m_dir.filePath(QStringLiteral("documents/kolvane_backup.sqlite")));
        start({QStringLiteral("subs.srt")});
        // Signals are sent only after the open is logged, so there is an edit to keep.
        waitForTheEdit();
        ::kill(static_cast<pid_t>(m_program.processId()), signal);
        expectCleanExit();
        EXPECT_TRUE(holdsTheEdit(savedWork())) << signal;
    }
}

TEST_F(ProgramExitTest, OpensTheVideoAndSubtitlesNamedOnTheCommandLine)
{
    ASSERT_NO_FATAL_FAILURE(makeClip());

    // Relative names, as typed in a shell in that folder.
    start({QStringLiteral("clip.mp4"), QStringLiteral("subs.srt")},
          {{QStringLiteral("KOLVANE_CLOSE_AFTER_MS"), "300"}});
    expectCleanExit();
    const Saved saved = savedWork();
    EXPECT_TRUE(holdsTheEdit(saved));
    // The relative name given on the command line is stored as an absolute path.
    EXPECT_EQ(saved.videoPath, QDir(m_dir.path()).absoluteFilePath(QStringLiteral("clip.mp4")));
}

TEST_F(ProgramExitTest, WithoutLibmpvTheSubtitlesStillOpenAndTheVideoReportsItsFailure)
{
    ASSERT_NO_FATAL_FAILURE(makeClip());
    // A libmpv the system's loader cannot use comes first on its path: a
    // program linked to libmpv would not even start.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("unusable")));
    // An empty file named like the library stands in for one the loader cannot load.
    QFile unusable(m_dir.filePath(QStringLiteral("unusable/libmpv.so.2")));
    ASSERT_TRUE(unusable.open(QIODevice::WriteOnly));
    unusable.close();
    // The empty folder is prepended to LD_LIBRARY_PATH; the colon is added only when there is an
    // existing path to keep.
    const QString libraryPath = qEnvironmentVariable("LD_LIBRARY_PATH");
    start({QStringLiteral("clip.mp4"), QStringLiteral("subs.srt")},
          {{QStringLiteral("LD_LIBRARY_PATH"),
            m_dir.filePath(QStringLiteral("unusable"))
                + (libraryPath.isEmpty() ? QString() : QStringLiteral(":") + libraryPath)},
           {QStringLiteral("KOLVANE_LIBMPV"), m_dir.filePath(QStringLiteral("no/libmpv.so.2"))}});
    ASSERT_NO_FATAL_FAILURE(waitForTheEdit());
    // The video's failure is reported with its absolute path; the subtitles still open, as
    // waitForTheEdit has already shown.
    ASSERT_NO_FATAL_FAILURE(waitForLog("video preview failed for "
                                       + m_dir.filePath("clip.mp4").toUtf8()
                                       + ": libmpv unavailable: "));
    ASSERT_NO_FATAL_FAILURE(waitForLog("video backend registration failed:"));
    ::kill(static_cast<pid_t>(m_program.processId()), SIGTERM);
    expectCleanExit();
    const Saved saved = savedWork();
    EXPECT_TRUE(holdsTheEdit(saved));
    // The video path is saved even though the video could not be shown.
    EXPECT_EQ(saved.videoPath, m_dir.filePath(QStringLiteral("clip.mp4")));
}

TEST_F(ProgramExitTest, ASecondStartHandsItsFilesToTheRunningEditor)
{
    start({});
    // The first start must be listening before the second one is run, or the second could become
    // the editor itself.
    ASSERT_NO_FATAL_FAILURE(waitForLog("listening for other starts"));

    // A double click in the file manager: a relative name in another folder
    // would do the same, the path is made absolute before it is handed over.
    const QByteArray second = runSecond({QStringLiteral("subs.srt")});
    // The second start must hand its file over and exit, rather than listen on its own.
    EXPECT_FALSE(second.contains("listening for other starts")) << second.toStdString();
    ASSERT_NO_FATAL_FAILURE(waitForLog("opened from another start: 1 files"));

    ::kill(static_cast<pid_t>(m_program.processId()), SIGTERM);
    expectCleanExit();
    EXPECT_TRUE(holdsTheEdit(savedWork()));
}

TEST_F(ProgramExitTest, NewWindowAndAStaleSocketStartAnEditorOfTheirOwn)
{
    start({});
    ASSERT_NO_FATAL_FAILURE(waitForLog("listening for other starts"));
    // --new-window makes the second start open the file itself, with its own log, and never
    // contact the first.
    const QByteArray separate
        = runSecond({QStringLiteral("--new-window"), QStringLiteral("subs.srt")},
                    {{QStringLiteral("KOLVANE_CLOSE_AFTER_MS"), "300"}});
    EXPECT_TRUE(separate.contains("opened from the command line")) << separate.toStdString();
    EXPECT_FALSE(m_log.contains("opened from another start"));

    // Killed, the editor leaves its socket behind; the next start finds
    // nobody answering there and becomes the editor itself.
    ::kill(static_cast<pid_t>(m_program.processId()), SIGKILL);
    ASSERT_TRUE(m_program.waitForFinished(20000));
    // The backup is removed so that only the restarted editor can produce the saved edit.
    QFile::remove(m_dir.filePath(QStringLiteral("documents/kolvane_backup.sqlite")));
    start({QStringLiteral("subs.srt")}, {{QStringLiteral("KOLVANE_CLOSE_AFTER_MS"), "300"}});
    ASSERT_NO_FATAL_FAILURE(waitForLog("listening for other starts"));
    expectCleanExit();
    EXPECT_TRUE(holdsTheEdit(savedWork()));
}

} // namespace
} // namespace kolvane
