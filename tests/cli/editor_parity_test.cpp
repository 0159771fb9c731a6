// The command line shows what the editor shows: a snapshot (the preview's
// picture) and a burn (the export) of the same script agree, and a script
// opened and saved renders as before, whichever ScaledBorderAndShadow it has.
#include "core/export/export_fixture.h"

#include <QImage>
#include <QProcess>

#include <cmath>

namespace kolvane {
namespace {

using namespace test;

// Fonts folder passed to snapshot and render through --fonts and to the ffmpeg ass filter as
// fontsdir, so each renderer draws Arimo from the same files whatever is installed on the machine.
const QString kShippedFonts = QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");

// Thick outline and shadow at a PlayRes three times the video's, so scaled
// and unscaled borders differ by four pixels.
QByteArray script(const char *flagLine)
{
    // flagLine is spliced in directly after PlayResY, inside [Script Info], and the empty line of
    // the "absent" case leaves no flag at all; the single event runs from 0 to 5 s, so every
    // render at 1.0 s shows it.
    return QByteArray("[Script Info]\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n")
           + flagLine
           + "\n[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
             "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, "
             "Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
             "MarginV, Encoding\nStyle: Default,Arimo,90,&H00FFFFFF,&H00FFFFFF,&H00202020,"
             "&H80000000,0,0,0,0,100,100,0,0,1,6,4,2,40,40,60,1\n\n[Events]\n"
             "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
             "Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,Parity 123 outline\n";
}

// name labels the trace, the file names and the key in the frames hash; line is the text that
// script() splices in.
struct Flag
{
    const char *name;
    const char *line;
};

// Three cases: explicitly scaled, explicitly unscaled, and no flag, which the second test expects
// players to treat like "no".
const Flag kFlags[] = {
    {"yes", "ScaledBorderAndShadow: yes\n"},
    {"no", "ScaledBorderAndShadow: no\n"},
    {"absent", ""},
};

class EditorParityTest : public ::testing::Test
{
protected:
    // The tmp folder must exist because cli() points TMPDIR at it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkdir("tmp");
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs kolvane-cli with its user folder and TMPDIR inside the temporary directory, so the
    // user's real settings and temp space are never touched; stderr is forwarded into the test
    // log, and a run that is still going after 300 s or that crashes reports -1 instead of an exit
    // code.
    int cli(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KOLVANE_USER_DIR", path("user"));
        env.insert("TMPDIR", path("tmp"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(KOLVANE_BIN_DIR "/kolvane-cli", args);
        if (!process.waitForFinished(300'000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    QTemporaryDir m_dir;
};

// Where the subtitle has any coverage.
QRect drawnBox(const QImage &subtitles)
{
    // Unions a 1×1 rectangle for every pixel with non-zero alpha; for example, drawn pixels at
    // (10,5) and (12,7) give a box from x 10 to 12 and y 5 to 7. Nothing drawn gives an empty
    // QRect.
    QRect box;
    for (int y = 0; y < subtitles.height(); ++y)
        for (int x = 0; x < subtitles.width(); ++x)
            if (qAlpha(subtitles.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

double lumaPsnr(const QImage &a, const QImage &b, const QRect &box)
{
    const auto luma = [](QRgb p) {
        return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
    };
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            sum += d * d;
        }
    const double mse = sum / double(std::max<qint64>(qint64(box.width()) * box.height(), 1));
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// For each flag: burn the script into a clip, read back a frame of the burn, snapshot the unburned
// clip with the script, and render the subtitles alone to learn where they are; the burn and the
// snapshot must match within that area.
TEST_F(EditorParityTest, SnapshotAndBurnAgreeForEveryBorderScaling)
{
    const QString video = path("clip.mp4");
    // Splitting on spaces is safe here because no single argument contains a space.
    const QStringList make
        = QStringLiteral("-y -f lavfi -i testsrc2=size=640x360:rate=25 -t 2 -pix_fmt "
                         "yuv420p -colorspace bt709 -color_primaries bt709 -color_trc bt709")
              .split(u' ');
    ASSERT_TRUE(runTool("ffmpeg", make + QStringList{video}));
    // A script with no events, so a snapshot through it shows only the pixels already burned into
    // the video.
    ASSERT_TRUE(writeFile(path("none.ass"), "[Script Info]\nScriptType: v4.00+\n"));
    for (const Flag &flag : kFlags) {
        SCOPED_TRACE(flag.name);
        const QString subs = path(QStringLiteral("%1.ass").arg(flag.name));
        const QString burned = path(QStringLiteral("%1.mp4").arg(flag.name));
        ASSERT_TRUE(writeFile(subs, script(flag.line)));
        // The burn sees the shipped fonts and the (empty) imported ones; the
        // snapshot is held to the shipped ones so that installed fonts
        // cannot make the two differ.
        ASSERT_EQ(cli({"burn", video, subs, "-o", burned, "--preset", "quality"}), 0);
        ASSERT_EQ(cli({"snapshot",
                       burned,
                       path("none.ass"),
                       "--time",
                       "1.0",
                       "-o",
                       path("exported.png")}),
                  0);
        ASSERT_EQ(cli({"snapshot",
                       video,
                       subs,
                       "--time",
                       "1.0",
                       "--fonts",
                       kShippedFonts,
                       "-o",
                       path("snapshot.png")}),
                  0);
        // Size and storage both equal the clip's 640x360, as the snapshot uses, so borders scale
        // alike; the transparent background lets drawnBox find the text.
        ASSERT_EQ(cli({"render",
                       subs,
                       "--time",
                       "1.0",
                       "--size",
                       "640x360",
                       "--storage",
                       "640x360",
                       "--fonts",
                       kShippedFonts,
                       "-o",
                       path("subs.png")}),
                  0);
        const QImage exported = QImage(path("exported.png")).convertToFormat(QImage::Format_RGB32);
        const QImage snapshot = QImage(path("snapshot.png")).convertToFormat(QImage::Format_RGB32);
        const QRect box = drawnBox(QImage(path("subs.png")).convertToFormat(QImage::Format_ARGB32));
        ASSERT_EQ(exported.size(), QSize(640, 360));
        ASSERT_EQ(snapshot.size(), exported.size());
        // A box over 100 px wide shows that the text was really drawn, not just a stray pixel.
        ASSERT_GT(box.width(), 100);
        // Only the subtitle area is compared, so a difference anywhere else in the frame cannot
        // affect this check.
        EXPECT_GE(lumaPsnr(exported, snapshot, box), 40.0);
    }
}

// libass, as every player uses it, on a grey frame: the raw picture.
QByteArray playerFrame(const QString &script)
{
    // First frame of a one-second grey 640x360 clip with libass drawing the script, written to
    // stdout as packed RGB24; a failed run yields an empty array, which the size check then
    // rejects.
    return runTool("ffmpeg",
                   {"-f",
                    "lavfi",
                    "-i",
                    "color=c=gray:s=640x360:d=1",
                    "-vf",
                    "ass=filename=" + script + ":fontsdir=" + kShippedFonts,
                    "-frames:v",
                    "1",
                    "-f",
                    "rawvideo",
                    "-pix_fmt",
                    "rgb24",
                    "-"})
        .value_or(QByteArray());
}

// Each script goes through convert (open, then save), and libass must draw the saved copy byte for
// byte like the original.
TEST_F(EditorParityTest, OpenAndSaveKeepTheLookInPlayers)
{
    QHash<QString, QByteArray> frames;
    for (const Flag &flag : kFlags) {
        SCOPED_TRACE(flag.name);
        const QString original = path(QStringLiteral("%1.ass").arg(flag.name));
        const QString saved = path(QStringLiteral("%1-saved.ass").arg(flag.name));
        ASSERT_TRUE(writeFile(original, script(flag.line)));
        ASSERT_EQ(cli({"convert", original, saved}), 0);
        const QByteArray before = playerFrame(original);
        // 640 × 360 × 3 = 691,200 bytes, one RGB24 frame.
        ASSERT_EQ(before.size(), 640 * 360 * 3);
        // A frame whose every byte equals the first is plain grey, meaning nothing was drawn.
        EXPECT_NE(before, QByteArray(before.size(), char(before[0]))) << "nothing drawn";
        EXPECT_TRUE(playerFrame(saved) == before) << "the saved file looks different";
        frames.insert(flag.name, before);
    }
    // The fixture tells the two scalings apart.
    EXPECT_TRUE(frames["yes"] != frames["no"]);
    // With no flag, libass must draw exactly as it does for "no".
    EXPECT_TRUE(frames["absent"] == frames["no"]);
}

} // namespace
} // namespace kolvane
