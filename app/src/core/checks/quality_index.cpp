#include "core/checks/quality_index.h"

#include <QHash>

#include <cmath>

namespace kolvane {
namespace {

// Per layer while rows are relinked: the layer's last row so far and the
// latest end of its rows so far.
struct LayerState
{
    int layer = 0;
    int lastRow = -1;
    qint64 maxEnd = 0;
    bool found = false; // the walk back reached the layer's previous row
    bool open = true;   // the walk forward still changes this layer's rows
};

class LayerStates
{
public:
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
    const AssEvent &line = row.line;
    if (line.isComment())
        return 0;
    const qint64 start = line.start().count();
    const qint64 end = line.end().count();
    const AssTime duration = line.duration();
    qint64 shared = 0;
    if (row.prevMaxEnd != kNone && row.prevMaxEnd > start)
        shared = std::min(row.prevMaxEnd, end) - start;
    if (row.nextStart != kNoNext && end > row.nextStart)
        shared = std::max(shared, end - std::max(row.nextStart, start));
    if (shared > 0)
        add({ProblemKind::overlap, double(shared)});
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
        if (gap >= 0 && gap < m_rules.minGap.count())
            add({ProblemKind::gap, double(gap)});
    }
    if (duration > m_rules.maxDuration)
        add({ProblemKind::maxDuration, double(duration.count())});
    return count;
}

void QualityIndex::setMask(Row &row)
{
    if (row.mask != 0) {
        --m_problemLines;
        m_problemIds.remove(row.line.id());
    }
    std::array<Problem, kProblemKindCount> problems{};
    const int count = judge(row, problems);
    quint8 mask = 0;
    for (int i = 0; i < count; ++i)
        mask |= quint8(1U << unsigned(problems[i].kind));
    row.mask = mask;
    if (mask != 0) {
        ++m_problemLines;
        m_problemIds.insert(row.line.id());
    }
}

QList<int> QualityIndex::update(const QList<AssEvent> &events)
{
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = events.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && m_rows[head].line.isSameObject(events[head]))
        ++head;
    if (head == oldCount && head == newCount)
        return {};
    qsizetype tail = 0;
    while (tail < oldCount - head && tail < newCount - head
           && m_rows[oldCount - 1 - tail].line.isSameObject(events[newCount - 1 - tail]))
        ++tail;
    const qsizetype oldEnd = oldCount - tail;
    const qsizetype newEnd = newCount - tail;

    QList<int> layers;
    auto addLayer = [&layers](const AssEvent &line) {
        if (!line.isComment() && !layers.contains(line.layer()))
            layers.append(line.layer());
    };
    // A line whose text stayed (a timing edit, a re-sort) keeps its measure.
    QHash<QString, qsizetype> oldRowOf;
    oldRowOf.reserve(oldEnd - head);
    for (qsizetype i = head; i < oldEnd; ++i) {
        const Row &row = m_rows[i];
        if (row.mask != 0) {
            --m_problemLines;
            m_problemIds.remove(row.line.id());
        }
        addLayer(row.line);
        oldRowOf.insert(row.line.id(), i);
    }
    QList<Row> middle;
    middle.reserve(newEnd - head);
    for (qsizetype i = head; i < newEnd; ++i) {
        const AssEvent &line = events[i];
        Row row;
        row.line = line;
        const auto found = oldRowOf.constFind(line.id());
        if (found != oldRowOf.cend() && m_rows[*found].line.text() == line.text())
            row.text = m_rows[*found].text;
        else
            row.text = measureVisibleText(line.text());
        addLayer(line);
        middle.append(std::move(row));
    }
    if (newEnd - head > oldEnd - head)
        m_rows.insert(head, (newEnd - head) - (oldEnd - head), Row{});
    else if (newEnd < oldEnd)
        m_rows.remove(head, oldEnd - newEnd);
    for (qsizetype i = 0; i < middle.size(); ++i)
        m_rows[head + i] = std::move(middle[i]);

    QList<int> touched;
    touched.reserve(middle.size() + 4);
    for (qsizetype i = head; i < newEnd; ++i)
        touched.append(int(i));
    relink(int(head), int(newEnd), layers, touched);
    for (int row : std::as_const(touched))
        setMask(m_rows[row]);
    return touched;
}

void QualityIndex::relink(int first, int last, const QList<int> &layers, QList<int> &touched)
{
    if (layers.isEmpty())
        return;
    LayerStates states(layers, kNone);
    auto setNext = [&](LayerState &state, qint64 start) {
        if (state.lastRow >= 0 && m_rows[state.lastRow].nextStart != start) {
            m_rows[state.lastRow].nextStart = start;
            touched.append(state.lastRow);
        }
    };
    // Back to each layer's row before the change.
    qsizetype pending = layers.size();
    for (int i = first - 1; i >= 0 && pending > 0; --i) {
        const Row &row = m_rows[i];
        if (row.line.isComment())
            continue;
        LayerState *state = states.find(row.line.layer());
        if (!state || state->found)
            continue;
        state->found = true;
        state->lastRow = i;
        state->maxEnd = std::max(row.prevMaxEnd, qint64(row.line.end().count()));
        --pending;
    }
    // Through the changed rows.
    for (int i = first; i < last; ++i) {
        Row &row = m_rows[i];
        row.prevMaxEnd = kNone;
        row.nextStart = kNoNext;
        if (row.line.isComment())
            continue;
        LayerState *state = states.find(row.line.layer());
        setNext(*state, row.line.start().count());
        row.prevMaxEnd = state->maxEnd;
        state->lastRow = i;
        state->maxEnd = std::max(state->maxEnd, qint64(row.line.end().count()));
    }
    // On until each layer's rows see what they saw before.
    qsizetype open = layers.size();
    const int count = int(m_rows.size());
    for (int i = last; i < count && open > 0; ++i) {
        Row &row = m_rows[i];
        if (row.line.isComment())
            continue;
        LayerState *state = states.find(row.line.layer());
        if (!state || !state->open)
            continue;
        setNext(*state, row.line.start().count());
        if (row.prevMaxEnd == state->maxEnd) {
            state->open = false;
            --open;
            continue;
        }
        row.prevMaxEnd = state->maxEnd;
        touched.append(i);
        state->lastRow = i;
        state->maxEnd = std::max(state->maxEnd, qint64(row.line.end().count()));
    }
    for (LayerState &state : states.all()) {
        if (state.open)
            setNext(state, kNoNext);
    }
}

void QualityIndex::setRules(const QualityRules &rules)
{
    m_rules = rules;
    for (Row &row : m_rows)
        setMask(row);
}

QList<Problem> QualityIndex::problemsAt(int row) const
{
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
    return problems.first();
}

std::optional<int> QualityIndex::nextProblemRow(int from, bool forward) const
{
    const int count = int(m_rows.size());
    if (m_problemLines == 0 || count == 0)
        return std::nullopt;
    int row = (from < 0 || from >= count) ? (forward ? -1 : count) : from;
    for (int step = 0; step < count; ++step) {
        row = forward ? (row + 1) % count : (row - 1 + count) % count;
        if (m_rows[row].mask != 0)
            return row;
    }
    return std::nullopt;
}

} // namespace kolvane
