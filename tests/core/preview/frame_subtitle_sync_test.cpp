#include "core/preview/frame_subtitle_sync.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;
using Span = SubtitleSchedule::Span;

AssEvent line(qint64 startMs, qint64 endMs, const QString &text = QStringLiteral("x"))
{
    AssEventFields fields;
    fields.start = AssTime(startMs);
    fields.end = AssTime(endMs);
    fields.text = text;
    return AssEvent(fields);
}

AssDocument documentOf(const AssEventList &lines)
{
    return AssDocument::empty().copyWith(std::nullopt, lines);
}

TEST(SubtitleScheduleTest, SpansRunBetweenTheLinesStartsAndEnds)
{
    AssEventFields comment;
    comment.start = AssTime(1500);
    comment.end = AssTime(1700);
    comment.comment = true;
    const SubtitleSchedule schedule(documentOf({line(1000, 2000),
                                                line(1500, 3000),
                                                AssEvent(comment),
                                                line(4000, 5000, R"({\fad(200,200)}Hi)"),
                                                line(4500, 6000)}));
    constexpr qint64 never = SubtitleSchedule::kNever;
    constexpr qint64 before = std::numeric_limits<qint64>::min();
    const struct
    {
        qint64 at;
        Span span;
    } cases[] = {
        {0, {before, 1000, true}},
        {1000, {1000, 1500, true}}, // a start belongs to the span it opens
        {1999, {1500, 2000, true}}, // comments change nothing
        {2000, {2000, 3000, true}},
        {3500, {3000, 4000, true}},
        {4000, {4000, 4001, false}}, // a fading line: every moment differs
        {4999, {4999, 5000, false}},
        {5000, {5000, 6000, true}},
        {7000, {6000, never, true}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(schedule.spanAt(c.at), c.span) << c.at;
    EXPECT_TRUE(schedule.sameLook(1500, 1999));
    EXPECT_FALSE(schedule.sameLook(1499, 1500));
    EXPECT_FALSE(schedule.sameLook(4100, 4140));
}

TEST(SubtitleScheduleTest, LinesThatMoveByThemselves)
{
    const struct
    {
        QString text;
        bool moving;
    } cases[] = {
        {"plain", false},
        {R"({\b1}bold{\b0})", false},
        {R"({\fad(100,100)}x)", true},
        {R"({\fade(255,0,255,0,100,200,300)}x)", true},
        {R"({\move(0,0,10,10)}x)", true},
        {R"({\t(\frz30)}x)", true},
        {R"({\k20}ka{\kf30}ra)", true},
        {R"({\pos(10,10)}x)", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isMovingLine(line(0, 1000, c.text)), c.moving) << c.text.toStdString();
}

// Drives the sync as the subtitle layer does, with a renderer that answers
// when told to.
class FrameSubtitleSyncTest : public ::testing::Test
{
protected:
    FrameSubtitleSyncTest()
    {
        sync.setSchedule(SubtitleSchedule(documentOf(
            {line(1000, 2000), line(2000, 2500), line(3000, 3100, R"({\fad(50,0)}x)")})));
        sync.setFrameDuration(40ms);
    }

    // The renderer finishes the oldest request.
    qint64 finishOne()
    {
        const qint64 t = asked.takeFirst();
        sync.arrived(t);
        return t;
    }

    QList<qint64> asked;
    FrameSubtitleSync sync{[this](qint64 ms) {
        asked.append(ms);
    }};
};

TEST_F(FrameSubtitleSyncTest, TheNextChangeIsReadyBeforeThePictureThatReachesIt)
{
    // The first picture has nothing yet: it waits for its render.
    EXPECT_EQ(sync.renderFor(920ms), std::nullopt);
    EXPECT_TRUE(sync.isWaiting());
    EXPECT_EQ(asked, QList<qint64>{920});
    EXPECT_EQ(sync.takeReady(), std::nullopt);
    finishOne();
    EXPECT_EQ(sync.takeReady(), 920);
    EXPECT_FALSE(sync.isWaiting());
    // ...and the change at 1000 ms is asked for at once.
    EXPECT_EQ(asked, QList<qint64>{1000});

    // Pictures before the change keep the same render and ask for nothing.
    EXPECT_EQ(sync.renderFor(960ms), 920);
    EXPECT_EQ(asked, QList<qint64>{1000});
    finishOne();
    // Not a picture early: 999.9 ms still shows the lines before the change.
    EXPECT_EQ(sync.renderFor(999'900us), 920);
    // The picture at the change finds its render, and the next one is asked for.
    EXPECT_EQ(sync.renderFor(1000ms), 1000);
    EXPECT_EQ(asked, QList<qint64>{2000});
    EXPECT_EQ(sync.ready(), std::vector<qint64>{1000}); // what lies behind is freed
}

TEST_F(FrameSubtitleSyncTest, AMovingLineIsRenderedAFrameAhead)
{
    EXPECT_EQ(sync.renderFor(3000ms), std::nullopt);
    finishOne();
    EXPECT_EQ(sync.takeReady(), 3000);
    EXPECT_EQ(asked, QList<qint64>{3040});
    finishOne();
    EXPECT_EQ(sync.renderFor(3040ms), 3040);
    EXPECT_EQ(asked, QList<qint64>{3080});
    // A picture that skipped ahead is not shown with the moment before it.
    EXPECT_EQ(sync.renderFor(3060ms), std::nullopt);
}

TEST_F(FrameSubtitleSyncTest, ARequestTheRendererDroppedIsAskedForAgain)
{
    EXPECT_EQ(sync.renderFor(500ms), std::nullopt); // asks 500
    asked.clear();
    // The renderer coalesced: 500 was dropped for a later request of the
    // layer's own (the playhead), which comes back first.
    sync.arrived(700);
    EXPECT_EQ(sync.takeReady(), 700); // same span as 500
    EXPECT_EQ(asked, QList<qint64>{1000});
    asked.clear();
    sync.invalidate(); // new sizes: everything rendered is stale
    EXPECT_EQ(sync.renderFor(800ms), std::nullopt);
    EXPECT_EQ(asked, QList<qint64>{800});
    // A new document while a picture waits asks again for that picture.
    sync.setSchedule(SubtitleSchedule(documentOf({line(0, 900)})));
    EXPECT_EQ(asked, QList<qint64>({800, 800}));
}

} // namespace
} // namespace kolvane
