#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace kolvane {

// Licence texts of what ships with the program, for the about box.
class LicenseRegistry
{
public:
    struct Entry
    {
        QStringList packages;
        QString text;
    };

    // Yields entries when the list is first asked for, so that licence files
    // are not read at start-up.
    using Source = std::function<QList<Entry>()>;

    void add(QStringList packages, QString text)
    {
        addSource(
            [entry = Entry{std::move(packages), std::move(text)}] { return QList<Entry>{entry}; });
    }
    void addSource(Source source) { m_pending.append(std::move(source)); }

    // Entries in the order they were added; pending sources run here, once.
    [[nodiscard]] const QList<Entry> &entries() const
    {
        const QList<Source> pending = std::exchange(m_pending, {});
        for (const Source &source : pending)
            m_entries += source();
        return m_entries;
    }

private:
    mutable QList<Source> m_pending;
    mutable QList<Entry> m_entries;
};

} // namespace kolvane
