// Subtitle tracks and fonts read out of generated Matroska files: a clip
// made by FFmpeg, then the subtitle files and fonts added to it by a copy.
#include "../export/export_fixture.h"

#include "core/formats/ass/ass_generator.h"
#include "core/ass/subtitle_file.h"
#include "core/container/container_import.h"
#include "core/container/container_reader.h"
#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/timing/timers.h"

namespace kolvane {
namespace {

using namespace test;

// Two styles, overlapping lines in an order that is not the time order,
// commas and override tags in the text, margins, an effect, a name.
constexpr const char *kSource = R"([Script Info]
ScriptType: v4.00+
PlayResX: 320
PlayResY: 180
Language: fr

[V4+ Styles]
Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding
Style: Default,Bangers,40,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,0,0,5,0,0,0,1
Style: Sign,Arimo,20,&H0000FFFF,&H000000FF,&H00000000,&H00000000,1,0,0,0,100,100,0,0,1,2,0,8,10,10,10,1

[Events]
Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text
Dialogue: 0,0:00:00.50,0:00:01.50,Default,Anna,0,0,0,,Second {\i1}line{\i0}, with commas
Dialogue: 1,0:00:00.00,0:00:02.00,Sign,,5,6,7,Banner;1,{\fnTinos}Sign at top\Nsecond row
Dialogue: 0,0:00:01.20,0:00:01.90,Default,,0,0,0,,Overlap
)";

// Two SubRip cues, the second spread over two lines with a non-ASCII letter; a later test expects
// these exact bytes back out of the container.
constexpr const char *kSrt = "1\n00:00:00,250 --> 00:00:01,000\n<i>Hola</i>\n\n"
                             "2\n00:00:01,000 --> 00:00:01,750\nDos\nlíneas\n\n";

// Fonts shipped in the source tree serve as attachments and as the reference bytes for what
// extraction writes.
QString shippedFont(const QString &name)
{
    return QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts/") + name;
}

// Yields an empty array when the file cannot be opened, so a missing output file fails the byte
// comparison instead of throwing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds one Matroska file shared by every test in the suite: the clip from makeClip, with the SRT
// as subtitle stream 0 and the ASS as stream 1, plus three attachments.
class ContainerMkv : public ::testing::Test
{
protected:
    // The default disposition is cleared on the SRT stream and set on the ASS stream. The first
    // attachment stores a path-climbing file name, the second is plain text and is not a font, and
    // the third carries only a font MIME type with its own file name.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const QString clip = s_dir->filePath("clip.mkv");
        ASSERT_TRUE(makeClip(clip));
        ASSERT_TRUE(writeFile(s_dir->filePath("subs.ass"), kSource));
        ASSERT_TRUE(writeFile(s_dir->filePath("subs.srt"), kSrt));
        ASSERT_TRUE(writeFile(s_dir->filePath("notes.txt"), "not a font"));
        // A hostile stored name must not leave the folder it is written to.
        ASSERT_TRUE(runTool("ffmpeg",
                            {"-y",
                             "-i",
                             clip,
                             "-i",
                             s_dir->filePath("subs.srt"),
                             "-i",
                             s_dir->filePath("subs.ass"),
                             "-map",
                             "0",
                             "-map",
                             "1",
                             "-map",
                             "2",
                             "-c",
                             "copy",
                             "-metadata:s:s:0",
                             "language=spa",
                             "-metadata:s:s:1",
                             "language=fre",
                             "-metadata:s:s:1",
                             "title=Full",
                             "-disposition:s:0",
                             "0",
                             "-disposition:s:1",
                             "default",
                             "-attach",
                             shippedFont("Bangers-Regular.ttf"),
                             "-metadata:s:t:0",
                             "mimetype=font/ttf",
                             "-metadata:s:t:0",
                             "filename=../../escape.ttf",
                             "-attach",
                             s_dir->filePath("notes.txt"),
                             "-metadata:s:t:1",
                             "mimetype=text/plain",
                             "-attach",
                             shippedFont("Tinos-Regular.ttf"),
                             "-metadata:s:t:2",
                             "mimetype=application/x-truetype-font",
                             s_dir->filePath("tracks.mkv")}));
    }
    // Deleting the QTemporaryDir removes the folder and every generated file in it.
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    static QString video() { return s_dir->filePath("tracks.mkv"); }
    static QString fixture(const QString &name) { return s_dir->filePath(name); }

