// What the SubRip and WebVTT writers make of a line's ASS text, and of the
// lines of a document.
#include "core/ass/ass_transitions.h"
#include "core/formats/srt/srt_writer.h"
#include "core/formats/webvtt/webvtt_writer.h"

#include <gtest/gtest.h>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

// A dialogue line in the Default style unless another is named; the other fields keep their
// defaults.
AssEvent line(AssTime start, AssTime end, const QString &text, const QString &style = "Default")
{
    return AssEvent(AssEventFields{.start = start, .end = end, .style = style, .text = text});
}

// Keeps the script info and styles of AssDocument::empty, whose Default style the lines here use,
// and adds the extra styles.
AssDocument documentOf(AssEventList events, QList<AssStyle> extraStyles = {})
{
    const AssDocument base = AssDocument::empty();
    AssStyleMap styles = base.styles();
    for (const AssStyle &style : extraStyles)
        styles.insert(style);
    return AssDocument(base.infoPtr(), styles, std::move(events));
}

// The text of the only cue: what follows its timing line.
QString cueAfterTiming(const QString &file, const QString &lineEnd)
{
    const qsizetype timing = file.indexOf(QLatin1StringView("-->"));
    if (timing < 0)
        return QStringLiteral("<no cue>");
    // The cue text starts after the line end that closes the timing line, and chopped drops the
    // two line ends that close the cue, such as \r\n\r\n in SubRip, so this fits only a file whose
    // one cue comes last.
    const qsizetype textStart = file.indexOf(lineEnd, timing) + lineEnd.size();
    return file.sliced(textStart).chopped(2 * lineEnd.size());
}

QString srtCue(const QString &assText)
{
    // Returns <no cue> when the writer leaves out the one line from 1 s to 2 s.
    const QByteArray file = writeSrt(documentOf({line(1s, 2s, assText)}));
    return cueAfterTiming(QString::fromUtf8(file), QStringLiteral("\r\n"));
}

// The settings after the end time, a "|", then the cue text.
QString vttCue(const QString &assText, const AssDocument *withStyles = nullptr)
{
    // With a document given, the line takes its Lean style and replaces that document's events.
    AssEventList events{line(1s, 2s, assText, withStyles ? "Lean" : "Default")};
    const QByteArray bytes
        = writeWebVtt(withStyles ? withStyles->copyWith(std::nullopt, events) : documentOf(events));
    const QString file = QString::fromUtf8(bytes);
    const qsizetype timingEnd = file.indexOf(u'\n', file.indexOf(QLatin1StringView("-->")));
    const QString timing = file.sliced(0, timingEnd);
    // 00:00:02.000 is 12 characters, so for a timing line ending in 00:00:02.000 line:0 the
    // settings are line:0, and they are empty when nothing follows the end time.
    const QString settings = timing.sliced(timing.indexOf(QLatin1StringView("00:00:02.000")) + 12);
    return settings.trimmed() + u'|' + cueAfterTiming(file, QStringLiteral("\n"));
}

TEST(CueWriters, TagsBecomeEachFormatsMarkup)
{
    // Each row holds the ASS text and the expected SubRip and WebVTT cues, the latter written as
    // settings, a |, then the text, so |plain means no settings.
    const struct
    {
        const char16_t *ass;
        const char16_t *srt;
        const char16_t *vtt;
    } cases[] = {
        {u"plain", u"plain", u"|plain"},
        {u"one\\Ntwo", u"one\r\ntwo", u"|one\ntwo"},
        {u"one\ntwo", u"one\r\ntwo", u"|one\ntwo"},
        {u"soft\\nbreak", u"soft break", u"|soft break"},
        {u"no\\hbreak", u"no\u00A0break", u"|no\u00A0break"},
        {u"{\\i1}a{\\i0}", u"<i>a</i>", u"|<i>a</i>"},
        {u"{\\b1}a{\\b0} {\\b700}b", u"<b>a</b> <b>b</b>", u"|<b>a</b> <b>b</b>"},
        {u"{\\u1}a{\\u0}", u"<u>a</u>", u"|<u>a</u>"},
        {u"{\\s1}a{\\s0}", u"<s>a</s>", u"|<c.strike>a</c>"},
        {u"{\\c&H0000FF&}a{\\c}b", u"<font color=\"#ff0000\">a</font>b", u"|<c.red>a</c>b"},
        {u"{\\1c&H0080FF&}a", u"<font color=\"#ff8000\">a</font>", u"|<c.rgb_ff8000>a</c>"},
        // Unclosed and crossed overrides come out properly nested.
        {u"{\\i1}a", u"<i>a</i>", u"|<i>a</i>"},
        {u"{\\i1}a{\\b1}b{\\i0}c", u"<i>a<b>b</b></i><b>c</b>", u"|<i>a<b>b</b></i><b>c</b>"},
        {u"{\\i1}a\\Nb", u"<i>a\r\nb</i>", u"|<i>a\nb</i>"},
        {u"{\\i1\\b1}a{\\r}b", u"<b><i>a</i></b>b", u"|<b><i>a</i></b>b"},
        // Position: a tag in SubRip, line and align settings in WebVTT.
        {u"{\\an8}top", u"{\\an8}top", u"line:0|top"},
        {u"{\\an7}a", u"{\\an7}a", u"line:0 align:left|a"},
        {u"{\\an6}a", u"{\\an6}a", u"line:50%,center align:right|a"},
        {u"{\\an2}a", u"a", u"|a"},
        // Tags neither format can say are dropped.
        {u"{\\pos(10,20)\\fs30\\blur2\\fnArial}a{\\3c&H00FF00&}b", u"ab", u"|ab"},
        {u"{\\t(0,500,\\i1)}a", u"a", u"|a"},
        {u"{a comment}a", u"a", u"|a"},
        // Text the formats would misread.
        {u"a < b & c > d", u"a < b & c > d", u"|a &lt; b &amp; c &gt; d"},
        {u"a\\N\\N  \\Nb", u"a\r\nb", u"|a\nb"},
        {u"{unclosed a", u"{unclosed a", u"|{unclosed a"},
    };
    for (const auto &c : cases) {
        const QString ass = QString::fromUtf16(c.ass);
        EXPECT_EQ(srtCue(ass), QString::fromUtf16(c.srt)) << ass.toStdString();
        EXPECT_EQ(vttCue(ass), QString::fromUtf16(c.vtt)) << ass.toStdString();
    }
}

