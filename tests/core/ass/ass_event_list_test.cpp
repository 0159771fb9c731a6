/*
 * Tests AssEventList, a chunked list of events whose copies share storage, against QList<AssEvent>
 * as a reference model. The first test drives both through 2000 random edits. After each edit it
 * checks that both hold the very same event objects in the same order. It also checks that a copy
 * taken before the edit still matches the model's earlier copy. The other two tests check how far
 * chunks stay shared after a copy and one replace, and that moving lines out to a QList and back
 * in leaves other holders intact.
 */
#include "core/ass/ass_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kolvane {
namespace {

// Builds a new event whose id and text are both the decimal form of n, so failure messages and the
// removeIf filter can be read straight off the id.
AssEvent numbered(int n)
{
    AssEventFields f;
    f.id = QString::number(n);
    f.text = f.id;
    return AssEvent(std::move(f));
}

// Compares by object identity, not by value, through both the range-for iterator and operator[],
// so a mismatch in either access path shows up. ASSERT leaves the helper at the first mismatch,
// and the caller then checks HasFatalFailure.
void expectSame(const AssEventList &list, const QList<AssEvent> &model, int step)
{
    ASSERT_EQ(list.size(), model.size()) << "step " << step;
    qsizetype i = 0;
    for (const AssEvent &e : list) {
        ASSERT_TRUE(e.isSameObject(model[i])) << "step " << step << ", line " << i;
        ASSERT_TRUE(list[i].isSameObject(model[i])) << "step " << step << ", line " << i;
        ++i;
    }
}

// Random edits on a line list and on a plain list side by side, through
// lengths of several chunks; a copy taken before each edit never sees it.
TEST(AssEventListTest, ActsLikeAPlainListAndCopiesStayApart)
{
    // A fixed seed makes every step, and so any failing step, repeatable.
    std::mt19937 random(7);
    const auto pick = [&](qsizetype below) {
        // Returns a value in [0, below); below must be positive, and every caller passes at least
        // 1.
        return qsizetype(random() % quint32(below));
    };
    AssEventList list;
    QList<AssEvent> model;
    int next = 0;
    qsizetype longest = 0;
    for (int step = 0; step < 2000; ++step) {
        const AssEventList before = list;
        const QList<AssEvent> modelBefore = model;
        const qsizetype size = model.size();
        // An empty list can only grow, so op 0 is forced at size 0; every other op needs an
        // existing index.
        const int op = size == 0 ? 0 : int(random() % 7);
        switch (op) {
        case 0: // a batch, so the list soon spans several chunks
            for (qsizetype n = 1 + pick(100); n > 0; --n) {
                const AssEvent e = numbered(next++);
                list.append(e);
                model.append(e);
            }
            break;
        case 1: {
            // at may equal size, which inserts at the end.
            const qsizetype at = pick(size + 1);
            const qsizetype n = 1 + pick(3);
            const AssEvent e = numbered(next++);
            list.insert(at, n, e);
            model.insert(at, n, e);
            break;
        }
        case 2: {
            const qsizetype at = pick(size);
            // Removes 1 to min(size - at, 60) lines and never runs past the end; for example size
            // 10 and at 7 give pick(3), so n is 1, 2 or 3.
            const qsizetype n = 1 + pick(std::min<qsizetype>(size - at, 60));
            list.remove(at, n);
            model.remove(at, n);
            break;
        }
        case 3: {
            const qsizetype at = pick(size);
            const AssEvent e = numbered(next++);
            list.replace(at, e);
            model[at] = e;
            break;
        }
        case 4: {
            const qsizetype from = pick(size);
            const qsizetype to = pick(size);
            list.move(from, to);
            model.move(from, to);
            break;
        }
        case 5: {
            const qsizetype at = pick(size);
            EXPECT_TRUE(list.takeAt(at).isSameObject(model.takeAt(at)));
            break;
        }
        case 6:
            // Truncates only once the list is over 1200 lines, so the walk keeps growing overall
            // and reaches several chunks.
            if (size > 1200) {
                const qsizetype keep = pick(size);
                list.resize(keep);
                model.resize(keep);
            }
            break;
        }
        expectSame(list, model, step);
        expectSame(before, modelBefore, step);
        // Stops at the first fatal failure so one wrong step does not produce thousands of
        // follow-on reports.
        if (HasFatalFailure())
            return;
        longest = std::max(longest, list.size());
    }
    // Confirms that the random walk really reached more than four chunks, so edits across chunk
    // boundaries were exercised.
    EXPECT_GT(longest, 4 * AssEventList::kChunk);
    // Grows the list to at least three chunks so the slice below has room to cross a boundary.
    while (list.size() < 3 * AssEventList::kChunk) {
        const AssEvent e = numbered(next++);
        list.append(e);
        model.append(e);
    }
    // Round trip through toList and the constructor taking a QList.
    expectSame(AssEventList(list.toList()), model, -1);
    // Starting three lines before the end of the first chunk, a 300-line slice straddles the first
    // chunk boundary.
    const qsizetype from = AssEventList::kChunk - 3;
    expectSame(list.mid(from, 300), model.mid(from, 300), -1);
    // Drops ids ending in 5, about one line in ten, spread over every chunk.
    const auto dropped = [](const AssEvent &e) {
        return e.id().endsWith(u'5');
    };
    // Both lists must report the same number of removed lines.
    EXPECT_EQ(list.removeIf(dropped), model.removeIf(dropped));
    expectSame(list, model, -1);
}

TEST(AssEventListTest, AnEditCopiesOnlyTheChunkItTouches)
{
    AssEventList original;
    for (int i = 0; i < 1000; ++i)
        original.append(numbered(i));
    AssEventList copy = original;
    // A plain copy shares all of its storage with the source.
    EXPECT_TRUE(copy.isSharedWith(original));

    copy.replace(700, numbered(-1));
    EXPECT_FALSE(copy.isSharedWith(original));
    EXPECT_EQ(original[700].id(), QStringLiteral("700"));
    // Index of the only chunk the replace should have copied.
    const qsizetype edited = 700 / AssEventList::kChunk;
    for (qsizetype i = 0; i < 1000; ++i)
        ASSERT_EQ(copy.sameChunkAt(i, original), i / AssEventList::kChunk != edited) << i;
    // Dropping either list frees only the chunk the edit made its own.
    EXPECT_EQ(copy.ownedLines(), AssEventList::kChunk);
    EXPECT_EQ(original.ownedLines(), AssEventList::kChunk);
    // A third holder shares copy's edited chunk, so copy no longer owns any lines alone.
    const AssEventList third = copy;
    EXPECT_EQ(copy.ownedLines(), 0);
}

// Moving lines out of a list and into one touches no other holder's lines.
TEST(AssEventListTest, MovingTheLinesOutAndInLeavesOtherHoldersWhole)
{
    AssEventList original;
    for (int i = 0; i < 600; ++i)
        original.append(numbered(i));
    AssEventList edited = original;
    edited.replace(300, numbered(-1)); // owns that chunk, shares the others

    // The rvalue toList leaves edited empty; lines from still-shared chunks are the same objects
    // that original holds.
    QList<AssEvent> taken = std::move(edited).toList();
    EXPECT_TRUE(edited.isEmpty());
    ASSERT_EQ(taken.size(), 600);
    EXPECT_EQ(taken[300].id(), QStringLiteral("-1"));
    EXPECT_EQ(original[300].id(), QStringLiteral("300"));
    for (qsizetype i = 0; i < 600; ++i) {
        if (i != 300) {
            ASSERT_TRUE(taken[i].isSameObject(original[i])) << i;
        }
    }

    const QList<AssEvent> alsoHeld = taken; // shared: copied, not emptied
    const AssEventList fromShared(QList<AssEvent>{alsoHeld});
    EXPECT_EQ(alsoHeld.size(), 600);
    const AssEventList fromOwn(std::move(taken));
    // Both lists must hold exactly the objects in alsoHeld, whichever way they were built.
    for (const AssEventList *list : {&fromShared, &fromOwn}) {
        ASSERT_EQ(list->size(), 600);
        for (qsizetype i = 0; i < 600; ++i)
            ASSERT_TRUE((*list)[i].isSameObject(alsoHeld[i])) << i;
    }
}

} // namespace
} // namespace kolvane