    // Static so the costly FFmpeg run happens once per suite; ContainerOpen derives from this
    // fixture and so builds its own copy through the same SetUpTestSuite.
    static QTemporaryDir *s_dir;
};

QTemporaryDir *ContainerMkv::s_dir = nullptr;

// Expected rows follow stream order: the SRT stream reports spa, has no title and has its default
// flag off, while the ASS stream reports fre, the title Full and its default flag on.
TEST_F(ContainerMkv, ListsEveryTrackWithItsLanguageTitleFormatAndDefaultAndOnlyTheFonts)
{
    QString error;
    const std::optional<ContainerContents> contents = readContainer(video(), &error);
    ASSERT_TRUE(contents) << error.toStdString();
    EXPECT_EQ(contents->tracks,
              (QList<ContainerTrack>{{0, "subrip", "spa", {}, false, true},
                                     {1, "ass", "fre", "Full", true, true}}));
    // Three files were attached but notes.txt is text/plain with a .txt name, so only the two
    // fonts are listed.
    ASSERT_EQ(contents->fonts.size(), 2);
    // Listing reports the stored name unchanged; it is only made harmless when fonts are written,
    // as the extraction test shows.
    EXPECT_EQ(contents->fonts[0].fileName, "../../escape.ttf");
    EXPECT_EQ(contents->fonts[1].mimeType, "application/x-truetype-font");
    EXPECT_TRUE(contents->hasEditableTrack());

    // The clip alone has no subtitles; a file that is no video reads as an error.
    const std::optional<ContainerContents> plain = readContainer(fixture("clip.mkv"));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->tracks.isEmpty());
    EXPECT_FALSE(plain->hasEditableTrack());
    // A text file is not a container: the result is empty and an explanation is filled in.
    EXPECT_FALSE(readContainer(fixture("notes.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Track 1 is the ASS stream; its extracted bytes are parsed and compared with a direct parse of
// kSource.
TEST_F(ContainerMkv, AnAssTrackReadsAsTheSameDocumentFieldByField)
{
    QString error;
    const std::optional<ExtractedTrack> track = extractTrack(video(), 1, &error);
    ASSERT_TRUE(track) << error.toStdString();
    // The name ends in the track format's extension and is passed to readSubtitleBytes exactly as
    // a file name on disk would be.
    EXPECT_EQ(track->fileName, "track.ass");
    const SubtitleReadResult original = readSubtitleBytes(QByteArray(kSource), "subs.ass");
    const SubtitleReadResult extracted = readSubtitleBytes(track->bytes, track->fileName);
    ASSERT_TRUE(original.document && extracted.document) << extracted.error.toStdString();
    EXPECT_EQ(extracted.document->info(), original.document->info());
    EXPECT_EQ(extracted.document->styles(), original.document->styles());
    // Compared index by index, so this also checks that the source's non-chronological line order
    // survives the container.
    const AssEventList &got = extracted.document->events();
    const AssEventList &want = original.document->events();
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) {
        AssEventFields a = got[i].fields();
        AssEventFields b = want[i].fields();
        a.id = b.id = QString(); // ids are made on reading
        EXPECT_EQ(a.layer, b.layer) << i;
        EXPECT_EQ(a.start, b.start) << i;
        EXPECT_EQ(a.end, b.end) << i;
        EXPECT_EQ(a.style, b.style) << i;
        EXPECT_EQ(a.name, b.name) << i;
        EXPECT_EQ(a.marginL, b.marginL) << i;
        EXPECT_EQ(a.marginR, b.marginR) << i;
        EXPECT_EQ(a.marginV, b.marginV) << i;
        EXPECT_EQ(a.effect, b.effect) << i;
        EXPECT_EQ(a.text, b.text) << i;
    }
}

// Track 0 is the SubRip stream; it must come back byte for byte, including the italic tags and the
// two-line cue.
TEST_F(ContainerMkv, ASubRipTrackKeepsItsTimesAndTextAsSrt)
{
    const std::optional<ExtractedTrack> track = extractTrack(video(), 0);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->fileName, "track.srt");
    EXPECT_EQ(track->bytes, QByteArray(kSrt));
}

// Only numbers 0 and 1 exist, so -1 and 2 both fall outside; a missing file fails the same way,
// and each failure must give a reason.
TEST_F(ContainerMkv, TracksThatAreNotThereAreRefusedWithAReason)
{
    for (const int number : {-1, 2}) {
        QString error;
        EXPECT_FALSE(extractTrack(video(), number, &error)) << number;
        EXPECT_FALSE(error.isEmpty()) << number;
    }
    QString error;
    EXPECT_FALSE(extractTrack(fixture("missing.mkv"), 0, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The target folder fonts/inner does not exist beforehand and is created by extraction. The stored
// name ../../escape.ttf would resolve from there to out itself, so the entry-list check, which
// finds only fonts, shows it was written inside the folder as escape.ttf.
TEST_F(ContainerMkv, FontsAreWrittenWithTheirBytesInsideTheFolderAndNothingElse)
{
    QTemporaryDir out;
    const QString folder = out.filePath("fonts/inner");
    QString error;
    const std::optional<QStringList> written = extractFonts(video(), folder, &error);
    ASSERT_TRUE(written) << error.toStdString();
    // Only the two fonts are written, in attachment order, and each file holds exactly the bytes
    // of the font that was attached.
    EXPECT_EQ(*written,
              (QStringList{QDir(folder).filePath("escape.ttf"),
                           QDir(folder).filePath("Tinos-Regular.ttf")}));
    EXPECT_EQ(readAll(written->at(0)), readAll(shippedFont("Bangers-Regular.ttf")));
    EXPECT_EQ(readAll(written->at(1)), readAll(shippedFont("Tinos-Regular.ttf")));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"fonts"});

    // A second extraction into the same folder keeps the first files.
    const std::optional<QStringList> again = extractFonts(video(), folder);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->at(0), QDir(folder).filePath("escape (2).ttf"));
}

// Answers like a user in the chooser and remembers what it was shown.
class ScriptedChooser final : public TrackChooser
{
public:
    // Records each contents it is asked about and returns the scripted answer; an empty answer
    // acts as a declined chooser.
    std::optional<TrackChoice> choose(const QString &, const ContainerContents &c) override
    {
        shown.append(c);
        return answer;
    }
    std::optional<TrackChoice> answer;
    QList<ContainerContents> shown;
};

// Keeps a copy of each font it is handed, as the fonts library does.
class CopyingImporter final : public FontImporter
{
public:
    // Returns nothing when the file cannot be read, otherwise the base name, for example
    // Tinos-Regular for Tinos-Regular.ttf.
    std::optional<QString> importFontFile(const QString &path) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        bytes.append(file.readAll());
        return QFileInfo(path).completeBaseName();
    }
    QList<QByteArray> bytes;
};

