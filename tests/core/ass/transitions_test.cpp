/*
 * Tests TransitionEngine, which writes a line's transition as a marker block, a generated tag
 * block and the untouched body, and reads that layout back with parse, specOf and strip. Cases
 * cover the tags each preset generates from the style and play-resolution anchor, fitting
 * durations to the line, dropping impossible combinations, the typewriter reveal and number
 * formatting. The last test feeds random lines, styles and specs to the shared fuzz check, which
 * requires that applying a spec to its own output changes nothing.
 */
#include "../../../fuzz/tags_fuzz_checks.h"
#include "core/ass/ass_transitions.h"
#include "core/ass/transition_tags.h"

#include <gtest/gtest.h>

#include <random>

using namespace kolvane;
using namespace std::chrono_literals;

using P = TransitionPreset;

namespace {

// An event at 10 s lasting the given duration; a negative duration puts the end before the start.
AssEvent line(const QString &text, AssTime duration = 2000ms)
{
    AssEventFields f;
    f.start = 10000ms;
    f.end = f.start + duration;
    f.text = text;
    return AssEvent(f);
}

// Applies the spec to a fresh event with default script info.
QString applied(const TransitionSpec &spec,
                const QString &text,
                AssTime duration = 2000ms,
                const AssStyle &style = AssStyle::defaultStyle())
{
    return TransitionEngine::apply(spec, line(text, duration), style, AssScriptInfo{});
}

// The generated block's content for `spec` on a plain 2000 ms line.
QString generatedFor(const TransitionSpec &spec, const AssStyle &style = AssStyle::defaultStyle())
{
    const QString text = applied(spec, QStringLiteral("Hi"), 2000ms, style);
    const qsizetype open = text.indexOf(u'}') + 1;
    return text.sliced(open + 1, text.size() - open - 1 - 3);
}

} // namespace

TEST(TransitionEngine, WritesMarkerGeneratedBlockAndBody)
{
    EXPECT_EQ(applied({P::fade, 400, P::fade, 400}, QStringLiteral("Hello"), 3000ms),
              QStringLiteral("{kolvane:tr in=fade:400 out=fade:400}{\\fad(400,400)}Hello"));
    // Durations shrink to fit the line; the marker keeps the choice.
    EXPECT_EQ(applied({P::fade, 400, P::fade, 400}, QStringLiteral("x"), 500ms),
              QStringLiteral("{kolvane:tr in=fade:400 out=fade:400}{\\fad(250,250)}x"));
    // Entrance and exit longer than the line shrink in proportion: 300 and 100 in a 200 ms line
    // give 150 and 50.
    EXPECT_EQ(applied({P::fade, 300, P::fade, 100}, QStringLiteral("x"), 200ms),
              QStringLiteral("{kolvane:tr in=fade:300 out=fade:100}{\\fad(150,50)}x"));
    // A line ending before it starts gets zero-length effects, never negative times.
    EXPECT_EQ(applied({P::none, 400, P::zoom, 400}, QStringLiteral("x"), -500ms),
              QStringLiteral("{kolvane:tr out=zoom:400}{\\t(0,0,\\fscx0\\fscy0)}x"));
}

