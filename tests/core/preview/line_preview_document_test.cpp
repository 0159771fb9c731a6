/*
 * Tests the one-line preview. previewTimeMs picks the moment inside a line to show, which is after
 * its entrance transition. linePreviewDocument writes ASS text with the given style and play
 * resolution, and AssParser reads that text back to check it.
 */
#include "core/preview/line_preview_document.h"

#include "core/formats/ass/ass_parser.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

AssEvent line(int startMs, int endMs, const QString &text)
{
    AssEventFields f;
    f.start = AssTime(startMs);
    f.end = AssTime(endMs);
    f.text = text;
    f.style = QStringLiteral("Other");
    return AssEvent(f);
}

TEST(LinePreviewDocumentTest, PreviewsWhenTheEntranceHasFinished)
{
    // A 400 ms fade-in previews at 400 ms, and a line with no transition previews at its start. In
    // the 500 ms line, fades of 300 and 700 ms need 1000 ms, so both are halved and the preview
    // time is 150.
    EXPECT_EQ(previewTimeMs(line(0, 1000, "{kolvane:tr in=fade:400}{\\fad(400,0)}Hi")), 400);
    EXPECT_EQ(previewTimeMs(line(0, 1000, "Hi")), 0);
    // Too short for both transitions: shrunk in proportion.
    EXPECT_EQ(previewTimeMs(line(0, 500, "{kolvane:tr in=fade:300 out=fade:700}Hi")), 150);
}

TEST(LinePreviewDocumentTest, AnEndBeforeTheStartBecomesATwoSecondLine)
{
    AssStyle style = AssStyle::defaultStyle(QStringLiteral("Big"));
    AssScriptInfo info;
    info.playResX = 1280;
    info.playResY = 720;
    const LinePreviewDocument doc = linePreviewDocument(
        line(5000, 4000, "{kolvane:tr in=fade:400}{\\fad(400,0)}Hi"), style, info);
    EXPECT_EQ(doc.storageWidth, 1280);
    EXPECT_EQ(doc.storageHeight, 720);
    EXPECT_EQ(doc.timeMs, 400);
    const AssDocument parsed = AssParser::parse(doc.assText);
    ASSERT_EQ(parsed.events().size(), 1);
    EXPECT_EQ(parsed.events()[0].start(), AssTime(0));
    EXPECT_EQ(parsed.events()[0].end(), AssTime(2000));
    EXPECT_EQ(parsed.events()[0].style(), "Big");
    EXPECT_TRUE(parsed.styles().contains("Big"));
}

TEST(LinePreviewDocumentTest, AspectFallsBackToSixteenByNine)
{
    AssScriptInfo info;
    info.playResY = 0;
    // A zero height falls back to 16:9 instead of dividing by zero.
    EXPECT_DOUBLE_EQ(linePreviewAspect(info), 16.0 / 9.0);
    info.playResX = 640;
    info.playResY = 480;
    EXPECT_DOUBLE_EQ(linePreviewAspect(info), 640.0 / 480.0);
}

} // namespace
} // namespace kolvane
