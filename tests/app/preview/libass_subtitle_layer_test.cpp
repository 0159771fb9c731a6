// The rendered layers with the real engine, worker thread and library.
#include "preview_fixture.h"

#include "core/formats/ass/ass_parser.h"
#include "core/timing/timers.h"
#include "features/preview/approximate_overlay.h"
#include "features/preview/libass_line_preview.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/subtitle_image.h"
#include "renderer/subtitle_engine.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kolvane::test {
namespace {

using namespace std::chrono_literals;

// Builds a document at a 1920×1080 play resolution with one Default style (72 px Arial,
// bottom-centre alignment, 40 px vertical margin), appends the given Dialogue line to the Events
// section and parses it. It is returned as a shared const document, so a layer and a test can hold
// the same parse.
std::shared_ptr<const AssDocument> documentWith(const QString &dialogue)
{
    return std::make_shared<const AssDocument>(AssParser::parse(
        QStringLiteral("[Script Info]\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n\n"
                       "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, "
                       "SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, "
                       "StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, "
                       "Alignment, MarginL, MarginR, MarginV, Encoding\n"
                       "Style: Default,Arial,72,&H00FFFFFF,&H00FFFFFF,&H00000000,&H7F000000,0,0,"
                       "0,0,100,100,0,0,1,3,0,2,20,20,40,1\n\n"
                       "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, "
                       "MarginV, Effect, Text\n")
        + dialogue));
}

class LayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSignalSpy sent(&m_engine, &SubtitleEngine::sizesSent);
        // The layer starts at a 1500 ms playhead, inside the 1–3 s "Hello" line, so its first
        // render already has text to draw.
        m_layer = std::make_unique<LibassSubtitleLayer>(
            m_engine,
            m_timers,
            m_fixture.l10n(),
            documentWith("Dialogue: 0,0:00:01.00,0:00:03.00,Default,,0,0,0,,Hello\n"),
            1500ms);
        // 640×360 is a third of the 1920×1080 play resolution on each axis, which the box position
        // checks in the first test rely on.
        m_layer->resize(640, 360);
        m_layer->show();
        // The font configuration is given only after the layer exists, so the engine can become
        // ready after the layer has already asked for its first render.
        m_engine.setConf(m_fixture.confPath(), 1);
    }

    bool waitForImage()
    {
        // The wait is bounded, so a missing image makes this return false and the ASSERT fails
        // instead of hanging.
        return waitFor([&] { return !m_layer->image()->image().isNull(); });
    }

    PreviewFixture m_fixture;
    ManualTimers m_timers;
    SubtitleEngine m_engine;
    std::unique_ptr<LibassSubtitleLayer> m_layer;
};

TEST_F(LayerTest, PaintsTheRenderedLineWhereTheEngineFramesIt)
{
    // Waits for the engine first; the playhead is then sent again so that one render request
    // surely goes out after "ready".
    ASSERT_TRUE(waitFor([&] { return m_engine.status() == EngineStatus::ready; }));
    m_layer->setPlayhead(1600ms); // the layout's render may have come before "ready"
    ASSERT_TRUE(waitForImage());
    const SubtitleImage *image = m_layer->image();
    // The frame size follows the widget's size, not the document's play resolution.
    EXPECT_EQ(image->frameSize(), QSize(640, 360));
    // Bottom centre, above the 40 px margin scaled to a third.
    EXPECT_GT(image->box().top(), 360 / 2);
    // The line is centred horizontally, within 8 px of the widget's middle at x = 320.
    EXPECT_LT(std::abs(image->box().center().x() - 320), 8);
    EXPECT_EQ(image->image().format(), QImage::Format_RGBA8888_Premultiplied);

    // Grabbing the widget checks what it paints, not just the stored image. More than three bright
    // pixels along the middle row of the box show that the text reached the screen.
    const QImage grabbed = m_layer->grab().toImage();
    const QPoint c = image->box().center();
    int lit = 0;
    for (int x = image->box().left(); x <= image->box().right(); ++x)
        lit += qAlpha(grabbed.pixel(x, c.y())) > 0 && qRed(grabbed.pixel(x, c.y())) > 200;
    EXPECT_GT(lit, 3);

    // Outside every line: the empty frame clears the picture.
    m_layer->setPlayhead(5s);
    // 5 s lies after the line's 3 s end, so the engine answers with an empty frame.
    ASSERT_TRUE(waitFor([&] { return image->image().isNull(); }));
}

TEST_F(LayerTest, SameSizeSendsNothingAndAResizeSendsNewSizes)
{
    // The first image has to arrive before the spies start, so they count only what the resizes
    // below cause.
    ASSERT_TRUE(waitForImage());
    QSignalSpy sizes(&m_engine, &SubtitleEngine::sizesSent);
    QSignalSpy renders(&m_engine, &SubtitleEngine::renderSent);
    // This is the size already set in SetUp, so the layer must recognise that nothing changed.
    m_layer->resize(640, 360);
    // Delivers anything the resize may have queued before the counts are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(sizes.count(), 0);
    EXPECT_EQ(renders.count(), 0);

    m_layer->resize(800, 450);
    // No wait is needed: the new sizes go out during the resize itself. Only the new frame arrives
    // later.
    ASSERT_EQ(sizes.count(), 1);
    // The signal's first argument carries the new width.
    EXPECT_EQ(sizes[0][0].toInt(), 800);
    ASSERT_TRUE(waitFor([&] { return m_layer->image()->frameSize() == QSize(800, 450); }));
}

