/*
 * Tests the text reader and writer on hand-written input. They cover section and key matching,
 * defaults for missing or malformed fields, all three line endings, the fixed output layout, and
 * sections kept verbatim. Most tests check parsed fields and the exact generated text together,
 * and several feed the written text back into the parser.
 */
#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"

#include <gtest/gtest.h>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

// The exact text written for a new document: fixed key order, the default style, and both Format
// lines, with the events section ending at its Format line.
const char *const emptyDocumentText = "[Script Info]\n"
                                      "Title: Kolvane\n"
                                      "ScriptType: v4.00+\n"
                                      "PlayResX: 1920\n"
                                      "PlayResY: 1080\n"
                                      "WrapStyle: 0\n"
                                      "ScaledBorderAndShadow: yes\n"
                                      "YCbCr Matrix: TV.709\n"
                                      "\n"
                                      "[V4+ Styles]\n"
                                      "Format: Name, Fontname, Fontsize, PrimaryColour, "
                                      "SecondaryColour, OutlineColour, BackColour, Bold, Italic, "
                                      "Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, "
                                      "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
                                      "MarginV, Encoding\n"
                                      "Style: Default,Arial,48.0,&H00FFFFFF,&H00FFFFFF,&H00000000,"
                                      "&H7F000000,0,0,0,0,100.0,100.0,0.0,0.0,1,2.0,2.0,2,20,20,"
                                      "20,1\n"
                                      "\n"
                                      "[Events]\n"
                                      "Format: Layer, Start, End, Style, Name, MarginL, MarginR, "
                                      "MarginV, Effect, Text\n";

// Parses the body under an [Events] header and expects exactly one event. A default event is
// returned when there is none, so later checks fail instead of crashing.
AssEvent onlyEvent(const QString &eventsBody)
{
    const AssDocument doc = AssParser::parse(QStringLiteral("[Events]\n") + eventsBody);
    EXPECT_EQ(doc.events().size(), 1);
    return doc.events().isEmpty() ? AssEvent() : doc.events().first();
}

TEST(AssParser, EmptyTextGivesTheFixedLayout)
{
    // A text without the rendering flags is drawn without scaled borders and
    // names no colour matrix; a new document has both.
    const AssDocument doc = AssParser::parse(u"");
    EXPECT_EQ(doc.styles().names(), QStringList{"Default"});
    EXPECT_EQ(doc.info(), AssScriptInfo::ofFile());
    EXPECT_TRUE(doc.events().isEmpty());
    QString expected = QString::fromLatin1(emptyDocumentText);
    // A parsed empty text and a new document differ only in these two keys.
    expected.replace("ScaledBorderAndShadow: yes\nYCbCr Matrix: TV.709\n",
                     "ScaledBorderAndShadow: no\n");
    EXPECT_EQ(AssGenerator::generate(doc), expected);
    EXPECT_EQ(AssGenerator::generate(AssDocument::empty()), QString::fromLatin1(emptyDocumentText));
}

TEST(AssParser, ScriptInfoKeysAndDefaults)
{
    // The header matches regardless of case and inner spaces, a leading byte order mark is
    // skipped, and CR LF, lone CR and LF all end lines.
    const AssDocument doc = AssParser::parse(u"\uFEFF[ script INFO ]\r\n"
                                             "; a comment\r"
                                             "Title:  My show \n"
                                             "PlayResX: abc\n"
                                             "PlayResY: 720\n"
                                             "WrapStyle: 2.7\n"
                                             "Original Script: someone\n"
                                             "Custom Key : v1\n"
                                             "custom key: v2\n"
                                             "no colon here\n");
    const AssScriptInfo &info = doc.info();
    EXPECT_EQ(info.title, "My show");
    EXPECT_EQ(info.playResX, 1920);
    EXPECT_EQ(info.playResY, 720);
    EXPECT_EQ(info.wrapStyle, 2.7);
    EXPECT_EQ(info.originalScript, "someone");
    // Unknown keys are kept in file order with their own case, with the key trimmed before the
    // colon; the two differently cased keys stay separate.
    const QList<QPair<QString, QString>> extra{{"Custom Key", "v1"}, {"custom key", "v2"}};
    EXPECT_EQ(info.extra, extra);
    const QString written = AssGenerator::generate(doc);
    // The comment line is kept right after the header.
    EXPECT_TRUE(written.startsWith("[Script Info]\n; a comment\nTitle: My show\n"));
    EXPECT_TRUE(written.contains(
        "WrapStyle: 2\nScaledBorderAndShadow: no\nCustom Key: v1\ncustom key: v2\n\n"));
    // Original Script is read but not written back.
    EXPECT_FALSE(written.contains("someone"));
}

