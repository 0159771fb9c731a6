/*
 * Tests the key-value box store. Each named box opens as its own SQLite file in the fixture's
 * temporary folder and keeps its values across close and reopen. The tests cover put, putAll, get,
 * remove and keys. A box that another connection holds under an exclusive lock must fail to open
 * and must not be moved aside. A file that is not a readable database must be renamed to a
 * .damaged- copy, kept byte for byte, logged, and replaced by an empty box. The fixture declares
 * the temporary folder before the BoxDatabase, so the folder already exists when the database is
 * built from its path.
 */
#include "core/log/dev_log.h"
#include "core/storage/box_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

class BoxDatabaseTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    BoxDatabase db{dir.path()};
};

// The writes happen inside an inner scope so the box handle is released before the file check and
// the reopen. The second put on video_path must replace the value set by putAll, and the ä checks
// that non-ASCII text survives the round trip.
TEST_F(BoxDatabaseTest, StoresValuesAcrossReopen)
{
    {
        auto box = db.open(QStringLiteral("kolvane_backup"));
        ASSERT_TRUE(box);
        EXPECT_TRUE(
            box->putAll({{QStringLiteral("document_ass"), QStringLiteral("[Script Info]\nä")},
                         {QStringLiteral("video_path"), QStringLiteral("/v/clip.mp4")}}));
        EXPECT_TRUE(box->put(QStringLiteral("video_path"), QStringLiteral("/v/other.mkv")));
    }
    // The file name is the box name plus .sqlite, placed directly in the fixture folder.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kolvane_backup.sqlite"))));
    auto box = db.open(QStringLiteral("kolvane_backup"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->get(QStringLiteral("document_ass")), QStringLiteral("[Script Info]\nä"));
    EXPECT_EQ(box->get(QStringLiteral("video_path")), QStringLiteral("/v/other.mkv"));
    // An absent key reads as nullopt, not as an empty string.
    EXPECT_EQ(box->get(QStringLiteral("missing")), std::nullopt);
    EXPECT_TRUE(box->remove(QStringLiteral("video_path")));
    EXPECT_EQ(box->keys(), QStringList{QStringLiteral("document_ass")});
}

// The same key written to two differently named boxes must keep two independent values.
TEST_F(BoxDatabaseTest, BoxesAreSeparateFiles)
{
    auto a = db.open(QStringLiteral("kolvane_backup"));
    auto b = db.open(QStringLiteral("kolvane_fonts"));
    a->put(QStringLiteral("k"), QStringLiteral("a"));
    b->put(QStringLiteral("k"), QStringLiteral("b"));
    EXPECT_EQ(a->get(QStringLiteral("k")), QStringLiteral("a"));
    EXPECT_EQ(b->get(QStringLiteral("k")), QStringLiteral("b"));
}

TEST_F(BoxDatabaseTest, ABoxHeldByAnotherProgramIsLeftAloneNotTakenForDamage)
{
    {
        auto box = db.open(QStringLiteral("kolvane_backup"));
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->put(QStringLiteral("document_ass"), QStringLiteral("work")));
    }
    // Another program keeps the file locked, as a second instance mid-write
    // or a backup tool might.
    const QString path = db.pathOf(QStringLiteral("kolvane_backup"));
    // A raw sqlite3 connection acts as the other program. Its INSERT relies on the kv table that
    // the box writes above already created.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    // Exclusive locking mode plus a write inside BEGIN EXCLUSIVE keeps the file locked for this
    // connection until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "INSERT OR REPLACE INTO kv VALUES('lock', 'held');",
                           nullptr,
                           nullptr,
                           nullptr),
              SQLITE_OK);
    QString aside;
    // open signals the failure with nullptr and leaves the optional aside path empty, and no
    // .damaged- file may appear, because nothing was moved.
    EXPECT_EQ(db.open(QStringLiteral("kolvane_backup"), &aside), nullptr);
    EXPECT_TRUE(aside.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty());

    // Once the lock is released, the same file must open again with its earlier value intact.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    auto box = db.open(QStringLiteral("kolvane_backup"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->get(QStringLiteral("document_ass")), QStringLiteral("work"));
}

// One damaged-file case. The name becomes the test-name suffix, and the bytes are written as-is as
// the box file.
struct Damage
{
    const char *name;
    QByteArray bytes;
};

class DamagedBoxTest : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DamagedBoxTest, IsMovedAsideAndRecreated)
{
    QTemporaryDir dir;
    BoxDatabase db(dir.path());
    const QString path = db.pathOf(QStringLiteral("kolvane_backup"));
    {
        // The file is written and closed within this scope before open, so the box sees the
        // complete damaged bytes.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().bytes);
    }
    // Clearing the dev log first means the log checks below see only lines from this open.
    clearRecentDevLogLines();
    auto box = db.open(QStringLiteral("kolvane_backup"));
    ASSERT_TRUE(box);
    // The recreated box starts empty and must accept writes.
    EXPECT_EQ(box->get(QStringLiteral("document_ass")), std::nullopt);
    EXPECT_TRUE(box->put(QStringLiteral("document_ass"), QStringLiteral("fresh")));
    EXPECT_EQ(box->get(QStringLiteral("document_ass")), QStringLiteral("fresh"));

    const QStringList aside
        = QDir(dir.path()).entryList({QStringLiteral("kolvane_backup.sqlite.damaged-*")});
    // Exactly one renamed copy must exist, named as the box file plus .damaged- and any suffix,
    // and the log line must name it.
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().bytes) << "the damaged file is kept for recovery";
    const QString log = recentDevLogLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("box damaged, recreated:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(aside.first())) << log.toStdString();
}

// Builds the 16-byte SQLite header string, including its trailing NUL, followed by 4080 filler
// bytes. The result is a 4096-byte file that begins like SQLite but whose remaining header and
// pages are filler.
QByteArray sqliteHeaderThenGarbage()
{
    QByteArray b("SQLite format 3\0", 16);
    b.append(QByteArray(4080, '\x5a'));
    return b;
}

// The cases are text repeated 200 times, 8192 zero bytes, and a header followed by filler. The
// lambda turns each case's name into the test's suffix, for example
// IsMovedAsideAndRecreated/garbage.
INSTANTIATE_TEST_SUITE_P(
    Files,
    DamagedBoxTest,
    ::testing::Values(Damage{"garbage",
                             QByteArray("not a database at all, just text\n").repeated(200)},
                      Damage{"zeroHeader", QByteArray(8192, '\0')},
                      Damage{"truncatedSqlite", sqliteHeaderThenGarbage()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kolvane