TEST_F(LayerTest, UnchangedFramesKeepThePictureWithoutARepaint)
{
    ASSERT_TRUE(waitForImage());
    // The cache key identifies the image data, so an equal key afterwards means the layer kept its
    // picture instead of replacing it.
    const qint64 key = m_layer->image()->image().cacheKey();
    QSignalSpy renders(&m_engine, &SubtitleEngine::renderSent);
    m_layer->setPlayhead(2000ms); // same static line: the library answers "unchanged"
    ASSERT_TRUE(waitFor([&] { return renders.count() == 1; }));
    // The worker answers in order: once a later request is back, so is the frame.
    const QFuture<SubtitleFrame> fence = m_engine.renderDetached(QString(), 16, 16, 16, 16, 0);
    ASSERT_TRUE(waitFor([&] { return fence.isFinished(); }));
    EXPECT_EQ(m_layer->image()->image().cacheKey(), key);
}

TEST_F(LayerTest, ForcedOrFailedEngineShowsTheApproximateOutputWithItsChip)
{
    // Forcing takes effect at once, without waiting for the engine or the event loop.
    m_layer->setForceApproximate(true);
    EXPECT_TRUE(m_layer->approximated());
    EXPECT_TRUE(m_layer->overlay()->isVisible());
    EXPECT_FALSE(m_layer->image()->isVisible());
    EXPECT_FALSE(m_layer->overlay()->chip()->text().isEmpty());
    EXPECT_EQ(m_layer->overlay()->chip()->objectName(), "preview-approximate-chip");
    ASSERT_TRUE(m_layer->overlay()->shownLine().has_value());
    // The overlay shows the line at the 1500 ms playhead from SetUp.
    EXPECT_EQ(m_layer->overlay()->shownLine()->plainText(), "Hello");

    m_layer->setForceApproximate(false);
    EXPECT_FALSE(m_layer->overlay()->isVisible());
    // Shown again, it draws what is at the playhead now.
    m_layer->setPlayhead(5s);
    m_layer->setForceApproximate(true);
    // At 5 s no line is on screen, so turning the overlay back on shows nothing.
    EXPECT_FALSE(m_layer->overlay()->shownLine().has_value());
    m_layer->setPlayhead(2s);
    ASSERT_TRUE(m_layer->overlay()->shownLine().has_value());
    // Forcing is turned off again, so the overlay that shows after this comes only from the
    // engine's failure.
    m_layer->setForceApproximate(false);
    // A document libass cannot read fails the engine for good.
    m_engine.setDocument(QStringLiteral("not a subtitle document"));
    ASSERT_TRUE(waitFor([&] { return m_engine.status() == EngineStatus::failed; }));
    EXPECT_TRUE(m_layer->overlay()->isVisible());
}

class LinePreviewTest : public ::testing::Test
{
protected:
    PreviewFixture m_fixture;
    ManualTimers m_timers;
    SubtitleEngine m_engine;
};

TEST_F(LinePreviewTest, RendersTheLineOnItsOwnAtTheEndOfItsEntrance)
{
    m_engine.setConf(m_fixture.confPath(), 1);
    // This line ends before it starts, and its entrance is a 400 ms fade. The preview must still
    // render it over a usable span.
    const auto doc
        = documentWith("Dialogue: 0,0:00:05.00,0:00:04.00,Default,,0,0,0,,{kolvane:tr in=fade:400}"
                       "{\\fad(400,0)}Line\n");
    QSignalSpy detached(&m_engine, &SubtitleEngine::detachedSent);
    LibassLinePreview preview(m_engine, m_timers);
    const AssEvent &line = doc->events()[0];
    preview.setLine(line, doc->styleOf(line), doc->info());
    preview.resize(480, 270);
    preview.show();
    // The preview reaches the engine through detached renders, which need no layer or playhead.
    ASSERT_TRUE(waitFor([&] { return !preview.image()->image().isNull(); }));
    EXPECT_EQ(preview.image()->frameSize(), QSize(480, 270));
    ASSERT_GE(detached.count(), 1);
    // Argument 6 is the render time: 400 ms, the end of the fade entrance. Argument 1 is the
    // document text, in which the line is re-timed to run from zero for two seconds.
    EXPECT_EQ(detached.back()[6].toLongLong(), 400);
    EXPECT_TRUE(detached.back()[1].toString().contains("0:00:00.00,0:00:02.00"));

    // The same text, duration and style send nothing new; another text does,
    // once the debounce has passed.
    m_timers.advance(LibassLinePreview::kDebounce); // the first line's debounce
    // Baseline taken after the first line's debounce has run, so later counts measure only the
    // calls below.
    const auto before = detached.count();
    preview.setLine(line, doc->styleOf(line), doc->info());
    // An identical line does not even start the debounce timer.
    EXPECT_EQ(m_timers.pending(), 0);
    m_timers.advance(LibassLinePreview::kDebounce);
    EXPECT_EQ(detached.count(), before);
    // Only the text differs from the first line.
    const AssEvent changed = line.copyWith({.text = QStringLiteral("Other")});
    preview.setLine(changed, doc->styleOf(changed), doc->info());
    // One millisecond short of the debounce, nothing has been sent. The remaining millisecond
    // sends exactly one render with the new text.
    m_timers.advance(LibassLinePreview::kDebounce - 1ms);
    EXPECT_EQ(detached.count(), before);
    m_timers.advance(1ms);
    ASSERT_EQ(detached.count(), before + 1);
    EXPECT_TRUE(detached.back()[1].toString().contains("Other"));

    AssScriptInfo flat;
    flat.playResY = 0;
    preview.setLine(line, doc->styleOf(line), flat);
    // With a play height of 0 the preview falls back to a 16:9 shape: 1600 wide gives 900 high.
    EXPECT_EQ(preview.heightForWidth(1600), 900);
}

} // namespace
} // namespace kolvane::test
