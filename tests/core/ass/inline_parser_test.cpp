/*
 * Checks AssInlineParser::parse, which turns event text into TextSegments, one for each run of
 * text between override blocks. Each segment carries only the overrides in force for that run, as
 * optional fields that stay empty unless a tag set them. The tests cover how runs are cut and line
 * breaks handled, the tags read into fields, the tags passed over, and how \r clears what earlier
 * blocks set.
 */
#include "core/ass/ass_inline.h"

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// ASS writes colours as blue, green, red, so "&H0000FF&" becomes opaque red, 0xFFFF0000 in ARGB.
const ArgbColor kRed = ArgbColor::fromArgb(0xFFFF0000);

// Baseline segment with every override absent; expected values start from it and set only the
// fields a case needs.
TextSegment plainSegment(const QString &text)
{
    TextSegment s;
    s.text = text;
    return s;
}

QStringList textsOf(const QList<TextSegment> &segments)
{
    QStringList texts;
    for (const TextSegment &s : segments)
        texts << s.text;
    return texts;
}

} // namespace

TEST(AssInlineParser, SplitsRunsAtBlocks)
{
    struct Row
    {
        const char *text;
        QStringList runs;
    };
    // Blocks alone yield no segment, and a comment block still cuts the run. Both \N and \n become
    // a line feed while \h is kept as written. A line break between blocks is a run of its own.
    const Row rows[] = {
        {"", {}},
        {"{\\b1}", {}},
        {"{\\b1}{\\i1}", {}},
        {"plain", {"plain"}},
        {"{\\b1}Hi{\\b0}there", {"Hi", "there"}},
        {"a{just a comment}b", {"a", "b"}},
        {"Hello\\NWorld", {"Hello\nWorld"}},
        {"Hello\nWorld\\nagain", {"Hello\nWorld\nagain"}},
        {"a\\hb", {"a\\hb"}},
        {"open { brace", {"open { brace"}},
        {"x{\\b1}\\N{\\b0}y", {"x", "\n", "y"}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(textsOf(AssInlineParser::parse(QString::fromUtf8(row.text))), row.runs)
            << row.text;

    const auto plain = AssInlineParser::parse(QStringLiteral("plain"));
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0], plainSegment(QStringLiteral("plain")));
}

TEST(AssInlineParser, ReadsTheOverridesItCanDraw)
{
    // The colour value "&HFF0000" lacks its closing "&" and is still read. In "&H80000000&" the
    // top byte is ASS alpha (00 opaque), so 0x80 becomes ARGB alpha 0xFF - 0x80 = 0x7F.
    const auto segments = AssInlineParser::parse(
        QStringLiteral("{\\b1}Hi{\\b0\\i1\\c&H0000FF&\\3c&HFF0000\\4c&H80000000&}there"
                       "{\\fnNoto Sans JP\\fs20\\bord 3.5 \\shad0}end"));
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(segments[0].bold, true);
    EXPECT_FALSE(segments[0].italic);
    EXPECT_EQ(segments[1].bold, false);
    EXPECT_EQ(segments[1].italic, true);
    EXPECT_EQ(segments[1].primaryColour, kRed);
    EXPECT_EQ(segments[1].outlineColour, ArgbColor::fromArgb(0xFF0000FF));
    EXPECT_EQ(segments[1].backColour, ArgbColor::fromArgb(0x7F000000));
    EXPECT_EQ(segments[2].fontName, QStringLiteral("Noto Sans JP"));
    EXPECT_EQ(segments[2].fontSize, 20.0);
    // Spaces around a number, as in "\bord 3.5 ", are accepted.
    EXPECT_EQ(segments[2].border, 3.5);
    EXPECT_EQ(segments[2].shadow, 0.0);
    EXPECT_EQ(segments[2].primaryColour, kRed); // carried forward
}

TEST(AssInlineParser, ReadsPastTagsItCannotDraw)
{
    // The overrides in force for the run "x"; every field not listed is absent.
    struct Row
    {
        const char *text;
        std::optional<ArgbColor> primary;
        std::optional<double> size;
        std::optional<bool> bold;
    };
    // Tags with no drawn field, tags with no value, weights such as \b700, a tag broken by a line
    // feed, and sizes that are infinite, NaN or out of range all leave the run unchanged. The
    // transform rows pin down exactly which tags inside \t are taken up.
    const Row rows[] = {
        {"{\\c&H0000FF}x", kRed, {}, {}},
        {"{\\1c&H0000FF&}x", kRed, {}, {}},
        {"{\\c}x", {}, {}, {}},
        {"{\\clip(0,0,10,10)}x", {}, {}, {}},
        {"{\\2c&H0000FF&\\1a&HFF&\\alpha&H80&}x", {}, {}, {}},
        {"{\\fsp5\\fscx120\\fscy80}x", {}, {}, {}},
        {"{\\blur3\\be1\\b700\\bord}x", {}, {}, {}},
        {"{\\pos(1,2)\\move(1,2,3,4)\\an8\\fad(1,2)\\k20\\frz30}x", {}, {}, {}},
        {"{\\t(0,500,\\fs20)}x", {}, {}, {}},
        {"{\\t(0,500,\\b1)}x", {}, {}, {}},
        {"{\\t(0,500,\\c&H0000FF&)}x", kRed, {}, {}},
        {"{\\t(0,500,\\fs20\\b1\\fs30)}x", {}, 20.0, true},
        {"{\\b1\n}x", {}, {}, {}},
        {"{\\fsinf\\fsnan\\fs1e999}x", {}, {}, {}},
        {"{\\fs 24 }x", {}, 24.0, {}},
    };
    // Comparing whole segments makes any extra field read from these tags fail the row.
    for (const Row &row : rows) {
        const auto segments = AssInlineParser::parse(QString::fromUtf8(row.text));
        ASSERT_EQ(segments.size(), 1) << row.text;
        TextSegment expected = plainSegment(QStringLiteral("x"));
        expected.primaryColour = row.primary;
        expected.fontSize = row.size;
        expected.bold = row.bold;
        EXPECT_EQ(segments[0], expected) << row.text;
    }
}

// Both the bare \r and \r with a style name drop every earlier override. After the reset, "b"
// equals a plain segment, and the later \i0 sets italic without bringing bold back.
TEST(AssInlineParser, ResetClearsEveryOverride)
{
    for (const char *reset : {"\\r", "\\rAlt_Style2"}) {
        const QString text = QStringLiteral("{\\b1\\i1\\c&H0000FF&\\fnX\\fs9\\bord1\\shad1}a{")
                             + QString::fromUtf8(reset) + QStringLiteral("}b{\\i0}c");
        const auto segments = AssInlineParser::parse(text);
        ASSERT_EQ(segments.size(), 3) << reset;
        EXPECT_EQ(segments[0].bold, true);
        EXPECT_EQ(segments[1], plainSegment(QStringLiteral("b"))) << reset;
        EXPECT_EQ(segments[2].italic, false);
        EXPECT_FALSE(segments[2].bold);
    }
    // "\r" followed by something other than a style name is not a reset.
    const auto notReset = AssInlineParser::parse(QStringLiteral("{\\b1}{\\r(}x"));
    EXPECT_EQ(notReset[0].bold, true);
}
