// The arguments and choices of an export with the subtitles as a track.
#include "core/formats/ass/ass_parser.h"
#include "core/export/soft_subtitle_plan.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

QStringList valuesAfter(const QStringList &args, const QString &option)
{
    QStringList values;
    // Every occurrence is collected, and an option in the last position is skipped because it has
    // no value after it.
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option)
            values.append(args[i + 1]);
    return values;
}

TEST(SoftSubtitlePlan, MatroskaCopiesEverythingAndAttachesEachFontWithItsType)
{
    const QStringList args = buildMuxArgs("/t/subs.ass",
                                          ExportContainer::mkv,
                                          "/o/.out.part",
                                          "/v/clip.mp4",
                                          {{"/f/A.ttf", "/f/B.OTF"}, "fre"});
    // The video is input 0 and the subtitle input 1. The "?" on the video and audio maps lets
    // inputs without those streams still mux.
    EXPECT_EQ(valuesAfter(args, "-i"), (QStringList{"/v/clip.mp4", "/t/subs.ass"}));
    EXPECT_EQ(valuesAfter(args, "-map"), (QStringList{"0:v?", "0:a?", "1:s:0"}));
    EXPECT_EQ(valuesAfter(args, "-c"), QStringList{"copy"});
    EXPECT_EQ(valuesAfter(args, "-c:s"), QStringList{"copy"});
    // Fonts are attached in the order given. Each font's mimetype follows its extension regardless
    // of case, as B.OTF gets font/otf.
    EXPECT_EQ(valuesAfter(args, "-attach"), (QStringList{"/f/A.ttf", "/f/B.OTF"}));
    EXPECT_EQ(valuesAfter(args, "-metadata:s:t:0"), QStringList{"mimetype=font/ttf"});
    EXPECT_EQ(valuesAfter(args, "-metadata:s:t:1"), QStringList{"mimetype=font/otf"});
    EXPECT_EQ(valuesAfter(args, "-metadata:s:s:0"), QStringList{"language=fre"});
    EXPECT_EQ(valuesAfter(args, "-disposition:s:0"), QStringList{"default"});
    // No filter and no libx264 appear, so nothing is re-encoded.
    EXPECT_FALSE(args.contains("-vf"));
    EXPECT_FALSE(args.contains("libx264"));
    // The muxer is named: the output's temporary name says nothing.
    EXPECT_EQ(args.mid(args.size() - 3), (QStringList{"-f", "matroska", "/o/.out.part"}));
}

TEST(SoftSubtitlePlan, Mp4AndMovGetTextOnlyAndNoAttachments)
{
    for (const ExportContainer container : {ExportContainer::mp4, ExportContainer::mov}) {
        const QStringList args
            = buildMuxArgs("s.ass", container, "out", "in.mkv", {{"/f/A.ttf"}, {}});
        EXPECT_EQ(valuesAfter(args, "-c:s"), QStringList{"mov_text"});
        EXPECT_FALSE(args.contains("-attach"));
        EXPECT_TRUE(valuesAfter(args, "-metadata:s:s:0").isEmpty());
        EXPECT_EQ(valuesAfter(args, "-f"), QStringList{containerMuxer(container)});
    }
}

TEST(SoftSubtitlePlan, FamiliesAreTheUsedStylesFontsAndEveryFnOnce)
{
    const AssDocument document = AssParser::parse(QStringLiteral(
        "[V4+ Styles]\n"
        "Format: Name, Fontname, Fontsize\n"
        "Style: Default,Arimo,20\n"
        "Style: Unused,Bangers,20\n"
        "Style: Sign,@Tinos,20\n"
        "[Events]\n"
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
        "Dialogue: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,{\\fnCousine\\b1}a{\\fn arimo}b\n"
        "Dialogue: 0,0:00:01.00,0:00:02.00,Sign,,0,0,0,,\\fnNotATag {\\i1\\fnLuckiest Guy}c\n"
        "Dialogue: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,plain\n"));
    // Bangers belongs only to a style no event uses, so it is left out. "@Tinos" loses its "@".
    // "\fn arimo" repeats Arimo regardless of case and is not listed again. "\fnNotATag" outside
    // braces is plain text. Families appear in first-use order.
    EXPECT_EQ(documentFontFamilies(document),
              (QStringList{"Arimo", "Cousine", "Tinos", "Luckiest Guy"}));
}

TEST(SoftSubtitlePlan, FontFilesFollowTheScanEachFileOnce)
{
    const QList<FontFace> faces{
        {"Arimo", "/s/Arimo-Regular.ttf", 0},
        {"Arimo", "/s/Arimo-Bold.ttf", 0},
        {"Liberation Sans", "/sys/LiberationSans.ttf", 0},
        {"Bangers", "/s/Bangers-Regular.ttf", 0},
    };
    // Case is ignored; a family asked for twice gives its files once; a
    // family nothing draws but a fallback gives none.
    EXPECT_EQ(fontFilesFor({"arimo", "Nowhere Sans", "Bangers", "ARIMO"}, faces),
              (QStringList{"/s/Arimo-Regular.ttf", "/s/Arimo-Bold.ttf", "/s/Bangers-Regular.ttf"}));
    // A metric-compatible stand-in is what the renderer would draw with.
    EXPECT_EQ(fontFilesFor({"Helvetica"}, {{"Liberation Sans", "/sys/L.ttf", 0}}),
              QStringList{"/sys/L.ttf"});
}

TEST(SoftSubtitlePlan, TrackLanguagesAreIso639Part2)
{
    // Region and script subtags are dropped (de-CH gives ger, zh-Hant gives chi). Three-letter
    // codes pass through unchanged, and empty or unknown input gives an empty code.
    const std::pair<const char *, const char *> cases[] = {
        {"fr", "fre"},
        {"de-CH", "ger"},
        {"pt-BR", "por"},
        {"ja", "jpn"},
        {"zh-Hant", "chi"},
        {"eng", "eng"},
        {"", ""},
        {"??", ""},
    };
    for (const auto &[given, expected] : cases)
        EXPECT_EQ(trackLanguageCode(given), QString::fromLatin1(expected)) << given;
}

} // namespace
} // namespace kolvane
