/*
 * Tests readSubtitleBytes, which turns raw file bytes plus a file name into either a document or
 * an error message. ASS input is accepted only when a known section header stands on its own line,
 * SubRip input needs at least one cue, and the result reports the encoding used, which a caller
 * can force by name. An option also passes the interface language into the script info.
 */
#include "core/ass/subtitle_file.h"

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// One SubRip cue with CRLF endings, used as the well-formed input below.
const QByteArray kSrt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n";

TEST(SubtitleFile, AcceptsAsAssWhatTheReaderReads)
{
    // Section names match whatever their case and surrounding spaces, and a leading UTF-8 mark is
    // skipped; a header buried in HTML or mid-line, or a file with only a [Fonts] section, is
    // refused. Each case checks that a document and an error never come together.
    const struct
    {
        const char *text;
        bool accepted;
    } cases[] = {
        {"[Script Info]\nTitle: t\n", true},
        {"[script info]\nTitle: t\n", true},
        {"[ V4+ Styles ]\nStyle: Main,Arial,40\n", true},
        {"\xEF\xBB\xBF  [EVENTS]  \r\nDialogue: 0,0:00:01.00,0:00:02.00,,,0,0,0,,Hi\r\n", true},
        {"[v4 styles]\n", true},
        {"[Styles]\n", true},
        {"", false},
        {"just some words", false},
        {"<html><head><title>404 Not Found</title></head><body>[Events]</body></html>", false},
        {"[Fonts]\nfontname: a.ttf\n", false},
        {"Title: see [Script Info] below\n", false},
    };
    for (const auto &c : cases) {
        const SubtitleReadResult read = readSubtitleBytes(QByteArray(c.text), "a.ass");
        EXPECT_EQ(read.document.has_value(), c.accepted) << c.text;
        EXPECT_EQ(read.error.isEmpty(), c.accepted) << c.text;
    }
    const SubtitleReadResult spaced
        = readSubtitleBytes(QByteArray("[ V4+ Styles ]\nStyle: Main,Arial,40\n"), "a.ass");
    ASSERT_TRUE(spaced.document);
    EXPECT_TRUE(spaced.document->styles().contains("Main"));
}

TEST(SubtitleFile, RefusesSubRipFilesWithoutACue)
{
    const char *notSubRip[] = {
        "<!DOCTYPE html><html><body><h1>403 Forbidden</h1></body></html>",
        "",
    };
    for (const char *text : notSubRip) {
        const SubtitleReadResult read = readSubtitleBytes(QByteArray(text), "movie.srt");
        EXPECT_FALSE(read.document) << text;
        EXPECT_TRUE(read.error.startsWith("no subtitle blocks found")) << text;
    }
    // The extension matches regardless of case, and uiLanguage ends up in the script info's
    // language.
    const SubtitleReadResult read = readSubtitleBytes(kSrt, "movie.SRT", {.uiLanguage = "de"});
    ASSERT_TRUE(read.document);
    EXPECT_EQ(read.document->events().size(), 1);
    EXPECT_EQ(read.document->info().language, "de");
}

TEST(SubtitleFile, ReportsAndForcesTheEncoding)
{
    // "Привет" in windows-1251: too short for detection, so windows-1252 ...
    const QByteArray cp1251 = "1\n00:00:01,000 --> 00:00:02,000\n\xCF\xF0\xE8\xE2\xE5\xF2\n";
    const SubtitleReadResult guessed = readSubtitleBytes(cp1251, "a.srt");
    ASSERT_TRUE(guessed.document);
    EXPECT_EQ(guessed.encoding, "windows-1252");
    // ... unless the user names it.
    const SubtitleReadResult forced
        = readSubtitleBytes(cp1251, "a.srt", {.encoding = QStringLiteral("windows-1251")});
    ASSERT_TRUE(forced.document);
    EXPECT_EQ(forced.encoding, "windows-1251");
    EXPECT_EQ(forced.document->events()[0].text(), QStringLiteral("Привет"));
    EXPECT_EQ(readSubtitleBytes(kSrt, "a.srt").encoding, "UTF-8");

    // An unknown forced encoding gives no document and an error naming the encoding.
    const SubtitleReadResult unknown = readSubtitleBytes(kSrt, "a.srt", {.encoding = "klingon"});
    EXPECT_FALSE(unknown.document);
    EXPECT_EQ(unknown.error, "unknown encoding klingon");
}

} // namespace
