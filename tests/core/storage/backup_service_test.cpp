/*
 * Tests the autosave: BackupService keeps the document as ASS text, plus the video path, in a
 * SQLite box from BoxDatabase, and an editor built with it restores that on start. Session builds
 * the box database, the service, the history and the editor against one folder, so a test can end
 * one run and start the next on the same folder. ManualTimers drive the debounce: nothing is
 * written until the clock advances, and written() waits for the background writer before counting
 * saved signals. Other cases cover a damaged or held box, stored text that is not ASS, and a child
 * process killed while a save is due.
 */
#include "../editor/editor_fixture.h"

#include "core/ass/subtitle_file.h"
#include "core/log/dev_log.h"
#include "core/storage/backup_service.h"
#include "support/shown_text.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sqlite3.h>

namespace kolvane::testing {
namespace {

// One run of the program: the box database, the autosave and the editor,
// started the way the program starts them.
struct Session
{
    // Members start in declaration order: boxes, then the backup that takes it, then history, and
    // the editor last.
    Session(const QString &folder, Timers &timers)
        : boxes(std::make_shared<BoxDatabase>(folder))
        , backup(boxes, timers)
        , history(timers)
    {
        // Connected before the editor exists, so a save made while the editor starts is counted
        // too.
        QObject::connect(&backup, &BackupService::saved, [this] { ++writes; });
        editor = std::make_unique<EditorController>(
            EditorServices{.timers = &timers, .history = &history, .backup = &backup});
        // Lets events queued while the editor started run before a test looks at the document.
        QCoreApplication::processEvents();
    }
    const AssDocument &doc() const { return *editor->state().document; }
    // Writes completed so far, once the background writer is idle.
    int written()
    {
        // Waits for the writer first, so every save it has finished has raised its signal before
        // the count is read.
        backup.waitForWrites();
        return writes;
    }

