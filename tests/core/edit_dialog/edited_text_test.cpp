#include "core/edit_dialog/edited_text.h"

#include "core/ass/ass_inline.h"
#include "core/ass/ass_overrides.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

const QString kBold = QString::fromUtf16(edit_tags::kBold);

TEST(EditedText, StartsWithTheCaretAtTheEndOfTheShownText)
{
    const EditedText shown(QStringLiteral("{\\b1}Hello"), false);
    EXPECT_EQ(shown.shown(), (ShownText{QStringLiteral("{\\b1}Hello"), 10}));
    const EditedText hidden(QStringLiteral("{\\b1}Hello"), true);
    EXPECT_EQ(hidden.shown(), (ShownText{QStringLiteral("Hello"), 5}));
    EXPECT_EQ(hidden.raw(), QStringLiteral("{\\b1}Hello"));
}

TEST(EditedText, TagsWrapTheSelectionInBothModes)
{
    const struct
    {
        bool hidden;
        QString raw;
        qsizetype selStart, selEnd;
        QString tag;
        QString wantRaw;
        ShownText wantShown;
    } cases[] = {
        // Hidden: "ell" of Hello behind a bold-on block.
        {true, "{\\b1}Hello", 1, 4, kBold, "{\\b1}H{\\b1}ell{\\r}o", {"Hello", 4}},
        // Plain Hello, hidden mode without blocks.
        {true, "Hello", 1, 4, kBold, "H{\\b1}ell{\\r}o", {"Hello", 4}},
        // Shown mode: the same selection in the full text.
        {false, "Hello", 1, 4, kBold, "H{\\b1}ell{\\r}o", {"H{\\b1}ell{\\r}o", 13}},
        // A backwards selection is the same selection.
        {false, "Hello", 4, 1, kBold, "H{\\b1}ell{\\r}o", {"H{\\b1}ell{\\r}o", 13}},
        // A bare caret at the end gets the tag alone.
        {false,
         "Hi",
         2,
         2,
         QString::fromUtf16(edit_tags::kShadow),
         "Hi{\\shad2\\4c&H80000000&}",
         {"Hi{\\shad2\\4c&H80000000&}", 24}},
        // No valid selection: the tag goes to the start.
        {false, "Hi", -1, -1, kBold, "{\\b1}Hi", {"{\\b1}Hi", 5}},
        // Hidden: the start goes after blocks, the end before them.
        {true, "A{\\i1}B{\\i0}C", 1, 2, kBold, "A{\\i1}{\\b1}B{\\r}{\\i0}C", {"ABC", 2}},
        // A selection beyond the text is clamped.
        {false, "Hi", 1, 9, kBold, "H{\\b1}i{\\r}", {"H{\\b1}i{\\r}", 11}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw.toStdString() + " " + std::to_string(c.selStart));
        EditedText text(c.raw, c.hidden);
        EXPECT_EQ(text.insertTag(c.tag, c.selStart, c.selEnd), c.wantShown);
        EXPECT_EQ(text.raw(), c.wantRaw);
        EXPECT_EQ(text.hidden(), c.hidden);
    }
}

