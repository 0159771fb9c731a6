/*
 * Checks the SubRip reader. parseSrtTime reads exactly three colon-separated fields with a comma
 * or dot before the fraction. srtToAss turns a file into a document with the given language and
 * one Default style, skipping blocks that do not read and ordering the rest by start.
 */
#include "core/formats/srt/srt_converter.h"

#include <gtest/gtest.h>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

TEST(SrtTime, ReadsOnlyThreeFields)
{
    // 0:0:1.5 is 1500 ms, since .5 is half a second; trailing coordinates and surrounding spaces
    // are ignored, and a fourteen-digit hour count is refused.
    const std::pair<const char16_t *, std::optional<qint64>> cases[] = {
        {u"00:00:01,000", 1000},
        {u" 01:02:03,456 ", 3'723'456},
        {u"00:00:02,500 X1:100 X2:200 Y1:10 Y2:20", 2500},
        {u"0:0:1.5", 1500},
        {u"00:01,000", std::nullopt},
        {u"00:00:01:000", std::nullopt},
        {u"aa:00:01,000", std::nullopt},
        {u"", std::nullopt},
        {u"99999999999999:00:00,000", std::nullopt},
    };
    for (const auto &[text, ms] : cases) {
        const auto time = parseSrtTime(text);
        EXPECT_EQ(time.has_value(), ms.has_value()) << QString::fromUtf16(text).toStdString();
        if (time && ms) {
            EXPECT_EQ(time->count(), *ms);
        }
    }
}

TEST(SrtToAss, ReadsBlocksAndSkipsWhatDoesNotRead)
{
    // Three blocks are read: the first after the byte order mark, a numberless one whose
    // whitespace-only line is dropped, and block 6, whose text stops at its blank line and is
    // empty, leaving "just one line" without timing; the blocks with timing on a third line, with
    // two time fields and with two arrows are skipped.
    const QString srt = "\uFEFF1\r\n"
                        "00:00:05,000 --> 00:00:06,000\r\n"
                        "Later <i>line</i>\r\n"
                        "\r\n"
                        "00:00:01,000 --> 00:00:02,500\r\n"
                        "Hello\r\n"
                        "World\r\n"
                        " \t \r\n"
                        "\r\n"
                        "\r\n"
                        "3\n"
                        "note\n"
                        "00:00:07,000 --> 00:00:08,000\n"
                        "timing on the third line\n"
                        "\n"
                        "4\n"
                        "00:07,000 --> 00:08,000\n"
                        "two fields\n"
                        "\n"
                        "5\n"
                        "00:00:09,000 --> 00:00:10,000 --> 00:00:11,000\n"
                        "two arrows\n"
                        "\n"
                        "6\n"
                        "00:00:03,000 --> 00:00:04,000\n"
                        "\n"
                        "just one line\n";
    const AssDocument doc = srtToAss(srt, "de");
    EXPECT_EQ(doc.info().language, "de");
    EXPECT_EQ(doc.styles().names(), QStringList{"Default"});
    ASSERT_EQ(doc.events().size(), 3);
    const AssEvent &first = doc.events()[0];
    EXPECT_EQ(first.start(), 1000ms);
    EXPECT_EQ(first.end(), 2500ms);
    EXPECT_EQ(first.text(), "Hello\\NWorld");
    EXPECT_EQ(first.style(), "Default");
    EXPECT_EQ(first.plainText(), "Hello\nWorld");
    EXPECT_EQ(doc.events()[1].start(), 3000ms);
    EXPECT_EQ(doc.events()[1].text(), "");
    EXPECT_EQ(doc.events()[2].text(), "Later {\\i1}line{\\i0}");
    EXPECT_EQ(srtToAss(srt, "de", SrtTags::keep).events()[2].text(), "Later <i>line</i>");
    // Each line that is read gets an id of its own.
    EXPECT_NE(doc.events()[0].id(), doc.events()[1].id());
}

TEST(SrtToAss, NothingReadableGivesAnEmptyDocument)
{
    const AssDocument doc = srtToAss(u"garbage\n\n\n--> -->\n", QString());
    EXPECT_TRUE(doc.events().isEmpty());
    EXPECT_EQ(doc.styles().names(), QStringList{"Default"});
}

} // namespace
