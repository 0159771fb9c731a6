#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QSet>
#include <QString>

#include <bitset>

namespace kolvane {

// A set of line ids asked "is this line in it?" for every line of a document.
// A bit filter over a few characters of each id turns almost every line away
// without hashing its whole id, which is what keeps commands on a few
// selected lines of a 20,000-line document well under a millisecond.
class IdLookup
{
public:
    IdLookup() = default;
    template<typename Range> explicit IdLookup(const Range &ids)
    {
        for (const QString &id : ids)
            insert(id);
    }

    void insert(const QString &id)
    {
        m_ids.insert(id);
        m_bits.set(bucket(id));
    }
    [[nodiscard]] bool contains(const QString &id) const
    {
        return !m_ids.isEmpty() && m_bits.test(bucket(id)) && m_ids.contains(id);
    }
    [[nodiscard]] bool isEmpty() const { return m_ids.isEmpty(); }
    [[nodiscard]] const QSet<QString> &ids() const { return m_ids; }

private:
    static constexpr int kBits = 4096;

    static size_t bucket(const QString &id)
    {
        const QChar *data = id.constData();
        const qsizetype n = id.size();
        quint64 h = quint64(n);
        for (qsizetype i = 0; i < n && i < 8; ++i)
            h = h * 31 + data[i].unicode();
        for (qsizetype i = std::max<qsizetype>(8, n - 4); i < n; ++i)
            h = h * 31 + data[i].unicode();
        return size_t((h * 0x9E3779B97F4A7C15ull) >> 52); // top 12 bits: 0..4095
    }

    std::bitset<kBits> m_bits;
    QSet<QString> m_ids;
};

// The index of the line `id` in `events`, or -1: for commands on one line.
[[nodiscard]] inline qsizetype indexOfLine(const AssEventList &events, const QString &id)
{
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (events[i].id() == id)
            return i;
    }
    return -1;
}

} // namespace kolvane
