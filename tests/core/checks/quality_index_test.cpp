/*
 * Checks an index that reports, for each row of an ASS event list, which quality rules it breaks,
 * such as reading speed, line length and count, duration, and gap or overlap with same-layer
 * neighbours. A table gives one case per rule, with the expected problems and their values. A
 * randomized test applies 400 edits and requires the incrementally updated index to agree with one
 * built fresh on the same list. A last test checks that one edit touches only nearby rows, that
 * problem rows can be stepped through with wrap-around, and that changing the rules rescans every
 * row.
 */
#include "core/checks/quality_index.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace kolvane::testing {
namespace {

// Only layer, times, text and the comment flag are set; every other event field keeps its default.
AssEvent line(AssTime start, AssTime end, const QString &text, int layer = 0, bool comment = false)
{
    return AssEvent(AssEventFields{
        .layer = layer, .start = start, .end = end, .text = text, .comment = comment});
}

// A new index per call keeps each case independent of earlier updates; rules default unless given.
QList<Problem> problemsOf(const AssEventList &lines, int row, QualityRules rules = {})
{
    QualityIndex index(rules);
    index.update(lines);
    return index.problemsAt(row);
}

struct CheckCase
{
    const char *name;
    AssEventList lines;
    int row;
    QList<Problem> expected;
};

TEST(QualityChecks, EachRuleOnItsOwn)
{
    using K = ProblemKind;
    const QString ok = QStringLiteral("Twenty characters ok");
    // Twenty visible characters keeps ok under every default limit, so each case breaks only the
    // rule it names.
    const QList<CheckCase> cases{
        {"clean", {line(0ms, 2000ms, ok)}, 0, {}},
        // 40 characters in 2 s is 20 CPS.
        {"cps", {line(0ms, 2000ms, ok + ok)}, 0, {{K::cps, 20.0}}},
        // Tags and breaks do not make a line read faster.
        {"cps ignores tags", {line(0ms, 2000ms, "{\\b1}" + ok + "{\\b0}\\N" + ok.left(14))}, 0, {}},
        {"chars per line", {line(0ms, 4000ms, QString(43, u'x'))}, 0, {{K::charsPerLine, 43}}},
        {"lines", {line(0ms, 3000ms, "a\\Nb\\Nc")}, 0, {{K::lines, 3}}},
        {"min duration", {line(0ms, 800ms, "Hi")}, 0, {{K::minDuration, 800}}},
        {"max duration", {line(0ms, 7001ms, ok)}, 0, {{K::maxDuration, 7001}}},
        {"gap", {line(0ms, 2000ms, ok), line(2050ms, 4000ms, ok)}, 0, {{K::gap, 50}}},
        {"touching lines are below the gap",
         {line(0ms, 2000ms, ok), line(2000ms, 4000ms, ok)},
         0,
         {{K::gap, 0}}},
        {"other layer neither gap nor overlap",
         {line(0ms, 2000ms, ok), line(1000ms, 3000ms, ok, 1)},
         0,
         {}},
        {"overlap on both lines",
         {line(0ms, 2000ms, ok), line(1700ms, 4000ms, ok)},
         1,
         {{K::overlap, 300}}},
        // The third line sits inside the first, past the second's end.
        {"overlap with a long earlier line",
         {line(0ms, 9000ms, ok), line(1000ms, 2000ms, ok), line(3000ms, 5000ms, ok)},
         2,
         {{K::overlap, 2000}}},
        {"comment skipped", {line(0ms, 100ms, QString(90, u'x'), 0, true)}, 0, {}},
        {"comment is no neighbour",
         {line(0ms, 2000ms, ok), line(2010ms, 3000ms, ok, 0, true), line(2500ms, 4500ms, ok)},
         0,
         {}},
        {"worst first",
         {line(0ms, 500ms, ok + ok), line(400ms, 2000ms, ok)},
         0,
         {{K::overlap, 100}, {K::cps, 80.0}, {K::minDuration, 500}}},
    };
    for (const CheckCase &c : cases)
        EXPECT_EQ(problemsOf(c.lines, c.row), c.expected) << c.name;

    // The relaxed preset accepts the 50 ms gap that the default rules flag.
    QualityRules loose = rulesOfPreset(RulesPreset::relaxed);
    EXPECT_TRUE(problemsOf({line(0ms, 2000ms, ok), line(2050ms, 4000ms, ok)}, 0, loose).isEmpty());
}

QList<QList<Problem>> allProblems(const QualityIndex &index)
{
    QList<QList<Problem>> all;
    for (int row = 0; row < index.rowCount(); ++row)
        all.append(index.problemsAt(row));
    return all;
}

// Whatever sequence of edits reaches a document, the index that followed them
// says what an index built on that document says.
// Texts of one length that read differently: breaks and tags among letters.
QString randomText(QRandomGenerator &random, int length)
{
    // left() can cut the last piece, so some texts end with a partial tag or a lone backslash.
    static const QString pieces[] = {
        QStringLiteral("x"), QStringLiteral("\\N"), QStringLiteral("{\\i1}"), QStringLiteral(" ")};
    QString text;
    while (text.size() < length)
        text += pieces[random.bounded(4)];
    return text.left(length);
}

TEST(QualityIndexUpdates, AgreeWithAFreshScanAfterRandomEdits)
{
    // The fixed seed makes the edit sequence repeatable, so a failing step can be reproduced.
    QRandomGenerator random(7);
    AssEventList lines;
    for (int i = 0; i < 60; ++i) {
        // Starts are 1500 ms apart plus up to 400 ms of jitter, with durations of 300 to 3000 ms,
        // so neighbours sometimes overlap or leave short gaps. About one line in ten is a comment.
        const AssTime start(i * 1500 + random.bounded(400));
        lines.append(line(start,
                          start + AssTime(random.bounded(300, 3000)),
                          randomText(random, random.bounded(5, 60)),
                          random.bounded(2),
                          random.bounded(10) == 0));
    }
    sortEventsByStart(lines);
    QualityIndex followed;
    followed.update(lines);
    for (int step = 0; step < 400; ++step) {
        const int at = random.bounded(int(lines.size()));
        switch (random.bounded(6)) {
        case 0: { // move a line
            const AssEvent &old = lines[at];
            // Clamped at zero, and the end moves with the start so the duration is kept.
            const AssTime start = std::max(0ms, old.start() + AssTime(random.bounded(-3000, 3000)));
            lines.replace(at, old.copyWith({.start = start, .end = start + old.duration()}));
            // Every edit that changes a start re-sorts, so both indexes always see the list in
            // start order.
            sortEventsByStart(lines);
            break;
        }
        case 1: // stretch its end
            lines.replace(at,
                          lines[at].copyWith(
                              {.end = lines[at].start() + AssTime(random.bounded(50, 12000))}));
            break;
        case 2: // retype
            lines.replace(at, lines[at].copyWith({.text = randomText(random, random.bounded(0, 90))}));
            break;
        case 3: { // shift every line: the texts stay the same objects
            const AssTime by(random.bounded(1, 500));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const AssEvent &l = lines[i];
                lines.replace(i, l.copyWith({.start = l.start() + by, .end = l.end() + by}));
            }
            break;
        }
        case 4: // read again from a file: equal lines, every object and text new
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const AssEvent &l = lines[i];
                const QString &text = l.text();
                lines.replace(i,
                              line(l.start(),
                                   l.end(),
                                   QString(text.constData(), text.size()),
                                   l.layer(),
                                   l.isComment()));
            }
            break;
        // Removing one line and adding one keeps the count at 60.
        default: // delete one, add one
            lines.removeAt(at);
            const AssTime start(random.bounded(90000));
            lines.append(line(start, start + 1500ms, "new", random.bounded(2)));
            sortEventsByStart(lines);
        }
        followed.update(lines);
        QualityIndex fresh;
        fresh.update(lines);
        ASSERT_EQ(allProblems(followed), allProblems(fresh)) << "after step " << step;
        // Texts, the problem count and lookup by event id must agree too, not only the problem
        // lists.
        for (int row = 0; row < fresh.rowCount(); ++row)
            ASSERT_TRUE(followed.textAt(row) == fresh.textAt(row)) << "row " << row;
        ASSERT_EQ(followed.problemLineCount(), fresh.problemLineCount()) << "after step " << step;
        for (const AssEvent &l : std::as_const(lines))
            ASSERT_EQ(followed.lineHasProblems(l.id()), fresh.lineHasProblems(l.id()));
    }
}

