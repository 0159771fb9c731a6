/*
 * Tests the WebVTT reader at three levels. readWebVttTimestamp reads a timestamp starting at a
 * given position. webVttCueTextToAss turns cue markup into ASS override text and picks out a voice
 * name. readWebVtt builds an AssDocument from a whole file. Each table-driven loop writes its
 * input text into the failure message, so a broken case names itself. The file-level tests check
 * that only well-timed cues become events, ordered by start time with positions taken from cue
 * settings, and that text without the header gives no document but an error.
 */
#include "core/formats/webvtt/webvtt_cue_text.h"
#include "core/formats/webvtt/webvtt_reader.h"

#include <gtest/gtest.h>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

TEST(WebVttReader, ReadsTimestampsByTheFormatsRules)
{
    // Each pair is the input and the expected milliseconds, or nullopt when the reader must refuse
    // it. For example, 01:02:03.456 gives 1×3,600,000 + 2×60,000 + 3×1000 + 456 = 3,723,456. The
    // refusals cover minutes or seconds over 59, a comma before the fraction, fewer than three
    // fraction digits, single-digit minutes or seconds, a fourteen-digit hour field and empty
    // text.
    const std::pair<const char16_t *, std::optional<qint64>> cases[] = {
        {u"00:01.000", 1000},
        {u"01:02:03.456", 3'723'456},
        {u"100:00:00.001", 360'000'001},
        {u"1:00:00.000", 3'600'000},
        {u"60:00:00.000", 216'000'000},
        {u"60:00.000", std::nullopt}, // more than 59 in the first field: hours
        {u"00:60.000", std::nullopt},
        {u"00:00:60.000", std::nullopt},
        {u"00:01,000", std::nullopt},
        {u"00:01.00", std::nullopt},
        {u"0:01.000", std::nullopt},
        {u"00:1.000", std::nullopt},
        {u"99999999999999:00:00.000", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto &[text, ms] : cases) {
        // pos is reset to 0 for each case, so every input is read from its first character.
        qsizetype pos = 0;
        const auto time = readWebVttTimestamp(text, pos);
        // Presence is compared first, and the values only when both exist, so an unexpected or
        // missing result fails without dereferencing an empty optional.
        EXPECT_EQ(time.has_value(), ms.has_value()) << QString::fromUtf16(text).toStdString();
        if (time && ms) {
            EXPECT_EQ(time->count(), *ms);
        }
    }
}

TEST(WebVttReader, CueTextBecomesAssText)
{
    // The cases cover the style tags, classes on them, colours by class name or rgb_ hex, unknown
    // classes dropped, and voice, lang and ruby tags removed while their text stays. They also
    // cover inline timestamps dropped, character references decoded (nbsp becomes \h), bad or
    // unterminated references and bare "<" kept as text, and a mismatched end tag that still
    // leaves the bold closed. ASS colours are &HBBGGRR&, so rgb_ff8000 becomes &H0080FF&.
    const struct
    {
        const char16_t *vtt;
        const char16_t *ass;
    } cases[] = {
        {u"<i>a</i> <b>b</b> <u>c</u>", u"{\\i1}a{\\i0} {\\b1}b{\\b0} {\\u1}c{\\u0}"},
        {u"<i.loud>a\nb", u"{\\i1}a\\Nb{\\i0}"},
        {u"<c.yellow>a</c><c.rgb_ff8000.strike>b</c>c",
         u"{\\c&H00FFFF&}a{\\c&H0080FF&\\s1}b{\\c\\s0}c"},
        {u"<c.shout>a</c>", u"a"},
        {u"<v Ann>a</v> <lang en>b</lang> <ruby>c<rt>d</rt></ruby>", u"a b cd"},
        {u"a<00:00:01.500>b", u"ab"},
        {u"&amp;&lt;&gt;&nbsp;&lrm;&#65;&#x42;&quot;", u"&<>\\h\u200EAB\""},
        {u"&bogus; &amp &#xZZ; & a", u"&bogus; &amp &#xZZ; & a"},
        {u"a < b <3", u"a < b <3"},
        {u"<b>a</i>", u"{\\b1}a{\\b0}"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(webVttCueTextToAss(QString::fromUtf16(c.vtt)).assText, QString::fromUtf16(c.ass))
            << QString::fromUtf16(c.vtt).toStdString();
    }
    // The voice is the annotation of the first v tag, after its class, with inner spaces kept; the
    // later <v Bob> does not replace it.
    EXPECT_EQ(webVttCueTextToAss(u"<v.loud Ann Lee>a</v><v Bob>b").voice, "Ann Lee");
    // A comma inside the annotation comes out as a semicolon.
    EXPECT_EQ(webVttCueTextToAss(u"<v Lee, Ann>a").voice, "Lee; Ann");
}

TEST(WebVttReader, ReadsCuesAndSkipsEverythingElse)
{
    // The input has a BOM, CRLF line ends, a title after WEBVTT, a header line, STYLE, REGION and
    // NOTE blocks (the NOTE with "-->" on its second line), a cue with an id, a cue with no blank
    // line before it, a comma-timed cue, a block with no timing and a cue with an empty payload.
    const QString vtt = "\uFEFFWEBVTT - a title\r\n"
                        "Kind: captions\r\n"
                        "\r\n"
                        "STYLE\n::cue { color: yellow }\n\n"
                        "REGION\nid:fred width:40%\n\n"
                        "NOTE a comment\nthat spans --> lines\n\n"
                        "intro\n"
                        "00:00:05.000 --> 00:00:06.000 line:0 align:left\n"
                        "Later\n"
                        "\n"
                        "00:00:01.000 --> 00:00:02.500\n"
                        "<v Ann>Hello\n"
                        "World\n"
                        "00:00:03.000 --> 00:00:04.000 line:50%\n"
                        "no blank line before\n"
                        "\n\n\n"
                        "bad\n"
                        "00:00:07,000 --> 00:00:08.000\n"
                        "comma time\n"
                        "\n"
                        "id only\n"
                        "no timing\n"
                        "\n"
                        "00:00:09.000 --> 00:00:10.000 line:-1 align:end\n";
    // uiLanguage is passed in and ends up as the script info language.
    const FormatReadResult read = readWebVtt(vtt, {.uiLanguage = "pl"});
    ASSERT_TRUE(read.document);
    const AssDocument &doc = *read.document;
    EXPECT_EQ(doc.info().language, "pl");
    EXPECT_EQ(doc.styles().names(), QStringList{"Default"});
    // Four events: the comma-timed cue and the block with no timing line are dropped.
    ASSERT_EQ(doc.events().size(), 4);
    EXPECT_EQ(doc.events()[0].start(), 1000ms);
    EXPECT_EQ(doc.events()[0].end(), 2500ms);
    EXPECT_EQ(doc.events()[0].text(), "Hello\\NWorld");
    EXPECT_EQ(doc.events()[0].name(), "Ann");
    EXPECT_EQ(doc.events()[0].plainText(), "Hello\nWorld");
    // Settings become alignment tags: line:50% gives \an5, line:0 with align:left gives \an7, and
    // line:-1 with align:end gives \an3.
    EXPECT_EQ(doc.events()[1].text(), "{\\an5}no blank line before");
    EXPECT_EQ(doc.events()[2].text(), "{\\an7}Later");
    EXPECT_EQ(doc.events()[3].start(), 9000ms);
    EXPECT_EQ(doc.events()[3].text(), "{\\an3}");
}

TEST(WebVttReader, RefusesTextWithoutTheHeader)
{
    // Refused: empty text, a longer word than WEBVTT, an SRT-style file and a header with a
    // leading space.
    const char16_t *notWebVtt[] = {
        u"",
        u"WEBVTTX\n\n00:01.000 --> 00:02.000\na\n",
        u"1\n00:00:01,000 --> 00:00:02,000\na\n",
        u" WEBVTT\n",
    };
    for (const char16_t *text : notWebVtt) {
        const FormatReadResult read = readWebVtt(text, {});
        EXPECT_FALSE(read.document) << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(read.error.startsWith("not a WebVTT file"));
    }
    // A header with no line break after it is still a valid file with no events.
    const FormatReadResult empty = readWebVtt(u"WEBVTT", {});
    ASSERT_TRUE(empty.document);
    EXPECT_TRUE(empty.document->events().isEmpty());
}

} // namespace