    std::shared_ptr<BoxDatabase> boxes;
    BackupService backup;
    HistoryController history;
    std::unique_ptr<EditorController> editor;
    int writes = 0;
};

class Backup : public ::testing::Test
{
protected:
    // Each test gets a fresh folder, so no box left by another test is restored.
    QTemporaryDir folder;
    ManualTimers timers;
};

TEST_F(Backup, AnEditComesBackAfterARestart)
{
    {
        Session first(folder.path(), timers);
        EXPECT_EQ(first.doc().events().size(), 3); // the demo, no backup yet
        EXPECT_EQ(first.editor->state().statusMessage, std::nullopt);
        first.editor->setVideoPath("/media/film.mkv");
        first.editor->select(first.doc().events()[0].id());
        first.editor->deleteSelected();
        timers.advance(1000ms);
        // One second after the edit is past the debounce, so exactly one write has been made.
        EXPECT_EQ(first.written(), 1);
    }
    Session second(folder.path(), timers);
    EXPECT_EQ(second.doc().events().size(), 2);
    EXPECT_TRUE(second.doc().events()[0].text().startsWith("Edit your subtitle here"));
    EXPECT_EQ(second.editor->state().videoPath, "/media/film.mkv");
    EXPECT_EQ(test::shown(second.editor->state().statusMessage), "Backup restored");
    EXPECT_FALSE(second.history.state().canUndo());
    timers.advance(1000ms);
    EXPECT_EQ(second.written(), 1); // the restored document is written back once
}

TEST_F(Backup, QuickEditsAreWrittenOnceAndUnchangedStateNotAgain)
{
    Session session(folder.path(), timers);
    const QString id = session.doc().events()[0].id();
    // Edits 700ms apart keep restarting the delay: after 7000ms nothing is written, and 100ms more
    // gives 800ms of quiet after the last edit, which brings exactly one save.
    for (int i = 0; i < 10; ++i) {
        session.editor->shiftEvent(id, 100ms);
        timers.advance(700ms);
    }
    EXPECT_EQ(session.written(), 0);
    timers.advance(100ms);
    EXPECT_EQ(session.written(), 1);
    session.editor->flushBackup(); // same document object, same path
    EXPECT_EQ(session.written(), 1);
    session.editor->setVideoPath("/media/x.mp4");
    session.editor->flushBackup(); // written at once, no delay
    EXPECT_EQ(session.written(), 2);
    timers.advance(1000ms);
    EXPECT_EQ(session.written(), 2);
}

TEST_F(Backup, AChangeMadeWhileASaveIsWrittenIsKeptUntilItsOwnSave)
{
    Session session(folder.path(), timers);
    const QString id = session.doc().events()[0].id();
    session.editor->shiftEvent(id, 100ms);
    timers.advance(800ms); // the first change's save is handed to the writer
    session.editor->shiftEvent(id, 100ms);
    const AssTime latest = session.doc().events()[0].start();
    EXPECT_EQ(session.written(), 1);

    // What the next start would find if the program died now.
    ManualTimers otherClock;
    // A second session on the same folder, with its own clock, must already find the latest start
    // time while the first session still holds its second change.
    Session next(folder.path(), otherClock);
    EXPECT_EQ(next.doc().events()[0].start(), latest);
    EXPECT_EQ(test::shown(next.editor->state().statusMessage), "Backup restored");
}

TEST_F(Backup, AVideoPathStaysWhenADocumentIsSavedWithoutOne)
{
    auto boxes = std::make_shared<BoxDatabase>(folder.path());
    BackupService backup(boxes, timers);
    // The second save gives no path, and the first's path must still be restored.
    backup.saveNow(std::make_shared<const AssDocument>(), QString("/media/kept.mp4"));
    backup.saveNow(std::make_shared<const AssDocument>(), std::nullopt);
    EXPECT_EQ(backup.restoreVideoPath(), "/media/kept.mp4");
}

TEST_F(Backup, ADamagedBoxIsKeptAsideAndTheDemoShown)
{
    const QString path = BoxDatabase(folder.path()).pathOf("kolvane_backup");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 8192 bytes of 'g' are not a SQLite database, so the box cannot be read.
        file.write(QByteArray(8192, 'g'));
    }
    clearRecentDevLogLines();
    Session session(folder.path(), timers);
    EXPECT_EQ(session.doc().events().size(), 3);
    EXPECT_EQ(session.editor->state().statusMessage, std::nullopt);
    const QString log = recentDevLogLines().join('\n');
    EXPECT_TRUE(log.contains("backup box unreadable, recreating: " + path)) << log.toStdString();
    // The damaged file is moved aside under a "damaged-" name with its bytes unchanged, and a new
    // box is made in its place.
    const QStringList aside = QDir(folder.path()).entryList({"kolvane_backup.sqlite.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(folder.path()).filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(8192, 'g'));
    session.editor->addSubtitle();
    timers.advance(800ms);
    EXPECT_EQ(session.written(), 1); // the new box works
}

// Another program holding the box file, as a second instance mid-write or a
// backup tool might: while it does, the box does not open.
class BoxHolder
{
public:
    // Opens the box with SQLite itself. Exclusive locking mode plus a BEGIN EXCLUSIVE transaction
    // with a write keeps the file locked until release, so other connections can neither read nor
    // write it. held() is true only when all three statements succeeded; the write needs the kv
    // table a first run created.
    explicit BoxHolder(const QString &path)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
        m_held = sqlite3_exec(m_db,
                              "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                              "INSERT OR REPLACE INTO kv VALUES('lock', 'held');",
                              nullptr,
                              nullptr,
                              nullptr)
                 == SQLITE_OK;
    }
    ~BoxHolder() { release(); }
    [[nodiscard]] bool held() const { return m_held; }
    // A second call, such as the destructor's after an explicit release, returns at once because
    // m_db is then null.
    void release()
    {
        if (!m_db)
            return;
        // ROLLBACK drops the insert, so the stored document is left as the first run wrote it.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};

class HeldBackup : public Backup
{
protected:
    // A first run leaves its work in the box: the demo less its first line.
    void SetUp() override
    {
        Session first(folder.path(), timers);
        first.editor->setVideoPath("/media/film.mkv");
        first.editor->select(first.doc().events()[0].id());
        first.editor->deleteSelected();
        timers.advance(1000ms);
        // The box must hold the first run's work before any test here starts.
        ASSERT_EQ(first.written(), 1);
    }
    QString storedText() const
    {
        // value_or("") gives an empty string when the key is missing.
        return BoxDatabase(folder.path()).open("kolvane_backup")->get("document_ass").value_or("");
    }
    QString path() const { return BoxDatabase(folder.path()).pathOf("kolvane_backup"); }
};

TEST_F(HeldBackup, IsNotWrittenOverButRestoredWhenTheNextSaveFindsItOpen)
{
    const QString stored = storedText();
    BoxHolder holder(path());
    ASSERT_TRUE(holder.held());
    Session second(folder.path(), timers);
    EXPECT_EQ(second.doc().events().size(), 3); // the demo, for now
    EXPECT_EQ(test::shown(second.editor->state().statusMessage),
              "Couldn't open the backup; it is kept and will be restored as soon as it opens");
    second.editor->addSubtitle();
    timers.advance(1000ms); // the save finds the box still held
    EXPECT_EQ(second.written(), 0);

    holder.release();
    second.editor->addSubtitle(); // this change finds it open: the backup comes back first
    EXPECT_EQ(second.written(), 0);
    // The held box's text is unchanged: it was restored, not written over by the demo.
    EXPECT_EQ(storedText(), stored);
    EXPECT_EQ(second.doc().events().size(), 2);
    EXPECT_EQ(second.editor->state().videoPath, "/media/film.mkv");
    EXPECT_EQ(test::shown(second.editor->state().statusMessage), "Backup restored");
    timers.advance(800ms);
    EXPECT_EQ(second.written(), 1); // and then what is on screen is saved

    // Undo gives 5 lines: the 3 demo lines plus the 2 added while the box was held.
    second.editor->undo(); // the work done meanwhile is one step back
    EXPECT_EQ(second.doc().events().size(), 5);
}

TEST_F(HeldBackup, IsRestoredByARetryWithoutAnyEdit)
{
    BoxHolder holder(path());
    ASSERT_TRUE(holder.held());
    Session second(folder.path(), timers);
    EXPECT_EQ(second.doc().events().size(), 3);
    EXPECT_TRUE(second.backup.isHeldBack());
    holder.release();
    // Advancing by the retry period fires the retry, which now finds the box open.
    timers.advance(BackupService::kRetryPeriod);
    EXPECT_EQ(second.doc().events().size(), 2);
    EXPECT_FALSE(second.history.state().canUndo()); // as if restored at start
    EXPECT_FALSE(second.backup.isHeldBack());
    timers.advance(1000ms);
    EXPECT_EQ(second.written(), 1);
    // No timer is left pending once the restore has succeeded.
    EXPECT_EQ(timers.pending(), 0); // no more retries
}

TEST_F(Backup, QuittingWhileASaveIsWrittenKeepsIt)
{
    // Large enough that the write is still going when the service goes.
    QString text
        = "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
          "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";
    // 20000 dialogue lines make the ASS text large.
    for (int i = 0; i < 20000; ++i)
        text
            += QStringLiteral("Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Line %1\n").arg(i);
    const auto document = std::make_shared<const AssDocument>(
        *readSubtitleBytes(text.toUtf8(), "big.ass").document);
    {
        BackupService backup(std::make_shared<BoxDatabase>(folder.path()), timers);
        // The service is destroyed right after saveNow at the end of this scope, and the next one
        // must still find the whole document.
        backup.saveNow(document, "/media/film.mkv");
    }
    BackupService next(std::make_shared<BoxDatabase>(folder.path()), timers);
    ASSERT_TRUE(next.init());
    const std::optional<AssDocument> restored = next.restore();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->events().size(), 20000);
    EXPECT_EQ(restored->events().last().text(), "Line 19999");
    EXPECT_EQ(next.restoreVideoPath(), "/media/film.mkv");
}

TEST_F(Backup, StoredTextThatIsNotAssLeavesTheDemo)
{
    // An empty, a blank and a non-script stored text must each leave the demo and no status
    // message.
    for (const QString &stored : {QString(), QString("   \n"), QString("garbage, not a script")}) {
        {
            auto box = BoxDatabase(folder.path()).open("kolvane_backup");
            ASSERT_TRUE(box->put("document_ass", stored));
        }
        Session session(folder.path(), timers);
        EXPECT_EQ(session.doc().events().size(), 3);
        EXPECT_EQ(session.editor->state().statusMessage, std::nullopt);
    }
}

TEST_F(Backup, RestoresWhatOpeningTheSameTextAsAFileWould)
{
    const QString line = "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Kept\n";
    // Section headers match across case and spaces around the name; a "[Events]" inside other text
    // is no header, so that case keeps the demo.
    const struct
    {
        QString stored;
        bool restored;
    } cases[] = {
        {"[ events ]\n" + line, true},
        {"  [SCRIPT INFO]  \nTitle: t\n[ Events ]\n" + line, true},
        {"A note about [Events]\n" + line, false},
    };
    for (const auto &c : cases) {
        {
            // Only this text: not what the last session kept of its own.
            auto box = BoxDatabase(folder.path()).open("kolvane_backup");
            // clear removes what the previous case's session saved, so only this case's text is
            // restored.
            ASSERT_TRUE(box->clear());
            ASSERT_TRUE(box->put("document_ass", c.stored));
        }
        Session session(folder.path(), timers);
        if (c.restored) {
            ASSERT_EQ(session.doc().events().size(), 1) << c.stored.toStdString();
            EXPECT_EQ(session.doc().events()[0].text(), "Kept");
        } else {
            EXPECT_EQ(session.doc().events().size(), 3) << c.stored.toStdString(); // the demo
        }
    }
}

TEST_F(Backup, RestoreRunsTheRepairsAfterOpening)
{
    QString legacy
        = "[Script Info]\nScriptType: v4.00+\n\n[Events]\nFormat: Layer, Start, End, Style, "
          "Name, MarginL, MarginR, MarginV, Effect, Text\n";
    // The unquoted comma in Effect splits the field, so each legacy line parses with Effect
    // "Fade(300"; the restore repairs these two lines.
    for (int i = 0; i < 2; ++i)
        legacy += "Dialogue: 0,0:00:01.00,0:00:04.00,Default,,0,0,0,Fade(300,500),Hello\n";
    {
        auto box = BoxDatabase(folder.path()).open("kolvane_backup");
        ASSERT_TRUE(box->put("document_ass", legacy));
    }
    Session session(folder.path(), timers);
    EXPECT_EQ(test::shown(session.editor->state().statusMessage),
              "Backup restored \u00B7 Repaired 2 old transition lines");
    // The repair is one history step, and undo returns to the text as parsed.
    EXPECT_EQ(session.history.state().past.size(), 1);
    session.editor->undo();
    EXPECT_EQ(session.doc().events()[0].effect(), "Fade(300");
}

// The child half of the test below: edits, waits until its writer is idle
// while the debounced save is still pending (its clock never moves), says so
// with the number of saves made, then waits to be killed.
TEST(BackupCrash, DISABLED_Child)
{
    // The parent sets this folder; without it the test skips.
    const QString folder = qEnvironmentVariable("KOLVANE_CRASH_CHILD_DIR");
    if (folder.isEmpty())
        GTEST_SKIP();
    ManualTimers timers;
    Session session(folder, timers);
    session.editor->setVideoPath("/media/crash.mp4");
    session.editor->updateEvents({{session.doc().events()[0].id(),
                                   session.doc().events()[0].copyWith({.text = "last edit"})}},
                                 "edit");
    // The clock never moves, so the debounced save is still pending: saves should be 0 and pending
    // above 0.
    const int saves = session.written();
    // HOME is printed so the parent can remove the folder the child was given, since the child is
    // killed before it can.
    std::printf("edited saves=%d pending=%d\nhome=%s\n",
                saves,
                timers.pending(),
                qgetenv("HOME").constData());
    std::fflush(stdout);
    QEventLoop loop;
    // The loop quits after 30 seconds if the parent has not killed the child by then.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(BackupCrash, AKilledProcessKeepsItsLastEdit)
{
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOLVANE_CRASH_CHILD_DIR", folder.path());
    child.setProcessEnvironment(env);
    // Runs this same test binary with only the child test selected, disabled tests included.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=BackupCrash.DISABLED_Child"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    // Output may arrive in pieces, so reading goes on until "edited", then "home=", then the
    // line's end, each wait giving up after 20 seconds.
    while (!out.contains("edited") && child.waitForReadyRead(20000))
        out += child.readAllStandardOutput();
    while (!out.contains("home=") && child.waitForReadyRead(20000))
        out += child.readAllStandardOutput();
    while (!out.endsWith('\n') && child.waitForReadyRead(20000))
        out += child.readAllStandardOutput();
    // Killed inside the autosave's debounce: no save was made, one was due.
    child.kill();
    child.waitForFinished();
    // The killed child cannot remove the home folder it was given.
    const QString childHome = QString::fromLocal8Bit(out.mid(out.indexOf("home=") + 5).trimmed());
    // Only a folder under the temporary path with the test-home prefix is removed.
    if (childHome.startsWith(QDir::tempPath() + "/kolvane-test-home-"))
        QDir(childHome).removeRecursively();
    ASSERT_TRUE(out.contains("edited saves=0 pending=")) << out.toStdString();
    // A save must have been due when the child was killed.
    EXPECT_FALSE(out.contains("pending=0")) << out.toStdString();

    ManualTimers timers;
    Session restarted(folder.path(), timers);
    // A restart on the folder must bring back the last edit and the video path, though the child
    // reported no completed save.
    EXPECT_EQ(restarted.doc().events()[0].text(), "last edit");
    EXPECT_EQ(restarted.editor->state().videoPath, "/media/crash.mp4");
    EXPECT_EQ(test::shown(restarted.editor->state().statusMessage), "Backup restored");
}

} // namespace
} // namespace kolvane::testing
