#include "core/formats/srt/srt_tags.h"

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

TEST(SrtTags, BecomeOverrideTags)
{
    const struct
    {
        const char16_t *srt;
        const char16_t *ass;
    } cases[] = {
        {u"<i>a</i>", u"{\\i1}a{\\i0}"},
        {u"<B>a</B>", u"{\\b1}a{\\b0}"},
        {u"<u>a</U> <s>b</s>", u"{\\u1}a{\\u0} {\\s1}b{\\s0}"},
        {u"< i >a< / i >", u"{\\i1}a{\\i0}"},
        {u"<i>a\\Nb</i>", u"{\\i1}a\\Nb{\\i0}"},
        // Unclosed tags end with the cue; stray end tags are dropped.
        {u"<i>a", u"{\\i1}a{\\i0}"},
        {u"a</b>", u"a"},
        // Nested and crossed: a style stays on until its last tag closes.
        {u"<i><b>a</b>b</i>", u"{\\b1\\i1}a{\\b0}b{\\i0}"},
        {u"<i>a<i>b</i>c</i>d", u"{\\i1}abc{\\i0}d"},
        {u"<b>a<i>b</b>c</i>", u"{\\b1}a{\\i1}b{\\b0}c{\\i0}"},
        {u"<i></i>a", u"a"},
        // Colours by name or #RRGGBB, nested, restored, and reset at the end.
        {u"<font color=\"red\">a</font>", u"{\\c&H0000FF&}a{\\c}"},
        {u"<FONT COLOR='#00ff80'>a</FONT>", u"{\\c&H80FF00&}a{\\c}"},
        {u"<font color=Yellow>a</font>", u"{\\c&H00FFFF&}a{\\c}"},
        {u"<font color=\"#0f0\">a", u"{\\c&H00FF00&}a{\\c}"},
        {u"<font color=\"red\">a<font color=\"blue\">b</font>c</font>d",
         u"{\\c&H0000FF&}a{\\c&HFF0000&}b{\\c&H0000FF&}c{\\c}d"},
        // A font tag without a readable colour still pairs with its end tag.
        {u"<font color=\"red\">a<font face=\"Arial\">b</font>c</font>", u"{\\c&H0000FF&}abc{\\c}"},
        {u"<font color=\"no such\">a</font>", u"a"},
        // ASS blocks stay ASS; other angle brackets stay text.
        {u"{\\an8}<i>a</i>", u"{\\an8}{\\i1}a{\\i0}"},
        {u"a <3 b", u"a <3 b"},
        {u"1 < 2 > 0", u"1 < 2 > 0"},
        {u"<br>a<html>", u"<br>a<html>"},
        {u"<i>", u""},
        {u"a <font color=\"red\">", u"a"},
        {u"", u""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(srtTagsToAss(QString::fromUtf16(c.srt)), QString::fromUtf16(c.ass))
            << QString::fromUtf16(c.srt).toStdString();
    }
}

} // namespace
