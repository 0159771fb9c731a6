/*
 * Tests the editor commands that change how lines look: transition tags rebuilt after timing and
 * style edits, style assignment and naming, per-line properties, the transition command,
 * splitting, and repair after opening. Each test loads lines with start() and drives the
 * controller. It then compares line text with a fresh TransitionEngine run and checks history
 * labels and step counts.
 */
#include "editor_fixture.h"

#include "core/ass/ass_transitions.h"
#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"
#include "core/log/dev_log.h"
#include "support/shown_text.h"

namespace kolvane::testing {
namespace {

using EditorLooks = EditorTest;

const QString kFadeLine = QStringLiteral("{kolvane:tr in=fade:400 out=fade:400}{\\fad(400,400)}Hi");

QString regenerated(const AssDocument &document, const AssEvent &line)
{
    // Applies the spec parsed from the line's header again, with the line's style and the document
    // info. The spec is dereferenced, so the line must carry a header.
    return TransitionEngine::apply(
        *TransitionEngine::parse(line.text()).spec, line, document.styleOf(line), document.info());
}

TEST_F(EditorLooks, TimingChangesRegenerateTransitionTags)
{
    start({makeLine(0ms, 2000ms, "a", kFadeLine), makeLine(0ms, 2000ms, "b", kFadeLine)});
    // Cutting a to 400 ms changes its timing, so its tags are rebuilt. The check compares with a
    // regeneration, not with a written-out string.
    editor->updateEvent("a", line("a").copyWith({.end = 400ms}));
    EXPECT_NE(line("a").text(), kFadeLine);
    EXPECT_EQ(line("a").text(), regenerated(doc(), line("a")));
    EXPECT_EQ(line("b").text(), kFadeLine); // untouched lines keep their text
}

TEST_F(EditorLooks, StyleEditRegeneratesItsLinesInOneStep)
{
    const QString slide = QStringLiteral("{kolvane:tr in=slide-up:400}Hi");
    AssEventFields other;
    other.id = "other";
    other.style = "Other";
    other.end = 2000ms;
    other.text = slide;
    start({makeLine(0ms, 2000ms, "a", slide), AssEvent(other)});
    // The before values therefore already hold generated tags, so any later difference comes from
    // the style edit.
    editor->updateEvents({{"a", line("a")}, {"other", line("other")}}, "x"); // generate the tags
    const QString before = line("a").text();
    const QString otherBefore = line("other").text();

    AssStyle style = *doc().styles().find("Default");
    style.marginV = 300;
    editor->updateStyle("Default", style);
    EXPECT_NE(line("a").text(), before);
    EXPECT_EQ(line("a").text(), regenerated(doc(), line("a")));
    // "Other" is missing from the document, so its line follows "Default".
    EXPECT_NE(line("other").text(), otherBefore);
    // The style and its regenerated lines are one step: a single undo restores both the text and
    // the margin of 20.
    EXPECT_EQ(history.state().present.label, "style:Default");
    editor->undo();
    EXPECT_EQ(line("a").text(), before);
    EXPECT_EQ(doc().styles().find("Default")->marginV, 20);
}

TEST_F(EditorLooks, AssigningAMissingStyleCreatesIt)
{
    start({makeLine(0ms, 1000ms, "a"), makeLine(0ms, 1000ms, "b")});
    editor->select("b");
    editor->setStyleOfSelected("Signs");
    // The missing style is appended after Default with default values, and only the selected line
    // is moved to it.
    EXPECT_EQ(doc().styles().names(), (QStringList{"Default", "Signs"}));
    EXPECT_EQ(*doc().styles().find("Signs"), AssStyle::defaultStyle("Signs"));
    EXPECT_EQ(line("b").style(), "Signs");
    EXPECT_EQ(line("a").style(), "Default");
    EXPECT_EQ(history.state().present.label, "style:assign:Signs");
    editor->clearSelection();
    // With nothing selected, no style is created.
    editor->setStyleOfSelected("Other");
    EXPECT_FALSE(doc().styles().contains("Other"));
}

// Style lines and Dialogue lines are split at commas: such a name would shift
// every later field of both when the file is read back.
TEST_F(EditorLooks, NamesThatCannotBeWrittenAreRefused)
{
    start({makeLine(0ms, 1000ms, "a", "Hello, world")});
    editor->select("a");
    // Taken so the checks below show that the refused commands kept the document and recorded no
    // step.
    const auto before = editor->state().document;
    const qsizetype steps = history.state().past.size();
    const AssStyle base = *doc().styles().find("Default");
    // A comma or a line break in an assigned name, a comma in an updated style name and a comma in
    // a font name are each refused.
    editor->setStyleOfSelected("Signs, top");
    editor->setStyleOfSelected("Two\nlines");
    editor->updateStyle("Signs, top", base);
    editor->updateStyle("Default", base.copyWith({.fontName = "Noto, Sans"}));
    EXPECT_EQ(editor->state().document, before);
    EXPECT_EQ(history.state().past.size(), steps);

    // What is accepted reads back as it was written.
    editor->setStyleOfSelected("Signs top");
    // A round trip through the generator and the parser checks that the accepted name keeps its
    // field.
    const AssDocument reread = AssParser::parse(AssGenerator::generate(doc()));
    ASSERT_EQ(reread.events().size(), 1);
    EXPECT_EQ(reread.events()[0].style(), "Signs top");
    EXPECT_EQ(reread.events()[0].text(), "Hello, world");
    EXPECT_EQ(reread.styles().names(), (QStringList{"Default", "Signs top"}));
}

TEST_F(EditorLooks, LinePropertiesChangeOnlyWhatDiffers)
{
    start({makeLine(0ms, 1000ms, "a", "Hi"), makeLine(0ms, 1000ms, "b", "Hi")});
    editor->selectAll();
    editor->setLinePropertyOfSelected(LineProperty::fontSize, 48.0); // the style's own size
    // 48 changes nothing, so no undo step is recorded and the text stays plain.
    EXPECT_FALSE(history.state().canUndo());
    EXPECT_EQ(line("a").text(), "Hi");

    editor->setLinePropertyOfSelected(LineProperty::fontSize, 72.0);
    EXPECT_EQ(history.state().present.label, "line:fontSize");
    EXPECT_NE(line("a").text(), "Hi");
    // 72 differs, so both selected lines get the same new text.
    EXPECT_EQ(line("a").text(), line("b").text());
    editor->setLinePropertiesOfSelected({{LineProperty::marginV, 40}, {LineProperty::bold, true}},
                                        "line:several");
    EXPECT_EQ(line("a").marginV(), 40);
    // Both properties form one step under the given label, making two steps in all; two undos
    // bring back the plain text.
    EXPECT_EQ(history.state().past.size(), 2);
    editor->undo();
    editor->undo();
    EXPECT_EQ(line("a").text(), "Hi");
}

TEST_F(EditorLooks, TransitionCommandKeepsWhatItIsNotGiven)
{
    start({makeLine(0ms, 3000ms, "a", "{kolvane:tr in=fade:300 out=fade:500}Hi"),
           makeLine(0ms, 3000ms, "b", "Plain")});
    editor->selectAll();
    editor->setTransitionOfSelected({.outPreset = TransitionPreset::zoom});
    const TransitionSpec a = *TransitionEngine::parse(line("a").text()).spec;
    // Only the exit preset is given: a keeps its 300 ms fade in and its 500 ms exit length.
    EXPECT_EQ(a, (TransitionSpec{TransitionPreset::fade, 300, TransitionPreset::zoom, 500}));
    const TransitionSpec b = *TransitionEngine::parse(line("b").text()).spec;
    // b had no header. It gets no entrance and a zoom out, 400 ms on both sides, and it keeps its
    // body.
    EXPECT_EQ(b, (TransitionSpec{TransitionPreset::none, 400, TransitionPreset::zoom, 400}));
    EXPECT_EQ(TransitionEngine::parse(line("b").text()).body, "Plain");
    EXPECT_EQ(history.state().present.label, "transition");
}

TEST_F(EditorLooks, SplitKeepsEntranceFirstAndExitSecond)
{
    start({makeLine(0ms, 3000ms, "a", "{kolvane:tr in=fade:300 out=fade:500}Hi")});
    editor->select("a");
    editor->setPlayhead(1500ms);
    ASSERT_TRUE(editor->splitSelectedAtPlayhead());
    const AssEvent first = doc().events()[0], second = doc().events()[1];
    // Cut at 1500 ms, the first half keeps the 300 ms fade in and has no exit. The second half has
    // no entrance but keeps the 500 ms fade out.
    EXPECT_EQ(TransitionEngine::parse(first.text()).spec,
              (TransitionSpec{TransitionPreset::fade, 300, TransitionPreset::none, 400}));
    EXPECT_EQ(TransitionEngine::parse(second.text()).spec,
              (TransitionSpec{TransitionPreset::none, 400, TransitionPreset::fade, 500}));
    EXPECT_EQ(TransitionEngine::parse(second.text()).body, "Hi");
}

class ThrowingAliases final : public FontAliasSource
{
public:
    QHash<QString, QString> legacyAliases() override { throw std::runtime_error("scanner gone"); }
};

class FixedAliases final : public FontAliasSource
{
public:
    QHash<QString, QString> legacyAliases() override { return {{"Custom_My_Font", "My Font"}}; }
};

// The effect and text fields together hold a fade whose two numbers are split at the comma. Repair
// turns it into a header of 300 ms in and 500 ms out.
AssEvent legacyLine(const QString &id)
{
    AssEventFields fields;
    fields.id = id;
    fields.end = 3000ms;
    fields.effect = "Fade(300";
    fields.text = "500),{\\fad(300,500)}Hello";
    return AssEvent(fields);
}

TEST_F(EditorLooks, RepairAfterOpenIsOneStepWithASummary)
{
    FixedAliases aliases;
    services.fontAliases = &aliases;
    // Services are read when the controller is built, so the editor is rebuilt with the alias
    // source.
    editor = std::make_unique<EditorController>(services);
    QCoreApplication::processEvents();
    AssEventFields aliased;
    aliased.id = "c";
    aliased.end = 1000ms;
    // Only the name the alias source knows is replaced; the other one stays as written.
    aliased.text = "{\\fnCustom_My_Font}x{\\fnCustom_Gone}y";
    start({legacyLine("a"), AssEvent(aliased)});

    editor->repairAfterOpen(StatusText::verbatim("Lead"));
    EXPECT_EQ(test::shown(editor->state().statusMessage),
              "Lead · Repaired 1 old transition line · Updated 1 font name");
    EXPECT_TRUE(line("a").effect().isEmpty());
    EXPECT_TRUE(line("a").text().startsWith("{kolvane:tr in=fade:300 out=fade:500}"));
    EXPECT_TRUE(line("a").text().endsWith("Hello"));
    EXPECT_EQ(line("c").text(), "{\\fnMy Font}x{\\fnCustom_Gone}y");
    EXPECT_EQ(history.state().present.label, "repair");

    const int steps = int(history.state().past.size());
    editor->setStatus("before");
    // Nothing is left to repair, so no step is added and the earlier status is not replaced.
    editor->repairAfterOpen(StatusText::verbatim("Lead")); // nothing left to repair
    EXPECT_EQ(history.state().past.size(), steps);
    EXPECT_EQ(test::shown(editor->state().statusMessage), "before");
}

TEST_F(EditorLooks, FailingAliasLookupStillRepairsTransitions)
{
    ThrowingAliases aliases;
    services.fontAliases = &aliases;
    editor = std::make_unique<EditorController>(services);
    QCoreApplication::processEvents();
    start({legacyLine("a"), legacyLine("b")});
    clearRecentDevLogLines();
    editor->repairAfterOpen();
    // Both lines are repaired even though the lookup threw, and the status has no font part.
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Repaired 2 old transition lines");
    EXPECT_TRUE(recentDevLogLines().join('\n').contains("font alias lookup failed: scanner gone"));
}

} // namespace
} // namespace kolvane::testing