TEST(CueWriters, StyleSwitchesStartFromTheLinesStyle)
{
    AssStyle lean = AssStyle::defaultStyle(QStringLiteral("Lean"));
    // -1 makes Lean italic, so its line opens in italics: {\i0} ends them, a bare {\i} returns to
    // the style's italic, and {\rDefault} switches to the upright Default style.
    lean.italic = -1;
    const AssDocument document = documentOf({}, {lean});
    EXPECT_EQ(vttCue(u"a{\\i0}b{\\i}c"_qs, &document), "|<i>a</i>b<i>c</i>");
    EXPECT_EQ(vttCue(u"a{\\rDefault}b"_qs, &document), "|<i>a</i>b");
}

TEST(CueWriters, GeneratedTransitionTagsAreLeftOut)
{
    const AssDocument empty = documentOf({});
    const AssEvent plain = line(1s, 3s, QStringLiteral("{\\i1}Hi"));
    const TransitionSpec spec{.inPreset = TransitionPreset::slideUp,
                              .outPreset = TransitionPreset::fade};
    // apply adds slide-up and fade tags to the text, and the assertion makes sure it did, so the
    // cues below show that the writers leave those tags out.
    const QString withTransition
        = TransitionEngine::apply(spec, plain, AssStyle::defaultStyle(), empty.info());
    ASSERT_NE(withTransition, plain.text());
    EXPECT_EQ(srtCue(withTransition), "<i>Hi</i>");
    EXPECT_EQ(vttCue(withTransition), "|<i>Hi</i>");
}

TEST(CueWriters, SrtNumbersCuesInStartOrderAndKeepsWhatTheReaderReads)
{
    // The comment spans the other lines' times but is not written.
    const AssEvent comment(
        AssEventFields{.start = 0ms, .end = 9s, .text = "note", .comment = true});
    const AssDocument document = documentOf({
        line(-500ms, 1s, "before zero"),
        comment,
        line(2s, 4s, "first of two"),
        line(3s, 5s, "overlapping"),
        line(7s, 6s, "reversed"),
        line(8s, 9s, "{\\an8}"),
        line(8s, 9s, ""),
        line(90'061'001ms, 100h + 1ms, "day two"),
    });
    // Cues are numbered 1 to 5 in start order: the start before zero becomes 00:00:00,000, the
    // reversed line keeps its times, the comment and both text-free lines at 8 s are left out, and
    // hours run past 24, so 90 061 001 ms is 25:01:01,001.
    EXPECT_EQ(writeSrt(document),
              "1\r\n00:00:00,000 --> 00:00:01,000\r\nbefore zero\r\n\r\n"
              "2\r\n00:00:02,000 --> 00:00:04,000\r\nfirst of two\r\n\r\n"
              "3\r\n00:00:03,000 --> 00:00:05,000\r\noverlapping\r\n\r\n"
              "4\r\n00:00:07,000 --> 00:00:06,000\r\nreversed\r\n\r\n"
              "5\r\n25:01:01,001 --> 100:00:00,001\r\nday two\r\n\r\n");
    EXPECT_TRUE(writeSrt(document, {.byteOrderMark = true})
                    .startsWith("\xEF\xBB\xBF"
                                "1\r\n"));
    // An empty document gives no bytes at all.
    EXPECT_EQ(writeSrt(documentOf({})), "");
}

TEST(CueWriters, WebVttLeavesOutWhatNoPlayerShowsAndDeclaresItsClasses)
{
    const AssDocument document = documentOf({
        line(2s, 4s, "{\\c&H0080FF&}first"),
        line(3s, 5s, "{\\s1}overlapping"),
        line(7s, 6s, "reversed"),
        line(8s, 8s, "zero length"),
        line(-2s, -1s, "before zero"),
        line(9s, 10s, "{\\c&H0080FF&}again {\\c&H00FFFF&}yellow"),
        line(90'061'001ms, 100h + 1ms, "day two"),
    });
    // Unlike SubRip, WebVTT leaves out the reversed, zero-length and wholly negative lines; the
    // STYLE block declares each class once, even though rgb_ff8000 is used twice, and the named
    // yellow class needs no declaration.
    EXPECT_EQ(writeWebVtt(document),
              "WEBVTT\n\n"
              "STYLE\n"
              "::cue(.rgb_ff8000) { color: #ff8000; }\n"
              "::cue(.strike) { text-decoration: line-through; }\n\n"
              "00:00:02.000 --> 00:00:04.000\n<c.rgb_ff8000>first</c>\n\n"
              "00:00:03.000 --> 00:00:05.000\n<c.strike>overlapping</c>\n\n"
              "00:00:09.000 --> 00:00:10.000\n<c.rgb_ff8000>again </c><c.yellow>yellow</c>\n\n"
              "25:01:01.001 --> 100:00:00.001\nday two\n\n");
    // Without cues, only the WEBVTT header and its blank line remain.
    EXPECT_EQ(writeWebVtt(documentOf({})), "WEBVTT\n\n");
}

} // namespace
