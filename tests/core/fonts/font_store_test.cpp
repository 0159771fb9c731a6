/*
 * Checks that BoxFontStore keeps imported fonts as one JSON array under the imported key of its
 * box. It also checks that a fresh store reads that array back, that the older pipe-separated
 * paths and families keys are moved into it, and that records which cannot be decoded are skipped.
 * Each test gets an empty database in its own temporary directory.
 */
#include "core/fonts/font_store.h"
#include "core/storage/box_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

struct StoreFixture : ::testing::Test
{
    // Declared before boxes because members are built in declaration order and the database takes
    // this directory's path; they are destroyed in reverse, so the database goes before the
    // directory is removed.
    QTemporaryDir dir;
    std::shared_ptr<BoxDatabase> boxes = std::make_shared<BoxDatabase>(dir.path());
    // Stands for the renderer's answer: only a.ttf and b.otf hold a face.
    BoxFontStore::FamilyOf familyOf = [](const QString &path) -> std::optional<QString> {
        if (path.endsWith("a.ttf"))
            return QStringLiteral("Alpha");
        if (path.endsWith("b.otf"))
            return QStringLiteral("Beta");
        return std::nullopt;
    };
    std::shared_ptr<Box> box() { return boxes->open(BoxFontStore::kBoxName); }
};

TEST_F(StoreFixture, SavesInImportOrderWithPathBeforeFamily)
{
    BoxFontStore store(boxes, familyOf);
    const QList<ImportedFont> fonts{{"/f/b \"q\".otf", "Beta"}, {"/f/a.ttf", "Alpha"}};
    store.save(fonts);
    // A second store on the same database must read back the same list in the same order.
    EXPECT_EQ(BoxFontStore(boxes, familyOf).load(), fonts);
    EXPECT_EQ(
        box()->get("imported").value(),
        R"([{"path":"/f/b \"q\".otf","family":"Beta"},{"path":"/f/a.ttf","family":"Alpha"}])");
    EXPECT_EQ(fonts[1].toString(), "Alpha (/f/a.ttf)");
}

TEST_F(StoreFixture, MigratesOldPathsDroppingEmptyPartsAndFacelessFiles)
{
    // The two empty parts and broken.ttf, for which familyOf gives no family, are absent from the
    // expected result.
    box()->put("paths", "/old/a.ttf||/old/b.otf|/old/broken.ttf|");
    box()->put("families", "Alpha|Beta");
    BoxFontStore store(boxes, familyOf);
    const QList<ImportedFont> expected{{"/old/a.ttf", "Alpha"}, {"/old/b.otf", "Beta"}};
    EXPECT_EQ(store.load(), expected);
    EXPECT_FALSE(box()->get("paths"));
    EXPECT_FALSE(box()->get("families"));
    EXPECT_EQ(BoxFontStore::decode(box()->get("imported").value()), expected);
}

TEST_F(StoreFixture, UnreadableRecordsAreSkipped)
{
    EXPECT_TRUE(BoxFontStore::decode("not json").isEmpty());
    EXPECT_EQ(BoxFontStore::decode(R"([{"path":1,"family":"X"},"x",{"path":"/p","family":"P"}])"),
              (QList<ImportedFont>{{"/p", "P"}}));
    // Nothing stored at all: an empty list, and the new key is written.
    EXPECT_TRUE(BoxFontStore(boxes, familyOf).load().isEmpty());
    EXPECT_EQ(box()->get("imported").value(), "[]");
}

} // namespace
} // namespace kolvane