TEST(AssParser, StylesKeepFileOrderBehindDefault)
{
    // The Format line is not used; columns go by position. Default stays first even though the
    // file names it later, and its values (Times) replace the built-in ones; a lowercase "style:"
    // is accepted.
    const AssDocument doc = AssParser::parse(
        u"[V4+ Styles]\n"
        "Format: whatever\n"
        "Style: Main,Noto Sans,40,&H0000FFFF,&H00FFFFFF,&H00000000,&H00000000,-1,0,0,0,100,100,"
        "0,0,1,3,0,8,10,10,30,0\n"
        "Style: Default,Times,30\n"
        "style: Short\n");
    EXPECT_EQ(doc.styles().names(), QStringList({"Default", "Main", "Short"}));
    const AssStyle &main = *doc.styles().find("Main");
    EXPECT_EQ(main.fontName, "Noto Sans");
    // &H0000FFFF: alpha 00 becomes FF, and BB=00, GG=FF, RR=FF, so the ARGB value is 0xFFFFFF00.
    EXPECT_EQ(main.primaryColour.toArgb(), 0xFFFFFF00);
    EXPECT_EQ(main.bold, -1);
    EXPECT_EQ(main.alignment, 8);
    EXPECT_EQ(main.encoding, 0);
    EXPECT_EQ(main.toAssLine(),
              "Style: Main,Noto Sans,40.0,&H0000FFFF,&H00FFFFFF,&H00000000,&H00000000,-1,0,0,0,"
              "100.0,100.0,0.0,0.0,1,3.0,0.0,8,10,10,30,0");
    EXPECT_EQ(doc.styles().find("Default")->fontName, "Times");
    // Missing columns take the reader's defaults; BackColour reads as alpha 127.
    const AssStyle &shortStyle = *doc.styles().find("Short");
    EXPECT_EQ(shortStyle.backColour.a, 127);
    EXPECT_TRUE(shortStyle.toAssLine().endsWith(",&H80000000,0,0,0,0,100.0,100.0,0.0,0.0,1,2.0,"
                                                "2.0,2,20,20,20,1"));
}

TEST(AssParser, MalformedStyleColumnsFallBack)
{
    // "big" gives size 48. "&HZZ" and the empty colour columns all give white. A bold of "1.5" is
    // not an integer, so it is 0, and an italic of "x" is 0 too.
    const AssStyle s = AssStyle::fromAssLine(u"Style: X,F,big,&HZZ,,,&H80000000,1.5,x");
    EXPECT_EQ(s.fontSize, 48);
    EXPECT_EQ(s.primaryColour.toArgb(), 0xFFFFFFFF); // present but unreadable: white
    EXPECT_EQ(s.secondaryColour.toArgb(), 0xFFFFFFFF);
    EXPECT_EQ(s.outlineColour.toArgb(), 0xFFFFFFFF);
    EXPECT_EQ(s.bold, 0);
    EXPECT_EQ(s.italic, 0);
}

