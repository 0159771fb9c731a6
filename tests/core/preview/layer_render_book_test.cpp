/*
 * Tests LayerRenderBook, which decides when to send a document, layer sizes and render times to a
 * sink of three callbacks, and what to do with each frame that comes back. ManualTimers lets the
 * tests advance time by hand to drive the document debounce. The free functions layerSizes,
 * videoRect and paintedRect, which size the frame and place the video, are checked first.
 */
#include "core/preview/layer_render_book.h"

#include "core/timing/timers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

TEST(LayerSizesTest, CapsTheLongerSideAndKeepsEverySideAtLeastOne)
{
    struct Case
    {
        QSizeF logical;
        double ratio;
        QSizeF video;
        LayerSizes expected;
    };
    // Fields are the frame size, then the second size. Logical times ratio is capped by the
    // video's longer side: 1600x900 at 1.5 is 2400x1350, which becomes 1920x1080. Zero sizes
    // become 1. Fractions round: 100.5 gives 101, 50.4 gives 50, 639.5 gives 640 and 359.4 gives
    // 359.
    const Case cases[] = {
        {{1600, 900}, 1.5, {1920, 1080}, {1920, 1080, 1920, 1080}},
        {{1600, 900}, 1.0, {1280, 720}, {1600, 900, 1280, 720}},
        {{900, 1600}, 2.0, {1080, 1920}, {1080, 1920, 1080, 1920}},
        {{0.2, 0}, 1.0, {0, 0}, {1, 1, 1, 1}},
        {{100.5, 50.4}, 1.0, {639.5, 359.4}, {101, 50, 640, 359}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layerSizes(c.logical, c.ratio, c.video), c.expected) << c.logical.width();
}

TEST(LayerSizesTest, VideoRectFitsAndCentres)
{
    // In an 800x800 area, 16:9 video is 800 wide and 800*1080/1920 = 450 high, centred with
    // (800-450)/2 = 175 above. A zero video size fills the whole area.
    EXPECT_EQ(videoRect({800, 800}, {1920, 1080}), QRectF(0, 175, 800, 450));
    EXPECT_EQ(videoRect({800, 800}, {0, 0}), QRectF(0, 0, 800, 800));
    // The 200x100 frame is drawn at 400x200 from (10,20), a scale of 2, so (100,50,20,10) maps to
    // (210,120,40,20).
    EXPECT_EQ(paintedRect({100, 50, 20, 10}, {200, 100}, {10, 20, 400, 200}),
              QRectF(210, 120, 40, 20));
    EXPECT_TRUE(paintedRect({0, 0, 1, 1}, {0, 100}, {0, 0, 10, 10}).isEmpty());
}

class LayerRenderBookTest : public ::testing::Test
{
protected:
    // Each callback appends one string to the log, so the tests can compare the calls and their
    // order.
    LayerRenderBook::Sink sink()
    {
        return {[this](const QString &text) { m_log << "doc:" + QString::number(text.size()); },
                [this](const LayerSizes &s) {
                    m_log << QStringLiteral("sizes:%1x%2").arg(s.frameWidth).arg(s.frameHeight);
                },
                [this](qint64 ms) {
                    m_log << "render:" + QString::number(ms);
                }};
    }
    static std::shared_ptr<const AssDocument> document()
    {
        return std::make_shared<const AssDocument>(AssDocument::empty());
    }

    QStringList m_log;
    ManualTimers m_timers;
    // Built with the empty document and a playhead of 1500.999 ms. Construction already sends the
    // document, but no render is sent until sizes are known.
    LayerRenderBook m_book{sink(), m_timers, document(), 1500999us};
};

TEST_F(LayerRenderBookTest, RendersOnlyOnceSizesAreKnownAndOnlyWhenTheyChange)
{
    ASSERT_EQ(m_log.size(), 1); // the document, no render yet
    // Whole milliseconds are sent, truncated: once a layout arrives, 2000.999 ms renders at 2000.
    m_book.setPlayhead(2000999us);
    EXPECT_EQ(m_log.size(), 1);

    EXPECT_TRUE(m_book.layout({640, 360}, 1.0, {1920, 1080}));
    EXPECT_EQ(m_log.mid(1), (QStringList{"sizes:640x360", "render:2000"}));
    // An identical layout returns false and sends nothing more.
    EXPECT_FALSE(m_book.layout({640, 360}, 1.0, {1920, 1080}));
    EXPECT_EQ(m_log.size(), 3);
    EXPECT_EQ(m_book.paintFrameSize(), QSize(640, 360));
}

TEST_F(LayerRenderBookTest, EditsWithinTheDebounceSendOneDocument)
{
    m_book.layout({640, 360}, 1.0, {1920, 1080});
    m_log.clear();
    m_book.setDocument(document());
    m_timers.advance(10ms);
    m_book.setDocument(document());
    // The second edit comes 10 ms after the first and restarts the wait. Nothing is sent until 30
    // ms after it, at 40 ms, and then one document is sent, followed by a render at the playhead.
    m_timers.advance(29ms);
    EXPECT_TRUE(m_log.isEmpty());
    m_timers.advance(1ms);
    ASSERT_EQ(m_log.size(), 2);
    EXPECT_TRUE(m_log[0].startsWith("doc:"));
    EXPECT_EQ(m_log[1], "render:1500");
}

TEST_F(LayerRenderBookTest, TheFrameInFlightWhenTheSizeChangesIsDropped)
{
    m_book.layout({640, 360}, 1.0, {1920, 1080}); // render in flight
    m_book.layout({800, 450}, 1.0, {1920, 1080}); // pending, for the new size
    // The first frame belongs to the 640x360 render that was in flight and is dropped. The next
    // one, for 800x450, is installed.
    EXPECT_EQ(m_book.frameArrived(FrameKind::changed), FrameUse::drop);
    EXPECT_EQ(m_book.frameArrived(FrameKind::changed), FrameUse::install);
    EXPECT_EQ(m_book.frameArrived(FrameKind::empty), FrameUse::clear);
    EXPECT_EQ(m_book.frameArrived(FrameKind::unchanged), FrameUse::keep);
}

TEST_F(LayerRenderBookTest, ASettledLayoutDropsNothing)
{
    m_book.layout({640, 360}, 1.0, {1920, 1080});
    EXPECT_EQ(m_book.frameArrived(FrameKind::changed), FrameUse::install);
    m_book.layout({800, 450}, 1.0, {1920, 1080});
    EXPECT_EQ(m_book.frameArrived(FrameKind::changed), FrameUse::install);
}

} // namespace
} // namespace kolvane