TEST(QualityIndexUpdates, OneEditTouchesItsNeighboursOnly)
{
    AssEventList lines;
    // Lines of 2 s, spaced 3 s apart, leave 1 s gaps, and five characters break no default rule.
    for (int i = 0; i < 1000; ++i)
        lines.append(line(AssTime(i * 3000), AssTime(i * 3000 + 2000), "Hello"));
    QualityIndex index;
    index.update(lines);
    EXPECT_EQ(index.problemLineCount(), 0);
    // Updating with an unchanged list reports no touched rows.
    EXPECT_TRUE(index.update(lines).isEmpty());

    // Line 500 now runs into line 501: both show it, the one before is told too.
    lines.replace(500, lines[500].copyWith({.end = AssTime(501 * 3000 + 200)}));
    const QList<int> touched = index.update(lines);
    EXPECT_LE(touched.size(), 4);
    EXPECT_TRUE(touched.contains(500));
    EXPECT_TRUE(index.hasProblems(500));
    EXPECT_TRUE(index.hasProblems(501));
    EXPECT_EQ(index.problemLineCount(), 2);
    EXPECT_TRUE(index.lineHasProblems(lines[501].id()));
    EXPECT_FALSE(index.lineHasProblems(lines[499].id()));

    // Forward from -1 finds 500, then 501, then wraps back to 500; backward from -1 starts at the
    // last problem row, 501.
    EXPECT_EQ(index.nextProblemRow(-1, true), 500);
    EXPECT_EQ(index.nextProblemRow(500, true), 501);
    EXPECT_EQ(index.nextProblemRow(501, true), 500); // wraps
    EXPECT_EQ(index.nextProblemRow(-1, false), 501);

    // Fields not named take their defaults. Every "Hello" has five characters, more than three, so
    // all 1000 rows become problems at once.
    index.setRules({.maxCharsPerLine = 3});
    EXPECT_EQ(index.problemLineCount(), 1000);
}

} // namespace
} // namespace kolvane::testing
