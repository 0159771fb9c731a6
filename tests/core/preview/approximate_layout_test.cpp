/*
 * Tests the approximate preview helpers. approximateLine picks which event a document shows at a
 * moment. ParseCache keeps parsed override text, bounded to the 256 most recently used entries.
 * approximateBlock turns an event, its style and the parsed override runs into text runs, margins,
 * an optional box, an outline flag and an alignment. Events are built by a small helper, and
 * documents are the empty document given an event list.
 */
#include "core/preview/approximate_layout.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// Sets only the times, text and comment flag. Every other field keeps its default.
AssEvent line(int startMs, int endMs, const QString &text, bool comment = false)
{
    AssEventFields f;
    f.start = AssTime(startMs);
    f.end = AssTime(endMs);
    f.text = text;
    f.comment = comment;
    return AssEvent(f);
}

AssDocument documentOf(AssEventList events)
{
    return AssDocument::empty().copyWith(std::nullopt, events);
}

TEST(ApproximateLineTest, EndsAreInclusiveAndTheLaterStartWins)
{
    const AssDocument doc = documentOf({line(1000, 2000, "a"),
                                        line(1500, 3000, "b"),
                                        line(1500, 3000, "c"),
                                        line(2500, 4000, "note", true)});
    struct Case
    {
        std::chrono::microseconds at;
        QString shown; // empty: nothing
    };
    // Both ends are inclusive: 1000 ms shows "a" and 3000 ms still shows "b". Times before the
    // first start, or after the last non-comment end, show nothing.
    const Case cases[] = {
        {999999us, ""},
        {1000ms, "a"},
        {1500ms, "b"}, // "c" starts at the same time but comes later
        {3000ms, "b"},
        {3000001us, ""}, // only the comment covers it
    };
    for (const Case &c : cases) {
        const auto shown = approximateLine(doc, c.at);
        EXPECT_EQ(shown ? shown->text() : QString(), c.shown) << c.at.count();
    }
}

TEST(ParseCacheTest, KeepsTheMostRecentlyUsedTexts)
{
    // Texts 0 to 255 fill the cache's 256 entries. Using text 0 again makes text 1 the oldest, so
    // adding text 256 evicts text 1 and the size stays 256.
    ParseCache cache;
    (void)cache.get("text 0");
    for (int i = 1; i < 256; ++i)
        (void)cache.get(QStringLiteral("text %1").arg(i));
    (void)cache.get("text 0"); // used again: now the most recent
    (void)cache.get("text 256");
    EXPECT_EQ(cache.size(), 256);
    EXPECT_TRUE(cache.contains("text 0"));
    EXPECT_FALSE(cache.contains("text 1"));

    ParseCache fresh;
    // With 257 distinct texts in order, the first one (t0) is the one evicted.
    for (int i = 0; i < 257; ++i)
        (void)fresh.get(QStringLiteral("t%1").arg(i));
    EXPECT_FALSE(fresh.contains("t0"));
    EXPECT_TRUE(fresh.contains("t256"));
    // get returns the parsed runs. The \b1 override gives the first run bold set to true.
    EXPECT_EQ(fresh.get("{\\b1}x").front().bold, std::optional<bool>(true));
}

TEST(ApproximateBlockTest, StyleAndOverridesBecomeRuns)
{
    AssStyle style;
    style.fontSize = 50;
    style.bold = -1;
    style.outline = 0;
    style.marginV = 20;
    const AssEvent event = line(0, 1000, "");
    const AssEvent withMargin = AssEvent([&] {
        AssEventFields f = event.fields();
        f.marginV = 10;
        f.marginL = 4;
        return f;
    }());
    const ApproximateBlock block = approximateBlock(
        withMargin, style, AssInlineParser::parse("{\\b0}thin{\\b1\\bord3}thick"));
    ASSERT_EQ(block.runs.size(), 2);
    EXPECT_DOUBLE_EQ(block.runs[0].pixelSize, 29);
    EXPECT_FALSE(block.runs[0].bold);
    EXPECT_TRUE(block.runs[1].bold);
    // At least one run has a stroke from \bord3, so an outline layer is needed.
    EXPECT_TRUE(block.outlineLayer);
    EXPECT_DOUBLE_EQ(block.runs[0].strokeWidth, 0);
    EXPECT_NEAR(block.runs[1].strokeWidth, 3.3, 1e-9);
    EXPECT_EQ(block.margins, QMarginsF(12, 15, 10, 15));
    EXPECT_EQ(block.runs[0].families, (QStringList{"Arial", "Roboto", "Arial"}));

    // The style's outline is 0 and there is no \bord override, so no run has a stroke and there is
    // no outline layer.
    EXPECT_FALSE(approximateBlock(event, style, AssInlineParser::parse("plain")).outlineLayer);
}

TEST(ApproximateBlockTest, OpaqueBoxHasNoStrokeAndNoShadow)
{
    AssStyle style;
    // Border style 3 draws an opaque box in the outline colour. Even with \bord5 the block then
    // has no outline layer, and the shadow depth is 0 despite the style's shadow of 4.
    style.borderStyle = 3;
    style.shadow = 4;
    style.outline = 2;
    style.outlineColour = ArgbColor::fromArgb(0xFF102030);
    const ApproximateBlock block
        = approximateBlock(line(0, 1, ""), style, AssInlineParser::parse("{\\bord5}boxed"));
    EXPECT_EQ(block.box, std::optional<ArgbColor>(ArgbColor::fromArgb(0xFF102030)));
    EXPECT_FALSE(block.outlineLayer);
    EXPECT_DOUBLE_EQ(block.runs[0].shadowDepth, 0);
}

TEST(ApproximateBlockTest, AlignmentPlacesTheBoxAndAlignsTheText)
{
    struct Case
    {
        int alignment;
        int horizontal;
        int vertical;
        TextAlign text;
    };
    // The style alignments follow the ASS numpad layout: 1 to 3 at the bottom (vertical 1), 7 to 9
    // at the top (vertical -1), and 6 in the middle row (vertical 0). Columns run left, centre,
    // right (horizontal -1, 0, 1). The values 0 and 10 fall outside 1 to 9 and give the same
    // result as 2, bottom centre.
    const Case cases[] = {{1, -1, 1, TextAlign::left},
                          {2, 0, 1, TextAlign::centre},
                          {6, 1, 0, TextAlign::right},
                          {7, -1, -1, TextAlign::left},
                          {9, 1, -1, TextAlign::right},
                          {0, 0, 1, TextAlign::centre},
                          {10, 0, 1, TextAlign::centre}};
    for (const Case &c : cases) {
        AssStyle style;
        style.alignment = c.alignment;
        const ApproximateBlock block
            = approximateBlock(line(0, 1, ""), style, AssInlineParser::parse("x"));
        EXPECT_EQ(block.horizontal, c.horizontal) << c.alignment;
        EXPECT_EQ(block.vertical, c.vertical) << c.alignment;
        EXPECT_EQ(block.textAlign, c.text) << c.alignment;
    }
}

} // namespace
} // namespace kolvane
