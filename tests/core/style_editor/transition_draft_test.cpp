/*
 * Tests TransitionDraft, the pending entrance and exit choice for the selected lines, against an
 * EditorTest editor. In the fixture, lines a and b carry kolvane:tr markers with fade and zoom
 * entrances at 400 ms and no exit. Line c carries a \move override instead. After any editor
 * change, sync() must be called so the draft reloads from the current selection. Applying passes
 * the draft's pending spec to setTransitionOfSelected, and specOf reads a line's marker back,
 * falling back to a default spec when none parses.
 */
#include "core/editor/editor_fixture.h"

#include "core/ass/ass_transitions.h"
#include "core/style_editor/transition_draft.h"

namespace kolvane::testing {
namespace {

using P = TransitionPreset;

class TransitionDraftTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start({makeLine(0ms, 2000ms, "a", "{kolvane:tr in=fade:400 out=none:400}One"),
               makeLine(2000ms, 4000ms, "b", "{kolvane:tr in=zoom:400 out=none:400}Two"),
               makeLine(4000ms, 6000ms, "c", "{\\move(0,0,10,10)}Three")});
    }
    void sync() { draft.syncFrom(selectedLines(editor->state())); }
    [[nodiscard]] TransitionSpec specOf(const QString &id) const
    {
        return TransitionEngine::parse(line(id).text()).spec.value_or(TransitionSpec{});
    }

    TransitionDraft draft;
};

TEST_F(TransitionDraftTest, DifferingEntrancesAreMixedAndApplyKeepsThem)
{
    editor->select("a");
    editor->addToSelection("b");
    sync();
    // The two entrances differ, so inPreset is nullopt, while the shared 400 ms and the shared
    // exit none are kept.
    EXPECT_EQ(draft.pending().inPreset, std::nullopt);
    EXPECT_EQ(draft.pending().inMs, 400);
    EXPECT_EQ(draft.pending().outPreset, P::none);

    draft.chooseExit(P::fade);
    // 649 ms snaps to 600. Applying changes only the exit, so each line keeps its own entrance.
    draft.setExitMs(649);
    editor->setTransitionOfSelected(draft.pending());
    EXPECT_EQ(specOf("a"), (TransitionSpec{P::fade, 400, P::fade, 600}));
    EXPECT_EQ(specOf("b"), (TransitionSpec{P::zoom, 400, P::fade, 600}));
    EXPECT_EQ(history.state().present.label, "transition");
}

// Two slides are never combined. If a slide is chosen on one side while the other side is a slide,
// the exit becomes fade and forcedFade is set. The note clears once the entrance is no longer a
// slide.
TEST_F(TransitionDraftTest, TwoSlidesTurnTheExitIntoFadeWithTheNote)
{
    editor->select("a");
    sync();
    draft.chooseExit(P::slideLeft);
    EXPECT_FALSE(draft.forcedFade());
    draft.chooseEntrance(P::slideUp);
    EXPECT_EQ(draft.pending().outPreset, P::fade);
    EXPECT_TRUE(draft.forcedFade());
    draft.chooseExit(P::slideDown);
    EXPECT_EQ(draft.pending().outPreset, P::fade);
    EXPECT_TRUE(draft.forcedFade());
    draft.chooseEntrance(P::zoom);
    EXPECT_FALSE(draft.forcedFade());
}

TEST_F(TransitionDraftTest, AMoveOverrideLocksEverySlide)
{
    // Line c's \move override locks slides for the whole selection. Presets that are not slides,
    // such as pop, are still accepted.
    editor->select("a");
    editor->addToSelection("c");
    sync();
    EXPECT_TRUE(draft.slideLocked());
    for (P slide : {P::slideUp, P::slideDown, P::slideLeft, P::slideRight}) {
        EXPECT_FALSE(draft.chooseEntrance(slide));
        EXPECT_FALSE(draft.chooseExit(slide));
    }
    EXPECT_TRUE(draft.chooseEntrance(P::pop));
}

TEST_F(TransitionDraftTest, ASelectionChangeDiscardsPendingChoicesAndOtherRebuildsKeepThem)
{
    editor->select("a");
    sync();
    draft.chooseEntrance(P::blur);
    draft.setEntranceMs(1200);
    editor->setPlayhead(500ms);
    sync(); // same lines, same markers
    EXPECT_EQ(draft.pending().inPreset, P::blur);
    // A different selection reloads from line b, which drops the pending blur and its 1200 ms.
    editor->select("b");
    sync();
    EXPECT_EQ(draft.pending().inPreset, P::zoom);
    EXPECT_EQ(draft.pending().inMs, 400);
    // With nothing selected the last values stay, but cannot be applied.
    editor->clearSelection();
    sync();
    EXPECT_EQ(draft.pending().inPreset, P::zoom);
    EXPECT_FALSE(draft.canApply());
}

TEST_F(TransitionDraftTest, ApplyingReloadsFromTheLinesAndClearsTheNote)
{
    editor->select("a");
    sync();
    draft.chooseEntrance(P::slideUp);
    draft.chooseExit(P::slideDown);
    ASSERT_TRUE(draft.forcedFade());
    editor->setTransitionOfSelected(draft.pending());
    // Syncing after applying reloads from the lines, so forcedFade drops while the stored exit
    // stays fade.
    sync();
    EXPECT_FALSE(draft.forcedFade());
    EXPECT_EQ(specOf("a"), (TransitionSpec{P::slideUp, 400, P::fade, 400}));
}

TEST(TransitionChoices, TheExitListHasNoEntranceOnlyEffect)
{
    // There are 14 entrance choices and 10 exit choices. The four entrance-only effects are
    // refused as exits, even by a draft that has nothing loaded.
    EXPECT_EQ(TransitionDraft::entranceChoices().size(), 14);
    const QList<P> exits = TransitionDraft::exitChoices();
    EXPECT_EQ(exits.size(), 10);
    for (P only : {P::spin, P::flip, P::tracking, P::typewriter})
        EXPECT_FALSE(exits.contains(only));
    TransitionDraft draft;
    EXPECT_FALSE(draft.chooseExit(P::typewriter));
}

TEST(TransitionChoices, DurationsSnapToStepsWithinTheRange)
{
    TransitionDraft draft;
    // Durations snap to steps of 100 between 100 and 2000. 0 rises to 100, 149 rounds to 100, 150
    // rounds to 200, 1960 rounds to 2000, and 9000 clamps to 2000.
    const std::pair<int, int> cases[]
        = {{0, 100}, {149, 100}, {150, 200}, {1960, 2000}, {9000, 2000}};
    for (const auto &[in, expected] : cases) {
        draft.setEntranceMs(in);
        EXPECT_EQ(draft.pending().inMs, expected) << in;
    }
}

} // namespace
} // namespace kolvane::testing