TEST(TransitionEngine, GeneratesTagsForEachEffect)
{
    struct Row
    {
        TransitionSpec spec;
        const char *tags;
    };
    // Every row is on a 2000 ms line, so an exit starts at 2000 minus its duration, 1600 for 400.
    // Slides use \an2 and \move around the anchor (960,1060): slideUp starts 54 lower and
    // slideLeft 96 to the right. In the last row the exit slide becomes a fade.
    const Row rows[] = {
        {{P::zoom, 400, P::none, 400}, "\\fscx0\\fscy0\\t(0,400,\\fscx100\\fscy100)"},
        {{P::pop, 400, P::none, 400},
         "\\fad(400,0)\\fscx120\\fscy120\\t(0,400,\\fscx100\\fscy100)"},
        {{P::blur, 400, P::none, 400}, "\\fad(400,0)\\blur20\\t(0,400,\\blur0)"},
        {{P::wipe, 400, P::none, 400}, "\\clip(0,0,0,1080)\\t(0,400,\\clip(0,0,1920,1080))"},
        {{P::spin, 400, P::none, 400},
         "\\frz-360\\fscx0\\fscy0\\t(0,400,\\frz0\\fscx100\\fscy100)"},
        {{P::flip, 400, P::none, 400}, "\\fry90\\t(0,400,\\fry0)"},
        {{P::tracking, 400, P::none, 400}, "\\fad(400,0)\\fsp40\\t(0,400,\\fsp0)"},
        {{P::none, 400, P::zoom, 400}, "\\t(1600,2000,\\fscx0\\fscy0)"},
        {{P::none, 400, P::pop, 400}, "\\fad(0,400)\\t(1600,2000,\\fscx120\\fscy120)"},
        {{P::none, 400, P::blur, 400}, "\\fad(0,400)\\t(1600,2000,\\blur20)"},
        {{P::none, 400, P::wipe, 400},
         "\\clip(0,0,1920,1080)\\t(1600,2000,\\clip(1920,0,1920,1080))"},
        {{P::wipe, 300, P::wipe, 500},
         "\\clip(0,0,0,1080)\\t(0,300,\\clip(0,0,1920,1080))\\t(1500,2000,\\clip(1920,0,1920,1080)"
         ")"},
        {{P::slideUp, 300, P::none, 400}, "\\an2\\move(960,1114,960,1060,0,300)"},
        {{P::slideLeft, 400, P::none, 400}, "\\an2\\move(1056,1060,960,1060,0,400)"},
        {{P::none, 400, P::slideDown, 400}, "\\an2\\move(960,1060,960,1114,1600,2000)"},
        {{P::slideRight, 400, P::slideUp, 400}, "\\an2\\move(864,1060,960,1060,0,400)\\fad(0,400)"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(generatedFor(row.spec), QString::fromUtf8(row.tags)) << row.tags;

    AssStyle style = AssStyle::defaultStyle();
    style.scaleX = 110;
    style.scaleY = 33.3333;
    style.angle = 12.5;
    style.spacing = -2.25;
    // Starting values follow the style: pop starts at 120% of its scale (110 gives 132, 33.3333
    // gives 40), spin 360 below its angle (12.5 gives -347.5), and tracking 40 above its spacing
    // (-2.25 gives 37.75).
    EXPECT_EQ(generatedFor({P::pop, 400, P::none, 400}, style),
              QStringLiteral("\\fad(400,0)\\fscx132\\fscy40\\t(0,400,\\fscx110\\fscy33.33)"));
    EXPECT_EQ(generatedFor({P::spin, 400, P::none, 400}, style),
              QStringLiteral("\\frz-347.5\\fscx0\\fscy0\\t(0,400,\\frz12.5\\fscx110\\fscy33.33)"));
    EXPECT_EQ(generatedFor({P::tracking, 400, P::none, 400}, style),
              QStringLiteral("\\fad(400,0)\\fsp37.75\\t(0,400,\\fsp-2.25)"));
}

TEST(TransitionEngine, NormalizesImpossibleCombinations)
{
    const QString positioned = QStringLiteral("{\\pos(100,200)}Hi");
    // A slide cannot move a line that places itself.
    EXPECT_EQ(applied({P::slideUp, 300, P::none, 400}, positioned), positioned);
    EXPECT_EQ(applied({P::slideUp, 300, P::fade, 400}, positioned),
              QStringLiteral("{kolvane:tr out=fade:400}{\\fad(0,400)}") + positioned);
    // A stray marker inside the body does not hide the body's own \move.
    const QString stray = QStringLiteral("{kolvane:tr in=zoom:300}{\\move(1,2,3,4)}x");
    // The leading marker and its empty block are replaced; the stray marker after them stays as
    // body text, and its \move still counts as the user's position.
    EXPECT_EQ(applied({P::slideUp, 300, P::none, 400},
                      QStringLiteral("{kolvane:tr in=fade:400}{}") + stray),
              stray);
    // Only one slide per line.
    EXPECT_EQ(TransitionEngine::normalize({P::slideUp, 300, P::slideLeft, 300}, false).spec,
              (TransitionSpec{P::slideUp, 300, P::fade, 300}));
    // Exit-only effects are dropped from the exit.
    const QString spinOut = QStringLiteral("{kolvane:tr out=spin:500}x");
    EXPECT_EQ(TransitionEngine::specOf(spinOut).outPreset, P::spin);
    // specOf still reports the spin exit, but applying it drops it and leaves the bare body.
    EXPECT_EQ(applied(TransitionEngine::specOf(spinOut), spinOut), QStringLiteral("x"));
    // Durations the marker could not carry are brought into its range.
    EXPECT_EQ(applied({P::fade, 20, P::fade, 90000}, QStringLiteral("x"), 5000ms),
              QStringLiteral("{kolvane:tr in=fade:100 out=fade:2000}{\\fad(100,2000)}x"));
}

TEST(TransitionEngine, ReappliesAndRemovesCleanly)
{
    const QString body = QStringLiteral("{\\an8\\b1}Hello {\\i1}world");
    const TransitionSpec spec{P::slideUp, 300, P::blur, 500};
    const QString once = applied(spec, body);
    // Applying the same spec again returns the same text, strip recovers the body, and parse
    // recovers the spec.
    EXPECT_EQ(applied(spec, once), once);
    EXPECT_EQ(TransitionEngine::strip(once), body);
    EXPECT_EQ(TransitionEngine::parse(once).spec, spec);

    // A new end changes only the generated block.
    const QString longer = applied(spec, once, 4000ms);
    EXPECT_TRUE(longer.startsWith(spec.toMarker()));
    EXPECT_TRUE(longer.endsWith(body));
    EXPECT_NE(longer, once);

    // An empty spec removes marker and generated block.
    EXPECT_EQ(applied({}, once), body);
    const QString typed = applied({P::typewriter, 400, P::fade, 400}, once);
    EXPECT_EQ(applied({P::typewriter, 400, P::fade, 400}, typed), typed);
    // Switching from typewriter to zoom gives the same as zoom on the plain body, so all the
    // per-character reveal blocks go.
    EXPECT_EQ(applied({P::zoom, 400, P::none, 400}, typed),
              applied({P::zoom, 400, P::none, 400}, body));
}

TEST(TransitionEngine, ParsesOnlyRealMarkers)
{
    struct Row
    {
        const char *text;
        bool hasSpec;
        const char *body;
    };
    // An unknown marker is no spec and stays in the body, as does a reveal-style block with no
    // marker. After a real marker the following fade block or reveal block is dropped, while a
    // block that adds the user's own \b1 stays.
    const Row rows[] = {
        {"{kolvane:tr in=bounce:300}Hi", false, "{kolvane:tr in=bounce:300}Hi"},
        {"{\\fad(400,0)}{\\1a&HFF&\\3a&HFF&\\4a&HFF&\\t(0,1,\\1a&H00&\\3a&H00&\\4a&H00&)}x",
         false,
         "{\\fad(400,0)}{\\1a&HFF&\\3a&HFF&\\4a&HFF&\\t(0,1,\\1a&H00&\\3a&H00&\\4a&H00&)}x"},
        {"{kolvane:tr in=fade:400}{\\fad(400,0)}{\\fad(1,1)}x", true, "{\\fad(1,1)}x"},
        {"{kolvane:tr in=fade:400}{}x", true, "x"},
        {"{kolvane:tr in=fade:400}{\\fad(400,0)\\b1}x", true, "{\\fad(400,0)\\b1}x"},
        {"{kolvane:tr}{\\1a&HFF&\\3a&HFF&\\4a&HFF&\\t(0,1,\\1a&H00&\\3a&H00&\\4a&H00&)}x",
         true,
         "x"},
    };
    for (const Row &row : rows) {
        const ParsedTransition parsed = TransitionEngine::parse(QString::fromUtf8(row.text));
        EXPECT_EQ(parsed.spec.has_value(), row.hasSpec) << row.text;
        EXPECT_EQ(parsed.body, QString::fromUtf8(row.body)) << row.text;
    }
    EXPECT_EQ(TransitionEngine::specOf(QStringLiteral("x")), TransitionSpec{});
    // The unknown marker stays as body, behind a new marker and block.
    EXPECT_EQ(applied({P::fade, 300, P::none, 400}, QStringLiteral("{kolvane:tr in=bounce:300}Hi")),
              QStringLiteral("{kolvane:tr in=fade:300}{\\fad(300,0)}{kolvane:tr in=bounce:300}Hi"));
}

TEST(TransitionEngine, TypewriterRevealsVisibleCharactersInTurn)
{
    const QString reveal = QStringLiteral("\\1a&H00&\\3a&H00&\\4a&H7F&");
    // The block before a character appearing at t: hidden until t-1, then shown over one
    // millisecond with the fixed alphas in reveal.
    auto block = [&](int t) {
        return QStringLiteral("{\\1a&HFF&\\3a&HFF&\\4a&HFF&\\t(%1,%2,").arg(t - 1).arg(t) + reveal
               + QStringLiteral(")}");
    };
    const QString body = QStringLiteral("ab{\\b1}c\\Nd e\u0301\U0001F44D\U0001F3FD");
    const QString text = applied({P::typewriter, 700, P::none, 400}, body);
    // Six visible clusters over 700 ms: t = round(700 k / 6). Blocks, breaks
    // and spaces get no block; a combining accent and a skin-tone emoji stay
    // with their base character.
    const QString expected = QStringLiteral("{kolvane:tr in=typewriter:700}{}") + block(117) + "a"
                             + block(233) + "b{\\b1}" + block(350) + "c\\N" + block(467) + "d "
                             + block(583) + "e\u0301" + block(700) + "\U0001F44D\U0001F3FD";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(TransitionEngine::strip(text), body);

    // Nothing visible: the body stays as it is.
    EXPECT_EQ(applied({P::typewriter, 600, P::none, 400}, QStringLiteral("{\\b1} \\N\\h")),
              QStringLiteral("{kolvane:tr in=typewriter:600}{}{\\b1} \\N\\h"));
    // A zero-length entrance still gives every character a one-millisecond reveal.
    EXPECT_TRUE(applied({P::typewriter, 600, P::none, 400}, QStringLiteral("a"), 0ms)
                    .endsWith(block(1) + "a"));
}

TEST(TransitionEngine, FitsDurationsToTheLine)
{
    struct Row
    {
        qint64 in, out, line;
        TransitionDurations fitted;
    };
    const Row rows[] = {
        {400, 400, 3000, {400, 400}},
        {400, 400, 800, {400, 400}},
        {400, 400, 500, {250, 250}},
        {300, 100, 200, {150, 50}},
        {1, 2, 1, {0, 1}},
        {1, 1, 1, {1, 0}}, // halves round away from zero
        {400, 0, 100, {100, 0}},
        {400, 400, -50, {0, 0}},
        {0, 0, -50, {0, 0}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(TransitionEngine::clampDurations(r.in, r.out, r.line), r.fitted)
            << r.in << " " << r.out << " " << r.line;
}

TEST(TransitionEngine, PlacesLinesByAlignment)
{
    AssStyle style = AssStyle::defaultStyle(); // margins 20/20/20
    AssEventFields f;
    f.marginL = 100; // the line's own left margin wins over the style's
    const AssEvent event(f);
    const AssScriptInfo info; // 1920 x 1080
    // Anchors for alignments 1..9: x is the line's left margin 100, the midpoint 1000 or 1920
    // minus 20; y is 1080 minus 20, the middle 540, or the top margin 20.
    const QPointF expected[] = {{100, 1060},
                                {1000, 1060},
                                {1900, 1060},
                                {100, 540},
                                {1000, 540},
                                {1900, 540},
                                {100, 20},
                                {1000, 20},
                                {1900, 20}};
    for (int a = 1; a <= 9; ++a)
        EXPECT_EQ(TransitionEngine::anchor(event, style, info, a), expected[a - 1]) << a;

    struct Row
    {
        const char *body;
        int styleAlignment;
        int expected;
    };
    // The first \an inside an override block wins; \an0 and \an outside blocks are ignored; a
    // style alignment outside 1..9 falls back to 2.
    const Row rows[] = {
        {"x", 2, 2},
        {"{\\an7}x{\\an9}", 2, 7},
        {"{\\b1}x{\\an3}", 5, 3},
        {"\\an7 outside blocks", 4, 4},
        {"{\\an0}x", 8, 8},
        {"x", 11, 2},
        {"x", 0, 2},
    };
    for (const Row &row : rows) {
        style.alignment = row.styleAlignment;
        EXPECT_EQ(TransitionEngine::effectiveAlignment(QString::fromUtf8(row.body), style),
                  row.expected)
            << row.body;
    }
    // Only \pos or \move inside a block of the body counts; the engine's own slide \move and plain
    // text do not.
    EXPECT_TRUE(TransitionEngine::hasUserPosition(QStringLiteral("{\\b1\\pos(1,2)}x")));
    EXPECT_TRUE(TransitionEngine::hasUserPosition(
        QStringLiteral("{kolvane:tr in=fade:400}{\\fad(400,0)}{\\move(1,2,3,4)}x")));
    EXPECT_FALSE(TransitionEngine::hasUserPosition(QStringLiteral("\\pos(1,2) typed as text")));
    EXPECT_FALSE(TransitionEngine::hasUserPosition(
        QStringLiteral("{kolvane:tr in=slide-up:400}{\\an2\\move(960,1114,960,1060,0,400)}x")));
}

TEST(TransitionEngine, FormatsTagNumbers)
{
    struct Row
    {
        double value;
        const char *text;
    };
    // Two decimals rounding half away from zero, -0.001 printed as 0, no exponent for huge values,
    // and 0 for NaN and infinity.
    const Row rows[] = {
        {960, "960"},
        {962.5, "962.5"},
        {-54, "-54"},
        {33.3333, "33.33"},
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {-0.001, "0"},
        {1e21, "1000000000000000000000"},
        {qQNaN(), "0"},
        {qInf(), "0"},
        {119.99999, "120"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatTagNumber(row.value), QString::fromUtf8(row.text)) << row.text;
}

// Applying the same choice to its own output changes nothing, for every pair
// of effects over lines of many shapes, lengths, styles and script sizes.
TEST(TransitionEngine, ApplyingTwiceEqualsApplyingOnce)
{
    const QStringList fragments = {
        QStringLiteral("Hello"),
        QStringLiteral(" "),
        QStringLiteral("\\N"),
        QStringLiteral("\n"),
        QStringLiteral("\\h"),
        QStringLiteral("{\\b1}"),
        QStringLiteral("{\\an7}"),
        QStringLiteral("{\\pos(10,20)}"),
        QStringLiteral("{\\fad(400,0)}"),
        QStringLiteral("{}"),
        QStringLiteral("{"),
        QStringLiteral("}"),
        QStringLiteral("{kolvane:tr in=zoom:300}"),
        QStringLiteral("{\\1a&HFF&\\3a&HFF&\\4a&HFF&\\t(0,1,\\1a&H00&\\3a&H00&\\4a&H00&)}"),
        QStringLiteral("{\\1a&HFF&"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\U0001F469\u200D\U0001F4BB"),
        QStringLiteral("\u65E5\u672C"),
    };
    // A fixed seed keeps the 40 rounds the same on every run.
    std::mt19937 random(20261215);
    auto pick = [&](int n) {
        return int(random() % unsigned(n));
    };
    const auto presets = allTransitionPresets();
    const int durations[] = {0, 50, 100, 400, 2000, 2500, -300};
    const qint64 lines[] = {0, 1, 150, 500, 800, 3000, 3600000, -200};
    for (int round = 0; round < 40; ++round) {
        QString text;
        const int count = pick(8);
        for (int i = 0; i < count; ++i)
            text += fragments[pick(int(fragments.size()))];
        AssStyle style = AssStyle::defaultStyle();
        // pick(11) gives 0..10, so out-of-range alignments are tried too.
        style.alignment = pick(11);
        style.scaleX = pick(300) - 50 + pick(100) / 7.0;
        style.angle = pick(720) - 360;
        style.spacing = pick(20) / 3.0;
        AssScriptInfo info;
        // About a third of rounds use a play width of 0.
        info.playResX = pick(3) == 0 ? 0 : 320 + pick(3000);
        AssEventFields f;
        f.start = AssTime(pick(100000));
        // Line lengths include zero, one millisecond, an hour and a negative span.
        f.end = f.start + AssTime(lines[pick(std::size(lines))]);
        f.marginL = pick(3) * 15;
        f.text = text;
        const AssEvent event(f);
        for (TransitionPreset in : presets) {
            for (TransitionPreset out : presets) {
                const TransitionSpec spec{in,
                                          durations[pick(std::size(durations))],
                                          out,
                                          durations[pick(std::size(durations))]};
                // Every entrance and exit pair is tried each round, with durations that can be
                // zero or negative; the check must report no failure.
                const auto failure = fuzzchecks::checkTransitionCase({spec, event, style, info});
                ASSERT_FALSE(failure) << failure->toStdString();
            }
        }
    }
}