// Wires a real EditorController to a ContainerImport that uses the scripted chooser and copying
// importer, so a dropped video goes through track choice and font import.
class ContainerOpen : public ContainerMkv
{
protected:
    // The import's temporary folder is the fixture's own, so the test can check that extracted
    // font copies are removed.
    void SetUp() override
    {
        m_import.setChooser(&m_chooser);
        m_import.setTempFolder(m_temp.path());
        EditorServices services;
        services.timers = &m_timers;
        services.history = &m_history;
        services.videoTracks = &m_import;
        m_editor = std::make_unique<EditorController>(services);
        // Lets work queued by the controller's constructor run before the test acts.
        QCoreApplication::processEvents();
    }

    // Members are built in declaration order, so each one handed to another by reference or
    // pointer is declared before it; m_editor is last and is therefore destroyed first, while its
    // services still exist.
    ManualTimers m_timers;
    HistoryController m_history{m_timers};
    QTemporaryDir m_temp;
    ScriptedChooser m_chooser;
    CopyingImporter m_fonts;
    ContainerImport m_import{&m_fonts};
    std::unique_ptr<EditorController> m_editor;
};

TEST_F(ContainerOpen, AnOpenedVideoOpensTheChosenTrackAndImportsItsFonts)
{
    // Picks track 1, the ASS track.
    m_chooser.answer = TrackChoice{1, true};
    m_editor->openDroppedFiles({video()});
    EXPECT_EQ(m_editor->state().videoPath, video()); // the video opens as before
    // The expected text is generated from a direct parse, so the check compares serialized
    // documents and ignores generated ids.
    const QString expected
        = AssGenerator::generate(*readSubtitleBytes(QByteArray(kSource), "subs.ass").document);
    // The subtitle track loads after openDroppedFiles returns, so the document is polled until it
    // matches.
    ASSERT_TRUE(
        waitFor([&] { return AssGenerator::generate(*m_editor->state().document) == expected; }));
    ASSERT_EQ(m_chooser.shown.size(), 1);
    EXPECT_EQ(m_chooser.shown[0].tracks.size(), 2);
    // The text attachment is never handed over; the two fonts arrive in attachment order with
    // their original bytes.
    EXPECT_EQ(m_fonts.bytes,
              (QList<QByteArray>{readAll(shippedFont("Bangers-Regular.ttf")),
                                 readAll(shippedFont("Tinos-Regular.ttf"))}));
    // The fonts' temporary copies are gone once imported.
    EXPECT_TRUE(waitFor([&] { return QDir(m_temp.path()).isEmpty(); }));
}

