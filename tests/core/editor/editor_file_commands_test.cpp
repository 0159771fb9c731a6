#include "editor_fixture.h"

#include "core/editor/editor_file_commands.h"
#include "core/editor/localized_editor_texts.h"
#include "core/formats/ass/ass_generator.h"
#include "core/formats/format_table.h"
#include "core/log/dev_log.h"
#include "core/storage/file_writer.h"
#include "core/storage/preferences.h"
#include "core/storage/recent_files.h"
#include "support/shown_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kolvane::testing {
namespace {

// Dialog double: each picker returns whatever the test stored, so an empty optional behaves like
// the user cancelling and a value like a chosen path.
class ScriptedDialogs final : public FileDialogs
{
public:
    std::optional<QString> openSubtitleFile() override { return subtitle; }
    std::optional<QString> openVideoFile() override { return video; }
    std::optional<QString> openFontFile() override { return font; }
    // The byte-array argument is ignored; only the title and suggested name are kept.
    std::optional<QString>
    saveFile(const QString &title, const QString &name, const QByteArray &) override
    {
        // Recorded even when `save` is empty, so tests can check what would have been asked of a
        // cancelled dialog.
        askedTitle = title;
        askedName = name;
        return save;
    }
    // Set per test before the command runs; reset() turns the next matching dialog into a cancel.
    std::optional<QString> subtitle, video, save, font;
    QString askedTitle, askedName;
};

// Hands results back only when the test says so, like a slow remux.
class DeferredRemuxer final : public PlaybackRemuxer
{
public:
    // Keeps the completion callback instead of calling it, so the test decides when the result
    // arrives, for example after the current video has changed.
    void remuxForPlayback(const QString &path, const QString &folder, Done done) override
    {
        asked = path;
        askedFolder = folder;
        pending = std::move(done);
    }
    QString asked, askedFolder;
    Done pending;
};

// One cue from 1 s to 2.5 s reading "From SRT", with CRLF line endings.
const QByteArray kSrt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nFrom SRT\r\n\r\n";

class EditorFiles : public EditorTest
{
protected:
    // The dialogs and temp folder go into `services` first, so they are already there when the
    // base fixture's SetUp runs.
    void SetUp() override
    {
        services.dialogs = &dialogs;
        services.tempFolder = folder.path();
        EditorTest::SetUp();
    }
    // Writes `bytes` into the temp folder and returns the full path. A failed open is only
    // reported by EXPECT_TRUE, and the path is returned anyway.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Every file these tests write lives here, and the folder is removed with the fixture;
    // `tempFolder` also points at it.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

// A drop sorts by extension: the ".MKV" video (case ignored) and the SRT open, and the ".txt" is
// listed as unsupported. Both groups share one status line joined by a middle dot, and the
// subtitle import is one undo step labelled "import".
TEST_F(EditorFiles, DroppedFilesAreSortedIntoOpenedAndUnsupported)
{
    // The content is not a real video; only the extension decides that it is opened as one.
    const QString video = write("clip.MKV", "not really a video");
    const QString subs = write("subs.srt", kSrt);
    const QString notes = write("notes.txt", "hello");
    editor->openDroppedFiles({video, subs, notes});
    EXPECT_EQ(test::shown(editor->state().statusMessage),
              "Opened: clip.MKV, subs.srt \u00B7 Unsupported file: notes.txt");
    EXPECT_EQ(editor->state().videoPath, video);
    ASSERT_EQ(doc().events().size(), 1);
    EXPECT_EQ(doc().events()[0].text(), "From SRT");
    EXPECT_EQ(history.state().present.label, "import");

    // Every format the reader knows opens from a drop, WebVTT included.
    editor->openDroppedFiles(
        {write("cues.vtt", "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nFrom VTT\n")});
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Opened: cues.vtt");
    ASSERT_EQ(doc().events().size(), 1);
    EXPECT_EQ(doc().events()[0].text(), "From VTT");
}

// A video alone changes no document, so the past list of the undo history keeps its length.
TEST_F(EditorFiles, ALoneVideoMakesNoUndoStep)
{
    const int before = int(history.state().past.size());
    editor->openDroppedFiles({write("a.webm", "")});
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Opened: a.webm");
    EXPECT_EQ(history.state().past.size(), before);
}

// A script without ASS headers, a font file and a path that does not exist all land in one
// "Unsupported file" list. The demo document's three events stay, and the reason goes to the dev
// log.
TEST_F(EditorFiles, UnreadableSubtitlesAndFontsAreUnsupported)
{
    // Cleared first, so the `contains` checks below see only lines logged by this test.
    clearRecentDevLogLines();
    const QString bad = write("broken.ass", "just some words");
    editor->openDroppedFiles({bad, write("font.TTF", "x"), folder.filePath("missing.srt")});
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Unsupported file: broken.ass, font.TTF, missing.srt");
    EXPECT_EQ(doc().events().size(), 3); // the demo stays
    EXPECT_TRUE(
        recentDevLogLines().join('\n').contains("drop failed for " + bad + ": not an ASS script"));

    // The same bad file chosen through the import dialog fails with the same status, logged with
    // "import failed" instead of "drop failed".
    dialogs.subtitle = bad;
    editor->importAss();
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Unsupported file: broken.ass");
    EXPECT_TRUE(recentDevLogLines().join('\n').contains("import failed for " + bad));
}

// The reader is picked by extension regardless of case ("b.SRT" reads as SRT). Each import is its
// own undo step, so two undos bring back the demo's ids.
TEST_F(EditorFiles, ImportChoosesTheReaderByExtensionAndUndoes)
{
    const QString ass = write("a.ass",
                              "[Script Info]\nTitle: t\n\n[Events]\nFormat: Layer, Start, End, "
                              "Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                              "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,From ASS\n");
    const QString srt = write("b.SRT", kSrt);
    // The demo's event ids, kept so the last check can show the full undo.
    const QStringList demo = idsOf(doc());
    ASSERT_TRUE(editor->importSubtitleFile(ass));
    EXPECT_EQ(doc().events()[0].text(), "From ASS");
    ASSERT_TRUE(editor->importSubtitleFile(srt));
    EXPECT_EQ(doc().events()[0].text(), "From SRT");
    editor->undo();
    EXPECT_EQ(doc().events()[0].text(), "From ASS");
    editor->undo();
    EXPECT_EQ(idsOf(doc()), demo);
}

// Reads a fixture from the source tree. A missing file gives an empty array, so the test then
// fails on content rather than on the open.
QByteArray encodingFixture(const char *name)
{
    QFile file(QStringLiteral(KOLVANE_SOURCE_DIR "/tests/core/ass/fixtures/encodings/")
               + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A GBK file is reported as read as GB18030, and the status offers the reopen-with-encoding
// action. A UTF-8 import afterwards clears the status entirely.
TEST_F(EditorFiles, AFileInALegacyEncodingSaysWhichOne)
{
    const QString gbk = write("chinese.srt", encodingFixture("zh_gbk.srt"));
    const QString utf8 = write("plain.srt", kSrt);
    dialogs.subtitle = gbk;
    editor->importAss();
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Opened: chinese.srt \u00B7 Read as GB18030");
    // ... and offers to read it in another one.
    EXPECT_EQ(editor->state().status->action(), kReopenWithEncodingAction);
    EXPECT_EQ(doc().events()[0].text(), QStringLiteral("我们明天早上八点在火车站见面。"));

    dialogs.subtitle = utf8;
    editor->importAss();
    // UTF-8 is not worth a word, and the earlier file's message is stale now.
    EXPECT_EQ(editor->state().statusMessage, std::nullopt);

    // The offer follows the file that ends up shown.
    editor->openDroppedFiles({gbk, utf8});
    // With both files dropped, the legacy one is named with its encoding in brackets, but the
    // action belongs to the file opened last: here plain.srt, so no action is offered.
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Opened: chinese.srt (GB18030), plain.srt");
    EXPECT_TRUE(editor->state().status->action().isEmpty());
    editor->openDroppedFiles({utf8, gbk});
    // Reversed order: the GB18030 file is opened last, so the offer returns.
    EXPECT_EQ(editor->state().status->action(), kReopenWithEncodingAction);
}

// The short Czech file's second line, as windows-1250 reads it.
const QString kCzechLine = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy.");

// reopenWithEncoding fails when no file was opened. After an import it re-reads the same file with
// the given encoding, updates openedFile()->encoding, and records one undo step for each reopen.
TEST_F(EditorFiles, ReopenWithAnotherEncodingIsOneUndoStep)
{
    EXPECT_FALSE(editor->files().reopenWithEncoding("windows-1250")); // nothing opened yet
    const QString czech = write("cs.srt", encodingFixture("cs_1250_short.srt"));
    ASSERT_TRUE(editor->importSubtitleFile(czech));
    ASSERT_EQ(editor->files().openedFile()->encoding, "windows-1250");
    ASSERT_EQ(doc().events()[1].text(), kCzechLine);

    // A wrong reading, then the right one again: each one step of its own.
    const int steps = int(history.state().past.size());
    ASSERT_TRUE(editor->files().reopenWithEncoding("windows-1252"));
    const QString wrong = doc().events()[1].text();
    EXPECT_NE(wrong, kCzechLine);
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Opened: cs.srt \u00B7 Read as windows-1252");
    EXPECT_EQ(editor->files().openedFile()->encoding, "windows-1252");
    EXPECT_EQ(history.state().past.size(), steps + 1);

    // Going back to the detected encoding restores the original text, and it is still a new step
    // rather than an undo.
    ASSERT_TRUE(editor->files().reopenWithEncoding("windows-1250"));
    EXPECT_EQ(doc().events()[1].text(), kCzechLine);
    EXPECT_EQ(history.state().past.size(), steps + 2);
    editor->undo();
    EXPECT_EQ(doc().events()[1].text(), wrong);
    editor->undo();
    EXPECT_EQ(doc().events()[1].text(), kCzechLine);
}

// An unknown encoding name and a file removed from disk both fail with "Couldn't reopen cs.srt · "
// plus a reason. The document and history stay as they were.
TEST_F(EditorFiles, AReopenThatCannotReadKeepsTheDocument)
{
    const QString czech = write("cs.srt", encodingFixture("cs_1250_short.srt"));
    ASSERT_TRUE(editor->importSubtitleFile(czech));
    const auto before = editor->state().document;
    const int steps = int(history.state().past.size());

    EXPECT_FALSE(editor->files().reopenWithEncoding("no-such-encoding"));
    EXPECT_TRUE(test::shown(editor->state().statusMessage)->startsWith("Couldn't reopen cs.srt \u00B7 "));
    ASSERT_TRUE(QFile::remove(czech));
    EXPECT_FALSE(editor->files().reopenWithEncoding("windows-1250"));
    EXPECT_TRUE(test::shown(editor->state().statusMessage)->startsWith("Couldn't reopen cs.srt \u00B7 "));
    EXPECT_EQ(editor->state().document, before);
    EXPECT_EQ(history.state().past.size(), steps);

    // A document loaded from elsewhere no longer came from that file.
    editor->loadDocument(doc());
    EXPECT_FALSE(editor->files().openedFile());
}

// Exports a two-line document as SRT and as WebVTT and reads each file back. Times and text
// survive, including the ASS line break "\N". With no opened file or video, the suggested name is
// "kolvane." plus the extension.
TEST_F(EditorFiles, ExportsSrtAndWebVttThatReadBack)
{
    start({makeLine(AssTime(1000), AssTime(2500), "a", "First"),
           makeLine(AssTime(3000), AssTime(4000), "b", "Second\\Nline")});
    struct Case
    {
        const char *extension;
        const char *title;
    };
    // Each case gives the format's extension and the title the save dialog must show.
    for (const Case c : {Case{"srt", "Save SRT file"}, Case{"vtt", "Save WebVTT file"}}) {
        const QString extension = QString::fromLatin1(c.extension);
        dialogs.save = folder.filePath("out." + extension);
        ASSERT_TRUE(editor->files().exportAs(extension)) << c.extension;
        EXPECT_EQ(dialogs.askedTitle, c.title);
        EXPECT_EQ(dialogs.askedName, "kolvane." + extension);
        EXPECT_EQ(test::shown(editor->state().statusMessage), "Subtitles exported: " + *dialogs.save);
        QFile file(*dialogs.save);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The reader is chosen from the saved path, so this also checks that the extension written
        // matches the format.
        const SubtitleReadResult read = readSubtitleBytes(file.readAll(), *dialogs.save);
        ASSERT_TRUE(read.document) << read.error.toStdString();
        ASSERT_EQ(read.document->events().size(), 2) << c.extension;
        EXPECT_EQ(read.document->events()[0].start(), AssTime(1000));
        EXPECT_EQ(read.document->events()[0].end(), AssTime(2500));
        EXPECT_EQ(read.document->events()[0].text(), "First");
        EXPECT_EQ(read.document->events()[1].text(), "Second\\Nline");
    }
}

// With saves cancelled, each exportAs returns false but the suggested name is still recorded. The
// name comes from the video's base name until a subtitle file is opened, then from the opened
// file's complete base name ("film.en").
TEST_F(EditorFiles, TheSuggestedExportNameFollowsTheOpenedFileOrTheVideo)
{
    dialogs.save.reset();
    editor->setVideoPath(folder.filePath("holiday.mkv"));
    EXPECT_FALSE(editor->files().exportAs("vtt"));
    EXPECT_EQ(dialogs.askedName, "holiday.vtt");
    ASSERT_TRUE(editor->importSubtitleFile(write("film.en.srt", kSrt)));
    EXPECT_FALSE(editor->files().exportAs("vtt"));
    EXPECT_EQ(dialogs.askedName, "film.en.vtt");
    EXPECT_FALSE(editor->files().exportAs("ass"));
    EXPECT_EQ(dialogs.askedName, "film.en.ass");
    // An unknown format returns before any dialog, so askedName still holds the previous value.
    EXPECT_FALSE(editor->files().exportAs("txt")); // no such format: nothing asked
    EXPECT_EQ(dialogs.askedName, "film.en.ass");

    // A name typed without an extension gets the format's.
    dialogs.save = folder.filePath("typed");
    ASSERT_TRUE(editor->files().exportAs("srt"));
    EXPECT_TRUE(QFile::exists(folder.filePath("typed.srt")));
}

// An export into a folder that does not exist fails with a reason. Comparing the folder listing
// before and after, hidden entries included, shows that no temporary file is left behind.
TEST_F(EditorFiles, AnSrtExportIntoAMissingFolderSaysSoAndLeavesNothing)
{
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    dialogs.save = folder.filePath("no/such/folder/out.srt");
    EXPECT_FALSE(editor->files().exportAs("srt"));
    EXPECT_TRUE(test::shown(editor->state().statusMessage)->startsWith("Couldn't export subtitles: "));
    EXPECT_FALSE(QFile::exists(*dialogs.save));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

// Section headers with extra spaces and different letter case are accepted, and an events section
// without a Format line still yields its dialogue.
TEST_F(EditorFiles, OpensScriptsWhoseHeadersTheReaderAccepts)
{
    const QString spaced = write("spaced.ass",
                                 "[ script info ]\nTitle: t\n\n[ EVENTS ]\n"
                                 "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Spaced\n");
    ASSERT_TRUE(editor->importSubtitleFile(spaced));
    EXPECT_EQ(doc().events()[0].text(), "Spaced");
}

// Reports the locale "tr" but forwards every text to the English localization, so only the locale
// differs from the default.
class TurkishTexts final : public EditorTexts
{
public:
    QString localeName() const override { return "tr"; }
    QString text(const char *key) const override { return m_english.text(key); }
    QString text(const char *key, const QString &a) const override
    {
        return m_english.text(key, a);
    }
    QString plural(const char *key, qint64 n) const override { return m_english.plural(key, n); }

private:
    LocalizedEditorTexts m_english{englishAppLocalizations()};
};

// The same byte 0xFD decodes as U+00FD under the default texts and as U+0131 once the locale is
// "tr". The controller is rebuilt after `services.texts` changes so it sees the new texts.
TEST_F(EditorFiles, TurkishInterfaceReadsLegacyFilesAsTurkish)
{
    const QString path = write("tr.srt", "1\n00:00:01,000 --> 00:00:02,000\nBal\xFD\n\n");
    ASSERT_TRUE(editor->importSubtitleFile(path));
    EXPECT_EQ(doc().events()[0].text(), QString::fromUtf8("Bal\u00FD"));
    TurkishTexts turkish;
    services.texts = &turkish;
    editor = std::make_unique<EditorController>(services);
    ASSERT_TRUE(editor->importSubtitleFile(path));
    EXPECT_EQ(doc().events()[0].text(), QString::fromUtf8("Bal\u0131"));
}

// exportAss overwrites an existing file with the generated script, which starts with "[Script
// Info]" and carries the demo's welcome line. A missing folder fails with a reason, and a cancel
// leaves the earlier status alone.
TEST_F(EditorFiles, ExportAlwaysWritesTheChosenFile)
{
    const QString existing = write("old.ass", "old content that the dialog did not replace");
    dialogs.save = existing;
    EXPECT_TRUE(editor->exportAss());
    EXPECT_EQ(dialogs.askedTitle, "Save ASS file");
    EXPECT_EQ(dialogs.askedName, "kolvane.ass");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.startsWith("[Script Info]"));
    EXPECT_TRUE(written.contains("Welcome to Kolvane!"));
    EXPECT_EQ(test::shown(editor->state().statusMessage), "ASS exported: " + existing);
    // Taken after the successful export, so the last check shows that neither the failed nor the
    // cancelled export adds an undo step.
    const int steps = int(history.state().past.size());

    dialogs.save = folder.filePath("no/such/folder/out.ass");
    EXPECT_FALSE(editor->exportAss());
    EXPECT_TRUE(test::shown(editor->state().statusMessage)->startsWith("Couldn't export ASS: "));
    EXPECT_FALSE(QFile::exists(*dialogs.save));

    editor->setStatus("kept");
    dialogs.save.reset();
    EXPECT_FALSE(editor->exportAss());
    EXPECT_EQ(test::shown(editor->state().statusMessage), "kept");
    EXPECT_EQ(history.state().past.size(), steps);
}

#ifdef Q_OS_UNIX
// Makes every write past `bytes` into a file fail (as on a full disk) until
// destroyed; the signal that would end the process is ignored meanwhile.
class FileSizeLimit
{
public:
    // The old limit is read first so it can be restored. SIGXFSZ is ignored before the limit
    // drops, so an oversized write returns an error instead of ending the process. Only the soft
    // limit changes; the hard limit is kept from `m_old`.
    explicit FileSizeLimit(rlim_t bytes)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_old), 0);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // Puts back both the old limit and the old SIGXFSZ handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits in force before construction, restored by the destructor.
    rlimit m_old{};
    // The SIGXFSZ handler in place before construction, reinstated by the destructor.
    void (*m_oldHandler)(int) = nullptr;
};

// The export must fail partway: the limit lets the old file's size plus 16 bytes through, while
// the new script is more than four times the old one. The old content must survive, and no partial
// copy may be left in the folder.
TEST_F(EditorFiles, AnExportThatFailsPartWayKeepsTheOldFile)
{
    const QByteArray old = "[Script Info]\nTitle: the user's earlier work\n";
    const QString existing = write("work.ass", old);
    dialogs.save = existing;
    // Guards the premise: without a script well beyond the limit, the write would succeed and
    // nothing would be tested.
    ASSERT_GT(AssGenerator::generate(doc()).toUtf8().size(), 4 * old.size());
    {
        // Scoped, so the limit is lifted before the file is read and the folder listed.
        const FileSizeLimit full(old.size() + 16);
        EXPECT_FALSE(editor->exportAss());
    }
    EXPECT_TRUE(test::shown(editor->state().statusMessage)->startsWith("Couldn't export ASS: "));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // No half-written copy is left beside it either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"work.ass"});
}
#endif

// pickVideo sets the path without an undo step and clears the now stale status. A cancelled pick
// changes neither the path nor the status.
TEST_F(EditorFiles, PickVideoSetsThePathWithoutAnUndoStep)
{
    dialogs.video = "/media/film.mp4";
    editor->setStatus("Undone");
    editor->pickVideo();
    EXPECT_EQ(editor->state().videoPath, "/media/film.mp4");
    EXPECT_FALSE(history.state().canUndo());
    EXPECT_EQ(editor->state().statusMessage, std::nullopt); // stale once a video opens
    dialogs.video.reset();
    editor->setStatus("kept");
    editor->pickVideo();
    EXPECT_EQ(editor->state().videoPath, "/media/film.mp4");
    EXPECT_EQ(test::shown(editor->state().statusMessage), "kept"); // cancelled: nothing happened
}

// The controller is rebuilt so it uses the deferred remuxer, and remuxed copies go to
// "kolvane_playback" under the temp folder. A result is applied only if the video it was asked for
// is still the current one.
TEST_F(EditorFiles, RemuxResultAppliesOnlyToTheCurrentVideo)
{
    DeferredRemuxer remuxer;
    services.remuxer = &remuxer;
    editor = std::make_unique<EditorController>(services);
    editor->setVideoPath("/media/a.mkv");
    editor->remuxVideoForPreview("/media/a.mkv");
    EXPECT_EQ(remuxer.askedFolder, QDir(folder.path()).filePath("kolvane_playback"));
    remuxer.pending({.path = "/tmp/kolvane_playback/a.mp4", .error = {}});
    EXPECT_EQ(editor->state().videoPath, "/tmp/kolvane_playback/a.mp4");

    // Asked while a.mp4 is current, then answered after the switch to b.mp4, so the stale result
    // must be dropped.
    editor->remuxVideoForPreview("/tmp/kolvane_playback/a.mp4");
    editor->setVideoPath("/media/b.mp4");
    remuxer.pending({.path = "/tmp/kolvane_playback/a2.mp4", .error = {}});
    EXPECT_EQ(editor->state().videoPath, "/media/b.mp4");

    clearRecentDevLogLines();
    // Playback is toggled before the failing remux, so the final check shows that a failure stops
    // it.
    editor->togglePlay();
    editor->remuxVideoForPreview("/media/b.mp4");
    remuxer.pending({.path = std::nullopt, .error = "no video stream"});
    EXPECT_EQ(editor->state().videoPath, "/media/b.mp4");
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Couldn't open video: b.mp4");
    EXPECT_FALSE(editor->state().isPlaying) << "no video to play by";
    EXPECT_TRUE(recentDevLogLines().join('\n').contains(
        "remux for preview failed for /media/b.mp4: no video stream"));
}

// With no remuxer in `services`, the request fails at once with the same status, and the path
// stays as set.
TEST_F(EditorFiles, WithoutARemuxerTheFailureIsReported)
{
    editor->setVideoPath("/media/c.avi");
    editor->remuxVideoForPreview("/media/c.avi");
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Couldn't open video: c.avi");
    EXPECT_EQ(editor->state().videoPath, "/media/c.avi");
}

// Takes fonts by file name: "good.ttf" is a font, anything else is not.
class NamedFontImporter final : public FontImporter
{
public:
    // A path ending in "good.ttf" yields the family "Good Sans"; any other path counts as not a
    // font.
    std::optional<QString> importFontFile(const QString &path) override
    {
        if (path.endsWith(QLatin1String("good.ttf")))
            return QStringLiteral("Good Sans");
        return std::nullopt;
    }
};

// Without an importer, importFont returns nothing and asks nothing. With one, a cancel sets no
// status, a font gives its family, and a non-font gives an "Unsupported file" status.
TEST_F(EditorFiles, FontImportGivesTheFamilyOrSaysWhyNot)
{
    EXPECT_EQ(editor->importFont(), std::nullopt); // no importer: nothing asked
    NamedFontImporter importer;
    services.fontImporter = &importer;
    editor = std::make_unique<EditorController>(services);
    EXPECT_EQ(editor->importFont(), std::nullopt); // cancelled
    EXPECT_FALSE(test::shown(editor->state().statusMessage));
    dialogs.font = folder.filePath("good.ttf");
    EXPECT_EQ(editor->importFont(), std::optional<QString>("Good Sans"));
    dialogs.font = folder.filePath("notes.otf");
    EXPECT_EQ(editor->importFont(), std::nullopt);
    EXPECT_EQ(test::shown(editor->state().statusMessage), std::optional<QString>("Unsupported file: notes.otf"));
}

} // namespace
} // namespace kolvane::testing

namespace kolvane::testing {
namespace {

// Gives a marker instead of empty bytes on failure, so a missing file never compares equal to
// empty expected content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A minimal ASS script with one dialogue line, the on-disk content that the save tests start from.
const QByteArray kAss = "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
                        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
                        "Effect, Text\n"
                        "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,On disk\n";

} // namespace

// Importing an ASS file makes it the save target, so save writes without a dialog. The first save
// of a run copies the old file to ".bak"; later saves replace the file but keep that first backup.
TEST_F(EditorFiles, SaveWritesBackToTheOpenedFileKeepingOneBackupPerRun)
{
    const QString path = write("work.ass", kAss);
    ASSERT_TRUE(editor->importSubtitleFile(path));
    EXPECT_EQ(editor->state().documentPath, path);
    EXPECT_FALSE(editor->state().modified);

    editor->addSubtitle();
    EXPECT_TRUE(editor->state().modified);
    ASSERT_TRUE(editor->save());
    EXPECT_TRUE(dialogs.askedTitle.isEmpty()); // no dialog: the file is known
    EXPECT_EQ(contentOf(path), AssGenerator::generate(doc()).toUtf8());
    EXPECT_EQ(contentOf(path + ".bak"), kAss);
    EXPECT_FALSE(editor->state().modified);
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Saved: work.ass");

    // Later saves of the run replace the file but keep the first backup.
    const QByteArray firstSave = contentOf(path);
    editor->addSubtitle();
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(contentOf(path + ".bak"), kAss);
    EXPECT_NE(contentOf(path), firstSave);

    // The next run backs up what this one saved.
    const QByteArray lastSave = contentOf(path);
    // A fresh InPlaceWriter stands for the next run, and its first save backs up what this run
    // last wrote.
    InPlaceWriter nextRun;
    QString error;
    ASSERT_TRUE(nextRun.save(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(contentOf(path + ".bak"), lastSave);
}

// Neither a new document nor an opened SRT has an ASS file to write back, so save asks with the
// ASS dialog. Cancelling returns false and leaves the SRT untouched.
TEST_F(EditorFiles, SaveAsksForANameWhenThereIsNoAssFileToWriteBack)
{
    // A new document, then an opened SRT file: neither has an ASS file.
    for (const bool openSrt : {false, true}) {
        SCOPED_TRACE(openSrt ? "opened srt" : "new document");
        if (openSrt) {
            ASSERT_TRUE(editor->importSubtitleFile(write("subs.srt", kSrt)));
        }
        EXPECT_EQ(editor->state().documentPath, std::nullopt);
        dialogs.askedTitle.clear();
        dialogs.save.reset();
        EXPECT_FALSE(editor->save()); // cancelled
        EXPECT_EQ(dialogs.askedTitle, "Save ASS file");
    }
    EXPECT_EQ(contentOf(folder.filePath("subs.srt")), kSrt);

    // Once a name is chosen it becomes documentPath. The next save goes there without asking and
    // writes no ".bak", because the file was created in this run. exportAss then moves
    // documentPath to its new file.
    const QString chosen = folder.filePath("chosen.ass");
    dialogs.save = chosen;
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(editor->state().documentPath, chosen);
    EXPECT_FALSE(editor->state().modified);
    // Once saved, Ctrl+S writes there without asking, and a save as moves on.
    dialogs.askedTitle.clear();
    editor->addSubtitle();
    ASSERT_TRUE(editor->save());
    EXPECT_TRUE(dialogs.askedTitle.isEmpty());
    EXPECT_FALSE(QFile::exists(chosen + ".bak")); // the run wrote it: nothing to keep
    dialogs.save = folder.filePath("other.ass");
    ASSERT_TRUE(editor->exportAss());
    EXPECT_EQ(editor->state().documentPath, *dialogs.save);
}

// The mark compares against the saved point in history: undo away makes it true, redo back makes
// it false, at any depth.
TEST_F(EditorFiles, TheModifiedMarkFollowsUndoAndRedo)
{
    const QString path = write("work.ass", kAss);
    ASSERT_TRUE(editor->importSubtitleFile(path));
    editor->addSubtitle();
    editor->addSubtitle();
    ASSERT_TRUE(editor->save());
    editor->undo();
    EXPECT_TRUE(editor->state().modified);
    editor->redo();
    EXPECT_FALSE(editor->state().modified); // back where the file is
    editor->undo();
    editor->undo();
    EXPECT_TRUE(editor->state().modified);
    editor->redo();
    editor->redo();
    EXPECT_FALSE(editor->state().modified);
    // A debounced edit is a change before its undo step lands.
    editor->updateEvent(doc().events().first().id(),
                        doc().events().first().copyWith({.text = "x"}));
    EXPECT_TRUE(editor->state().modified);
    editor->undo();
    EXPECT_FALSE(editor->state().modified);
}

#ifdef Q_OS_UNIX
// Root writes into read-only folders: the checks of a plain user apply on
// this thread while it lives.
class PlainUserFiles
{
public:
    // Only when running as root does it switch the filesystem uid to 65534, so permission checks
    // apply as for a plain user; otherwise nothing changes.
    PlainUserFiles()
        : m_root(geteuid() == 0)
    {
        if (m_root)
            setfsuid(65534);
    }
    // Switches the filesystem uid back to 0, only if the constructor changed it.
    ~PlainUserFiles()
    {
        if (m_root)
            setfsuid(0);
    }

private:
    // Whether the effective uid was 0 at construction, which decides both the switch and the
    // restore.
    bool m_root;
};

// The "locked" folder is made read-and-enter only and the parent loses write access for others, so
// an in-place save cannot write the file or anything beside it. The original must remain, alone,
// and the status must carry the system's reason.
TEST_F(EditorFiles, ASaveInPlaceThatFailsKeepsTheOriginalAndSaysWhy)
{
    QDir(folder.path()).mkdir("locked");
    const QString path = write("locked/work.ass", kAss);
    ASSERT_TRUE(editor->importSubtitleFile(path));
    editor->addSubtitle();
    QFile::setPermissions(folder.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ExeOther);
    // Starts true, so a false result can only come from the save itself.
    bool saved = true;
    {
        const PlainUserFiles user;
        saved = editor->save();
    }
    // Write access is restored before the checks, so the temporary folder can still be cleaned up
    // when a check aborts the test.
    QFile::setPermissions(folder.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_EQ(contentOf(path), kAss);
    EXPECT_EQ(QDir(folder.filePath("locked")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"work.ass"});
    const QString status = test::shown(editor->state().statusMessage).value_or(QString());
    EXPECT_TRUE(status.startsWith("Couldn't save work.ass · ")) << status.toStdString();
    EXPECT_GT(status.size(), QString("Couldn't save work.ass · ").size()); // the system's reason
    // A failed save leaves the document marked as modified.
    EXPECT_TRUE(editor->state().modified);
}
#endif

// Recent files live in a preferences file in the temp folder and the controller is rebuilt to use
// them. Ten direct additions after gone.srt, then kept.ass, push gone.srt out of the ten-entry
// list. Entries are flagged by whether the file exists: kept.ass does and old9.ass, never written,
// does not.
TEST_F(EditorFiles, RecentFilesListTheNewestTenAndMarkMissingOnes)
{
    const std::unique_ptr<Preferences> preferences
        = Preferences::openFile(folder.filePath("settings.ini"));
    RecentFiles recent(*preferences);
    services.recentFiles = &recent;
    editor = std::make_unique<EditorController>(services);
    QCoreApplication::processEvents();

    const QString gone = write("gone.srt", kSrt);
    ASSERT_TRUE(editor->importSubtitleFile(gone));
    for (int i = 0; i < 10; ++i)
        recent.add(folder.filePath(QString("old%1.ass").arg(i)));
    const QString kept = write("kept.ass", kAss);
    ASSERT_TRUE(editor->importSubtitleFile(kept));
    EXPECT_EQ(recent.paths().size(), RecentFiles::kMaxFiles);
    EXPECT_EQ(recent.files().first(), (RecentFile{kept, true}));
    EXPECT_FALSE(recent.paths().contains(gone)); // the oldest went
    EXPECT_EQ(recent.files().at(1), (RecentFile{folder.filePath("old9.ass"), false}));

    // Saving puts the file in front; opening one that is gone says so.
    dialogs.save = folder.filePath("saved.ass");
    ASSERT_TRUE(editor->exportAss());
    EXPECT_EQ(recent.paths().first(), *dialogs.save);
    const auto before = editor->state().document;
    EXPECT_FALSE(editor->openRecentFile(folder.filePath("old3.ass")));
    EXPECT_EQ(editor->state().document, before);
    EXPECT_EQ(test::shown(editor->state().statusMessage), "old3.ass is no longer there");
    EXPECT_TRUE(editor->openRecentFile(kept));
    EXPECT_EQ(editor->state().documentPath, kept);
}

// withFront puts the added path first and removes any earlier copy. A list already at ten entries
// drops its last one, as the "new" case shows with "10" gone.
TEST(RecentFilesOrder, MovesToTheFrontWithoutDuplicates)
{
    struct Case
    {
        QStringList before;
        QString added;
        QStringList after;
    } const cases[] = {
        {{}, "a", {"a"}},
        {{"a", "b", "c"}, "c", {"c", "a", "b"}},
        {{"a", "b"}, "a", {"a", "b"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         "new",
         {"new", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecentFiles::withFront(c.before, c.added), c.after) << c.added.toStdString();
}

} // namespace kolvane::testing
