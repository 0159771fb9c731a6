// Real burns with the ffmpeg program on a generated two-second clip.
#include "export_fixture.h"

#include "core/fonts/font_config.h"

namespace kolvane {
namespace {

using namespace test;

// Each test gets a fresh temporary folder holding a generated two-second clip and the red-box
// subtitle. The ffmpeg program must be available for any of these tests to run.
class ExportBurn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_video = path("clip.mp4");
        m_ass = path("subs.ass");
        // ASSERT inside SetUp stops the test before its body when the clip cannot be generated.
        ASSERT_TRUE(makeClip(m_video));
        ASSERT_TRUE(writeFile(m_ass, kRedBoxAss));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The helper defaults to the fixture's clip when no video is given. It uses m_conf, which
    // stays empty unless a test sets it, and blocks until the stream finishes or fails.
    ExportOutcome burn(const QString &ass,
                       const QString &output,
                       ExportOptions options = {},
                       const QString &video = {})
    {
        return runToEnd(m_service.exportStream(
            ass, m_conf, options, output, video.isEmpty() ? m_video : video));
    }

    QTemporaryDir m_dir;
    QString m_video, m_ass, m_conf;
    // m_runner is declared before m_service, so it is constructed first and already exists when
    // the service is given a reference to it.
    FfmpegRunner m_runner;
    FfmpegExportService m_service{m_runner};
};

TEST_F(ExportBurn, EveryContainerCarriesTheBurnedSubtitleAndTheCopiedAudio)
{
    for (const ExportContainer container :
         {ExportContainer::mp4, ExportContainer::mkv, ExportContainer::mov}) {
        // The "out" subfolder is not created by the test itself before the export writes into it.
        const QString output = path("out/burned." + containerExtension(container));
        const ExportOutcome outcome = burn(m_ass, output, {container, ExportPreset::fast});
        ASSERT_TRUE(outcome.finished)
            << (outcome.error ? outcome.error->toString().toStdString() : std::string("no end"));
        ASSERT_FALSE(outcome.events.isEmpty());
        // The last event is exactly ratio 1.0 with no speed, and the loop below checks that ratios
        // never decrease along the way.
        EXPECT_EQ(outcome.events.last(), (FfmpegProgress{1.0, std::nullopt}));
        for (qsizetype i = 1; i < outcome.events.size(); ++i)
            EXPECT_GE(outcome.events[i].ratio, outcome.events[i - 1].ratio);

        EXPECT_TRUE(decodesCleanly(output)) << output.toStdString();
        // h264 comes from the libx264 re-encode, and aac is the source's audio copied through.
        EXPECT_EQ(streamFields(output, "codec_name"), (QStringList{"h264", "aac"}));
        const QByteArray burned = frameAt(output, 1.0);
        const QByteArray source = frameAt(m_video, 1.0);
        // Pixels (80,50) and (25,25) lie inside the box, which spans x 20 to 140 and y 20 to 80.
        // The same spot in the source is not red, so the red color comes from the burn.
        EXPECT_TRUE(isRed(pixel(burned, 80, 50)));
        EXPECT_TRUE(isRed(pixel(burned, 25, 25)));
        EXPECT_FALSE(isRed(pixel(source, 80, 50)));
        // Outside the box the picture is the video's.
        const Rgb outside = pixel(burned, 250, 150);
        const Rgb original = pixel(source, 250, 150);
        // A tolerance of 40 per channel allows for the lossy re-encode of the test pattern.
        EXPECT_NEAR(outside.r, original.r, 40);
        EXPECT_NEAR(outside.g, original.g, 40);
    }
}

TEST_F(ExportBurn, PathsWithQuotesColonsAndBracketsReachTheFilter)
{
    // The folder name mixes a quote, a colon, a backslash, a comma, brackets, a semicolon, "=" and
    // non-ASCII characters, all of which the filter argument has to carry intact.
    const QString folder = path(QString::fromUtf8("it's a:b\\c, [d]; x=y ünï 字"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ass = QDir(folder).filePath(QString::fromUtf8("sub's: [x].ass"));
    ASSERT_TRUE(writeFile(ass, kRedBoxAss));
    const QString output = QDir(folder).filePath("out's.mkv");
    const ExportOutcome outcome = burn(ass, output, {ExportContainer::mkv, ExportPreset::fast});
    ASSERT_TRUE(outcome.finished) << (outcome.error ? outcome.error->toString().toStdString()
                                                    : std::string("no end"));
    // At 0.5 s the box is on screen, since it shows from 0 to 5 s.
    EXPECT_TRUE(isRed(pixel(frameAt(output, 0.5), 80, 50)));
}

TEST_F(ExportBurn, FailuresNameTheirCauseAndLeaveNoOutput)
{
    const QString output = path("failed.mp4");
    // A missing video is reported as fileNotFound, and the missing path is put in the details.
    ExportOutcome outcome = burn(m_ass, output, {}, path("missing.mp4"));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::fileNotFound);
    EXPECT_EQ(outcome.error->details, path("missing.mp4"));

    outcome = burn(path("missing.ass"), output);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::invalidAss);

    // An empty file is there but libass cannot read it: FFmpeg fails.
    const QString broken = path("broken.ass");
    ASSERT_TRUE(writeFile(broken, {}));
    outcome = burn(broken, output);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::codecError);
    ASSERT_TRUE(outcome.error->details);
    const QStringList tail = outcome.error->details->split('\n');
    // The details hold at most the log tail, which is no more than kLogTailLines lines.
    EXPECT_LE(tail.size(), FfmpegExportService::kLogTailLines);
    EXPECT_TRUE(outcome.error->details->contains("Conversion failed")
                || outcome.error->details->contains("Error"))
        << outcome.error->details->toStdString();
    // None of the three failures leaves a file at the output path.
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ExportBurn, CancellingStopsFFmpegAndDeletesThePartialOutput)
{
    // Long enough that the run is still going when cancel arrives.
    const QString longVideo = path("long.mp4");
    ASSERT_TRUE(makeClip(longVideo, 30));
    const QString output = path("cancelled.mp4");
    ExportStream *stream = m_service.exportStream(
        m_ass, m_conf, {ExportContainer::mp4, ExportPreset::quality}, output, longVideo);
    bool cancelled = false;
    // Cancel is sent on the first progress event only. The flag keeps later events from calling it
    // again.
    const ExportOutcome outcome = runToEnd(stream, [&](const FfmpegProgress &) {
        if (!cancelled) {
            cancelled = true;
            m_service.cancel();
        }
    });
    ASSERT_TRUE(cancelled) << "no progress came before the end";
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::cancelled);
    // The run stopped before the end, so no event reached 1.0. The partial output is gone and the
    // runner has stopped.
    EXPECT_LT(outcome.events.last().ratio, 1.0);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_FALSE(m_runner.isRunning());
}

