/*
 * Stores string key–value pairs in one SQLite file per named box, in a table kv.
 * BoxDatabase::open() opens and checks the file with openSound(). When the file proves damaged,
 * open() moves it and its -wal and -shm files aside and opens a fresh one; a file that is only out
 * of reach stays in place and open() returns null. Box owns the handle and sends every statement
 * through run(), which prepares, binds UTF-8 text, steps and finalizes. putAll() writes all its
 * entries in one transaction.
 */
#include "core/storage/box_database.h"

#include "core/log/dev_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace kolvane {
namespace {

QString sqliteError(sqlite3 *db)
{
    // SQLite leaves the handle null only when it could not allocate one, hence the fixed text.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// Runs a statement with bound text parameters; `row` sees each result row.
template<typename RowFn>
bool run(sqlite3 *db, const char *sql, const QStringList &params, RowFn row)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    QList<QByteArray> keep; // bound bytes must live until the step ends
    for (int i = 0; i < params.size(); ++i) {
        keep.append(params[i].toUtf8());
        // SQLite numbers parameters from 1.
        sqlite3_bind_text(
            stmt, i + 1, keep.last().constData(), int(keep.last().size()), SQLITE_STATIC);
    }
    int rc;
    // Stepping stops at the first code that is not a row, and only SQLITE_DONE is success: an
    // error part way through returns false even though row() already saw earlier rows.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        row(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool run(sqlite3 *db, const char *sql, const QStringList &params = {})
{
    return run(db, sql, params, [](sqlite3_stmt *) {});
}

QString columnText(sqlite3_stmt *stmt, int col)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
    // The text is fetched before its byte count, the order SQLite asks for, and the count keeps
    // embedded NULs. A NULL value gives an empty string.
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, col));
}

// Opens the file and proves it is a usable box: WAL on, table present, and
// SQLite's own quick check passing. Any failure closes the handle; `damaged`
// tells a broken file from one that is only out of reach for now (locked by
// another instance, unreadable, a full disk), which must be left alone.
sqlite3 *openSound(const QString &path, QString *error, bool *damaged)
{
    sqlite3 *db = nullptr;
    // FULLMUTEX serializes calls on the handle, so one Box can be used from more than one thread.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    bool ok
        = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) == SQLITE_OK;
    bool checkFailed = false;
    if (ok) {
        // A lock held by another connection is waited on for up to 2000 ms before a statement
        // fails as busy.
        sqlite3_busy_timeout(db, 2000);
        QString check;
        // The steps stop at the first failure. quick_check returns the single row "ok" for a sound
        // file; otherwise check keeps the last problem row.
        ok = run(db, "PRAGMA journal_mode=WAL")
             && run(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)")
             && run(
                 db, "PRAGMA quick_check", {}, [&](sqlite3_stmt *s) { check = columnText(s, 0); });
        if (ok && check != QLatin1String("ok")) {
            ok = false;
            checkFailed = true;
        }
        // Reading the table proves it can actually be queried.
        if (ok && !run(db, "SELECT count(*) FROM kv"))
            ok = false;
    }
    if (!ok) {
        // The mask keeps the primary code, so extended corruption codes also count. Busy,
        // permission and full-disk errors are not damage.
        const int code = db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM;
        *damaged = checkFailed || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
        *error = checkFailed ? QStringLiteral("quick check failed") : sqliteError(db);
        // sqlite3_close_v2 does nothing on a null handle, so the out-of-memory case needs no
        // branch.
        sqlite3_close_v2(db);
        return nullptr;
    }
    *damaged = false;
    return db;
}

QString moveAside(const QString &path)
{
    // Milliseconds keep two moves within one second from sharing a name.
    const QString stamp
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString target = path + QStringLiteral(".damaged-") + stamp;
    // If the rename fails the file is deleted, so a fresh box can still be made at the path; the
    // returned name then points at nothing.
    if (!QFile::rename(path, target))
        QFile::remove(path);
    // Journal files belong to the damaged copy, never to the new box.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFile::exists(side) && !QFile::rename(side, target + QLatin1String(suffix)))
            QFile::remove(side);
    }
    return target;
}

} // namespace

