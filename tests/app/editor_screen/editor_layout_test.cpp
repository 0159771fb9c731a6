/*
 * Checks the pure layout rules and the shortcut matching without any window. A parameterized suite
 * feeds window sizes into EditorLayout::forSize and compares its four flags and, for narrow
 * layouts, the tabs it offers. Further tests pin the app bar title and preview height thresholds
 * and how the timeline tab folds into the preview. The shortcut tests pass a key, modifiers and
 * sometimes a native virtual key to matchEditorShortcut and check which EditorCommand comes back,
 * including on non-Latin layouts. The last test ties EditorAction::invoke's typing check to each
 * shortcut's suppressedWhileTyping flag.
 */
#include "common/layout/editor_layout.h"
#include "core/editor_screen/editor_shortcuts.h"

#include <QList>

#include <gtest/gtest.h>

#include <limits>

namespace kolvane {
namespace {

using T = EditorTab;

// One expected outcome for one window size. The tabs list is compared only when wide is false, so
// the wide cases leave it empty.
struct LayoutCase
{
    double width;
    double height;
    bool wide;
    bool rail;
    bool timelineWithPreview;
    bool compact;
    QList<EditorTab> tabs;
};

class EditorLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(EditorLayoutTest, FollowsTheWindowSize)
{
    const LayoutCase &c = GetParam();
    const EditorLayout layout = EditorLayout::forSize(QSizeF(c.width, c.height));
    EXPECT_EQ(layout.wide, c.wide);
    EXPECT_EQ(layout.rail, c.rail);
    EXPECT_EQ(layout.timelineWithPreview, c.timelineWithPreview);
    EXPECT_EQ(layout.compactAppBar, c.compact);
    // A wide layout shows every pane as a column, so there is no tab list to check.
    if (!c.wide) {
        EXPECT_EQ(layout.visibleTabs(), c.tabs);
    }
}

// kAllTabs is the narrow tab order when the timeline has its own page. kWithPreview drops the
// timeline and goes with every case whose timelineWithPreview is true.
const QList<EditorTab> kAllTabs{T::preview, T::timeline, T::list, T::style};
const QList<EditorTab> kWithPreview{T::preview, T::list, T::style};

// The cases sit on both sides of each threshold. 900x560 is wide but 900x559 and 899x560 are not,
// so both the width and the height must reach those values. 700x500 against 700x560 flips
// timelineWithPreview. 600 against 601 wide flips the compact bar. 500x599 against 500x800 flips
// timelineWithPreview without a rail.
INSTANTIATE_TEST_SUITE_P(
    Sizes,
    EditorLayoutTest,
    ::testing::Values(LayoutCase{1000, 700, true, false, false, false, {}},
                      LayoutCase{900, 560, true, false, false, false, {}},
                      LayoutCase{900, 559, false, true, true, false, kWithPreview},
                      LayoutCase{899, 560, false, true, true, false, kWithPreview},
                      LayoutCase{700, 500, false, true, false, false, kAllTabs},
                      LayoutCase{700, 560, false, true, true, false, kWithPreview},
                      LayoutCase{500, 800, false, false, true, true, kWithPreview},
                      LayoutCase{500, 599, false, false, false, true, kAllTabs},
                      LayoutCase{600, 400, false, true, false, true, kAllTabs},
                      LayoutCase{601, 400, false, true, false, false, kAllTabs},
                      LayoutCase{800, 900, false, false, true, false, kWithPreview}));

// Every comparison with NaN is false, so an undefined size must fall through every threshold to
// the default-constructed layout.
TEST(EditorLayoutTest, AnUndefinedSizeIsNarrowWithoutRailOrCompactBar)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const EditorLayout layout = EditorLayout::forSize(QSizeF(nan, nan));
    EXPECT_EQ(layout, EditorLayout{});
}

// At 700x560 the timeline sits under the preview, so picking the timeline tab shows the preview
// page. At 700x500 the timeline keeps its own page. The other tabs always map to themselves.
TEST(EditorLayoutTest, TheTimelineTabShowsThePreviewWhileItSitsUnderThePreview)
{
    const EditorLayout under = EditorLayout::forSize(QSizeF(700, 560));
    const EditorLayout separate = EditorLayout::forSize(QSizeF(700, 500));
    EXPECT_EQ(under.shownTab(T::timeline), T::preview);
    EXPECT_EQ(separate.shownTab(T::timeline), T::timeline);
    for (EditorTab tab : {T::preview, T::list, T::style})
        EXPECT_EQ(under.shownTab(tab), tab);
}

// The title mode switches at 40 and at 340: 39.9 gives none and 339.5 is still only the logo. The
// preview heights are pinned for both reserve constants: 700 gives 432, 300 gives 80, and 500 with
// the narrow reserve gives 288.
TEST(EditorLayoutTest, TitleAndPreviewSizes)
{
    EXPECT_EQ(appBarTitleModeFor(39.9), AppBarTitleMode::none);
    EXPECT_EQ(appBarTitleModeFor(40), AppBarTitleMode::logo);
    EXPECT_EQ(appBarTitleModeFor(339.5), AppBarTitleMode::logo);
    EXPECT_EQ(appBarTitleModeFor(340), AppBarTitleMode::logoAndName);
    EXPECT_EQ(previewHeightFor(700, kWidePreviewReserve), 432);
    EXPECT_EQ(previewHeightFor(300, kWidePreviewReserve), 80);
    EXPECT_EQ(previewHeightFor(500, kNarrowPreviewReserve), 288);
}

// A nullopt command means no shortcut may match the chord.
struct ChordCase
{
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<EditorCommand> command;
};

TEST(EditorShortcutsTest, MatchExactlyTheirModifiers)
{
    using C = EditorCommand;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Any extra modifier rejects a chord, as Ctrl+Alt+Z, Ctrl+Space and Ctrl+Delete show. The
    // keypad modifier is the exception: Delete from the keypad still deletes. Y redoes only with
    // Ctrl alone.
    const ChordCase cases[] = {
        {Qt::Key_Z, ctrl, C::undo},
        {Qt::Key_Z, ctrlShift, C::redo},
        {Qt::Key_Z, Qt::NoModifier, std::nullopt},
        {Qt::Key_Z, ctrl | Qt::AltModifier, std::nullopt},
        {Qt::Key_Y, ctrl, C::redo},
        {Qt::Key_Y, ctrlShift, std::nullopt},
        {Qt::Key_Space, Qt::NoModifier, C::togglePlay},
        {Qt::Key_Space, ctrl, std::nullopt},
        {Qt::Key_Space, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Delete, Qt::NoModifier, C::deleteSelected},
        {Qt::Key_Delete, Qt::KeypadModifier, C::deleteSelected},
        {Qt::Key_Delete, ctrl, std::nullopt},
        {Qt::Key_Backspace, Qt::NoModifier, C::deleteSelected},
        {Qt::Key_Backspace, ctrl, std::nullopt},
        {Qt::Key_A, ctrl, C::selectAll},
        {Qt::Key_N, ctrl, C::addSubtitle},
        {Qt::Key_O, ctrl, C::pickVideo},
        {Qt::Key_S, ctrl, C::save},
        {Qt::Key_S, ctrlShift, C::exportAss},
    };
    for (const ChordCase &c : cases) {
        const std::optional<EditorShortcut> match = matchEditorShortcut(c.key, c.modifiers);
        // ASSERT ends the loop at the first wrong presence. Printing the key and the modifiers
        // identifies the failing case.
        ASSERT_EQ(match.has_value(), c.command.has_value()) << c.key << " " << c.modifiers;
        if (match) {
            EXPECT_EQ(match->command, *c.command) << c.key;
        }
    }
}

// The layout field only labels failure messages.
struct LayoutKeyCase
{
    const char *layout;
    int key; // what key() reports: the letter that layout types
    Qt::KeyboardModifiers modifiers;
    quint32 nativeVirtualKey; // the Latin key at that position
    std::optional<EditorCommand> command;
};

TEST(EditorShortcutsTest, NonLatinLayoutsMatchByTheKeyPosition)
{
    using C = EditorCommand;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The native key is used only with Ctrl held, no other modifiers, and a non-zero native key
    // that is a letter. When key() is already a Latin letter it wins over the native key, as the
    // two AZERTY cases show.
    const LayoutKeyCase cases[] = {
        {"Russian Ctrl+Я", 0x042F, ctrl, 'Z', C::undo},
        {"Russian Ctrl+Shift+Я", 0x042F, ctrl | Qt::ShiftModifier, 'Z', C::redo},
        {"Russian Ctrl+Н", 0x041D, ctrl, 'Y', C::redo},
        {"Russian Ctrl+Ф", 0x0424, ctrl, 'A', C::selectAll},
        {"Russian Ctrl+Ы", 0x042B, ctrl, 'S', C::save},
        {"Russian Ctrl+Т", 0x0422, ctrl, 'N', C::addSubtitle},
        {"Russian Ctrl+Щ", 0x0429, ctrl, 'O', C::pickVideo},
        {"Greek Ctrl+Ζ", 0x0396, ctrl, 'Z', C::undo},
        {"Arabic Ctrl+ئ", 0x0626, ctrl, 'Z', C::undo},
        {"Thai Ctrl+ผ", 0x0E1C, ctrl, 'Z', C::undo},
        {"Russian Я without Ctrl", 0x042F, Qt::NoModifier, 'Z', std::nullopt},
        {"Russian Ctrl+Alt+Я", 0x042F, ctrl | Qt::AltModifier, 'Z', std::nullopt},
        {"no native key", 0x042F, ctrl, 0, std::nullopt},
        {"native key not a letter", 0x042F, ctrl, 0xFF08, std::nullopt},
        // A Latin layout means the letter it types: AZERTY's Z sits where QWERTY has W.
        {"AZERTY Ctrl+Z", Qt::Key_Z, ctrl, 'W', C::undo},
        {"AZERTY Ctrl+W", Qt::Key_W, ctrl, 'Z', std::nullopt},
    };
    for (const LayoutKeyCase &c : cases) {
        const std::optional<EditorShortcut> match
            = matchEditorShortcut(c.key, c.modifiers, c.nativeVirtualKey);
        ASSERT_EQ(match.has_value(), c.command.has_value()) << c.layout;
        if (match) {
            EXPECT_EQ(match->command, *c.command) << c.layout;
        }
    }
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // XKB reports the lower-case keysym of a letter key.
    const std::optional<EditorShortcut> keysym = matchEditorShortcut(0x044F, ctrl, 'z');
    // On XKB platforms the native key is lower-case, so 'z' must match the same undo as 'Z'.
    ASSERT_TRUE(keysym);
    EXPECT_EQ(keysym->command, C::undo);
#endif
}

TEST(EditorShortcutsTest, TypingHoldsBackOnlyTheMarkedIntents)
{
    int runs = 0;
    const EditorIntent marked{[&runs] { ++runs; }, true};
    const EditorIntent unmarked{[&runs] { ++runs; }, false};
    // A marked intent is held back while typing: invoke returns false and the lambda does not run.
    // It runs once typing is false. An unmarked intent runs even while typing, so runs ends at 2.
    EXPECT_FALSE(EditorAction::invoke(marked, true));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(EditorAction::invoke(marked, false));
    EXPECT_TRUE(EditorAction::invoke(unmarked, true));
    EXPECT_EQ(runs, 2);
    // Exactly the keys that type or edit text in a field are held back.
    for (const EditorShortcut &s : editorShortcuts()) {
        // Chords and function keys type nothing: they work from a field too.
        static const QList<EditorCommand> untyped{EditorCommand::addSubtitle,
                                                 EditorCommand::pickVideo,
                                                 EditorCommand::exportAss,
                                                 EditorCommand::save,
                                                 EditorCommand::nextProblem,
                                                 EditorCommand::previousProblem,
                                                 EditorCommand::checkSpelling,
                                                 EditorCommand::addLineAtPlayhead,
                                                 EditorCommand::find,
                                                 EditorCommand::replace,
                                                 EditorCommand::findNext,
                                                 EditorCommand::findPrevious};
        // Checked both ways. Every command outside untyped must be suppressed while typing, and
        // every command inside it must not be.
        EXPECT_EQ(s.suppressedWhileTyping, !untyped.contains(s.command)) << s.key;
    }
}

} // namespace
} // namespace kolvane
