// The video preview with real libmpv (software render API), real ffmpeg
// videos and the real subtitle engine.
#include "preview_fixture.h"

#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/preview/layer_sizes.h"
#include "core/timing/timers.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/subtitle_image.h"
#include "features/preview/video_preview.h"
#include "renderer/subtitle_engine.h"

#include <gtest/gtest.h>

namespace kolvane::test {
namespace {

using namespace std::chrono_literals;

// Records each path sent for remuxing but never calls the completion, so a test can see whether a
// remux was asked for.
class CountingRemuxer final : public PlaybackRemuxer
{
public:
    void remuxForPlayback(const QString &path, const QString &, Done) override
    {
        paths.append(path);
    }
    QStringList paths;
};

// Counts the players deleted so far: a released player is deleted from the
// event loop, after which nothing of it can reach the preview any more.
class PlayerDeletions : public QObject
{
public:
    // Watches every object in the application, so it can see each player's deferred deletion.
    PlayerDeletions() { QCoreApplication::instance()->installEventFilter(this); }
    // Deletions asked for outside any event delivery (the test's own calls)
    // happen only when asked for explicitly.
    bool waitUntil(int deleted)
    {
        return waitFor([&] {
            // Delivers deletions queued outside any event delivery, which otherwise would wait for
            // a later loop pass.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return m_count == deleted;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the deletion event before the player handles it, so each player is
        // counted once, just as it goes.
        if (event->type() == QEvent::DeferredDelete && qobject_cast<MpvPlayer *>(watched))
            ++m_count;
        // The event always continues, so the player is really deleted.
        return false;
    }

private:
    int m_count = 0;
};

class VideoPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.timers = &m_timers;
        m_services.history = &m_history;
        m_services.remuxer = &m_remuxer;
        m_editor = std::make_unique<EditorController>(m_services);
        m_preview = std::make_unique<VideoPreview>(
            *m_editor, m_timers, m_fixture.l10n(), MpvPlayer::Options{.audio = false});
        m_preview->resize(640, 360);
        m_preview->show();
    }

    void TearDown() override { m_preview.reset(); }

    // Waits until the player stands at `at` and the widget shows that frame
    // (as ffmpeg decodes it), not an earlier one.
    bool waitForFrameAt(std::chrono::microseconds at, const QImage &expected)
    {
        // The player must stand within 1 ms of `at`, and the shown picture must match ffmpeg's
        // frame at above 35 dB PSNR. This rules out an earlier frame still on screen.
        return waitFor([&] {
            MpvPlayer *player = m_preview->player();
            return player && player->position()
                   && std::abs((*player->position() - at).count()) < 1000
                   && psnr(m_preview->picture(), expected) > 35.0;
        });
    }

