/*
 * Checks the built-in style presets: their fixed order and lookup by id, how applyTo lays a
 * preset's fields over a style while keeping the rest, and how a preset's values() become per-line
 * override tags through LineOverrides. The helpers presetNamed and line supply a looked-up preset
 * and a bare 2000 ms event to each test, and the last test checks the shape of every preset's
 * value list.
 */
#include "core/ass/ass_overrides.h"
#include "core/ass/ass_presets.h"


#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// Looks up a preset by id and records a test failure naming the id if it is missing. It still
// returns a default-constructed preset, so the calling test keeps running and fails on its own
// checks.
StylePreset presetNamed(const char *id)
{
    const auto preset = StylePreset::byId(QString::fromLatin1(id));
    EXPECT_TRUE(preset) << id;
    return preset.value_or(StylePreset{});
}

// Builds an event with only its end (2000 ms) and text set; every other field keeps the defaults
// of AssEventFields.
AssEvent line(const QString &text)
{
    AssEventFields fields;
    fields.end = std::chrono::milliseconds(2000);
    fields.text = text;
    return AssEvent(fields);
}

} // namespace

TEST(StylePresets, OfferTheTenLooksInOrder)
{
    QStringList ids;
    for (const auto &preset : StylePreset::all())
        ids << preset.id;
    EXPECT_EQ(ids,
              QStringList({"classic",
                           "yellow",
                           "darkBox",
                           "lightBox",
                           "neon",
                           "boldRed",
                           "softShadow",
                           "cinema",
                           "comic",
                           "pop"}));
    EXPECT_EQ(presetNamed("darkBox").nameKey(), "stylePresetDarkBox");
    EXPECT_EQ(presetNamed("pop").fontName, "Luckiest Guy");
    // Lookup is case-sensitive: "Classic" does not match the listed id "classic".
    EXPECT_FALSE(StylePreset::byId(u"Classic"));
}

TEST(StylePresets, ApplyToAStyleKeepsWhatTheyDoNotFix)
{
    AssStyle style = AssStyle::defaultStyle();
    style.fontSize = 61;
    style.alignment = 8;
    style.italic = -1;

    // The expected style starts as a copy of the input, so fields darkBox does not set (fontSize
    // 61, alignment 8, italic -1) must come through unchanged while the listed ones are
    // overwritten.
    const AssStyle boxed = presetNamed("darkBox").applyTo(style);
    AssStyle expected = style;
    expected.borderStyle = 3;
    expected.outline = 8;
    expected.shadow = 0;
    expected.outlineColour = ArgbColor::fromArgb(0xB3000000);
    expected.primaryColour = ArgbColor::fromArgb(0xFFFFFFFF);
    expected.backColour = ArgbColor::fromArgb(0x80000000);
    expected.bold = 0;
    EXPECT_EQ(boxed, expected);
    // Applying classic after darkBox resets the border style to 1, so a later preset replaces the
    // box rather than keeping it.
    EXPECT_EQ(presetNamed("classic").applyTo(boxed).borderStyle, 1);

    // A preset without a font leaves the font of an earlier one.
    const AssStyle cinema = presetNamed("cinema").applyTo(style);
    EXPECT_EQ(cinema.fontName, "Tinos");
    EXPECT_EQ(presetNamed("classic").applyTo(cinema).fontName, "Tinos");

    const AssStyle yellow = presetNamed("yellow").applyTo(style);
    EXPECT_EQ(yellow.bold, -1);
    // yellow leaves bold at the input's -1, while classic sets it to 0, so presets differ in which
    // fields they fix.
    EXPECT_EQ(presetNamed("classic").applyTo(yellow).bold, 0);
}

TEST(StylePresets, ValuesOnLinesWriteOnlyDifferences)
{
    const AssScriptInfo info;
    const AssStyle style = AssStyle::defaultStyle(); // outline 2, shadow 2

    const AssEvent soft
        = LineOverrides::setAll(line("Hi"), presetNamed("softShadow").values(), style, info);
    const TagMap tags = LineOverrides::readTags(soft.text());
    EXPECT_EQ(tags.value("bord"), "0");
    EXPECT_EQ(tags.value("shad"), "3");
    EXPECT_EQ(tags.value("4a"), "&H66&");
    EXPECT_FALSE(tags.contains("1c"));
    EXPECT_FALSE(tags.contains("b"));
    // The effective look of the line equals applyTo on its style except for borderStyle, which
    // stays the style's own because it is not written as a line value.
    EXPECT_EQ(LineOverrides::effective(soft, style), [&] {
        AssStyle look = presetNamed("softShadow").applyTo(style);
        look.borderStyle = style.borderStyle;
        return look;
    }());

    // Applying a preset to a line whose style already has that look leaves it clean.
    const StylePreset comic = presetNamed("comic");
    const AssStyle comicStyle = comic.applyTo(style);
    EXPECT_EQ(LineOverrides::setAll(line("Hi"), comic.values(), comicStyle, info).text(), "Hi");
    // Setting comic over the softShadow line also removes the tags softShadow wrote, since every
    // comic value already matches comicStyle and none is written.
    EXPECT_EQ(LineOverrides::setAll(soft, comic.values(), comicStyle, info).text(), "Hi");
}

TEST(StylePresets, TheBoxIsNotALineValue)
{
    for (const auto &preset : StylePreset::all()) {
        // No preset may carry a value of integer line kind; per the test's name, that kind is
        // where the box setting would fall.
        for (const auto &[property, value] : preset.values())
            EXPECT_NE(lineValueKind(property), LineValueKind::integer) << preset.id.toStdString();
        // Each preset carries six values, plus a seventh when it names a font.
        EXPECT_EQ(preset.values().size(), preset.fontName ? 7u : 6u);
    }
}
