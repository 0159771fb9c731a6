/*
 * Tests FontSampleCache and FontSampleLoader, which render a preview line for a font name through
 * a render callback and keep the images by name. ManualRenders supplies that callback: it records
 * each request and completes it only when a test calls finish, so each test controls the order of
 * completion. The cache runs at most two renders at once, shares one render among requests for the
 * same name, and drops the least recently used image beyond kCapacity. The loader retries failed
 * renders on a timer with doubling delays and ignores answers for a family it no longer shows.
 */
#include "core/fonts/font_sample_cache.h"
#include "core/formats/ass/ass_parser.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// Renders only when the test says so, remembering the order of requests.
struct ManualRenders
{
    struct Request
    {
        QString family;
        FontSampleCache::Done done;
    };
    QList<Request> pending;
    QStringList started;

    FontSampleCache::Render render()
    {
        // The render receives a whole ASS document. The family is read back from its style "S" by
        // parsing that text.
        return [this](const QString &assText, FontSampleCache::Done done) {
            const AssDocument doc = AssParser::parse(assText);
            const QString family = doc.styles().find("S")->fontName;
            started.append(family);
            // done is kept so the test can call it later, in any order.
            pending.append({family, std::move(done)});
        };
    }
    void finish(qsizetype i, bool withImage = true)
    {
        // takeAt removes the request, so each done runs once. Later indices shift down by one
        // after every finish.
        Request request = pending.takeAt(i);
        if (withImage)
            request.done(FontSampleImage{0, 0, 1, 1, QByteArray(4, char(0xFF))});
        else
            request.done(std::nullopt);
    }
};

TEST(FontSampleDocument, NameCanNeverBecomeTagsOrEscapes)
{
    // Backslashes and braces in the name are replaced by look-alike characters in the event text,
    // so the name cannot turn into override tags or a \N break. The style's fontName keeps the raw
    // name.
    EXPECT_EQ(fontSampleText("A\\N{\\b1}B"), QString::fromUtf8("A⧵N(⧵b1)B"));
    const AssDocument doc = AssParser::parse(fontSampleDocument("My {Font}"));
    EXPECT_EQ(doc.info().playResX, 960);
    EXPECT_EQ(doc.info().playResY, 64);
    const AssStyle *style = doc.styles().find("S");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->fontName, "My {Font}");
    EXPECT_EQ(style->fontSize, 44);
    EXPECT_EQ(style->alignment, 4);
    EXPECT_EQ(style->outline, 0);
    EXPECT_EQ(style->backColour, ArgbColor::fromArgb(0x80000000));
    ASSERT_EQ(doc.events().size(), 1);
    EXPECT_EQ(doc.events()[0].text(), "My (Font)");
    EXPECT_EQ(doc.events()[0].end(), AssTime(1000));
}

TEST(FontSampleCache, TwoRendersAtOnceAndOneRenderPerName)
{
    ManualRenders renders;
    auto cache = std::make_shared<FontSampleCache>(renders.render());
    QStringList answered;
    const auto ask = [&](const QString &name) {
        cache->get(name,
                   [&answered, name](auto image) { answered.append(name + (image ? "+" : "-")); });
    };
    ask("A");
    ask("B");
    ask("C");
    ask("A"); // joins the render in progress
    // Only two renders start. C waits for a free slot, and the second ask for A joins A's render.
    EXPECT_EQ(renders.started, (QStringList{"A", "B"}));
    EXPECT_EQ(cache->rendersInFlight(), 2);

    // A render with no image is not cached, and its slot passes to the waiting C.
    renders.finish(1, false); // B renders nothing: its slot goes to C
    EXPECT_EQ(renders.started, (QStringList{"A", "B", "C"}));
    renders.finish(0);
    renders.finish(0);
    // Answers arrive in the order the renders finish, and one render answers both requests for A.
    EXPECT_EQ(answered, (QStringList{"B-", "A+", "A+", "C+"}));
    EXPECT_EQ(cache->rendersInFlight(), 0);
    EXPECT_FALSE(cache->contains("B"));
    ASSERT_TRUE(cache->peek("A"));

    // A second ask is answered from the cache without a render.
    ask("C");
    EXPECT_EQ(renders.started.size(), 3);
    EXPECT_EQ(answered.last(), "C+");
}