TEST(EditedText, FormatButtonsWrapOrUnwrapTheSelection)
{
    const struct
    {
        bool hidden;
        QString raw;
        qsizetype selStart, selEnd;
        char16_t letter;
        QString wantRaw;
    } cases[] = {
        {false, "Hello", 1, 4, u'b', "H{\\b1}ell{\\b0}o"},
        {false, "Hello", 4, 1, u'i', "H{\\i1}ell{\\i0}o"},
        {true, "Hello", 0, 5, u'u', "{\\u1}Hello{\\u0}"},
        // Already wrapped: the tags just outside the selection go.
        {false, "H{\\b1}ell{\\b0}o", 6, 9, u'b', "Hello"},
        {true, "H{\\i1}ell{\\i0}o", 1, 4, u'i', "Hello"},
        // The selection holds its own tags: they go too.
        {false, "H{\\u1}ell{\\u0}o", 1, 14, u'u', "Hello"},
        // Another format's tags do not count as wrapping.
        {false, "H{\\b1}ell{\\b0}o", 6, 9, u'i', "H{\\b1}{\\i1}ell{\\i0}{\\b0}o"},
        // A bare caret gets the opening tag.
        {false, "Hi", 2, 2, u'b', "Hi{\\b1}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw.toStdString() + " " + std::to_string(c.selStart));
        EditedText text(c.raw, c.hidden);
        text.toggleFormat(c.letter, c.selStart, c.selEnd);
        EXPECT_EQ(text.raw(), c.wantRaw);
    }
    // Twice is back where it started, the caret after the selection.
    EditedText text("Hello", true);
    EXPECT_EQ(text.toggleFormat(u'b', 1, 4), (ShownText{"Hello", 4}));
    EXPECT_EQ(text.toggleFormat(u'b', 1, 4), (ShownText{"Hello", 4}));
    EXPECT_EQ(text.raw(), "Hello");
}

TEST(EditedText, SwitchingModesKeepsTheCaretOnTheSameCharacter)
{
    EditedText text(QStringLiteral("{\\b1}He{\\i1}llo"), false);
    // Inside the second block: hidden puts it at the block's tag-free place.
    EXPECT_EQ(text.setHidden(true, 9), (ShownText{QStringLiteral("Hello"), 2}));
    // Back in full: after the blocks at that place.
    EXPECT_EQ(text.setHidden(false, 2), (ShownText{QStringLiteral("{\\b1}He{\\i1}llo"), 12}));
    // Before the 'o' in both modes.
    EXPECT_EQ(text.setHidden(true, 14).caret, 4);
    EXPECT_EQ(text.setHidden(false, 4).caret, 14);
    // No valid caret: the end of the text.
    EXPECT_EQ(text.setHidden(true, -1).caret, 5);
}

TEST(EditedText, TypingWhileHiddenKeepsEveryBlockInPlace)
{
    EditedText text(QStringLiteral("{\\an8}Hello {\\b1}world{\\b0}"), true);
    EXPECT_EQ(text.shown().text, QStringLiteral("Hello world"));
    text.typed(QStringLiteral("Hello, world"), 6);
    EXPECT_EQ(text.raw(), QStringLiteral("{\\an8}Hello, {\\b1}world{\\b0}"));
    text.typed(QString(), 0); // everything deleted: the blocks stay
    EXPECT_EQ(text.raw(), QStringLiteral("{\\an8}{\\b1}{\\b0}"));
}

// libass takes "\\c" as six digits; alpha has its own tag. The tag must read
// back as the colour that was picked.
TEST(EditedText, ColourTagsCarryTheAlphaApart)
{
    const struct
    {
        quint32 argb;
        QString tag;
    } cases[] = {
        {0xFFFFEB3B, QStringLiteral("{\\c&H3BEBFF&}")},
        {0x80F44336, QStringLiteral("{\\c&H3643F4&\\1a&H7F&}")},
        {0x20000000, QStringLiteral("{\\c&H000000&\\1a&HDF&}")},
        {0x00FFFFFF, QStringLiteral("{\\c&HFFFFFF&\\1a&HFF&}")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        const ArgbColor colour = ArgbColor::fromArgb(c.argb);
        EXPECT_EQ(edit_tags::colour(colour), c.tag);
        AssEventFields fields;
        fields.text = c.tag + QStringLiteral("Hi");
        const AssStyle style = AssStyle::defaultStyle();
        EXPECT_EQ(LineOverrides::effective(AssEvent(fields), style).primaryColour, colour);
        const QList<TextSegment> runs = AssInlineParser::parse(fields.text);
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs[0].primaryColour, colour); // what the approximate preview draws
    }
}

TEST(EditedText, FontTagsOnlyForNamesTheTagCanCarry)
{
    EXPECT_EQ(edit_tags::font(QStringLiteral("Noto Sans")), QStringLiteral("{\\fnNoto Sans}"));
    for (const char *name : {"Bad}Font", "Back\\slash", "Open{Brace", "Comma, Sans", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(edit_tags::font(QString::fromUtf8(name)), std::nullopt);
    }
}

} // namespace
} // namespace kolvane
