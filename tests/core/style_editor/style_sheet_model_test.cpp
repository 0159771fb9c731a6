/*
 * Tests StyleSheetModel, the style pane model built over an EditorTest editor, along with the
 * slider and synced-field helpers. The fixture starts with line a, which carries an \fs72
 * override, and plain line b, in a document whose only style is Default, and then builds the model
 * from the editor. Each test selects lines through the editor and then reads the model's view(),
 * the document, or the undo history. With applyToAll off, edits go into the selected lines as
 * override tags. With it on, they change the base style. The history label tells the two apart,
 * prefixed line: or style:.
 */
#include "core/editor/editor_fixture.h"

#include "core/ass/ass_overrides.h"
#include "core/style_editor/style_sheet_model.h"
#include "core/style_editor/style_sliders.h"
#include "core/style_editor/synced_field.h"

namespace kolvane::testing {
namespace {

class StyleSheetModelTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start({makeLine(0ms, 1000ms, "a", "{\\fs72}Big"), makeLine(1000ms, 2000ms, "b", "Two")});
        sheet.emplace(*editor);
    }

    // Counts the entries in the history's past list, which is one per recorded undo step.
    [[nodiscard]] qsizetype undoSteps() const { return history.state().past.size(); }

    // Held in an optional and emplaced after start(), because the model is built from the started
    // editor.
    std::optional<StyleSheetModel> sheet;
};

// After the anchor line is deleted, the fallback base style is Default.
TEST_F(StyleSheetModelTest, LockedWithoutASelectedLine)
{
    EXPECT_TRUE(sheet->view().locked());
    editor->select("b");
    EXPECT_FALSE(sheet->view().locked());
    EXPECT_EQ(sheet->view().anchor->id(), "b");
    // A selected id that matches no line any more leaves the pane locked.
    editor->deleteSelected();
    EXPECT_TRUE(sheet->view().locked());
    EXPECT_EQ(sheet->view().base.name, "Default");
}

TEST_F(StyleSheetModelTest, ShownSizeComesFromTheTagOrFromTheStyle)
{
    editor->select("a");
    // With one line selected, the shown size comes from the line's \fs72 tag. In apply-to-all mode
    // it comes from the style's size, 48.
    EXPECT_DOUBLE_EQ(sheet->view().shown.fontSize, 72);
    sheet->setApplyToAll(true);
    EXPECT_DOUBLE_EQ(sheet->view().shown.fontSize, 48);
}

// The checked fallback order is the line's own style, then Default, then the first style in the
// map. When the map is empty and no line is given, the result is AssStyle::defaultStyle().
TEST_F(StyleSheetModelTest, BaseStyleFallsBackInOrder)
{
    AssStyleMap styles;
    styles.insert(AssStyle::defaultStyle("First"));
    styles.insert(AssStyle::defaultStyle("Default"));
    AssEvent line = makeLine(0ms, 1s, "x");
    line = line.copyWith({.style = QStringLiteral("First")});
    const AssDocument both(AssDocument::empty().infoPtr(), styles, {line});
    EXPECT_EQ(baseStyleFor(both, &line).name, "First");
    line = line.copyWith({.style = QStringLiteral("Gone")});
    EXPECT_EQ(baseStyleFor(both, &line).name, "Default");
    styles.remove("Default");
    EXPECT_EQ(baseStyleFor(AssDocument(both.infoPtr(), styles, {}), &line).name, "First");
    EXPECT_EQ(baseStyleFor(AssDocument(both.infoPtr(), {}, {}), nullptr), AssStyle::defaultStyle());
}

TEST_F(StyleSheetModelTest, SetWritesTheLinesOrTheStyle)
{
    editor->select("b");
    sheet->set(LineProperty::bold, true);
    EXPECT_EQ(line("b").text(), "{\\b1}Two");
    EXPECT_EQ(doc().styles().find("Default")->bold, 0);
    EXPECT_EQ(history.state().present.label, "line:bold");

    sheet->setApplyToAll(true);
    sheet->set(LineProperty::fontSize, 30.0);
    EXPECT_DOUBLE_EQ(doc().styles().find("Default")->fontSize, 30);
    EXPECT_EQ(history.state().present.label, "style:Default");
}

// beginDrag and endDrag bracket the three set calls so they collapse into one history entry
// labelled after the slider id. Only the last value, 70, ends up in both lines, and one undo
// restores both originals, including b's lack of any tag.
TEST_F(StyleSheetModelTest, ASliderDragOverTwoLinesIsOneUndoStep)
{
    editor->select("a");
    editor->addToSelection("b");
    const qsizetype before = undoSteps();
    sheet->beginDrag();
    for (double size : {50.0, 60.0, 70.0})
        sheet->set(LineProperty::fontSize, size);
    sheet->endDrag("fontSize");
    EXPECT_EQ(undoSteps(), before + 1);
    EXPECT_EQ(history.state().present.label, "style:fontSize");
    EXPECT_EQ(line("a").text(), "{\\fs70}Big");
    EXPECT_EQ(line("b").text(), "{\\fs70}Two");
    editor->undo();
    EXPECT_EQ(line("a").text(), "{\\fs72}Big");
    EXPECT_EQ(line("b").text(), "Two");
}