TEST(FontSampleCache, TheNextNameBeyondCapacityEvictsTheLeastRecentlyUsed)
{
    ManualRenders renders;
    auto cache = std::make_shared<FontSampleCache>(renders.render());
    const auto fill = [&](const QString &name) {
        cache->get(name, [](auto) {});
        renders.finish(0);
    };
    // Each name is rendered and finished at once, filling the cache to kCapacity, which is 300.
    for (int i = 0; i < FontSampleCache::kCapacity; ++i)
        fill(QString::number(i));
    EXPECT_EQ(cache->cachedCount(), 300);
    // peek marks "0" as recently used, which leaves "1" as the least recently used.
    ASSERT_TRUE(cache->peek("0")); // now the most recently used
    fill("new");
    EXPECT_EQ(cache->cachedCount(), 300);
    EXPECT_TRUE(cache->contains("0"));
    EXPECT_FALSE(cache->contains("1"));
    EXPECT_TRUE(cache->contains("new"));
}

TEST(FontSampleCache, DisposedCacheKeepsNothingAndAnswersNothing)
{
    ManualRenders renders;
    auto cache = std::make_shared<FontSampleCache>(renders.render());
    std::optional<bool> got;
    cache->get("A", [&](auto image) { got = image.has_value(); });
    // The render is still pending at dispose. When it finishes, the callback is answered with no
    // image and nothing is cached.
    cache->dispose();
    renders.finish(0);
    EXPECT_EQ(got, false);
    EXPECT_EQ(cache->cachedCount(), 0);
}

TEST(FontSampleLoader, RetriesWithDoublingDelaysAtMostFiveTimes)
{
    ManualTimers timers;
    ManualRenders renders;
    auto cache = std::make_shared<FontSampleCache>(renders.render());
    int shown = 0;
    FontSampleLoader loader(timers, [&] { ++shown; });
    loader.setSource("A", cache);
    // Each failure schedules a retry: advancing 1 ms short of the delay starts no render, and the
    // last 1 ms does. The delays double from 250 ms to 4000 ms.
    for (const auto delay : {250ms, 500ms, 1000ms, 2000ms, 4000ms}) {
        ASSERT_EQ(renders.pending.size(), 1);
        renders.finish(0, false);
        timers.advance(delay - 1ms);
        EXPECT_TRUE(renders.pending.isEmpty()) << delay.count();
        timers.advance(1ms);
    }
    ASSERT_EQ(renders.pending.size(), 1);
    renders.finish(0, false);
    // The sixth failure schedules nothing, even after 60 s.
    timers.advance(60s);
    EXPECT_TRUE(renders.pending.isEmpty());
    EXPECT_EQ(loader.retries(), 5);

    // The engine coming up starts over; an image resets the count.
    loader.reload();
    renders.finish(0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(loader.image());
    EXPECT_EQ(loader.retries(), 0);
}

TEST(FontSampleLoader, NoRetryOnceTheEngineFailedAndStaleAnswersAreDropped)
{
    ManualTimers timers;
    ManualRenders renders;
    auto cache = std::make_shared<FontSampleCache>(renders.render());
    FontSampleLoader loader(timers, {});
    // With the engine marked as failed, a failed render sets no retry timer.
    loader.setEngineFailed(true);
    loader.setSource("A", cache);
    renders.finish(0, false);
    EXPECT_EQ(timers.pending(), 0);

    loader.setEngineFailed(false);
    loader.reload();
    // A's render from reload and B's are both pending. A finishes first, but it no longer matches
    // the shown family, so its image is ignored.
    loader.setSource("B", cache); // the answer for A is outdated now
    ASSERT_EQ(renders.pending.size(), 2);
    renders.finish(0); // A
    EXPECT_FALSE(loader.image());
    renders.finish(0); // B
    EXPECT_TRUE(loader.image());
    EXPECT_EQ(loader.family(), "B");
}

} // namespace
} // namespace kolvane
