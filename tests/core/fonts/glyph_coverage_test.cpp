/*
 * Checks GlyphCoverage, built from inclusive code point ranges given as start and end pairs.
 * covers tells whether a code point falls in a range, and missingIn lists each uncovered visible
 * character of subtitle text once, in order of first appearance, passing over override blocks and
 * escapes.
 */
#include "core/fonts/glyph_coverage.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Basic Latin and Latin-1 letters, and the Hiragana block.
const GlyphCoverage kLatinAndKana({0x21, 0x7E, 0xC0, 0xFF, 0x3041, 0x3096});

TEST(GlyphCoverage, BinarySearchFindsRangeEdges)
{
    struct Case
    {
        char32_t c;
        bool covered;
    };
    // Both sides of each bound are tried: 0x7F and 0xBF lie in the gap between the first two
    // ranges, 0x10 below the first range and 0x1F600 above the last.
    for (const Case &c : {Case{0x21, true},
                          Case{0x7E, true},
                          Case{0x7F, false},
                          Case{0xBF, false},
                          Case{0xC0, true},
                          Case{0xFF, true},
                          Case{0x100, false},
                          Case{0x3041, true},
                          Case{0x3096, true},
                          Case{0x3097, false},
                          Case{0x10, false},
                          Case{0x1F600, false}})
        EXPECT_EQ(kLatinAndKana.covers(c.c), c.covered) << std::hex << uint32_t(c.c);
    EXPECT_FALSE(GlyphCoverage().covers('a'));
}

TEST(GlyphCoverage, MissingIgnoresTagsEscapesAndRepeats)
{
    struct Case
    {
        const char *text;
        QStringList missing;
    };
    const Case cases[] = {
        {"{\\fnПривет}abc", {}},                              // inside an override block
        {"a\\Nb\\nc\\hd", {}},                                // escapes are spaces
        {"Привет, мир", {"П", "р", "и", "в", "е", "т", "м"}}, // each once, in order
        {"日本語と日本", {"日", "本", "語"}},
        {"{unclosed Ж", {"Ж"}}, // a "{" without "}" is text
        {"smile \U0001F600!", {"\U0001F600"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kLatinAndKana.missingIn(QString::fromUtf8(c.text)), c.missing) << c.text;
}

TEST(GlyphCoverage, EmptyCoverageReportsVisibleCharactersOnly)
{
    // Nothing is covered, yet only the seven letters are reported: the ordinary, no-break and
    // ideographic spaces, the zero-width space, the variation selector, the zero-width no-break
    // space, the tab and the line separator are not.
    const QString text = QString::fromUtf8("a b\u00A0c\u200Bd\u3000e\uFE0Ff\uFEFF\t\u2028g");
    EXPECT_EQ(GlyphCoverage().missingIn(text), (QStringList{"a", "b", "c", "d", "e", "f", "g"}));
    // A lone surrogate is one code point of its own.
    const QString lone = QString(QChar(0xD800)) + QLatin1Char('x');
    EXPECT_EQ(GlyphCoverage().missingIn(lone), (QStringList{QString(QChar(0xD800)), "x"}));
}

} // namespace
} // namespace kolvane