TEST(AssParser, DialogueFieldsByPosition)
{
    // Fields split on the first nine commas, so later commas stay in the text. The text keeps its
    // leading spaces but loses trailing ones, and \N becomes a line feed while \n is kept.
    const AssEvent e = onlyEvent(
        "Dialogue: 2,0:00:01.50,0:00:03.00,Main,Actor,1,2,3,fx,  {\\b1}a,b,c\\Nd\\ne  \n");
    EXPECT_EQ(e.layer(), 2);
    EXPECT_EQ(e.start(), 1500ms);
    EXPECT_EQ(e.end(), 3000ms);
    EXPECT_EQ(e.style(), "Main");
    EXPECT_EQ(e.name(), "Actor");
    EXPECT_EQ(e.marginL(), 1);
    EXPECT_EQ(e.marginR(), 2);
    EXPECT_EQ(e.marginV(), 3);
    EXPECT_EQ(e.effect(), "fx");
    EXPECT_EQ(e.text(), "  {\\b1}a,b,c\nd\\ne");
    EXPECT_FALSE(e.isComment());
    // Writing turns the line feed back into \N.
    EXPECT_EQ(e.toAssLine(),
              "Dialogue: 2,0:00:01.50,0:00:03.00,Main,Actor,1,2,3,fx,  {\\b1}a,b,c\\Nd\\ne");
}

TEST(AssParser, ShortAndBrokenDialogueLines)
{
    // Without commas every field takes its default and the text is empty; a lowercase "dialogue:"
    // is accepted.
    const AssEvent noCommas = onlyEvent("dialogue: just text");
    EXPECT_EQ(noCommas.layer(), 0);
    EXPECT_EQ(noCommas.start(), 0ms);
    EXPECT_EQ(noCommas.style(), "Default");
    EXPECT_EQ(noCommas.text(), "");

    // The last field of a short line is trimmed like any field but the text.
    EXPECT_EQ(onlyEvent("Dialogue: 0,0:00:01.00,0:00:02.00,Main,  Actor").name(), "Actor");

    // An unreadable layer and start fall back to 0, and an empty style becomes Default.
    const AssEvent odd = onlyEvent("Dialogue: abc,x,0:00:01.00,,,,,,,");
    EXPECT_EQ(odd.layer(), 0);
    EXPECT_EQ(odd.end(), 1000ms);
    EXPECT_EQ(odd.style(), "Default");
    EXPECT_EQ(odd.text(), "");
}

TEST(AssParser, SectionsAndLineEnds)
{
    // The line before any header is dropped, as is the unknown "Nonsense" line. A styles section
    // after the events is still read, and events come back in start order (cr 1 s, lf 3 s, crlf 5
    // s), not file order.
    const AssDocument doc
        = AssParser::parse(u"Dialogue: 0,0:00:09.00,0:00:10.00,Default,,0,0,0,,before any header\n"
                           "[Events]\r\n"
                           "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,crlf\r\n"
                           "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,cr\r"
                           "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,lf\n"
                           "Nonsense: ignored\n"
                           "[  V4+ STYLES  ]\n"
                           "Style: Late\n");
    QStringList texts;
    for (const AssEvent &e : doc.events())
        texts << e.text();
    EXPECT_EQ(texts, QStringList({"cr", "lf", "crlf"}));
    EXPECT_TRUE(doc.styles().contains("Late"));
    EXPECT_TRUE(doc.rawSections().isEmpty());
}

// A file with everything a simple reader would drop: comment lines, embedded
// fonts, project data and the file's own rendering flags.
const char16_t *const richFile
    = u"[Script Info]\n"
      "Title: Rich\n"
      "ScriptType: v4.00+\n"
      "ScaledBorderAndShadow: no\n"
      "YCbCr Matrix: None\n"
      "PlayResX: 640\n"
      "PlayResY: 480\n"
      "\n"
      "[Aegisub Project Garbage]\n"
      "Active Line: 3\n"
      "Video File: ../clip.mkv\n"
      "\n"
      "[V4+ Styles]\n"
      "Format: Name, Fontname, Fontsize\n"
      "Style: Default,Arial,20\n"
      "\n"
      "[Events]\n"
      "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
      "Dialogue: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,second\n"
      "Comment: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,translator note\n"
      "\n"
      "[Fonts]\n"
      "fontname: demo_0.ttf\n"
      "!-<@`=$Y0%!1!.`V96!0`!\"0!#1!%A!&Q!(!!)1!*A!+Q  \n"
      "; looks like a comment, is data\n"
      "\n"
      "M8F]N=&YA;64Z(&1E;6]?,\"YT=&8`\n"
      "\n"
      "[Graphics]\n"
      "filename: logo.png\n"
      "%!#!\n";