TEST_F(ExportBurn, AMissingFfmpegProgramIsItsOwnFailure)
{
    // Pointing the runner at a program that does not exist must give ffmpegMissing rather than a
    // generic codec error.
    m_runner.setProgram(path("no-ffmpeg-here"));
    const ExportOutcome outcome = burn(m_ass, path("x.mp4"));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::ffmpegMissing);
}

TEST_F(ExportBurn, TheFontConfigurationReachesFfmpegsEnvironment)
{
    // The shipped-fonts configuration the preview uses; a relative path is
    // made absolute, since FFmpeg does not run in our folder.
    QString error;
    // An empty first argument is passed, and on failure the reason is written into error.
    const std::optional<QString> conf = writeLocalFontConf({}, &error);
    ASSERT_TRUE(conf) << error.toStdString();
    m_runner.setFontConfig(*conf);
    EXPECT_EQ(m_runner.fontConfig(), QFileInfo(*conf).absoluteFilePath());
    const QString textAss = path("text.ass");
    QByteArray doc = kRedBoxAss;
    // The vector box is swapped for the text "WWW" at size 60 in the same red. The red pixels now
    // depend on glyphs, which can only be drawn with a font found through the configuration.
    doc.replace("{\\pos(20,20)\\1c&H0000FF&\\p1}m 0 0 l 120 0 120 60 0 60{\\p0}",
                "{\\pos(20,20)\\fs60\\1c&H0000FF&}WWW");
    ASSERT_TRUE(writeFile(textAss, doc));
    m_conf = *conf;
    const QString output = path("text.mkv");
    ASSERT_TRUE(burn(textAss, output, {ExportContainer::mkv, ExportPreset::fast}).finished);
    const QByteArray frame = frameAt(output, 0.5);
    int red = 0;
    // The scan covers 180 by 70 pixels, which is 12,600 pixels. Requiring more than 500 red ones
    // shows the glyphs were actually drawn.
    for (int y = 20; y < 90; ++y)
        for (int x = 20; x < 200; ++x)
            red += isRed(pixel(frame, x, y));
    EXPECT_GT(red, 500) << "the text was not drawn";
}

TEST_F(ExportBurn, RemuxCopiesStreamsOnceAndNeverRemuxesItsOwnCopy)
{
    // The cache folder does not exist before the first remux.
    const QString cache = path("tmp/kolvane_playback");
    std::optional<PlaybackRemuxer::Result> result;
    m_service.remuxForPlayback(m_video, cache, [&](PlaybackRemuxer::Result r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    ASSERT_TRUE(result->path) << result->error.toStdString();
    // The copy takes the source's file name inside the cache folder, and its codecs match because
    // the streams are copied.
    EXPECT_EQ(*result->path, QDir(cache).filePath("clip.mp4"));
    EXPECT_EQ(streamFields(*result->path, "codec_name"), streamFields(m_video, "codec_name"));

    result.reset();
    m_service.remuxForPlayback(
        QDir(cache).filePath("clip.mp4"), cache, [&](auto r) { result = r; });
    // A file already inside the cache is refused without starting ffmpeg, so the runner is idle
    // right after the call.
    EXPECT_FALSE(m_runner.isRunning());
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(result->path);
    EXPECT_TRUE(result->error.contains("Video is not playable"));

    const QString notVideo = path("notes.mp4");
    ASSERT_TRUE(writeFile(notVideo, "not a video"));
    result.reset();
    m_service.remuxForPlayback(notVideo, cache, [&](auto r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(result->path);
    EXPECT_TRUE(result->error.contains("Video could not be remuxed"));
    // A failed remux leaves no file behind in the cache.
    EXPECT_FALSE(QFile::exists(QDir(cache).filePath("notes.mp4")));
}

} // namespace
} // namespace kolvane
