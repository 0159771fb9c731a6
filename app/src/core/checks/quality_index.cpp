/*
 * Keeps a verdict of the rules for every line of a subtitle event list and refreshes it in small
 * steps. `update` takes the window in which the new list differs from the followed one and
 * measures only that window, reusing text measures found at or next to their old places. It
 * splices those rows in, and then `relink` repairs each affected layer's prevMaxEnd and nextStart
 * links outward until they match what they were. `setMask` turns `judge`'s problems into a bit
 * mask and keeps the problem-line count and the lazily built id set in step, and queries run
 * `judge` again on the stored row rather than keeping problem values.
 */
#include "core/checks/quality_index.h"

#include "core/subtitle_list/line_list_diff.h"

#include <cmath>

namespace kolvane {
namespace {

// Per layer while rows are relinked: the layer's last row so far and the
// latest end of its rows so far.
struct LayerState
{
    int layer = 0;
    // Index of the layer's latest non-comment row reached by the walk; -1 while there is none,
    // which makes setNext do nothing.
    int lastRow = -1;
    // Starts at kNone, as LayerStates passes it, so a layer with no earlier row gives its first
    // row no overlap.
    qint64 maxEnd = 0;
    bool found = false; // the walk back reached the layer's previous row
    bool open = true;   // the walk forward still changes this layer's rows
};

class LayerStates
{
public:
    // One state per layer the edit touched; found and open keep their defaults (false, true).
    LayerStates(const QList<int> &layers, qint64 none)
    {
        m_states.reserve(layers.size());
        for (int layer : layers)
            m_states.append({layer, -1, none});
    }
    // Nothing for a layer the edit did not touch. Documents have few layers:
    // a short list with the last hit remembered beats a hash.
    LayerState *find(int layer)
    {
        // Rows of one layer tend to come in runs, so the last hit is tried before the scan.
        if (m_last < m_states.size() && m_states[m_last].layer == layer)
            return &m_states[m_last];
        for (qsizetype i = 0; i < m_states.size(); ++i) {
            if (m_states[i].layer == layer) {
                m_last = i;
                return &m_states[i];
            }
        }
        return nullptr;
    }
    QList<LayerState> &all() { return m_states; }

private:
    QList<LayerState> m_states;
    qsizetype m_last = 0;
};

} // namespace

// Rounds to tenths: 35 characters over 2000 ms is 350000 / 2000 = 175, so 17.5. A zero or negative
// duration gives 0 instead of being divided by.
double charactersPerSecond(int characters, AssTime duration)
{
    if (duration.count() <= 0)
        return 0.0;
    return std::round(characters * 10000.0 / double(duration.count())) / 10.0;
}

QString problemKindName(ProblemKind kind)
{
    switch (kind) {
    case ProblemKind::overlap:
        return QStringLiteral("overlap");
    case ProblemKind::cps:
        return QStringLiteral("cps");
    case ProblemKind::minDuration:
        return QStringLiteral("min-duration");
    case ProblemKind::charsPerLine:
        return QStringLiteral("chars-per-line");
    case ProblemKind::lines:
        return QStringLiteral("lines");
    case ProblemKind::gap:
        return QStringLiteral("gap");
    case ProblemKind::maxDuration:
        return QStringLiteral("max-duration");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

QualityIndex::QualityIndex(QualityRules rules)
    : m_rules(rules)
{}

int QualityIndex::judge(const Row &row, std::array<Problem, kProblemKindCount> &out) const
{
    int count = 0;
    const auto add = [&out, &count](Problem problem) {
        out[count++] = problem;
    };
    // A comment line has no problems, and nothing is written into `out` for it.
    if (row.comment)
        return 0;
    const qint64 start = row.start;
    const qint64 end = row.end;
    const AssTime duration(end - start);
    // Overlap is the larger of two shares: with the earlier lines up to their latest end, and with
    // the next line. For start 1000, end 3000, prevMaxEnd 1500 and nextStart 2600 that is max(500,
    // 400) = 500 ms.
    qint64 shared = 0;
    if (row.prevMaxEnd != kNone && row.prevMaxEnd > start)
        shared = std::min(row.prevMaxEnd, end) - start;
    if (row.nextStart != kNoNext && end > row.nextStart)
        shared = std::max(shared, end - std::max(row.nextStart, start));
    // Problems are added in the enum's order, so `out` comes out worst first without sorting.
    if (shared > 0)
        add({ProblemKind::overlap, double(shared)});
    // CPS needs a positive duration and some visible text; a zero-length line is caught by
    // minDuration instead.
    if (duration.count() > 0 && row.text.characters > 0) {
        const double cps = charactersPerSecond(row.text.characters, duration);
        if (cps > m_rules.maxCps)
            add({ProblemKind::cps, cps});
    }
    if (duration < m_rules.minDuration)
        add({ProblemKind::minDuration, double(duration.count())});
    if (row.text.longestLine > m_rules.maxCharsPerLine)
        add({ProblemKind::charsPerLine, double(row.text.longestLine)});
    if (row.text.lines > m_rules.maxLines)
        add({ProblemKind::lines, double(row.text.lines)});
    if (row.nextStart != kNoNext) {
        const qint64 gap = row.nextStart - end;
        // A negative gap is an overlap, already counted above, so only gaps from 0 to minGap - 1
        // are reported; a line with no next line in its layer has no gap.
        if (gap >= 0 && gap < m_rules.minGap.count())
            add({ProblemKind::gap, double(gap)});
    }
    if (duration > m_rules.maxDuration)
        add({ProblemKind::maxDuration, double(duration.count())});
    return count;
}

void QualityIndex::setMask(int at)
{
    Row &row = m_rows[at];
    std::array<Problem, kProblemKindCount> problems{};
    const int count = judge(row, problems);
    // The mask keeps only the kinds; problemsAt recomputes the values when they are asked for.
    quint8 mask = 0;
    for (int i = 0; i < count; ++i)
        mask |= quint8(1U << unsigned(problems[i].kind));
    const bool had = row.mask != 0;
    row.mask = mask;
    // The count and the id set change only when the row moves between having some problem and
    // having none; a change of kinds alone leaves them as they are.
    if (had == (mask != 0))
        return;
    m_problemLines += mask != 0 ? 1 : -1;
    // While the set is invalid it is rebuilt from the masks on demand, so it need not be edited
    // here.
    if (!m_problemIdsValid)
        return;
    if (mask != 0)
        m_problemIds.insert(m_lines[at].id());
    else
        m_problemIds.remove(m_lines[at].id());
}

QList<QualityIndex::Row> QualityIndex::measured(const AssEventList &events,
                                                qsizetype first,
                                                qsizetype last,
                                                qsizetype oldFirst,
                                                qsizetype oldLast) const
{
    // A text held by an old row is the same string object when an edit kept
    // it (new times, undo): its measure is reused. Such a row is at its old
    // place or, when a line moved or came and went beside it, one row off;
    // texts further away are measured again, which costs about what looking
    // them up would.
    const auto sameText = [](const QString &a, const QString &b) {
        return a.size() == b.size() && a.constData() == b.constData();
    };
    QList<Row> rows;
    // Called before m_lines and m_rows are replaced, so the old indexes [oldFirst, oldLast) still
    // name the previous rows. Only start, end, layer, comment and text are set here; the links are
    // left to relink.
    rows.resize(last - first);
    for (qsizetype i = first; i < last; ++i) {
        const AssEvent &line = events[i];
        Row &row = rows[i - first];
        row.start = line.start().count();
        row.end = line.end().count();
        row.layer = line.layer();
        row.comment = line.isComment();
        const QString &text = line.text();
        // An empty text keeps the default measure, and nothing is looked up for it.
        if (text.isEmpty())
            continue;
        const qsizetype sameRow = oldFirst + (i - first);
        bool reused = false;
        // Candidates must lie inside the old differing window; rows of the unchanged head and tail
        // are never used for reuse.
        for (const qsizetype old : {sameRow, sameRow - 1, sameRow + 1}) {
            if (old >= oldFirst && old < oldLast && sameText(m_lines[old].text(), text)) {
                row.text = m_rows[old].text;
                reused = true;
                break;
            }
        }
        if (!reused)
            row.text = measureVisibleText(text);
    }
    return rows;
}

QList<int> QualityIndex::update(const AssEventList &events)
{
    // Rows [head, oldEnd) of the old list give way to lines [head, newEnd) of the new one, and
    // everything outside that window is kept.
    const LineListWindow window = differingWindow(m_lines, events);
    const qsizetype head = window.begin;
    const qsizetype oldEnd = window.oldEnd;
    const qsizetype newEnd = window.newEnd;
    if (head == oldEnd && head == newEnd) {
        m_lines = events; // the same lines: share the newer list
        return {};
    }

    // Layers of both the removed and the new rows, so the neighbours of a line that left a layer
    // are relinked as well as those of one that arrived. Comment rows add no layer.
    QList<int> layers;
    auto addLayer = [&layers](const Row &row) {
        if (!row.comment && !layers.contains(row.layer))
            layers.append(row.layer);
    };
    // Keeping the ids of the problem lines costs a hash per line of the edit;
    // past an eighth of the document building them anew when asked is cheaper.
    const qsizetype span = (oldEnd - head) + (newEnd - head);
    // For 20,000 rows the set is dropped once the window's old plus new rows exceed 2,500.
    if (m_problemIdsValid && span * 8 > m_rows.size()) {
        m_problemIdsValid = false;
        m_problemIds.clear();
    }
    // Old rows leave the count and the set before they are overwritten; their new versions are
    // counted again by setMask.
    for (qsizetype i = head; i < oldEnd; ++i) {
        const Row &row = m_rows[i];
        if (row.mask != 0) {
            --m_problemLines;
            if (m_problemIdsValid)
                m_problemIds.remove(m_lines[i].id());
        }
        addLayer(row);
    }
    // Must run before m_lines is reassigned below, because reuse compares against the old texts.
    QList<Row> middle = measured(events, head, newEnd, head, oldEnd);
    for (const Row &row : std::as_const(middle))
        addLayer(row);
    // When the whole list differs, the new rows replace the array. Otherwise the window is resized
    // in place and filled, and rows outside it keep their links for relink to check.
    if (head == 0 && oldEnd == m_rows.size() && newEnd == events.size()) {
        m_rows = std::move(middle);
    } else {
        if (newEnd > oldEnd)
            m_rows.insert(head, newEnd - oldEnd, Row{});
        else if (newEnd < oldEnd)
            m_rows.remove(head, oldEnd - newEnd);
        std::move(middle.begin(), middle.end(), m_rows.begin() + head);
    }
    m_lines = events;

    QList<int> touched;
    // The extra room is for the neighbours that relink adds.
    touched.reserve(newEnd - head + 4);
    for (qsizetype i = head; i < newEnd; ++i) {
        // Flagged so that relink does not list a new row a second time; the flags are cleared
        // below so the next update starts clean.
        m_rows[i].touched = true;
        touched.append(int(i));
    }
    relink(int(head), int(newEnd), layers, touched);
    for (int row : std::as_const(touched)) {
        m_rows[row].touched = false;
        // Every touched row, new or relinked, is judged only after all links are final.
        setMask(row);
    }
    return touched;
}

void QualityIndex::relink(int first, int last, const QList<int> &layers, QList<int> &touched)
{
    // Only comment rows changed. None of them takes part in links, and the changed rows are
    // already in `touched`.
    if (layers.isEmpty())
        return;
    // m_rows is not resized during the walk, so the pointer stays valid throughout.
    Row *rows = m_rows.data();
    const auto touch = [rows, &touched](int at) {
        if (!rows[at].touched) {
            rows[at].touched = true;
            touched.append(at);
        }
    };
    LayerStates states(layers, kNone);
    // Points the layer's latest row at `start`, listing that row only if its link actually
    // changes.
    auto setNext = [&](LayerState &state, qint64 start) {
        if (state.lastRow >= 0 && rows[state.lastRow].nextStart != start) {
            rows[state.lastRow].nextStart = start;
            touch(state.lastRow);
        }
    };
    // Back to each layer's row before the change.
    qsizetype pending = layers.size();
    // For each layer, maxEnd becomes the latest end up to and including its last row before the
    // change. A layer without such a row keeps lastRow -1 and maxEnd kNone. The walk ends once
    // every layer is found.
    for (int i = first - 1; i >= 0 && pending > 0; --i) {
        const Row &row = rows[i];
        if (row.comment)
            continue;
        LayerState *state = states.find(row.layer);
        if (!state || state->found)
            continue;
        state->found = true;
        state->lastRow = i;
        state->maxEnd = std::max(row.prevMaxEnd, row.end);
        --pending;
    }
    // Through the changed rows.
    for (int i = first; i < last; ++i) {
        Row &row = rows[i];
        // Links are reset first, so a comment row ends up with none.
        row.prevMaxEnd = kNone;
        row.nextStart = kNoNext;
        if (row.comment)
            continue;
        // Never null here, because update listed the layer of every non-comment new row.
        LayerState *state = states.find(row.layer);
        setNext(*state, row.start);
        row.prevMaxEnd = state->maxEnd;
        state->lastRow = i;
        state->maxEnd = std::max(state->maxEnd, row.end);
    }
    // On until each layer's rows see what they saw before.
    qsizetype open = layers.size();
    const int count = int(m_rows.size());
    for (int i = last; i < count && open > 0; ++i) {
        Row &row = rows[i];
        if (row.comment)
            continue;
        LayerState *state = states.find(row.layer);
        if (!state || !state->open)
            continue;
        setNext(*state, row.start);
        // setNext has already linked the layer's last changed row to this one. A row that saw the
        // same latest end before has an unchanged end of its own, so every later row of the layer
        // also sees what it saw, and the layer is closed.
        if (row.prevMaxEnd == state->maxEnd) {
            state->open = false;
            --open;
            continue;
        }
        row.prevMaxEnd = state->maxEnd;
        // Its overlap may differ now, so it is judged again.
        touch(i);
        state->lastRow = i;
        state->maxEnd = std::max(state->maxEnd, row.end);
    }
    // A layer still open ran to the end of the list, so its last row now has no next line.
    for (LayerState &state : states.all()) {
        if (state.open)
            setNext(state, kNoNext);
    }
}

void QualityIndex::setRules(const QualityRules &rules)
{
    // m_problemLines stays right through setMask's flips, while the id set is dropped and rebuilt
    // when it is first asked for.
    m_rules = rules;
    m_problemIdsValid = false;
    m_problemIds.clear();
    for (int row = 0; row < m_rows.size(); ++row)
        setMask(row);
}

bool QualityIndex::lineHasProblems(const QString &id) const
{
    // Built from the masks on first use after being dropped; it is mutable so that this const
    // query can cache it.
    if (!m_problemIdsValid) {
        m_problemIds.reserve(m_problemLines);
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (m_rows[row].mask != 0)
                m_problemIds.insert(m_lines[row].id());
        }
        m_problemIdsValid = true;
    }
    return m_problemIds.contains(id);
}

QList<Problem> QualityIndex::problemsAt(int row) const
{
    // The mask lets rows without problems skip judging. Values are not stored, so judge runs again
    // for the other rows.
    if (row < 0 || row >= m_rows.size() || m_rows[row].mask == 0)
        return {};
    std::array<Problem, kProblemKindCount> problems{};
    const int count = judge(m_rows[row], problems);
    return QList<Problem>(problems.begin(), problems.begin() + count);
}

std::optional<Problem> QualityIndex::worstAt(int row) const
{
    const QList<Problem> problems = problemsAt(row);
    if (problems.isEmpty())
        return std::nullopt;
    // judge writes in the enum's order, so the first problem is the worst.
    return problems.first();
}

std::optional<int> QualityIndex::nextProblemRow(int from, bool forward) const
{
    const int count = int(m_rows.size());
    if (m_problemLines == 0 || count == 0)
        return std::nullopt;
    // An out-of-range `from` starts just outside the list, so the first step lands on row 0 when
    // going forward and on the last row when going back.
    int row = (from < 0 || from >= count) ? (forward ? -1 : count) : from;
    // count steps visit every row once, with `from` itself last: for 5 rows and from 3 forward,
    // the order is 4, 0, 1, 2, 3.
    for (int step = 0; step < count; ++step) {
        row = forward ? (row + 1) % count : (row - 1 + count) % count;
        if (m_rows[row].mask != 0)
            return row;
    }
    return std::nullopt;
}

} // namespace kolvane
