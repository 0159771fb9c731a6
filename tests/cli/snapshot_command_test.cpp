// kolvane-cli snapshot, run as a separate process on a generated video.
#include "demo_document.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kolvane::test::kDocument;

class SnapshotCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile doc(path("demo.ass"));
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write(kDocument);
    }

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // Gives every program, ffmpeg included, a user folder inside the temporary directory; a run
    // past 120 s or a crash returns -1.
    int run(const QString &program, const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KOLVANE_USER_DIR"), m_dir.filePath(QStringLiteral("user")));
        process.setProcessEnvironment(env);
        process.start(program, args);
        if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
    int cli(const QStringList &args) const
    {
        return run(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"), args);
    }
    int ffmpeg(const QStringList &args) const
    {
        // -y lets ffmpeg overwrite an existing output without asking.
        return run(QStringLiteral("ffmpeg"),
                   QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    }

    QTemporaryDir m_dir;
};

// A picture size with the colour space an encoder tags it with.
struct VideoKind
{
    QSize size;
    // One name, used for ffmpeg's -colorspace, -color_primaries and -color_trc alike.
    const char *colours;
};

class SnapshotFidelityTest : public SnapshotCommandTest,
                             public ::testing::WithParamInterface<VideoKind>
{
};

// Outside the subtitle box, the snapshot must match an independent ffmpeg decode of the same
// frame; inside it, the fully opaque subtitle pixels must show the rendered subtitle colour.
TEST_P(SnapshotFidelityTest, ShowsTheVideoFrameWithTheRenderedSubtitleOverIt)
{
    const VideoKind kind = GetParam();
    const QString size = QStringLiteral("%1x%2").arg(kind.size.width()).arg(kind.size.height());
    const QString colours = QLatin1String(kind.colours);
    const QString video = path("clip.mp4");
    ASSERT_EQ(ffmpeg({"-f",
                      "lavfi",
                      "-i",
                      "testsrc2=size=" + size + ":rate=25",
                      "-t",
                      "4",
                      "-pix_fmt",
                      "yuv420p",
                      "-colorspace",
                      colours,
                      "-color_primaries",
                      colours,
                      "-color_trc",
                      colours,
                      video}),
              0);
    // 2.0 s falls inside the demo line, from 1 s to 3.5 s.
    ASSERT_EQ(cli({"snapshot", video, path("demo.ass"), "--time", "2.0", "-o", path("snap.png")}),
              0);
    // The preview renders over a video with the video's size as the storage.
    ASSERT_EQ(cli({"render",
                   path("demo.ass"),
                   "--time",
                   "2.0",
                   "--size",
                   size,
                   "--storage",
                   size,
                   "-o",
                   path("subs.png")}),
              0);
    // The reference decodes by the stream's matrix with exact chroma
    // interpolation. H.264 puts chroma samples level with the left luma column;
    // swscale does not read that siting from the stream and must be told.
    ASSERT_EQ(ffmpeg({"-i",
                      video,
                      "-ss",
                      "2.0",
                      "-frames:v",
                      "1",
                      "-vf",
                      "scale=in_h_chr_pos=0:in_v_chr_pos=128"
                      ":flags=bicubic+accurate_rnd+full_chroma_int,format=rgb24",
                      path("ref.png")}),
              0);
    const QImage snap = QImage(path("snap.png")).convertToFormat(QImage::Format_RGB888);
    const QImage ref = QImage(path("ref.png")).convertToFormat(QImage::Format_RGB888);
    const QImage subs = QImage(path("subs.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(snap.size(), kind.size);
    ASSERT_EQ(ref.size(), snap.size());
    ASSERT_EQ(subs.size(), snap.size());

    // Bounding box of every pixel the subtitles touch; all pixels inside it are left out of the
    // video comparison.
    QRect drawn;
    for (int y = 0; y < subs.height(); ++y)
        for (int x = 0; x < subs.width(); ++x)
            if (qAlpha(subs.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());

    double sum = 0;
    qint64 count = 0;
    int opaque = 0;
    int matching = 0;
    for (int y = 0; y < snap.height(); ++y)
        for (int x = 0; x < snap.width(); ++x) {
            const QRgb s = snap.pixel(x, y);
            if (!drawn.contains(x, y)) {
                const QRgb r = ref.pixel(x, y);
                for (int d : {qRed(s) - qRed(r), qGreen(s) - qGreen(r), qBlue(s) - qBlue(r)})
                    sum += double(d) * d;
                count += 3;
                continue;
            }
            const QRgb t = subs.pixel(x, y);
            // Partly transparent pixels blend with the video, so only fully opaque ones are
            // checked against the subtitle colour.
            if (qAlpha(t) < 255)
                continue;
            ++opaque;
            matching += std::abs(qRed(s) - qRed(t)) < 8 && std::abs(qGreen(s) - qGreen(t)) < 8
                        && std::abs(qBlue(s) - qBlue(t)) < 8;
        }
    // The 1e-9 floor keeps identical frames from producing a log of infinity. For example, an MSE
    // of 20 gives 10·log10(3251.25) ≈ 35.1, just over the bar.
    const double psnr = 10 * std::log10(255.0 * 255.0 / std::max(sum / count, 1e-9));
    EXPECT_GT(psnr, 35.0);
    EXPECT_GT(opaque, 500);
    // In integer terms: with 600 opaque pixels, more than 570 (95%) must match within 7 per
    // channel.
    EXPECT_GT(matching, opaque * 95 / 100);
}

// A 720p clip tagged BT.709 and a 480p clip tagged SMPTE 170M, so the snapshot is checked against
// both colour matrices.
INSTANTIATE_TEST_SUITE_P(Colours,
                         SnapshotFidelityTest,
                         ::testing::Values(VideoKind{{1280, 720}, "bt709"},
                                           VideoKind{{640, 480}, "smpte170m"}));

// At 25 fps, 1.01 s falls between the frames at 1.00 s and 1.04 s, yet the snapshot still
// succeeds; 5 s is past the 2 s clip, so the run exits with 1 and writes no file.
TEST_F(SnapshotCommandTest, ATimeBetweenPicturesShowsOneAndATimePastTheEndFails)
{
    const QString video = path("short.mp4");
    ASSERT_EQ(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "2", video}), 0);
    EXPECT_EQ(cli({"snapshot", video, path("demo.ass"), "--time", "1.01", "-o", path("a.png")}), 0);
    EXPECT_EQ(QImage(path("a.png")).size(), QSize(320, 240));
    EXPECT_EQ(cli({"snapshot", video, path("demo.ass"), "--time", "5", "-o", path("b.png")}), 1);
    EXPECT_FALSE(QFile::exists(path("b.png")));
}

TEST_F(SnapshotCommandTest, RefusesMissingInputs)
{
    // Without a video and -o the arguments are rejected with 2; a missing video file is an input
    // failure with 1.
    EXPECT_EQ(cli({"snapshot", path("demo.ass"), "--time", "1"}), 2);
    EXPECT_EQ(
        cli({"snapshot", path("none.mp4"), path("demo.ass"), "--time", "1", "-o", path("x.png")}),
        1);
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

} // namespace
