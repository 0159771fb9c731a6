// Files without styling come back byte for byte through the document, and
// what the WebVTT writer makes of any document conforms to the format.
#include "webvtt_validator.h"

#include "core/ass/ass_transitions.h"
#include "core/ass/subtitle_file.h"
#include "core/formats/ass/ass_parser.h"
#include "core/formats/format_table.h"

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// Reads the bytes with the reader for the name's format and writes them back with that format's
// writer; a refused read returns its error after refused:, so a failed comparison shows why.
QByteArray throughDocument(const QByteArray &bytes, const QString &name)
{
    const SubtitleReadResult read = readSubtitleBytes(bytes, name);
    if (!read.document)
        return "refused: " + read.error.toUtf8();
    return formatForFileName(name)->write(*read.document, {});
}

TEST(FormatRoundTrip, SrtAndWebVttWithoutStylingComeBackUnchanged)
{
    // The cues cover a one-millisecond start, an overlap, a two-line cue, text outside Latin-1
    // with an emoji, and hours past 24.
    const QByteArray srt = "1\r\n00:00:00,001 --> 00:00:01,999\r\nFirst line\r\n\r\n"
                           "2\r\n00:00:01,500 --> 00:00:04,000\r\nOverlapping, two\r\nlines\r\n\r\n"
                           "3\r\n00:00:04,000 --> 00:00:05,123\r\nZażółć gęślą jaźń 🎬\r\n\r\n"
                           "4\r\n24:59:59,999 --> 123:00:00,000\r\nPast a day\r\n\r\n";
    EXPECT_EQ(throughDocument(srt, "a.srt"), srt);
    const QByteArray vtt = "WEBVTT\n\n"
                           "00:00:00.001 --> 00:00:01.999\nFirst line\n\n"
                           "00:00:01.500 --> 00:00:04.000\nOverlapping, two\nlines\n\n"
                           "00:00:04.000 --> 00:00:05.123\nZażółć gęślą jaźń 🎬\n\n"
                           "24:59:59.999 --> 123:00:00.000\nPast a day\n\n";
    EXPECT_EQ(throughDocument(vtt, "a.vtt"), vtt);
    // problem gives no value for a conforming file.
    EXPECT_FALSE(webvtt_validator::problem(vtt));
}

TEST(FormatRoundTrip, StyledCuesKeepTheirMarkup)
{
    // The SubRip position tag, nested italic and bold, a colour, underline and strike, and the
    // WebVTT settings and yellow class all come back spelled as they were read.
    const QByteArray srt = "1\r\n00:00:01,000 --> 00:00:02,000\r\n{\\an8}<i>a <b>b</b></i>\r\n"
                           "<font color=\"#ff8000\">c</font> <u>d</u> <s>e</s>\r\n\r\n";
    EXPECT_EQ(throughDocument(srt, "a.srt").toStdString(), srt.toStdString());
    const QByteArray vtt = "WEBVTT\n\n"
                           "00:00:01.000 --> 00:00:02.000 line:0 align:right\n"
                           "<i>a <b>b</b></i>\n<c.yellow>c</c> <u>d</u>\n\n";
    EXPECT_EQ(throughDocument(vtt, "a.vtt").toStdString(), vtt.toStdString());
}

TEST(WebVttConformance, TheValidatorCatchesBrokenFiles)
{
    // Each file breaks one rule: text after WEBVTT, no blank line after it, a comma in a time, an
    // end before the start, a cue starting before the previous one, a repeated setting, a bad
    // align value, crossed or unclosed tags, a bare & or <, an s tag, and STYLE after a cue.
    const char *broken[] = {
        "WEBVTTX\n\n",
        "WEBVTT\n00:01.000 --> 00:02.000\na\n",
        "WEBVTT\n\n00:01,000 --> 00:02.000\na\n",
        "WEBVTT\n\n00:02.000 --> 00:01.000\na\n",
        "WEBVTT\n\n00:02.000 --> 00:03.000\na\n\n00:01.000 --> 00:04.000\nb\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000 line:0 line:1\na\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000 align:top\na\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000\n<i>a</b>\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000\n<i>a\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000\na & b\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000\na < b\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000\n<s>a</s>\n",
        "WEBVTT\n\n00:01.000 --> 00:02.000\na\n\nSTYLE\n::cue { color: red }\n",
    };
    for (const char *file : broken)
        EXPECT_TRUE(webvtt_validator::problem(file)) << file;
}

TEST(WebVttConformance, WhateverTheDocumentHoldsTheOutputConforms)
{
    // Lines the writer must rework: crossed and unclosed tags, overrides with no WebVTT form, a
    // bare <, & and -->, zero-length and reversed times, runs of \N, a line of tags only, an empty
    // line, a comment, and a time past a day.
    const QString ass = QStringLiteral(
        "[Events]\n"
        "Dialogue: 0,0:00:01.00,0:00:03.00,Default,,0,0,0,,{\\i1}open {\\b1}crossed{\\i0} "
        "tags{\\c&H0080FF&\\s1}\\Nand {\\u1\\c&H00FF00&}colours\\h{\\an9}\n"
        "Dialogue: 0,0:00:02.00,0:00:04.00,Default,,0,0,0,,a < b && c > d --> e\n"
        "Dialogue: 0,0:00:02.00,0:00:02.00,Default,,0,0,0,,zero length\n"
        "Dialogue: 0,0:00:05.00,0:00:04.00,Default,,0,0,0,,reversed\n"
        "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,{\\an5}\\N\\N\\Nblank lines\\N\\N\n"
        "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,{\\pos(1,2)\\fad(100,100)}\n"
        "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,\n"
        "Comment: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,a comment\n"
        "Dialogue: 0,26:00:00.00,27:00:00.00,Default,,0,0,0,,{\\an4}day two &amp;\n");
    AssDocument document = AssParser::parse(ass);
    AssEventList events = document.events();
    const TransitionSpec spec{.inPreset = TransitionPreset::typewriter,
                              .outPreset = TransitionPreset::zoom};
    // A copy of the first line with its own id and the typewriter and zoom tags is appended, so
    // generated tags reach the writer too.
    events.append(events[0].copyWith(
        {.id = newEventId(),
         .text
         = TransitionEngine::apply(spec, events[0], AssStyle::defaultStyle(), document.info())}));
    document = document.copyWith(std::nullopt, events);

    const QByteArray written = formatForFileName("x.vtt")->write(document, {.byteOrderMark = true});
    const auto problem = webvtt_validator::problem(written);
    EXPECT_FALSE(problem) << problem.value_or(QString()).toStdString() << "\n"
                          << written.toStdString();
    // Nothing a player shows is lost: five lines have visible text.
    EXPECT_EQ(written.count("-->"), 5);
}

} // namespace