TEST_F(StyleSheetModelTest, MarginsParseOrKeepTheShownValue)
{
    editor->select("b");
    // Whitespace around the number is trimmed. Text that does not parse leaves both the margin and
    // the history unchanged.
    sheet->submitMargin(LineProperty::marginL, " 35 ");
    EXPECT_EQ(line("b").marginL(), 35);
    const qsizetype before = undoSteps();
    sheet->submitMargin(LineProperty::marginL, "abc");
    EXPECT_EQ(line("b").marginL(), 35);
    EXPECT_EQ(undoSteps(), before);
}

TEST_F(StyleSheetModelTest, NewStyleNamesAreTrimmedAndBlankOnesIgnored)
{
    // The cases expect the suffix to be the timestamp modulo 1000 as a plain number:
    // 1'700'000'000'042 gives 42, not 042.
    EXPECT_EQ(proposedStyleName(1'700'000'000'042), "Style_42");
    EXPECT_EQ(proposedStyleName(1'700'000'000'999), "Style_999");
    editor->select("b");
    // A blank name adds nothing. A padded name is trimmed, added after Default, and assigned to
    // the selected line.
    sheet->newStyle("   ");
    EXPECT_EQ(doc().styles().size(), 1);
    sheet->newStyle("  Signs \n");
    EXPECT_EQ(doc().styles().names(), (QStringList{"Default", "Signs"}));
    EXPECT_EQ(line("b").style(), "Signs");
}

TEST_F(StyleSheetModelTest, ChoosingTheShownFontAgainRecordsNothing)
{
    // Choosing a font while locked records nothing. Arial is the font already shown for b, so
    // choosing it adds no step, while Tinos adds one as an \fn tag.
    sheet->chooseFont("Tinos"); // locked: nothing
    EXPECT_EQ(undoSteps(), 0);
    editor->select("b");
    const qsizetype before = undoSteps();
    sheet->chooseFont("Arial");
    EXPECT_EQ(undoSteps(), before);
    sheet->chooseFont("Tinos");
    EXPECT_EQ(line("b").text(), "{\\fnTinos}Two");
    EXPECT_EQ(undoSteps(), before + 1);
}

TEST_F(StyleSheetModelTest, PresetsOnLinesRefuseTheBox)
{
    editor->select("b");
    const auto before = editor->state().document;
    // A background-box preset on lines is refused and leaves the document unchanged. On the style
    // it sets borderStyle 3, and turning the box off sets it back to 1.
    EXPECT_EQ(sheet->applyPreset(*StylePreset::byId(u"darkBox")),
              StyleSheetModel::PresetResult::refusedBox);
    EXPECT_EQ(editor->state().document, before);

    EXPECT_EQ(sheet->applyPreset(*StylePreset::byId(u"yellow")),
              StyleSheetModel::PresetResult::applied);
    EXPECT_EQ(history.state().present.label, "line:preset:yellow");
    // The yellow preset's outline of 3 is checked through the line's effective overrides on top of
    // the default style.
    EXPECT_DOUBLE_EQ(LineOverrides::effective(line("b"), AssStyle::defaultStyle()).outline, 3);
    const qsizetype steps = undoSteps();
    sheet->applyPreset(*StylePreset::byId(u"yellow")); // already that look
    EXPECT_EQ(undoSteps(), steps);

    sheet->setApplyToAll(true);
    sheet->applyPreset(*StylePreset::byId(u"darkBox"));
    EXPECT_EQ(doc().styles().find("Default")->borderStyle, 3);
    sheet->setBackgroundBox(false);
    EXPECT_EQ(doc().styles().find("Default")->borderStyle, 1);
}

TEST(StyleSliders, ValueTextIsUnclampedWhileTheSliderStopsAtItsEnd)
{
    const StyleSlider &size = StyleSlider::byId(u"fontSize");
    AssStyle style;
    style.fontSize = 150;
    // A fontSize of 150 lies past the slider's top tick, whose value is 120. The slider therefore
    // stops at tickCount while the text still reads 150.0.
    EXPECT_EQ(size.tickOf(size.valueOf(style)), size.tickCount());
    EXPECT_EQ(sliderValueText(size.valueOf(style)), "150.0");
    EXPECT_DOUBLE_EQ(size.valueAt(size.tickCount()), 120);

    const StyleSlider &spacing = StyleSlider::byId(u"spacing");
    EXPECT_EQ(spacing.tickCount(), 80);
    EXPECT_DOUBLE_EQ(spacing.valueAt(21), 0.5);
    EXPECT_EQ(StyleSlider::byId(u"angle").tickCount(), 360);
    EXPECT_EQ(StyleSlider::byId(u"scaleX").tickCount(), 290);
}

TEST(SyncedField, NeverOverwritesAFieldBeingTyped)
{
    // The cases expect new text only when the second argument is false and the shown text differs
    // from the new value.
    EXPECT_EQ(syncedText("20", false, "35"), std::optional<QString>("35"));
    EXPECT_EQ(syncedText("2", true, "35"), std::nullopt);
    EXPECT_EQ(syncedText("35", false, "35"), std::nullopt);
}

} // namespace
} // namespace kolvane::testing
