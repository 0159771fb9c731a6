/*
 * Checks the format table and the shared reading path. Each format's extensions belong to it
 * alone, and formatForFileName finds the format by them in any case. readSubtitleBytes reads
 * SubRip, WebVTT and ASS by name or, when the name misleads, by content, and refuses with the
 * error of the reader the name selects.
 */
#include "core/ass/subtitle_file.h"
#include "core/formats/format_table.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// One cue from 1 s to 2.5 s with an italic Hello, in each format, so every read must give the same
// event.
const QByteArray kSrt = "1\r\n00:00:01,000 --> 00:00:02,500\r\n<i>Hello</i>\r\n\r\n";
const QByteArray kVtt = "WEBVTT\n\n00:01.000 --> 00:02.500\n<i>Hello</i>\n";
const QByteArray kAss = "[Events]\nDialogue: 0,0:00:01.00,0:00:02.50,,,0,0,0,,{\\i1}Hello{\\i0}\n";

TEST(FormatTable, EveryFormatHasItsOwnExtensions)
{
    QSet<QString> seen;
    for (const SubtitleFormat &format : subtitleFormats()) {
        ASSERT_FALSE(format.extensions.isEmpty()) << format.name.toStdString();
        for (const QString &extension : format.extensions) {
            EXPECT_FALSE(seen.contains(extension)) << extension.toStdString();
            seen.insert(extension);
            // The dot in the folder name and the upper-case extension must not matter.
            EXPECT_EQ(formatForFileName("dir.x/Name." + extension.toUpper()), &format);
        }
    }
    EXPECT_EQ(formatForFileName("movie.mkv"), nullptr);
    // A name that is only an extension, with no dot, matches no format.
    EXPECT_EQ(formatForFileName("srt"), nullptr);
}

// Every format reads through the one bytes-to-document path, by its name or,
// when the name is wrong, by what the text shows.
TEST(FormatTable, FilesOpenByNameOrByContent)
{
    const struct
    {
        QByteArray bytes;
        const char *name;
    } files[] = {
        {kSrt, "a.srt"},
        {kVtt, "a.vtt"},
        {kAss, "a.ass"},
        {kSrt, "a.ass"},
        {kVtt, "a.srt"},
        {kAss, "a.vtt"},
        {kSrt, "a.txt"},
        {kVtt, "subtitles"},
    };
    for (const auto &file : files) {
        const SubtitleReadResult read
            = readSubtitleBytes(file.bytes, file.name, {.uiLanguage = "de"});
        // The message names the file and holds the reader's error.
        ASSERT_TRUE(read.document) << file.name << " " << read.error.toStdString();
        ASSERT_EQ(read.document->events().size(), 1) << file.name;
        const AssEvent &event = read.document->events()[0];
        EXPECT_EQ(event.start().count(), 1000) << file.name;
        EXPECT_EQ(event.end().count(), 2500) << file.name;
        EXPECT_EQ(event.plainText(), "Hello") << file.name;
        // SubRip and WebVTT italics come out as ASS override tags.
        EXPECT_EQ(event.text(), "{\\i1}Hello{\\i0}") << file.name;
    }
}

TEST(FormatTable, RefusalsComeFromTheReaderTheNameAsksFor)
{
    const QByteArray page = "<!DOCTYPE html><html><body>404</body></html>";
    const struct
    {
        const char *name;
        const char *error;
    } cases[] = {
        {"a.srt", "no subtitle blocks found"},
        {"a.vtt", "not a WebVTT file"},
        {"a.ass", "not an ASS script"},
        {"a.txt", "not an ASS script"},
    };
    for (const auto &c : cases) {
        const SubtitleReadResult read = readSubtitleBytes(page, c.name);
        EXPECT_FALSE(read.document) << c.name;
        EXPECT_TRUE(read.error.startsWith(c.error)) << c.name << " " << read.error.toStdString();
    }
}

TEST(FormatTable, TheKeepTagsOptionLeavesSubRipMarkupAsText)
{
    const SubtitleReadResult kept = readSubtitleBytes(kSrt, "a.srt", {.keepSrtTags = true});
    ASSERT_TRUE(kept.document);
    EXPECT_EQ(kept.document->events()[0].text(), "<i>Hello</i>");
}

} // namespace
