#pragma once

#include "core/ass/ass_model.h"
#include "core/checks/quality_rules.h"
#include "core/checks/visible_text.h"

#include <QList>
#include <QSet>

#include <array>
#include <optional>

namespace kolvane {

// The kinds of problem, worst first: a row's badge shows the first it has.
enum class ProblemKind : quint8 {
    overlap,      // ms shared with another line of the same layer
    cps,          // characters per second
    minDuration,  // ms
    charsPerLine, // characters of the longest line
    lines,        // number of lines
    gap,          // ms to the next line of the same layer
    maxDuration,  // ms
};
inline constexpr int kProblemKindCount = 7;

// The command line's names: "cps", "chars-per-line", "lines", "min-duration",
// "max-duration", "gap", "overlap".
[[nodiscard]] QString problemKindName(ProblemKind kind);

// Characters per second to one decimal; 0 for a line of no length.
[[nodiscard]] double charactersPerSecond(int characters, AssTime duration);

struct Problem
{
    ProblemKind kind;
    double value; // CPS to one decimal, else a whole count or milliseconds

    friend bool operator==(const Problem &, const Problem &) = default;
};

// Every line measured against the rules, kept up to date line by line.
//
// A line's own problems depend on its text and times; gaps and overlaps on
// its neighbours in the same layer: the next line's start and the latest end
// of the lines before it. `update` finds the lines an edit touched by handle
// (the unchanged head and tail of the list are a pointer compare each), measures
// only those, and then walks from them to their same-layer neighbours, going on
// only while the latest end a neighbour sees still changes. An edit of one line
// of 20,000 therefore measures one text and visits a few rows. A text the
// index has seen before (the same string object, as a timing edit or a re-sort
// keeps it) is not measured again. Comment lines have no problems and do not
// count as neighbours.
class QualityIndex
{
public:
    explicit QualityIndex(QualityRules rules = {});

    // Follows a new line list (sorted by start, as documents keep it). The rows,
    // counted in the new list, whose problems may look different now, each once.
    QList<int> update(const AssEventList &events);
    // Re-judges every row; texts are not measured again.
    void setRules(const QualityRules &rules);
    [[nodiscard]] const QualityRules &rules() const { return m_rules; }

    [[nodiscard]] int rowCount() const { return int(m_rows.size()); }
    [[nodiscard]] int problemLineCount() const { return m_problemLines; }
    [[nodiscard]] bool hasProblems(int row) const { return maskAt(row) != 0; }
    // By id, for panes that do not count rows (the timeline's blocks).
    [[nodiscard]] bool lineHasProblems(const QString &id) const;
    // Every problem of the row, worst first.
    [[nodiscard]] QList<Problem> problemsAt(int row) const;
    [[nodiscard]] std::optional<Problem> worstAt(int row) const;
    [[nodiscard]] const VisibleText &textAt(int row) const { return m_rows[row].text; }
    // The next row after `from` (forward) or before it that has a problem,
    // wrapping around; nothing when no row has one. `from` may be -1.
    [[nodiscard]] std::optional<int> nextProblemRow(int from, bool forward) const;

private:
    static constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    static constexpr qint64 kNoNext = std::numeric_limits<qint64>::max();
    // What the rules need of a line, kept beside its measure so that judging
    // and relinking never leave this array.
    struct Row
    {
        qint64 start = 0;
        qint64 end = 0;
        qint64 prevMaxEnd = kNone;  // latest end of earlier lines in the layer
        qint64 nextStart = kNoNext; // start of the next line in the layer
        VisibleText text;
        int layer = 0;
        bool comment = false;
        bool touched = false; // listed by the running update already
        quint8 mask = 0;      // bit per ProblemKind
    };
    [[nodiscard]] quint8 maskAt(int row) const
    {
        return row >= 0 && row < m_rows.size() ? m_rows[row].mask : 0;
    }
    // Writes the row's problems, worst first, and says how many there are.
    int judge(const Row &row, std::array<Problem, kProblemKindCount> &out) const;
    void relink(int first, int last, const QList<int> &layers, QList<int> &touched);
    void setMask(int row);
    [[nodiscard]] QList<Row> measured(const AssEventList &events,
                                      qsizetype first,
                                      qsizetype last,
                                      qsizetype oldFirst,
                                      qsizetype oldLast) const;

    QualityRules m_rules;
    QList<Row> m_rows;
    AssEventList m_lines; // the list followed last, shared with its document
    int m_problemLines = 0;
    // Built when first asked for after an edit of many lines, then kept up to
    // date by the small edits: opening a file does not hash every id.
    mutable QSet<QString> m_problemIds;
    mutable bool m_problemIdsValid = true;
};

} // namespace kolvane
