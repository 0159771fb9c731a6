/*
 * Checks the editing of override tags in the leading brace block of an event's text.
 * OverrideTags::split cuts block content into tags, readTags reads that block into a TagMap, and
 * setTags applies TagChanges in place. tagsOf turns a property value into tags. set and setAll
 * write only what differs from the style, send margins to the event's columns and keep a
 * transition in front. effective reads a line back into the style it shows, and styleWith replaces
 * one style field, so together they check that what is set is what the line shows.
 */
#include "core/ass/ass_overrides.h"
#include "core/ass/ass_transitions.h"


#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

// Builds an event from 0 to end (3000 ms by default) holding only the given text.
AssEvent line(const QString &text, AssTime end = 3000ms)
{
    AssEventFields fields;
    fields.start = 0ms;
    fields.end = end;
    fields.text = text;
    return AssEvent(fields);
}

// An empty value in TagChanges removes that key rather than setting it.
const std::optional<QString> kRemove = std::nullopt;

} // namespace

TEST(OverrideTagSplitter, CutsAtBackslashesOutsideTransforms)
{
    struct Case
    {
        QString content;
        QStringList pieces;
    };
    // Each backslash begins a tag, so a doubled backslash leaves a lone "\" piece; text before the
    // first backslash is a piece of its own.
    const Case cases[] = {
        {"", {}},
        {R"(\b1\i1)", {R"(\b1)", R"(\i1)"}},
        {R"(note\b1)", {"note", R"(\b1)"}},
        // A transform stays whole, nested parentheses and tags included.
        {R"(\fs20\t(0,500,\fscx120\clip(0,0,5,5))\b1)",
         {R"(\fs20)", R"(\t(0,500,\fscx120\clip(0,0,5,5)))", R"(\b1)"}},
        // Only transforms count parentheses: \pos(...) is cut as usual.
        {R"(\pos(1,2)\b1)", {R"(\pos(1,2))", R"(\b1)"}},
        {R"(\fnA(b\i1)", {R"(\fnA(b)", R"(\i1)"}},
        // An unclosed transform swallows everything after it.
        {R"(\b1\t(0,5,\fs2\i1)", {R"(\b1)", R"(\t(0,5,\fs2\i1)"}},
        {R"(\\b1)", {R"(\)", R"(\b1)"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OverrideTags::split(c.content), c.pieces) << c.content.toStdString();
}

TEST(LineOverridesReadTags, ReadsTheLeadingBlockOnly)
{
    struct Case
    {
        QString text;
        TagMap tags;
    };
    // Only the first block counts, and only when the text starts with it and it is closed. Values
    // are kept as written, empty ones included, and a non-ASCII digit does not form a readable
    // value.
    const Case cases[] = {
        {"Hello {\\b1}", {}},
        {"{\\b1 no closing brace", {}},
        {"{}Hello", {}},
        {"{\\b1}{\\i1}Hello", {{"b", "1"}}},
        // Short forms: \c is the primary colour, \fr the z rotation.
        {"{\\c&H0000FF&\\fr15}x", {{"1c", "&H0000FF&"}, {"frz", "15"}}},
        // The first alignment counts, for every other key the last one.
        {"{\\an7\\b1\\an3\\b0}x", {{"an", "7"}, {"b", "0"}}},
        {"{\\fnDejaVu Sans\\fs-2.5\\bord}x", {{"fn", "DejaVu Sans"}, {"fs", "-2.5"}, {"bord", ""}}},
        // Tags the table does not know, transforms and comments are skipped.
        {"{note\\pos(1,2)\\t(0,9,\\b1)\\blur3}x", {}},
        // A line feed inside a tag makes it unreadable, as it does for renderers.
        {"{\\b1\n\\i1}x", {{"i", "1"}}},
        {QString::fromUtf8("{\\b\u0661}x"), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineOverrides::readTags(c.text), c.tags) << c.text.toStdString();
}

TEST(LineOverridesSetTags, ReplacesInPlaceAppendsAndRemoves)
{
    struct Case
    {
        QString text;
        TagChanges changes;
        QString expected;
    };
    // A changed tag keeps its place, new tags go after the others, a block left empty by removals
    // disappears, and a text without a leading block gets a new one. A comment in the block stays
    // and new tags follow it.
    const Case cases[] = {
        {"Hello", {{"b", "1"}}, "{\\b1}Hello"},
        {"{\\b1}Hello", {{"b", kRemove}}, "Hello"},
        {"{\\i1\\fs20\\u1}x", {{"fs", "30"}, {"b", "1"}}, "{\\i1\\fs30\\u1\\b1}x"},
        {"{\\i1\\fs20\\u1}x", {{"fs", kRemove}}, "{\\i1\\u1}x"},
        // Every tag of the key goes, the short colour form included; the new
        // tag takes the place of the first.
        {"{\\c&H0000FF&\\b1\\1c&H00FF00&}x", {{"1c", "&HFF0000&"}}, "{\\1c&HFF0000&\\b1}x"},
        {"{\\t(0,5,\\fs2(\\b1))\\i1}x",
         {{"i", kRemove}, {"u", "1"}},
         "{\\t(0,5,\\fs2(\\b1))\\u1}x"},
        // Nothing may follow an unclosed transform: it would swallow the tag.
        {"{\\t(0,5,\\fs2}x", {{"b", "1"}}, "{\\b1\\t(0,5,\\fs2}x"},
        // A brace without its partner is text, not a block.
        {"{x", {{"b", "1"}}, "{\\b1}{x"},
        {"{\\b1}{\\i1}x", {{"b", kRemove}}, "{\\i1}x"},
        {"{note}x", {{"b", "1"}}, "{note\\b1}x"},
        // The changes are a map: a key given twice counts once, with its last value.
        {"{\\b1\\i1}x", {{"b", kRemove}, {"u", "1"}, {"b", "0"}}, "{\\b0\\i1\\u1}x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineOverrides::setTags(c.text, c.changes), c.expected) << c.text.toStdString();
}

TEST(LineOverridesSetTags, LeavesTheTextAloneWhenNothingChanges)
{
    // Same content, spelled differently elsewhere: the text is returned as is.
    EXPECT_EQ(LineOverrides::setTags("{\\b1}x", {{"b", "1"}}), "{\\b1}x");
    // An empty block is kept when there was nothing to remove.
    EXPECT_EQ(LineOverrides::setTags("{}x", {{"b", kRemove}}), "{}x");
    EXPECT_EQ(LineOverrides::setTags("x", {}), "x");
}

TEST(LineOverridesSetTags, RefusesTagsThatWouldNotReadBack)
{
    // Unknown keys, values that break the block or the tag, and values the
    // key's pattern rejects are ignored instead of leaving stray text behind.
    const TagChanges refused[] = {
        {{"blur", "3"}},
        {{"fn", "Evil}Font"}},
        {{"fn", "A\\b1"}},
        {{"fn", "Two\nLines"}},
        {{"bord", "-1"}},
        {{"an", "x"}},
    };
    // Refused here: an unknown key, a "}", backslash or line feed in a font name, a negative
    // border, and a non-numeric alignment.
    for (const auto &changes : refused)
        EXPECT_EQ(LineOverrides::setTags("{\\i1}x", changes), "{\\i1}x")
            << changes.front().first.toStdString();
}

TEST(LineOverridesTagsOf, WritesTheValueForms)
{
    struct Case
    {
        LineProperty property;
        LineValue value;
        TagMap tags;
    };
    // Colours split into a colour tag in blue-green-red order and an inverted alpha: 0x80123456
    // gives "&H563412&" and 0xFF - 0x80 = "&H7F&". Numbers round to two decimals with trailing
    // zeros dropped: 2.004 gives "2", 1/3 gives "0.33", 0.125 gives "0.13", and -0.001 gives "0"
    // rather than "-0". Margins produce no tags.
    const Case cases[] = {
        {LineProperty::primaryColour,
         ArgbColor::fromArgb(0x80123456),
         {{"1c", "&H563412&"}, {"1a", "&H7F&"}}},
        {LineProperty::outlineColour,
         ArgbColor::fromArgb(0xFF000000),
         {{"3c", "&H000000&"}, {"3a", "&H00&"}}},
        {LineProperty::backColour,
         ArgbColor::fromArgb(0x00FFFFFF),
         {{"4c", "&HFFFFFF&"}, {"4a", "&HFF&"}}},
        {LineProperty::outline, 2.0, {{"bord", "2"}}},
        {LineProperty::shadow, -1.5, {{"shad", "-1.5"}}},
        {LineProperty::fontSize, 2.004, {{"fs", "2"}}},
        {LineProperty::spacing, 1.0 / 3.0, {{"fsp", "0.33"}}},
        {LineProperty::scaleX, 0.125, {{"fscx", "0.13"}}},
        {LineProperty::angle, -0.001, {{"frz", "0"}}},
        {LineProperty::scaleY, 40, {{"fscy", "40"}}},
        {LineProperty::fontName, QString("Noto Sans"), {{"fn", "Noto Sans"}}},
        {LineProperty::alignment, 7, {{"an", "7"}}},
        {LineProperty::bold, true, {{"b", "1"}}},
        {LineProperty::strikeOut, false, {{"s", "0"}}},
        {LineProperty::marginL, 40, {}},
        // Values of the wrong kind write nothing.
        {LineProperty::fontSize, QString("big"), {}},
        {LineProperty::outline, std::numeric_limits<double>::quiet_NaN(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineOverrides::tagsOf(c.property, c.value), c.tags)
            << linePropertyName(c.property).toStdString();
}

TEST(LineOverridesSet, WritesOnlyWhatDiffersFromTheStyle)
{
    // The default style is the reference: a value equal to its field removes the tag instead of
    // writing one.
    const AssStyle style = AssStyle::defaultStyle();
    const AssScriptInfo info;
    struct Case
    {
        QString text;
        LineProperty property;
        LineValue value;
        QString expected;
    };
    // 48 matches the default style's size, so \fs60 is dropped, while 72 replaces it in place.
    // 2.004 rounds to the style's outline, so \bord5 goes. Arial, as the style's font, writes
    // nothing.
    const Case cases[] = {
        {"Hi", LineProperty::bold, true, "{\\b1}Hi"},
        {"{\\b1}Hi", LineProperty::bold, false, "Hi"},
        {"{\\i1\\fs60\\u1}Hi", LineProperty::fontSize, 48.0, "{\\i1\\u1}Hi"},
        {"{\\i1\\fs60\\u1}Hi", LineProperty::fontSize, 72.0, "{\\i1\\fs72\\u1}Hi"},
        {"{\\bord5}Hi", LineProperty::outline, 2.004, "Hi"},
        // Same colour as the style, other alpha: only the alpha tag remains.
        {"{\\c&H0000FF&\\b1}Hi",
         LineProperty::primaryColour,
         ArgbColor::fromArgb(0x80FFFFFF),
         "{\\b1\\1a&H7F&}Hi"},
        {"{\\1c&H0000FF&\\1a&H7F&}Hi", LineProperty::primaryColour, style.primaryColour, "Hi"},
        // A transform in the block stays whole around the change.
        {"{\\t(0,500,\\fscx120(\\b1))}Hi",
         LineProperty::italic,
         true,
         "{\\t(0,500,\\fscx120(\\b1))\\i1}Hi"},
        {"Hi", LineProperty::fontName, QString("Arial"), "Hi"},
        {"Hi", LineProperty::alignment, 8, "{\\an8}Hi"},
        {"Hi", LineProperty::fontSize, QString("wrong kind"), "Hi"},
    };
    for (const auto &c : cases) {
        const AssEvent changed = LineOverrides::set(line(c.text), c.property, c.value, style, info);
        EXPECT_EQ(changed.text(), c.expected) << c.text.toStdString();
    }
}

// Margins change only the event's own columns; the text and the event id stay as they were.
TEST(LineOverridesSet, MarginsGoToTheEventColumns)
{
    const AssStyle style = AssStyle::defaultStyle(); // margins 20
    const AssScriptInfo info;
    const AssEvent original = line("{\\b1}Hi");

    const AssEvent wide = LineOverrides::set(original, LineProperty::marginL, 64, style, info);
    EXPECT_EQ(wide.marginL(), 64);
    EXPECT_EQ(wide.text(), original.text());
    EXPECT_EQ(wide.id(), original.id());

    // Setting a margin back to the style's 20 stores 0 in the column.
    EXPECT_EQ(LineOverrides::set(wide, LineProperty::marginL, 20, style, info).marginL(), 0);
    EXPECT_EQ(LineOverrides::set(original, LineProperty::marginV, 5, style, info).marginV(), 5);
    EXPECT_EQ(LineOverrides::set(original, LineProperty::marginR, 7, style, info).marginR(), 7);
}

// The transition sits in front of the user's block. After a change, the line must equal the
// transition applied afresh to the changed user text, so the marker stays first and the generated
// tags are rebuilt.
TEST(LineOverridesSet, KeepsTheTransitionInFront)
{
    AssStyle style = AssStyle::defaultStyle();
    const AssScriptInfo info;
    TransitionSpec spec;
    spec.inPreset = TransitionPreset::zoom;
    spec.outPreset = TransitionPreset::fade;
    const AssEvent plain = line("{\\i1}Hi");
    const AssEvent withTransition
        = plain.copyWith({.text = TransitionEngine::apply(spec, plain, style, info)});

    const AssEvent bold = LineOverrides::set(withTransition, LineProperty::bold, true, style, info);
    const AssEvent expected = plain.copyWith({.text = "{\\i1\\b1}Hi"});
    EXPECT_EQ(bold.text(), TransitionEngine::apply(spec, expected, style, info));
    EXPECT_TRUE(bold.text().startsWith(spec.toMarker()));
    EXPECT_TRUE(bold.text().endsWith("{\\i1\\b1}Hi"));

    // The generated tags follow the style: the zoom grows to the style's scale.
    style.scaleX = 80;
    // 80 equals the changed style's scale, so the user block gets no \fscx, yet the rebuilt zoom
    // tags use \fscx80.
    const AssEvent scaled
        = LineOverrides::set(withTransition, LineProperty::scaleX, 80.0, style, info);
    EXPECT_TRUE(scaled.text().endsWith("{\\i1}Hi"));
    EXPECT_TRUE(scaled.text().contains("\\fscx80")) << scaled.text().toStdString();
}

TEST(LineOverridesSet, WhatIsSetIsWhatTheLineShows)
{
    AssStyle style = AssStyle::defaultStyle();
    // A bold style (-1) makes bold false a real difference that has to be written.
    style.bold = -1;
    const AssScriptInfo info;
    const LineValues values = {
        {LineProperty::primaryColour, ArgbColor::fromArgb(0x40112233)},
        {LineProperty::outlineColour, ArgbColor::fromArgb(0xFF00FF00)},
        {LineProperty::backColour, ArgbColor::fromArgb(0x00000000)},
        {LineProperty::outline, 0.0},
        {LineProperty::shadow, 4.5},
        {LineProperty::fontSize, 72.25},
        {LineProperty::fontName, QString("DejaVu Serif")},
        {LineProperty::alignment, 9},
        {LineProperty::bold, false},
        {LineProperty::italic, true},
        {LineProperty::underline, true},
        {LineProperty::strikeOut, true},
        {LineProperty::spacing, -2.0},
        {LineProperty::scaleX, 150.0},
        {LineProperty::scaleY, 75.5},
        {LineProperty::angle, -12.5},
        {LineProperty::marginL, 1},
        {LineProperty::marginR, 2},
        {LineProperty::marginV, 3},
    };
    // Every property at once is applied, then read back with effective; it must match the style
    // with each value applied by styleWith.
    const AssEvent changed = LineOverrides::setAll(line("Hi"), values, style, info);
    AssStyle expected = style;
    for (const auto &[property, value] : values)
        expected = LineOverrides::styleWith(expected, property, value);
    EXPECT_EQ(LineOverrides::effective(changed, style), expected) << changed.text().toStdString();

    // Setting everything back to the style's values leaves a clean line.
    LineValues back;
    // Setting each property to the style's own value removes every tag and zeroes all three
    // margins.
    for (const auto property : allLineProperties())
        back.emplace_back(property, styleValue(style, property));
    const AssEvent clean = LineOverrides::setAll(changed, back, style, info);
    EXPECT_EQ(clean.text(), "Hi");
    EXPECT_EQ(clean.marginL() + clean.marginR() + clean.marginV(), 0);
}

TEST(LineOverridesEffective, AppliesReadableOverridesOnly)
{
    const AssStyle style = AssStyle::defaultStyle();
    struct Case
    {
        QString text;
        std::function<void(AssStyle &)> change;
    };
    // Each case lists the only style fields effective may change. Weights of 700 and up count as
    // bold and 400 does not. \i2 counts as italic. \an0 and \an12 are ignored, and a repeated \an
    // keeps the first. Values that are empty or malformed are skipped, but ".5" reads as 0.5. A
    // colour tag keeps the style's alpha and an alpha tag keeps the style's colour. Alpha over
    // 0xFF clamps to 0xFF, fully transparent. The transition marker and its generated block are
    // passed over, and a block after the text is not read.
    const Case cases[] = {
        {"{\\b700}x",
         [](AssStyle &s) {
             s.bold = -1;
         }},
        {"{\\b400}x",
         [](AssStyle &s) {
             s.bold = 0;
         }},
        {"{\\b1}x",
         [](AssStyle &s) {
             s.bold = -1;
         }},
        {"{\\i2\\u0\\s1}x",
         [](AssStyle &s) {
             s.italic = -1;
             s.underline = 0;
             s.strikeOut = -1;
         }},
        {"{\\an0}x",
         [](AssStyle &) {
         }},
        {"{\\an12}x",
         [](AssStyle &) {
         }},
        {"{\\an7\\an3}x",
         [](AssStyle &s) {
             s.alignment = 7;
         }},
        {"{\\fn}x",
         [](AssStyle &) {
         }},
        {"{\\fs.5\\bord\\shad-\\fscx1.2.3}x",
         [](AssStyle &s) {
             s.fontSize = 0.5;
         }},
        // Colour and alpha are read separately; alpha is clamped to a byte.
        {"{\\1c&H0000FF&}x",
         [](AssStyle &s) {
             s.primaryColour = ArgbColor::fromArgb(0xFFFF0000);
         }},
        {"{\\3a&H80&}x",
         [](AssStyle &s) {
             s.outlineColour = ArgbColor::fromArgb(0x7F000000);
         }},
        {"{\\4a&H1FF&}x",
         [](AssStyle &s) {
             s.backColour.a = 0;
         }},
        {"{\\4a&HFFFFFFFFFFFFFFFFFF&}x",
         [](AssStyle &s) {
             s.backColour.a = 0;
         }},
        {"{\\1c\\1a}x",
         [](AssStyle &) {
         }},
        // Transition tags in front are not the user's look.
        {"{kolvane:tr in=fade:300}{\\fad(300,0)}{\\b1}x",
         [](AssStyle &s) {
             s.bold = -1;
         }},
        {"x{\\b1}",
         [](AssStyle &) {
         }},
    };
    for (const auto &c : cases) {
        AssStyle expected = style;
        c.change(expected);
        EXPECT_EQ(LineOverrides::effective(line(c.text), style), expected) << c.text.toStdString();
    }
}

TEST(LineOverridesStyleWith, ReplacesOneField)
{
    const AssStyle style = AssStyle::defaultStyle();
    // Booleans map to the ASS flags -1 for true and 0 for false.
    EXPECT_EQ(LineOverrides::styleWith(style, LineProperty::bold, true).bold, -1);
    EXPECT_EQ(LineOverrides::styleWith(style, LineProperty::italic, false).italic, 0);
    EXPECT_EQ(LineOverrides::styleWith(style, LineProperty::marginV, 55).marginV, 55);
    EXPECT_EQ(LineOverrides::styleWith(style, LineProperty::fontName, QString("Tinos")).fontName,
              "Tinos");
    // A value of the wrong kind changes nothing.
    EXPECT_EQ(LineOverrides::styleWith(style, LineProperty::fontSize, QString("x")), style);
}

TEST(LinePropertyNames, RoundTripAsUndoLabels)
{
    // There are 19 properties, each name maps back to its property, and lookup is case-sensitive:
    // "Bold" gives no property.
    EXPECT_EQ(allLineProperties().size(), 19);
    for (const auto property : allLineProperties())
        EXPECT_EQ(linePropertyFromName(linePropertyName(property)), property);
    EXPECT_EQ(linePropertyName(LineProperty::strikeOut), "strikeOut");
    EXPECT_FALSE(linePropertyFromName(u"Bold"));
}
