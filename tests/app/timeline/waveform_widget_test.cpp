#include "core/media/media_fixture.h"
#include "core/timeline/waveform_snap.h"
#include "features/timeline/waveform_layer.h"
#include "timeline_fixture.h"

#include <QImage>

namespace kolvane::testing {
namespace {

using namespace std::chrono_literals;

// The timeline over the tone file (1 s silence, 1 s tone, 1 s silence), its
// waveform layer added the way the pane adds it.
class WaveformTimelineTest : public TimelineTest
{
protected:
    static void SetUpTestSuite()
    {
        s_peaks = test::toneVideoPeaks();
        ASSERT_TRUE(s_peaks);
    }
    static void TearDownTestSuite() { s_peaks.reset(); }

    void SetUp() override
    {
        TimelineTest::SetUp();
        widget->setLength(3s);
        setLines({makeLine(500ms, 1500ms, "a")});
    }

    void addWaveform()
    {
        auto layer = std::make_unique<WaveformLayer>();
        layer->setPeaks(s_peaks, std::nullopt);
        m_layer = layer.get();
        widget->addLayer(TimelineLayerList::audio, WaveformLayer::kDependsOn, std::move(layer));
        widget->setEdgeSnap([](Microseconds t) { return nearestLevelEdge(*s_peaks, t); });
    }

    [[nodiscard]] QImage picture() const
    {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        widget->render(&image);
        return image;
    }
    // The widget x of time `t`.
    [[nodiscard]] double xOf(Microseconds t) const
    {
        return widget->width() / 2.0
               + double((t - widget->playhead()).count()) / 1e6 * widget->pps();
    }

    void showPeaks(bool shown)
    {
        m_layer->setPeaks(shown ? s_peaks : nullptr, std::nullopt);
        widget->invalidate(TimelineInput::audio);
    }

    static inline std::shared_ptr<const AudioPeaks> s_peaks;
    WaveformLayer *m_layer = nullptr;
};

// Pixels that differ from the timeline without a waveform: across the lanes
// (under the block too) wherever the tone sounds, nowhere in the silence.
TEST_F(WaveformTimelineTest, TheToneIsDrawnUnderTheBlocksAtTwoZooms)
{
    for (const double pps : {200.0, 600.0}) {
        SCOPED_TRACE(::testing::Message() << pps << " px/s");
        widget->setPxPerSecond(pps);
        widget->setPlayhead(1400ms);
        if (pps == 200.0)
            addWaveform();
        showPeaks(false);
        const QImage without = picture();
        showPeaks(true);
        const QImage with = picture();
        const double trackTop = TimelineWidget::kOverviewHeight + TimelineWidget::kRulerHeight;
        const QRectF block = widget->blockRect("a");
        const auto changedIn = [&](double x, double fromY, double toY) {
            int changed = 0;
            for (int y = int(fromY); y < int(toY); ++y)
                changed += with.pixel(int(x), y) != without.pixel(int(x), y);
            return changed;
        };
        const double middle = trackTop + (widget->height() - trackTop) / 2;
        for (const Microseconds t : {1050ms, 1300ms, 1900ms}) {
            EXPECT_GT(changedIn(xOf(t), middle - 20, middle + 20), 10)
                << "tone at " << t.count() / 1000 << " ms";
        }
        // Under the block: its pixels are not the same as over no sound.
        EXPECT_GT(changedIn(xOf(1200ms), block.top(), block.bottom()), 0);
        // Silence: nothing but the centre line.
        for (const Microseconds t : {700ms, 950ms, 2050ms}) {
            EXPECT_EQ(changedIn(xOf(t), trackTop + 2, middle - 2)
                          + changedIn(xOf(t), middle + 2, widget->height() - 2),
                      0)
                << "silence at " << t.count() / 1000 << " ms";
        }
    }
}

TEST_F(WaveformTimelineTest, ShiftWhileDraggingAnEdgeSnapsOntoTheTone)
{
    addWaveform();
    widget->setPxPerSecond(400);
    widget->setPlayhead(1000ms);
    select({"a"});
    // Drag the start from 0.5 s to about 0.94 s: with Shift it lands on 1.0 s.
    const QRectF r = widget->blockRect("a");
    const QPointF grip(r.left() + 2, r.center().y());
    const QPointF target(grip.x() + 0.44 * widget->pps(), grip.y());
    mouse(QEvent::MouseButtonPress, grip, m_clock);
    for (int i = 1; i <= 4; ++i)
        mouse(QEvent::MouseMove, grip + (target - grip) * i / 4, m_clock += 16, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, target, m_clock += 16);
    EXPECT_EQ(lineOf("a").start(), 1000ms);

    // Without Shift the edge stays where it is dragged.
    const QRectF end = widget->blockRect("a");
    const QPointF endGrip(end.right() - 2, end.center().y());
    drag(endGrip, endGrip + QPointF(0.46 * widget->pps(), 0));
    EXPECT_NEAR(double(lineOf("a").end().count()), 1960, 10);
}

TEST_F(WaveformTimelineTest, AltWheelChangesTheHeightAndNothingElse)
{
    addWaveform();
    QList<double> turns;
    widget->setAltWheel([&turns](double notches) { turns.append(notches); });
    const Microseconds before = widget->playhead();
    wheel(QPoint(0, 120), Qt::AltModifier);
    wheel(QPoint(-240, 0), Qt::AltModifier); // sideways, as some platforms send it
    EXPECT_EQ(turns, (QList<double>{1.0, -2.0}));
    EXPECT_EQ(widget->playhead(), before);
    EXPECT_TRUE(zooms.isEmpty());
}

} // namespace
} // namespace kolvane::testing