TEST(AssParser, RoundTripLosesNothing)
{
    const AssDocument doc = AssParser::parse(richFile);
    ASSERT_EQ(doc.events().size(), 2);
    // The Comment line starts at 1 s, so it comes before the dialogue at 2 s, and it is flagged as
    // a comment.
    EXPECT_TRUE(doc.events()[0].isComment());
    EXPECT_EQ(doc.events()[0].text(), "translator note");
    EXPECT_EQ(doc.info().scaledBorderAndShadow, "no");

    const QString written = AssGenerator::generate(doc);
    // Unknown sections are written after Events in file order, byte for byte, including blank
    // lines, trailing spaces and lines that look like comments.
    const QString expectedTail
        = "[Events]\n"
          "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
          "Comment: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,translator note\n"
          "Dialogue: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,second\n"
          "\n"
          "[Aegisub Project Garbage]\n"
          "Active Line: 3\n"
          "Video File: ../clip.mkv\n"
          "\n"
          "[Fonts]\n"
          "fontname: demo_0.ttf\n"
          "!-<@`=$Y0%!1!.`V96!0`!\"0!#1!%A!&Q!(!!)1!*A!+Q  \n"
          "; looks like a comment, is data\n"
          "\n"
          "M8F]N=&YA;64Z(&1E;6]?,\"YT=&8`\n"
          "\n"
          "[Graphics]\n"
          "filename: logo.png\n"
          "%!#!\n";
    EXPECT_TRUE(written.endsWith(expectedTail)) << written.toStdString();
    // WrapStyle is added with its default 0, while the file's own flags are kept.
    EXPECT_TRUE(written.contains("WrapStyle: 0\nScaledBorderAndShadow: no\nYCbCr Matrix: None\n"));
    // A second write after reading gives identical text.
    EXPECT_EQ(AssGenerator::generate(AssParser::parse(written)), written);
}

TEST(AssGenerator, WritesTimesBreaksAndLanguage)
{
    // wrapStyle −1.9 is written as −1, cut toward zero.
    auto info = std::make_shared<AssScriptInfo>();
    info->language = "tr";
    info->wrapStyle = -1.9;
    const AssDocument doc(info,
                          AssDocument::empty().styles(),
                          {AssEvent(AssEventFields{
                              .start = 3'723'456ms, .end = -10ms, .text = "one\ntwo\\nthree\\N"})});
    const QString written = AssGenerator::generate(doc);
    EXPECT_TRUE(written.contains("ScriptType: v4.00+\nLanguage: tr\nPlayResX: 1920\n"));
    EXPECT_TRUE(written.contains("WrapStyle: -1\n"));
    // 3,723,456 ms is cut to 1:02:03.45 and −10 ms is written as zero. The line feed becomes \N,
    // while the existing \n and \N stay as they are.
    EXPECT_TRUE(written.endsWith(
        "Dialogue: 0,1:02:03.45,0:00:00.00,Default,,0,0,0,,one\\Ntwo\\nthree\\N\n"));
}

TEST(AssParser, TimesMeanWhatTheRendererReads)
{
    // "-0:00:01.50" keeps the minus on the hours only, so it reads as +1500 ms; "-1:00:00.00"
    // reads as −3,600,000 ms. Sorting by start therefore puts "early" first, and writing raises it
    // to zero.
    const AssDocument doc
        = AssParser::parse(u"[Events]\n"
                           "Dialogue: 0,-0:00:01.50,0:00:03.00,Default,,0,0,0,,late\n"
                           "Dialogue: 0,-1:00:00.00,0:00:02.00,Default,,0,0,0,,early\n");
    ASSERT_EQ(doc.events().size(), 2);
    EXPECT_EQ(doc.events()[0].start(), -3'600'000ms);
    EXPECT_EQ(doc.events()[1].start(), 1500ms);
    const QString written = AssGenerator::generate(doc);
    EXPECT_TRUE(written.contains("Dialogue: 0,0:00:00.00,0:00:02.00,Default,,0,0,0,,early\n"));
    EXPECT_TRUE(written.contains("Dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,late\n"));
}

} // namespace
