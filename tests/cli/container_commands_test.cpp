// kolvane-cli mux and extract, run as separate processes on generated clips.
#include "cli_run.h"
#include "core/export/export_fixture.h"

#include "core/formats/ass/ass_generator.h"
#include "core/ass/subtitle_file.h"

namespace kolvane {
namespace {

using namespace test;

// The source tree's font folder is given to --fonts and also holds the files the extracted fonts
// are compared with.
const QString kFonts = QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");

// Uses Bangers and Arimo through its styles and Tinos through \fn; Cousine
// only through a style no line uses.
constexpr const char *kDocument = R"([Script Info]
ScriptType: v4.00+
PlayResX: 320
PlayResY: 180
Language: fr

[V4+ Styles]
Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding
Style: Default,Bangers,40,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,0,0,5,0,0,0,1
Style: Sign,Arimo,20,&H0000FFFF,&H000000FF,&H00000000,&H00000000,1,0,0,0,100,100,0,0,1,2,0,8,10,10,10,1
Style: Spare,Cousine,20,&H0000FFFF,&H000000FF,&H00000000,&H00000000,1,0,0,0,100,100,0,0,1,2,0,8,10,10,10,1

[Events]
Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text
Dialogue: 0,0:00:00.50,0:00:01.50,Default,Anna,0,0,0,,Second {\i1}line{\i0}, with commas
Dialogue: 1,0:00:00.00,0:00:02.00,Sign,,5,6,7,Banner;1,{\fnTinos}Sign at top\Nsecond row
Dialogue: 0,0:00:01.20,0:00:01.90,Default,,0,0,0,,Ça va
)";

// One large line in Bangers over the whole clip.
constexpr const char *kBangersLine = R"([Script Info]
ScriptType: v4.00+
PlayResX: 320
PlayResY: 180

[V4+ Styles]
Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding
Style: Default,Bangers,64,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,0,0,5,0,0,0,1

[Events]
Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text
Dialogue: 0,0:00:00.00,0:00:02.00,Default,,0,0,0,,WOMBAT
)";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document as the editor would save it after opening the file.
QString asSaved(const QString &path)
{
    // Reading the file and writing it back out as ASS brings both sides of a comparison into the
    // same form; an empty string is returned when the read yields no document.
    const SubtitleReadResult read = readSubtitleFile(path);
    return read.document ? AssGenerator::generate(*read.document) : QString();
}

// How many pixels of two frames of the same size differ clearly.
qsizetype differingPixels(const QByteArray &a, const QByteArray &b)
{
    // -1 is returned for frames of different sizes or empty frames, so callers must ASSERT_GE 0
    // before reading the count.
    if (a.size() != b.size() || a.isEmpty())
        return -1;
    qsizetype count = 0;
    // The data are RGB24 triples, and i + 2 < size keeps a trailing partial triple out. A pixel
    // counts when the summed channel differences pass 60: (100,100,100) against (120,120,121) sums
    // to 61 and counts.
    for (qsizetype i = 0; i + 2 < a.size(); i += 3)
        if (std::abs(uchar(a[i]) - uchar(b[i])) + std::abs(uchar(a[i + 1]) - uchar(b[i + 1]))
                + std::abs(uchar(a[i + 2]) - uchar(b[i + 2]))
            > 60)
            ++count;
    return count;
}

