/*
 * Tests find and replace over an editor's subtitle lines. A FindSession bound to the editor counts
 * matches and steps through them in document order, wrapping at either end and selecting the
 * matched line. It also replaces one match or all of them as undoable edits. The fixture loads
 * four lines and switches the session on, and each test then sets its own query. The last test
 * calls find::replaceAll on a bare document, with no editor or session.
 */
#include "core/find/find_replace.h"
#include "core/find/find_session.h"

#include "core/editor/editor_fixture.h"

namespace kolvane::testing {
namespace {

class FindSessionTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Lines a to d: "cat" appears once in a, never in b, twice in c (the first one wrapped in
        // tags) and once as "Cat" in d, so a search that ignores case counts 4 matches.
        start({makeLine(0ms, 1000ms, "a", "the cat sat"),
               makeLine(1000ms, 2000ms, "b", "no match"),
               makeLine(2000ms, 3000ms, "c", "{\\i1}cat{\\i0} and cat"),
               makeLine(3000ms, 4000ms, "d", "Cat!")});
        // The session is built only after start() has loaded the editor it reads, and it is
        // switched on so that it follows edits.
        session = std::make_unique<FindSession>(*editor);
        session->setActive(true);
    }

    [[nodiscard]] QString textOf(const QString &id) const { return line(id).text(); }