    PreviewFixture m_fixture;
    // Real timers, since libmpv plays and reports in real time.
    QtTimers m_timers;
    HistoryController m_history{m_timers};
    CountingRemuxer m_remuxer;
    EditorServices m_services;
    std::unique_ptr<EditorController> m_editor;
    std::unique_ptr<VideoPreview> m_preview;
};

TEST_F(VideoPreviewTest, ShowsTheExactFrameAtThePlayheadWithTheSubtitlesOverIt)
{
    const QString video = m_fixture.path("clip.mp4");
    ASSERT_TRUE(makeVideo(video, {640, 360}, 4));
    SubtitleEngine engine;
    engine.setConf(m_fixture.confPath(), 1);
    // The layer renders the editor's current document, starting at 2 s.
    auto *layer = new LibassSubtitleLayer(
        engine, m_timers, m_fixture.l10n(), m_editor->state().document, 2s);
    // The callback passes the video's size on to the layer whenever the preview works it out.
    m_preview->setSubtitleLayer(layer, [layer](QSizeF s) { layer->setVideoSize(s); });
    const QImage expected = decodedFrame(video, 2.0, m_fixture.path("expected.png"));
    ASSERT_FALSE(expected.isNull());
    // The playhead is set before the path, so the first frame the player shows is the one at 2 s.
    m_preview->setPlayhead(2s);
    m_preview->setVideoPath(video);
    ASSERT_TRUE(waitForFrameAt(2s, expected));
    EXPECT_EQ(m_preview->player()->videoSize(), QSize(640, 360));
    EXPECT_TRUE(waitFor([&] { return m_editor->state().videoDuration.has_value(); }));
    // The duration reported to the editor is 4 s, within 50 ms.
    EXPECT_NEAR(double(m_editor->state().videoDuration->count()), 4e6, 5e4);

    // The subtitle's opaque pixels appear in the widget exactly where libass put them.
    ASSERT_TRUE(waitFor([&] { return !layer->image()->image().isNull(); }));
    const QImage grabbed = m_preview->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const SubtitleImage *sub = layer->image();
    ASSERT_EQ(sub->frameSize(), QSize(640, 360));
    const QImage subPixels = sub->image().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int matching = 0;
    for (int y = 0; y < subPixels.height(); ++y)
        for (int x = 0; x < subPixels.width(); ++x) {
            const QRgb s = subPixels.pixel(x, y);
            // Only fully opaque subtitle pixels are compared: where alpha is below 255 the video
            // blends through, and the colour cannot match.
            if (qAlpha(s) < 255)
                continue;
            ++opaque;
            // The subtitle box is in widget coordinates. That maps directly here because the
            // 640×360 widget and frame sizes are equal.
            const QRgb g = grabbed.pixel(sub->box().x() + x, sub->box().y() + y);
            matching += std::abs(qRed(g) - qRed(s)) < 8 && std::abs(qGreen(g) - qGreen(s)) < 8
                        && std::abs(qBlue(g) - qBlue(s)) < 8;
        }
    EXPECT_GT(opaque, 100);
    // At least 95% of the opaque pixels must agree within 8 on each channel.
    EXPECT_GT(matching, opaque * 95 / 100);
}

TEST_F(VideoPreviewTest, ASecondPathReplacesTheFirstPlayer)
{
    const QString first = m_fixture.path("first.mp4");
    const QString second = m_fixture.path("second.mp4");
    ASSERT_TRUE(makeVideo(first, {320, 240}, 2));
    ASSERT_TRUE(makeVideo(second, {640, 360}, 2));
    const QImage expected = decodedFrame(second, 0.0, m_fixture.path("expected.png"));
    ASSERT_FALSE(expected.isNull());
    PlayerDeletions deletions;
    m_preview->setVideoPath(first);
    // The second path arrives before the first has loaded, so the first player must not win
    // afterwards.
    m_preview->setVideoPath(second);
    ASSERT_TRUE(waitForFrameAt(0s, expected));
    EXPECT_EQ(m_preview->player()->videoSize(), QSize(640, 360));
    // Once the first player is gone it can no longer take the preview back.
    ASSERT_TRUE(deletions.waitUntil(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_preview->player()->videoSize(), QSize(640, 360));
    EXPECT_GT(psnr(m_preview->picture(), expected), 35.0);
    // Both files are containers with a length, so no remux is asked for.
    EXPECT_TRUE(m_remuxer.paths.isEmpty());
}

TEST_F(VideoPreviewTest, AReplacementThatFailsToOpenDuringPlaybackPauses)
{
    const QString good = m_fixture.path("clip.mp4");
    const QString broken = m_fixture.path("broken.mp4");
    ASSERT_TRUE(makeVideo(good, {320, 240}, 3));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of the same letter: not a video that libmpv can open.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QStringList failed;
    QObject::connect(m_preview.get(), &VideoPreview::loadFailed, [&](const QString &path) {
        failed.append(path);
    });
    m_preview->setVideoPath(good);
    ASSERT_TRUE(waitFor([&] { return m_preview->player() != nullptr; }));
    m_editor->togglePlay();
    // The preview follows the editor's play state only when told to sync.
    m_preview->syncPlayState();
    m_preview->setVideoPath(broken);
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed, QStringList{broken});
    // A failed replacement leaves no player, so playback is stopped in the editor.
    EXPECT_FALSE(m_editor->state().isPlaying) << "nothing left to play by";
}

TEST_F(VideoPreviewTest, AFileWithoutALengthAsksForOnePlayableCopy)
{
    // A bare stream has no container to say how long it is.
    const QString still = m_fixture.path("bare.h264");
    // A single-frame raw H.264 stream: it plays, but has no duration.
    ASSERT_TRUE(runFfmpeg({"-f",
                           "lavfi",
                           "-i",
                           "testsrc2=size=320x240:rate=25",
                           "-frames:v",
                           "1",
                           "-c:v",
                           "libx264",
                           "-f",
                           "h264",
                           still}));
    PlayerDeletions deletions;
    m_preview->setVideoPath(still);
    // A shorter 10 s bound is used here.
    ASSERT_TRUE(waitFor([&] { return !m_remuxer.paths.isEmpty(); }, 10000));
    // The player that found no length is dropped, and asks nothing more.
    ASSERT_TRUE(deletions.waitUntil(1));
    QCoreApplication::processEvents();
    // Exactly one remux request, for the original path.
    EXPECT_EQ(m_remuxer.paths, QStringList{still});
    EXPECT_EQ(m_preview->player(), nullptr);
}

TEST_F(VideoPreviewTest, WhilePlayingTheVideoReportsItsPositionEachTick)
{
    const QString video = m_fixture.path("clip.mp4");
    ASSERT_TRUE(makeVideo(video, {320, 240}, 3));
    // Manual timers drive only this preview's reporting ticks. Playback itself still runs in real
    // time.
    ManualTimers ticks;
    VideoPreview preview(*m_editor, ticks, m_fixture.l10n(), MpvPlayer::Options{.audio = false});
    preview.resize(320, 240);
    preview.show();
    preview.setVideoPath(video);
    ASSERT_TRUE(waitFor([&] { return preview.player() != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return m_editor->state().videoDuration.has_value(); }));
    m_editor->togglePlay();
    preview.syncPlayState();
    ASSERT_TRUE(waitFor([&] {
        const auto p = preview.player()->position();
        return p && *p > 300ms;
    }));
    // Between reports the playhead runs on from the last one by itself; the
    // tick brings the player's own position.
    ticks.advance(100ms);
    EXPECT_GT(m_editor->state().playhead, 300ms);

    m_editor->togglePlay();
    preview.syncPlayState();
    // Pausing cancels the tick timer.
    EXPECT_EQ(ticks.pending(), 0); // paused: no more reports
}

TEST_F(VideoPreviewTest, AskedForOpenGlWithoutAScreenItDrawsInSoftware)
{
    const QString video = m_fixture.path("clip.mp4");
    ASSERT_TRUE(makeVideo(video, {320, 240}, 2));
    VideoPreview preview(
        *m_editor, m_timers, m_fixture.l10n(), {.audio = false, .render = VideoRenderApi::openGl});
    preview.resize(320, 240);
    preview.show();
    // The fallback to software is decided when the preview is built, before any video is set.
    EXPECT_EQ(preview.renderApi(), VideoRenderApi::software);
    preview.setVideoPath(video);
    ASSERT_TRUE(waitFor([&] { return preview.player() && !preview.picture().isNull(); }));
    EXPECT_EQ(preview.player()->renderApi(), VideoRenderApi::software);
}

TEST_F(VideoPreviewTest, AMissingFileLeavesThePlaceholder)
{
    // The file does not exist, so no player is created.
    m_preview->setVideoPath(m_fixture.path("absent.mp4"));
    // Nothing is started for a missing file; what it queued is delivered here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_preview->player(), nullptr);
    // No duration is reported, and the editor keeps none.
    EXPECT_FALSE(m_editor->state().videoDuration.has_value());
}

} // namespace
} // namespace kolvane::test