Box::Box(QString name, QString path, sqlite3 *db)
    : m_name(std::move(name))
    , m_path(std::move(path))
    , m_db(db)
{}

Box::~Box()
{
    // Closes the handle the constructor was given.
    sqlite3_close_v2(m_db);
}

bool Box::exec(const char *sql) const
{
    if (run(m_db, sql))
        return true;
    qCWarning(logStorage).noquote() << "box" << m_name << "failed:" << sqliteError(m_db);
    return false;
}

std::optional<QString> Box::get(const QString &key) const
{
    std::optional<QString> value;
    // The primary key allows at most one row. A missing key and a failed read both give nullopt; a
    // failed read is only logged.
    const bool ok = run(m_db, "SELECT value FROM kv WHERE key = ?1", {key}, [&](sqlite3_stmt *s) {
        value = columnText(s, 0);
    });
    if (!ok)
        qCWarning(logStorage).noquote() << "box" << m_name << "read failed:" << sqliteError(m_db);
    return value;
}

QStringList Box::keys() const
{
    QStringList out;
    // Errors are not reported; the list then holds the rows read before the error.
    run(m_db, "SELECT key FROM kv ORDER BY key", {}, [&](sqlite3_stmt *s) {
        out.append(columnText(s, 0));
    });
    return out;
}

bool Box::put(const QString &key, const QString &value)
{
    return putAll({{key, value}});
}

bool Box::putAll(const QList<QPair<QString, QString>> &entries)
{
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails here, after the busy
    // timeout, before any row is written.
    if (!exec("BEGIN IMMEDIATE"))
        return false;
    for (const auto &[key, value] : entries) {
        if (!run(m_db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", {key, value})) {
            qCWarning(logStorage).noquote()
                << "box" << m_name << "write failed:" << sqliteError(m_db);
            // Undoes the rows already written by this call.
            run(m_db, "ROLLBACK");
            return false;
        }
    }
    // The rows become visible together, and only if COMMIT succeeds.
    return exec("COMMIT");
}

bool Box::remove(const QString &key)
{
    if (run(m_db, "DELETE FROM kv WHERE key = ?1", {key}))
        return true;
    qCWarning(logStorage).noquote() << "box" << m_name << "write failed:" << sqliteError(m_db);
    return false;
}

bool Box::clear()
{
    return exec("DELETE FROM kv");
}

BoxDatabase::BoxDatabase(QString folder)
    : m_folder(std::move(folder))
{
    // A failure here is not reported; it shows later when open() cannot create the file.
    QDir().mkpath(m_folder);
}

QString BoxDatabase::pathOf(const QString &name) const
{
    return QDir(m_folder).filePath(name + QStringLiteral(".sqlite"));
}

std::shared_ptr<Box> BoxDatabase::open(const QString &name, QString *movedAside) const
{
    const QString path = pathOf(name);
    QString error;
    bool damaged = false;
    sqlite3 *db = openSound(path, &error, &damaged);
    // Only a damaged file that exists is moved aside; one that is only out of reach is left for a
    // later try.
    if (!db && damaged && QFile::exists(path)) {
        const QString aside = moveAside(path);
        if (movedAside)
            *movedAside = aside;
        qCWarning(logStorage).noquote() << "box damaged, recreated:" << path << "(" + error + ");"
                                        << "old file kept as" << aside;
        // There is one more try; if the fresh file also fails, null is returned with its error.
        db = openSound(path, &error, &damaged);
    }
    if (!db) {
        qCWarning(logStorage).noquote() << "box open failed:" << path << error;
        return nullptr;
    }
    return std::shared_ptr<Box>(new Box(name, path, db));
}

} // namespace kolvane