TEST_F(ContainerOpen, DecliningTheChooserKeepsTheDocument)
{
    const QString before = AssGenerator::generate(*m_editor->state().document);
    m_chooser.answer = std::nullopt;
    m_editor->openDroppedFiles({video()});
    // Waits until the chooser has been asked, then runs pending events once more so any follow-up
    // work is done before the document is checked.
    ASSERT_TRUE(waitFor([&] { return m_chooser.shown.size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(AssGenerator::generate(*m_editor->state().document), before);
    EXPECT_EQ(m_editor->state().videoPath, video());
    EXPECT_TRUE(m_fonts.bytes.isEmpty());
}

// Codes in three-letter, two-letter and region-tagged forms are named in the given UI language; an
// unknown code is returned as it stands and an empty code stays empty.
TEST(ContainerLanguages, TrackLanguagesAreNamedInTheUiLanguage)
{
    struct Case
    {
        const char *code;
        const char *ui;
        const char *name;
    };
    const Case cases[] = {
        {"jpn", "en", "Japanese"},
        {"fre", "en", "French"},
        {"pt-BR", "en", "Portuguese"},
        {"ja", "ar", "اليابانية"},
        {"ger", "es_419", "alemán"},
        {"qqq", "en", "qqq"},
        {"", "en", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(languageName(c.code, c.ui), QString::fromUtf8(c.name)) << c.code << " " << c.ui;
}

// Either a font extension, in any letter case, or a font MIME type is enough; the .ttc collection
// row is refused even though its type starts with font/.
TEST(ContainerFonts, TellsFontAttachmentsByTypeOrName)
{
    struct Case
    {
        const char *name;
        const char *mime;
        bool font;
    };
    const Case cases[] = {
        {"a.ttf", "application/octet-stream", true},
        {"a.OTF", "", true},
        {"a", "font/otf", true},
        {"a.bin", "application/vnd.ms-opentype", true},
        {"a.txt", "text/plain", false},
        {"cover.jpg", "image/jpeg", false},
        {"a.ttc", "font/collection", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isFontAttachment(c.name, c.mime), c.font) << c.name << " " << c.mime;
}

} // namespace
} // namespace kolvane