// Each test gets its own folder holding a generated clip.mkv and kDocument as subs.ass.
class ContainerCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(makeClip(path("clip.mkv")));
        ASSERT_TRUE(writeFile(path("subs.ass"), kDocument));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed or timed-out run returns a default CliRun, whose exitCode of -1 no test expects.
    CliRun cli(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KOLVANE_USER_DIR", path("user"));
        process.setProcessEnvironment(env);
        process.start(KOLVANE_BIN_DIR "/kolvane-cli", args);
        // The wait is 120 s, longer than the 30 s of runCli, and the user folder is moved into the
        // test folder.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(),
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The frame at one second with FFmpeg's subtitles filter, under a font
    // configuration whose only font is Cousine: any other family drawn
    // comes from the file itself.
    QByteArray subtitlesFrame(const QString &video, const QString &filter) const
    {
        // The fontconfig file lists only the fallback folder and a private cache folder.
        // FONTCONFIG_FILE makes the ffmpeg process use it instead of the system fonts.
        QDir().mkpath(path("fallback"));
        QFile::copy(kFonts + "/Cousine-Regular.ttf", path("fallback/Cousine-Regular.ttf"));
        writeFile(path("fonts.conf"),
                  QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                 "<cachedir>%2</cachedir></fontconfig>\n")
                      .arg(path("fallback"), path("fc-cache"))
                      .toUtf8());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FONTCONFIG_FILE", path("fonts.conf"));
        process.setProcessEnvironment(env);
        // "-ss 1" before "-i" seeks the input to one second; the single frame goes to standard
        // output as raw RGB24, so all frames of one clip have the same size.
        process.start("ffmpeg",
                      {"-hide_banner",
                       "-loglevel",
                       "error",
                       "-ss",
                       "1",
                       "-i",
                       video,
                       "-vf",
                       filter,
                       "-frames:v",
                       "1",
                       "-f",
                       "rawvideo",
                       "-pix_fmt",
                       "rgb24",
                       "-"});
        // If ffmpeg fails or runs past 60 s, the output read here may be empty, which
        // differingPixels turns into -1.
        process.waitForFinished(60000);
        return process.readAllStandardOutput();
    }

    QTemporaryDir m_dir;
};

TEST_F(ContainerCommandTest, MuxThenExtractGivesBackTheDocumentAndTheFontsItUses)
{
    // The mux attaches only the three fonts the lines use, Bangers, Arimo and Tinos, so the output
    // has three attachment streams; Cousine, named only by the unused Spare style, is left out.
    const CliRun mux = cli(
        {"mux", path("clip.mkv"), path("subs.ass"), "-o", path("out.mkv"), "--fonts", kFonts});
    ASSERT_EQ(mux.exitCode, 0) << mux.stdErr.toStdString();
    EXPECT_EQ(
        streamFields(path("out.mkv"), "codec_type"),
        (QStringList{"video", "audio", "subtitle", "attachment", "attachment", "attachment"}));
    // Picture and sound are the clip's own packets, not an encode.
    EXPECT_EQ(streamFields(path("out.mkv"), "codec_name").mid(0, 3),
              (QStringList{"h264", "aac", "ass"}));
    // The subtitle track is flagged default (1), and the Script Info language fr is written as the
    // tag "fre".
    EXPECT_EQ(runTool("ffprobe",
                      {"-select_streams",
                       "s",
                       "-show_entries",
                       "stream_tags=language:stream_disposition=default",
                       "-of",
                       "csv=p=0",
                       path("out.mkv")})
                  .value_or("")
                  .trimmed(),
              "1,fre");
    // value_or("x") turns a failed probe of the input into a string the output's probe result
    // cannot match. Equal packet sizes show that the video was copied.
    const QByteArray packets = runTool("ffprobe",
                                       {"-select_streams",
                                        "v",
                                        "-show_entries",
                                        "packet=size",
                                        "-of",
                                        "csv=p=0",
                                        path("clip.mkv")})
                                   .value_or("x");
    EXPECT_EQ(runTool("ffprobe",
                      {"-select_streams",
                       "v",
                       "-show_entries",
                       "packet=size",
                       "-of",
                       "csv=p=0",
                       path("out.mkv")}),
              packets);

    // Extraction writes the script and the attached fonts to separate places; the script must
    // match the input as the editor would save it.
    const CliRun extract
        = cli({"extract", path("out.mkv"), "-o", path("back.ass"), "--fonts", path("fonts")});
    ASSERT_EQ(extract.exitCode, 0) << extract.stdErr.toStdString();
    EXPECT_EQ(asSaved(path("back.ass")), asSaved(path("subs.ass")));
    const QStringList fonts = QDir(path("fonts")).entryList(QDir::Files, QDir::Name);
    // The fonts come back sorted by name and byte-for-byte equal to the files in the source tree.
    EXPECT_EQ(fonts,
              (QStringList{"Arimo-Regular.ttf", "Bangers-Regular.ttf", "Tinos-Regular.ttf"}));
    for (const QString &font : fonts)
        EXPECT_EQ(readAll(path("fonts/" + font)), readAll(kFonts + "/" + font)) << font.toStdString();
}

