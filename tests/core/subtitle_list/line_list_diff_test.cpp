/*
 * Tests diffLineLists, which turns an old and a new subtitle line list into row steps of kind
 * remove, insert, move, change or reset. It also tests differingWindow and the subtitle_row text
 * helpers. Rows match by object identity through isSameObject and by id. An edited copy keeps its
 * id but is a new object, so it must appear as a change. Every step list is also replayed on the
 * old list the way a list model would apply it. The replay must end with exactly the new list's
 * objects, so steps with a wrong index or order fail even when their count is right. Steps apply
 * in sequence, and each index refers to the list as earlier steps left it.
 */
#include "core/subtitle_list/line_list_diff.h"
#include "core/subtitle_list/subtitle_row_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kolvane {
namespace {

using namespace std::chrono_literals;
using Kind = LineListStep::Kind;

// The line's text is its id, and it spans 1000 ms from start.
AssEvent line(const char *id, AssTime start = 0ms)
{
    AssEventFields fields;
    fields.id = QString::fromLatin1(id);
    fields.start = start;
    fields.end = start + 1000ms;
    fields.text = fields.id;
    return AssEvent(std::move(fields));
}

// The same line with other data, as an edit makes it.
AssEvent edited(const AssEvent &e, AssTime start)
{
    // copyWith yields a new object with the same id, which the diff must report as a change.
    return e.copyWith({.start = start});
}

AssEventList lines(std::initializer_list<const char *> ids)
{
    AssEventList out;
    for (const char *id : ids)
        out.append(line(id));
    return out;
}

QStringList idsOf(const AssEventList &events)
{
    QStringList ids;
    for (const AssEvent &e : events)
        ids.append(e.id());
    return ids;
}

// Plays the steps on a copy of `before` the way a list model does, so every
// case also checks that the steps really produce `after`.
AssEventList
replay(const AssEventList &before, const AssEventList &after, const QList<LineListStep> &steps)
{
    AssEventList rows = before;
    for (const LineListStep &s : steps) {
        switch (s.kind) {
        case Kind::remove:
            // first and last are inclusive, so removing 1..2 takes 2 rows.
            rows.remove(s.first, s.last - s.first + 1);
            break;
        case Kind::insert:
            // Inserted rows are copied from after at the same index, so insert steps must use
            // positions in the final list.
            for (qsizetype r = s.first; r <= s.last; ++r)
                rows.insert(r, after[r]);
            break;
        case Kind::move:
            // QList::move semantics: the row at first ends up at index to.
            rows.move(s.first, s.to);
            break;
        case Kind::change:
            for (qsizetype r = s.first; r <= s.last; ++r) {
                EXPECT_EQ(rows[r].id(), after[r].id()) << "a change must keep the row's line";
                if (s.from >= 0) { // where the replaced line sat in the old list
                    // from plus the offset within the span must point at the old object the row
                    // still holds. For example, after moving row 1 to 3, the step change 3..3 from
                    // 1 checks before[1].
                    EXPECT_TRUE(rows[r].isSameObject(before[s.from + r - s.first]));
                }
                rows.replace(r, after[r]);
            }
            break;
        case Kind::reset:
            // A reset swaps in the whole new list.
            rows = after;
            break;
        }
    }
    return rows;
}

void expectReplays(const AssEventList &before,
                   const AssEventList &after,
                   const QList<LineListStep> &steps)
{
    // Ids are compared first so a failure is readable. Then each row must be the very object from
    // after, not only a line with an equal id.
    const AssEventList rows = replay(before, after, steps);
    ASSERT_EQ(idsOf(rows), idsOf(after));
    for (qsizetype r = 0; r < rows.size(); ++r)
        EXPECT_TRUE(rows[r].isSameObject(after[r])) << "row " << r << " shows stale data";
}

TEST(LineListDiffTest, IdenticalListsNeedNothing)
{
    const AssEventList before = lines({"a", "b", "c"});
    // Identical lists, empty lists, and a copy built from the same objects all need no steps.
    EXPECT_TRUE(diffLineLists(before, before).isEmpty());
    EXPECT_TRUE(diffLineLists({}, {}).isEmpty());
    // A rebuilt list that holds the same line objects is still the same list.
    EXPECT_TRUE(diffLineLists(before, AssEventList(before.begin(), before.end())).isEmpty());
}

TEST(LineListDiffTest, RowStepsForTheEditorsEdits)
{
    const AssEventList base = lines({"a", "b", "c", "d", "e"});
    // with() copies base (a to e) and applies one edit lambda, so each case starts from the same
    // five rows.
    auto with = [&](auto change) {
        AssEventList after = base;
        change(after);
        return after;
    };
    // Each step is written as {kind, first, last, to, from}. For a change, from is the row's index
    // in the old list.
    const struct
    {
        const char *name;
        AssEventList after;
        QList<LineListStep> steps;
    } cases[] = {
        {"one changed line",
         with([](auto &l) { l.replace(2, edited(l[2], 5ms)); }),
         {{Kind::change, 2, 2, 0, 2}}},
        {"two changed lines apart",
         with([](auto &l) {
             l.replace(0, edited(l[0], 5ms));
             l.replace(3, edited(l[3], 5ms));
         }),
         {{Kind::change, 0, 0, 0, 0}, {Kind::change, 3, 3, 0, 3}}},
        {"neighbours changed together",
         with([](auto &l) {
             l.replace(1, edited(l[1], 5ms));
             l.replace(2, edited(l[2], 5ms));
         }),
         {{Kind::change, 1, 2, 0, 1}}},
        {"insert in the middle",
         with([](auto &l) { l.insert(2, line("x")); }),
         {{Kind::insert, 2, 2}}},
        {"append two",
         with([](auto &l) {
             l.append(line("x"));
             l.append(line("y"));
         }),
         {{Kind::insert, 5, 6}}},
        {"inserts apart",
         with([](auto &l) {
             l.insert(4, line("y"));
             l.insert(1, line("x"));
         }),
         {{Kind::insert, 1, 1}, {Kind::insert, 5, 5}}},
        {"split: a changed line and a new one after it",
         with([](auto &l) {
             // Row 1 comes before the insert point at 2, so its change index is the same before
             // and after the insert step.
             l.replace(1, edited(l[1], 5ms));
             l.insert(2, line("x"));
         }),
         {{Kind::insert, 2, 2}, {Kind::change, 1, 1, 0, 1}}},
        {"remove one", with([](auto &l) { l.remove(3); }), {{Kind::remove, 3, 3}}},
        {"remove scattered, bottom up",
         with([](auto &l) {
             // Removing index 4 first keeps 1..2 valid, and the expected steps likewise go bottom
             // up.
             l.remove(4);
             l.remove(1, 2);
         }),
         {{Kind::remove, 4, 4}, {Kind::remove, 1, 2}}},
        {"remove all", AssEventList{}, {{Kind::remove, 0, 4}}},
        {"reorder the first below the third",
         with([](auto &l) { l.move(0, 2); }),
         {{Kind::move, 0, 0, 2}}},
        {"reorder up", with([](auto &l) { l.move(4, 1); }), {{Kind::move, 4, 4, 1}}},
        {"re-sort after a later start",
         with([](auto &l) {
             // b moves from 1 to 3. Its change step has first 3 for the new row and from 1 for its
             // old index.
             l.replace(1, edited(l[1], 5000ms));
             l.move(1, 3);
         }),
         {{Kind::move, 1, 1, 3}, {Kind::change, 3, 3, 0, 1}}},
        {"re-sort after an earlier start",
         with([](auto &l) {
             l.replace(4, edited(l[4], 0ms));
             l.move(4, 0);
         }),
         {{Kind::move, 4, 4, 0}, {Kind::change, 0, 0, 0, 4}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The exact step list is checked, and then it is replayed to confirm it produces the new
        // list.
        const QList<LineListStep> steps = diffLineLists(base, c.after);
        EXPECT_EQ(steps, c.steps);
        expectReplays(base, c.after, steps);
    }
}

TEST(LineListDiffTest, UnrelatedListsReset)
{
    const AssEventList before = lines({"a", "b", "c"});
    // New objects with the same ids in the same order are changed rows over 0..2. An unrelated id
    // set, or a reorder that brings in a new id, gives a single reset. Starting from empty, all
    // rows form one insert.
    for (const AssEventList &after : {lines({"x", "y", "z"}), // another document
                                      lines({"a", "b", "c"}), // same ids, new objects...
                                      lines({"c", "a", "x"})}) {
        const QList<LineListStep> steps = diffLineLists(before, after);
        expectReplays(before, after, steps);
        if (after[0].id() == "a") {
            // ...are changed rows, not a reset: the rows keep their identity.
            EXPECT_EQ(steps, (QList<LineListStep>{{Kind::change, 0, 2, 0, 0}}));
        } else {
            ASSERT_EQ(steps.size(), 1);
            EXPECT_EQ(steps[0].kind, Kind::reset);
        }
    }
    const QList<LineListStep> fromEmpty = diffLineLists({}, before);
    EXPECT_EQ(fromEmpty, (QList<LineListStep>{{Kind::insert, 0, 2}}));
}

TEST(LineListDiffTest, ManyScatteredChangesBecomeOneSpan)
{
    // Rows 10, 12, and so on up to 988 change, which is 490 rows. The cases expect one change span
    // 10..988 instead of 490 steps. The unchanged rows inside the span are replaced too, which the
    // replay accepts because they are the same objects.
    AssEventList before;
    for (int i = 0; i < 1000; ++i)
        before.append(line(QByteArray::number(i).constData()));
    AssEventList after = before;
    for (int i = 10; i < 990; i += 2)
        after.replace(i, edited(after[i], 7ms));
    const QList<LineListStep> steps = diffLineLists(before, after);
    EXPECT_EQ(steps, (QList<LineListStep>{{Kind::change, 10, 988, 0, 10}}));
    expectReplays(before, after, steps);
}

// Edits at and around the chunk boundaries of a long list: the window found
// by skipping shared chunks is the one a line-by-line scan finds.
TEST(LineListDiffTest, WindowOfALongListMatchesALineByLineScan)
{
    AssEventList base;
    for (int i = 0; i < 1000; ++i)
        base.append(line(QByteArray::number(i).constData()));
    // The reference scan takes the common prefix by object identity, then a common suffix that may
    // not reach back into the prefix.
    const auto scan = [](const AssEventList &before, const AssEventList &after) {
        // The window fields are begin, oldEnd and newEnd: before[begin, oldEnd) was replaced by
        // after[begin, newEnd).
        LineListWindow w{0, before.size(), after.size()};
        while (w.begin < std::min(before.size(), after.size())
               && before[w.begin].isSameObject(after[w.begin]))
            ++w.begin;
        while (w.oldEnd > w.begin && w.newEnd > w.begin
               && before[w.oldEnd - 1].isSameObject(after[w.newEnd - 1])) {
            --w.oldEnd;
            --w.newEnd;
        }
        return w;
    };
    std::vector<std::function<void(AssEventList &)>> edits;
    // Each position near a multiple of 256 or near either end of the list is edited by replace, by
    // insert and by remove.
    for (const qsizetype at : {0, 1, 255, 256, 257, 511, 512, 767, 768, 998, 999}) {
        edits.emplace_back([at](AssEventList &l) { l.replace(at, edited(l[at], 5ms)); });
        edits.emplace_back([at](AssEventList &l) { l.insert(at, line("new")); });
        edits.emplace_back([at](AssEventList &l) { l.removeAt(at); });
    }
    edits.emplace_back([](AssEventList &l) { l.append(line("new")); });
    edits.emplace_back([](AssEventList &l) {
        l.replace(3, edited(l[3], 5ms));
        l.replace(900, edited(l[900], 5ms));
    });
    edits.emplace_back([](AssEventList &l) { l.move(10, 700); });
    // Cutting the list back to 256 rows drops the tail from a boundary onwards.
    edits.emplace_back([](AssEventList &l) { l.resize(256); });
    for (std::size_t i = 0; i < edits.size(); ++i) {
        AssEventList after = base;
        edits[i](after);
        const LineListWindow got = differingWindow(base, after);
        const LineListWindow want = scan(base, after);
        EXPECT_EQ(got.begin, want.begin) << "edit " << i;
        EXPECT_EQ(got.oldEnd, want.oldEnd) << "edit " << i;
        EXPECT_EQ(got.newEnd, want.newEnd) << "edit " << i;
    }
}

TEST(SubtitleRowTextTest, TitleTimingAndMissingCharacters)
{
    AssEventFields f;
    // 61'990 ms is 0:01:01.99, and 3'723'456 ms is 1:02:03.45, so the hundredths are truncated
    // rather than rounded (456 gives 45).
    f.start = 61'990ms;
    f.end = 3'723'456ms;
    f.style = QStringLiteral("Sign");
    f.text = QStringLiteral("{\\b1}Hello\\Nworld");
    const AssEvent spoken(f);
    // The title drops override tags and turns \N into a newline. Text made only of tags or blanks
    // gives the fallback.
    EXPECT_EQ(subtitle_row::title(spoken, QStringLiteral("(empty)")),
              QStringLiteral("Hello\nworld"));
    EXPECT_EQ(subtitle_row::timing(spoken), QStringLiteral("0:01:01.99 → 1:02:03.45 • Sign"));

    for (const char *tagsOnly : {"{\\an8}{\\fad(200,200)}", "", "{\\b1} "}) {
        f.text = QString::fromLatin1(tagsOnly);
        EXPECT_EQ(subtitle_row::title(AssEvent(f), QStringLiteral("(empty)")),
                  QStringLiteral("(empty)"));
    }
    // The characters are joined by single spaces, and none gives an empty string.
    EXPECT_EQ(subtitle_row::missingCharacters({U'あ', U'😀', U'x'}), QStringLiteral("あ 😀 x"));
    EXPECT_EQ(subtitle_row::missingCharacters({}), QString());
}

} // namespace
} // namespace kolvane
