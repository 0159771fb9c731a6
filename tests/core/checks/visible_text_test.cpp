/*
 * Checks measureVisibleText against a table of subtitle lines, each paired with the visible
 * character count, the longest line and the number of lines a viewer would see. Characters are
 * counted as user-perceived letters, so a consonant with its vowel signs, a letter with stacked or
 * combining marks, or a joined emoji sequence each count once. Override blocks and drawing runs
 * add nothing, while the hard-space escape adds one. Spaces at a line's edges are not counted, and
 * a brace that is never closed stays as text.
 */
#include "core/checks/visible_text.h"

#include <gtest/gtest.h>

namespace kolvane::testing {
namespace {

// One table row; name is printed on failure and also becomes the generated test name.
struct VisibleCase
{
    const char *name;
    const char16_t *text;
    VisibleText expected; // characters, longest line, lines
};

class VisibleTextCases : public ::testing::TestWithParam<VisibleCase>
{
};

// Streaming the case name makes a failing row identify itself in the output.
TEST_P(VisibleTextCases, CountsWhatAViewerReads)
{
    const VisibleCase &c = GetParam();
    EXPECT_EQ(measureVisibleText(QString::fromUtf16(c.text)), c.expected) << c.name;
}

// Worked rows: "Hello\Nthere you" splits into 5 and 9 visible characters, giving 14, longest 9,
// two lines, with the break escape itself not counted; "  ab \N cd" drops the edge spaces and
// leaves ab and cd, giving 4, 2, 2.
INSTANTIATE_TEST_SUITE_P(
    Graphemes,
    VisibleTextCases,
    ::testing::Values(
        VisibleCase{"latin", u"Hello there", {11, 11, 1}},
        VisibleCase{"tags excluded", u"{\\i1}Hello{\\i0} {\\c&H00FF00&}there", {11, 11, 1}},
        VisibleCase{"hard breaks", u"Hello\\Nthere you", {14, 9, 2}},
        VisibleCase{"soft break and line feed", u"ab\\ncd\nef", {6, 2, 3}},
        VisibleCase{"hard space counts", u"a\\hb", {3, 3, 1}},
        VisibleCase{"edge spaces not seen", u"  ab \\N cd", {4, 2, 2}},
        VisibleCase{"drawing excluded", u"{\\p1}m 0 0 l 10 0 10 10{\\p0}Hi", {2, 2, 1}},
        VisibleCase{"pos is no drawing", u"{\\pos(10,10)}Hi", {2, 2, 1}},
        VisibleCase{"empty line between breaks", u"a\\N\\Nb", {2, 1, 2}},
        VisibleCase{"unclosed brace is text", u"a{b", {3, 3, 1}},
        // Vowel signs join their consonant: कि ता ब.
        VisibleCase{"hindi", u"किताब", {3, 3, 1}},
        // ส วั ส ดี, and ที่ stacks two marks on one letter.
        VisibleCase{"thai", u"สวัสดี ที่", {6, 6, 1}},
        VisibleCase{"japanese", u"こんにちは\\N世界", {7, 5, 2}},
        VisibleCase{"emoji sequences", u"👍🏽👨‍👩‍👧 🇫🇷🇫🇷!", {6, 6, 1}},
        VisibleCase{"combining accent", u"e\u0301te\u0301", {3, 3, 1}},
        VisibleCase{"only tags", u"{\\an8}", {0, 0, 0}}),
    [](const ::testing::TestParamInfo<VisibleCase> &info) {
        // Test names may hold only letters, digits and underscores, so every other byte, such as
        // the spaces, becomes an underscore: "tags excluded" turns into "tags_excluded".
        std::string name = info.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace kolvane::testing
