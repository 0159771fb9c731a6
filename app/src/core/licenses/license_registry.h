#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

    void add(QStringList packages, QString text) { m_entries.append({std::move(packages), std::move(text)}); }
    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

} // namespace kolvane