    std::unique_ptr<FindSession> session; // made once the editor is
};

TEST_F(FindSessionTest, NextAndPreviousGoRoundTheDocument)
{
    session->setQuery({.pattern = "cat"});
    EXPECT_EQ(session->total(), 4);
    EXPECT_EQ(session->matchedLines(), (QSet<QString>{"a", "c", "d"}));
    editor->clearSelection();
    // Each findNext should land on one (line, offset) pair. In c the first "cat" sits at 5, after
    // the five characters of "{\i1}", and the second at 18. The fifth step wraps back to a.
    const QList<std::pair<QString, qsizetype>> forward
        = {{"a", 4}, {"c", 5}, {"c", 18}, {"d", 0}, {"a", 4}};
    for (qsizetype i = 0; i < forward.size(); ++i) {
        ASSERT_TRUE(session->findNext());
        EXPECT_EQ(session->current()->lineId, forward[i].first) << i;
        EXPECT_EQ(session->current()->span.start, forward[i].second) << i;
        EXPECT_EQ(editor->state().selectedIds, QStringList{forward[i].first});
        // currentNumber is the 1-based position among the 4 matches, so i % 4 + 1 gives 1, 2, 3, 4
        // and then 1 again after the wrap.
        EXPECT_EQ(session->currentNumber(), i % 4 + 1);
    }
    ASSERT_TRUE(session->findPrevious()); // from a's match, round the start
    EXPECT_EQ(session->current()->lineId, "d");
    ASSERT_TRUE(session->findPrevious());
    // Stepping back from d reaches the later of c's two matches, at offset 18.
    EXPECT_EQ(session->current()->span.start, 18);

    // b has no match, so the next match after it is c's first.
    editor->select("b"); // a line picked by hand: the search goes on from there
    ASSERT_TRUE(session->findNext());
    EXPECT_EQ(session->current()->lineId, "c");
    EXPECT_EQ(session->current()->span.start, 5);

    // A query with no matches makes findNext fail and brings the count to 0.
    session->setQuery({.pattern = "zebra"});
    EXPECT_FALSE(session->findNext());
    EXPECT_EQ(session->total(), 0);
}

TEST_F(FindSessionTest, ReplaceAllIsOneUndoStepAndUndoRestoresEveryLine)
{
    const QStringList before = {textOf("a"), textOf("b"), textOf("c"), textOf("d")};
    // The history length is taken first so the check below shows that three changed lines add
    // exactly one undo entry.
    const int steps = history.state().past.size();
    session->setQuery({.pattern = "cat", .replacement = "dog"});
    // All 4 matches are replaced across three lines, and b is left alone.
    EXPECT_EQ(session->replaceAll(), 4);
    EXPECT_EQ(textOf("a"), "the dog sat");
    EXPECT_EQ(textOf("c"), "{\\i1}dog{\\i0} and dog");
    EXPECT_EQ(textOf("d"), "dog!");
    EXPECT_EQ(history.state().past.size(), steps + 1);
    EXPECT_EQ(editor->state().status, StatusText::plural("findReplacedCount", 4));
    // Once "cat" has become "dog", the recount over the edited lines finds nothing.
    EXPECT_EQ(session->total(), 0); // counted again after the edit
    EXPECT_TRUE(session->matchedLines().isEmpty());

    // A single undo restores every line, and the session recounts back to 4.
    editor->undo();
    EXPECT_EQ((QStringList{textOf("a"), textOf("b"), textOf("c"), textOf("d")}), before);
    EXPECT_EQ(session->total(), 4);
}

TEST_F(FindSessionTest, ReplaceChangesTheCurrentMatchThenGoesOn)
{
    // The replacement contains the pattern, so after replacing, the session has to move past the
    // inserted text instead of finding the "cat" inside "a cat".
    session->setQuery({.pattern = "cat", .replacement = "a cat"}); // the replacement matches too
    editor->select("c");
    ASSERT_TRUE(session->findNext());
    EXPECT_EQ(session->current()->span.start, 5);
    ASSERT_TRUE(session->replaceCurrent());
    EXPECT_EQ(textOf("c"), "{\\i1}a cat{\\i0} and cat");
    // Not the cat just written, but the next one.
    EXPECT_EQ(session->current()->lineId, "c");
    EXPECT_EQ(session->current()->span.start, 20);
    EXPECT_EQ(history.state().present.label, "replace");

    // With a different line selected, replaceCurrent leaves the text alone and only moves to that
    // line's match.
    editor->select("a"); // another line selected: replace only finds
    const QString a = textOf("a");
    ASSERT_TRUE(session->replaceCurrent());
    EXPECT_EQ(textOf("a"), a);
    EXPECT_EQ(session->current()->lineId, "a");
}

TEST_F(FindSessionTest, InactiveSessionMarksNothing)
{
    session->setQuery({.pattern = "cat"});
    int emitted = 0;
    // emitted counts every resultsChanged signal from this point on.
    QObject::connect(session.get(), &FindSession::resultsChanged, [&] { ++emitted; });
    session->setActive(false);
    EXPECT_TRUE(session->matchedLines().isEmpty());
    editor->updateEvent("b", line("b").copyWith({.text = "cat"}));
    // The one signal comes from setActive(false) clearing the marks. The edit to b, made while the
    // session is off, sends none.
    EXPECT_EQ(emitted, 1); // edits are not followed while closed
    session->setActive(true);
    // Switching the session back on searches the edited document again, which now includes b.
    EXPECT_EQ(session->matchedLines(), (QSet<QString>{"a", "b", "c", "d"}));
}

TEST(FindReplace, ReplaceAllOverManyLinesIsOneEdit)
{
    AssEventList lines;
    // 500 lines: odd indices hold "Hello, world" and even ones a tagged line with no comma pair,
    // so 250 lines match.
    for (int i = 0; i < 500; ++i) {
        lines.append(makeLine(AssTime(i * 1000),
                              AssTime(i * 1000 + 900),
                              QString::number(i),
                              i % 2 ? "Hello, world" : "{\\b1}nothing"));
    }
    const AssDocument doc = documentOf(lines);
    // The regex captures the two words around ", " and swaps them with $2, $1.
    const TextMatcher matcher(
        {.pattern = "(\\w+), (\\w+)", .replacement = "$2, $1", .regex = true});
    const std::optional<EditResult> edit = find::replaceAll(doc, matcher);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->changedEvents.size(), 250);
    EXPECT_EQ(edit->document.events()[1].text(), "world, Hello");
    EXPECT_EQ(edit->document.events()[0].text(), "{\\b1}nothing");
    // A query that matches nothing gives nullopt, not an edit with no changes.
    EXPECT_EQ(find::replaceAll(doc, TextMatcher({.pattern = "zebra"})), std::nullopt);
}

} // namespace
} // namespace kolvane::testing