TEST_F(ContainerCommandTest, TheAttachedFontIsWhatAPlayerDrawsWith)
{
    ASSERT_TRUE(writeFile(path("bangers.ass"), kBangersLine));
    // This folder holds only Bangers, so the render that uses it can take Bangers from nowhere
    // else.
    QDir().mkpath(path("bangers-only"));
    QFile::copy(kFonts + "/Bangers-Regular.ttf", path("bangers-only/Bangers-Regular.ttf"));
    const CliRun mux = cli(
        {"mux", path("clip.mkv"), path("bangers.ass"), "-o", path("out.mkv"), "--fonts", kFonts});
    ASSERT_EQ(mux.exitCode, 0) << mux.stdErr.toStdString();

    // The muxed file alone, its attachments its only source of Bangers.
    const QByteArray muxed = subtitlesFrame(path("out.mkv"), "subtitles='" + path("out.mkv") + "'");
    const QByteArray withFont = subtitlesFrame(path("clip.mkv"),
                                               "subtitles='" + path("bangers.ass") + "':fontsdir='"
                                                   + path("bangers-only") + "'");
    const QByteArray fallback
        = subtitlesFrame(path("clip.mkv"), "subtitles='" + path("bangers.ass") + "'");
    const qsizetype fromFont = differingPixels(muxed, withFont);
    const qsizetype fromFallback = differingPixels(muxed, fallback);
    ASSERT_GE(fromFont, 0);
    ASSERT_GE(fromFallback, 0);
    EXPECT_LT(fromFont, 20);
    EXPECT_GT(fromFallback, 200);
}

TEST_F(ContainerCommandTest, Mp4GetsAPlainTextTrackThatExtractsAsSrt)
{
    // An MP4 output holds only video, audio and a mov_text track, with no font attachments.
    const CliRun mux = cli(
        {"mux", path("clip.mkv"), path("subs.ass"), "-o", path("out.mp4"), "--fonts", kFonts});
    ASSERT_EQ(mux.exitCode, 0) << mux.stdErr.toStdString();
    EXPECT_EQ(streamFields(path("out.mp4"), "codec_name"),
              (QStringList{"h264", "aac", "mov_text"}));
    const CliRun extract = cli({"extract", path("out.mp4"), "-o", path("back.srt")});
    ASSERT_EQ(extract.exitCode, 0) << extract.stdErr.toStdString();
    const SubtitleReadResult read = readSubtitleFile(path("back.srt"));
    ASSERT_TRUE(read.document);
    QStringList texts;
    for (const AssEvent &event : read.document->events())
        texts << event.plainText();
    // The extracted cues come back in start-time order, 0.00, 0.50, 1.20, not in document order.
    // Override tags are stripped and \N becomes a newline.
    EXPECT_EQ(texts, (QStringList{"Sign at top\nsecond row", "Second line, with commas", "Ça va"}));
}

TEST_F(ContainerCommandTest, ExtractRefusesWhatItCannotTakeAndSaysWhy)
{
    struct Case
    {
        QStringList args;
        int exitCode;
        const char *says;
    };
    // Exit 1 means a valid request that failed: no subtitle track in the clip, or an unreadable
    // file. Exit 2 means a wrong command line: an unknown extension, a non-numeric --track, a mux
    // with no subtitle file, or an output that is the input. Each message must contain the given
    // words.
    const Case cases[] = {
        {{"extract", path("clip.mkv"), "-o", path("x.ass")}, 1, "no subtitle tracks"},
        {{"extract", path("clip.mkv"), "-o", path("x.doc")}, 2, "cannot tell the format"},
        {{"extract", path("clip.mkv"), "--track", "x", "-o", path("x.ass")}, 2, "--track"},
        {{"extract", path("missing.mkv"), "-o", path("x.ass")}, 1, "cannot read"},
        {{"mux", path("clip.mkv"), "-o", path("x.mkv")}, 2, "usage"},
        {{"mux", path("clip.mkv"), path("subs.ass"), "-o", path("clip.mkv")}, 2, "overwrite"},
    };
    for (const Case &c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.stdErr.contains(QLatin1String(c.says)))
            << c.args.join(' ').toStdString() << ": " << run.stdErr.toStdString();
    }
    // None of the refused extractions may create x.ass.
    EXPECT_FALSE(QFileInfo::exists(path("x.ass")));
}

} // namespace
} // namespace kolvane
