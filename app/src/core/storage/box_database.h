#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3;

namespace kolvane {

// One named box: a SQLite file with a single kv(key, value) table in WAL mode.
// Any one thread at a time may use a box, never two at once: putAll's
// transaction spans several calls on the one connection, which another
// thread's call would join. The autosave writes its box on its writer thread
// and the UI thread reads it only after waiting for that writer to be idle.
// Failures are logged once with a fixed prefix and reported through the
// return value; nothing throws.
class Box
{
public:
    ~Box();
    Box(const Box &) = delete;
    Box &operator=(const Box &) = delete;

    [[nodiscard]] std::optional<QString> get(const QString &key) const;
    [[nodiscard]] QStringList keys() const;
    bool put(const QString &key, const QString &value);
    // All pairs in one transaction: either every key is written or none is.
    bool putAll(const QList<QPair<QString, QString>> &entries);
    bool remove(const QString &key);
    bool clear();

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString filePath() const { return m_path; }

private:
    friend class BoxDatabase;
    Box(QString name, QString path, sqlite3 *db);
    bool exec(const char *sql) const;

    QString m_name;
    QString m_path;
    sqlite3 *m_db = nullptr;
};

// The key-value box database: one SQLite file per box, directly in `folder`.
class BoxDatabase
{
public:
    explicit BoxDatabase(QString folder);

    // Opens or creates the box `name`. A file that is not a sound database is
    // moved aside (its name gets a time stamp, so a user can still recover it)
    // and a new empty box takes its place; `movedAside` then receives the name
    // it was given. Null only when no box can be made.
    [[nodiscard]] std::shared_ptr<Box> open(const QString &name,
                                            QString *movedAside = nullptr) const;

    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] QString pathOf(const QString &name) const;

private:
    QString m_folder;
};

} // namespace kolvane
