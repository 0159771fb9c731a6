/*
 * Implements AssEventList, which stores events in a table of QList chunks of kChunk each, so
 * copies share chunks and an edit detaches only the chunks it touches. Every chunk but the last is
 * full, so an index splits into chunk and position by shift and mask. Edits in the middle go
 * through cutTail: the tail is cut off into a flat list, the list is changed at its end, and the
 * tail is appended back.
 */
#include "core/ass/ass_model.h"

namespace kolvane {

AssEventList::AssEventList(const QList<AssEvent> &events)
{
    // Ceiling division: 5 events in chunks of 4 need 2 chunks.
    m_chunks.reserve((events.size() + kChunk - 1) / kChunk);
    for (qsizetype at = 0; at < events.size(); at += kChunk)
        m_chunks.append(events.mid(at, kChunk));
    m_size = events.size();
}

AssEventList::AssEventList(QList<AssEvent> &&events)
{
    // A shared source cannot be moved from without changing its other owners, so it is copied
    // instead.
    if (!events.isDetached()) {
        *this = AssEventList(std::as_const(events));
        return;
    }
    m_chunks.reserve((events.size() + kChunk - 1) / kChunk);
    for (AssEvent &e : events)
        append(std::move(e));
    // Leaves the source empty once its elements have been moved out.
    events.clear();
}

AssEventList::AssEventList(std::initializer_list<AssEvent> events)
{
    for (const AssEvent &e : events)
        append(e);
}

void AssEventList::append(AssEvent event)
{
    // With kChunk a power of two, as the shifts by kChunkBits require, this is m_size modulo
    // kChunk; zero means the last chunk is full or none exists yet, so a new one is opened.
    if ((m_size & (kChunk - 1)) == 0) {
        QList<AssEvent> chunk;
        chunk.reserve(kChunk);
        m_chunks.append(std::move(chunk));
    }
    m_chunks.last().append(std::move(event));
    ++m_size;
}

void AssEventList::append(const AssEventList &events)
{
    // Appending to an empty list takes the other list's chunks shared instead of copying events.
    if (isEmpty()) {
        *this = events;
        return;
    }
    for (const AssEvent &e : events)
        append(e);
}

namespace {

// Cuts the list to its first `from` lines and returns the rest.
QList<AssEvent> cutTail(QList<QList<AssEvent>> &chunks, qsizetype &size, qsizetype from)
{
    QList<AssEvent> tail;
    tail.reserve(size - from);
    // from splits into chunk index and offset: with chunks of 4, from = 6 gives chunk 1 and offset
    // 2.
    const qsizetype firstChunk = from >> AssEventList::kChunkBits;
    for (qsizetype c = firstChunk; c < chunks.size(); ++c) {
        const QList<AssEvent> &chunk = std::as_const(chunks).at(c);
        const qsizetype skip = c == firstChunk ? from & (AssEventList::kChunk - 1) : 0;
        tail.append(chunk.sliced(skip));
    }
    const qsizetype keep = from & (AssEventList::kChunk - 1);
    // An offset of zero drops that chunk entirely; otherwise the chunk stays, trimmed to the kept
    // lines.
    chunks.resize(keep == 0 ? firstChunk : firstChunk + 1);
    if (keep != 0)
        chunks.last().resize(keep);
    size = from;
    return tail;
}

} // namespace

void AssEventList::insert(qsizetype i, qsizetype n, const AssEvent &event)
{
    Q_ASSERT(i >= 0 && i <= m_size && n >= 0);
    // n copies go after the first i lines, then the old tail; an insertion near the start rebuilds
    // most of the list.
    QList<AssEvent> tail = cutTail(m_chunks, m_size, i);
    for (qsizetype k = 0; k < n; ++k)
        append(event);
    for (AssEvent &e : tail)
        append(std::move(e));
}

void AssEventList::remove(qsizetype i, qsizetype n)
{
    Q_ASSERT(i >= 0 && n >= 0 && i + n <= m_size);
    if (n == 0)
        return;
    QList<AssEvent> tail = cutTail(m_chunks, m_size, i);
    // The first n tail entries are the removed lines and are skipped.
    for (qsizetype k = n; k < tail.size(); ++k)
        append(std::move(tail[k]));
}

AssEvent AssEventList::takeAt(qsizetype i)
{
    AssEvent taken = (*this)[i];
    removeAt(i);
    return taken;
}

void AssEventList::move(qsizetype from, qsizetype to)
{
    Q_ASSERT(from >= 0 && from < m_size && to >= 0 && to < m_size);
    if (from == to)
        return;
    // Only the lines between the two places shift.
    const AssEvent moving = (*this)[from];
    const qsizetype step = from < to ? 1 : -1;
    // For from 2 and to 5, slots 2 to 4 take the events from 3 to 5, and slot 5 gets the moved
    // one.
    for (qsizetype k = from; k != to; k += step) {
        // A copy first: detaching the chunk written to may move the one read.
        AssEvent next = (*this)[k + step];
        replace(k, std::move(next));
    }
    replace(to, moving);
}

void AssEventList::resize(qsizetype n)
{
    if (n < m_size) {
        cutTail(m_chunks, m_size, n);
        return;
    }
    while (m_size < n)
        append(AssEvent());
}

AssEventList AssEventList::mid(qsizetype from, qsizetype n) const
{
    // An out-of-range from is clamped; a negative n means up to the end.
    from = std::clamp<qsizetype>(from, 0, m_size);
    const qsizetype end = n < 0 ? m_size : std::min(m_size, from + n);
    // The whole range returns a copy that shares every chunk.
    if (from == 0 && end == m_size)
        return *this;
    AssEventList out;
    for (qsizetype k = from; k < end; ++k)
        out.append((*this)[k]);
    return out;
}

qsizetype AssEventList::ownedLines() const
{
    // A shared chunk table means no line is owned alone, so the count is 0; otherwise each
    // unshared chunk adds its lines.
    if (!m_chunks.isDetached())
        return 0;
    qsizetype owned = 0;
    for (const QList<AssEvent> &chunk : m_chunks) {
        if (chunk.isDetached())
            owned += chunk.size();
    }
    return owned;
}

QList<AssEvent> AssEventList::toList() &&
{
    QList<AssEvent> out;
    out.reserve(m_size);
    // Events are moved out only where neither the table nor the chunk is shared; other chunks are
    // copied, so their sharers are untouched.
    const bool ownTable = m_chunks.isDetached();
    for (qsizetype c = 0; c < m_chunks.size(); ++c) {
        const QList<AssEvent> &chunk = std::as_const(m_chunks)[c];
        if (ownTable && chunk.isDetached()) {
            for (AssEvent &e : m_chunks[c]) // neither the table nor the chunk is shared
                out.append(std::move(e));
        } else {
            out.append(chunk);
        }
    }
    *this = {};
    return out;
}

QList<AssEvent> AssEventList::toList() const &
{
    QList<AssEvent> out;
    out.reserve(m_size);
    for (const QList<AssEvent> &chunk : m_chunks)
        out.append(chunk);
    return out;
}

} // namespace kolvane
