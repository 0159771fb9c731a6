/*
 * Checks that PeakCache returns written peaks unchanged and that a damaged or mismatched file
 * reads as nothing. The parameterized test writes 500 pairs under one key, confirms they read
 * back, then overwrites the file with bytes changed by one Damage and reads again. The other test
 * checks that keys differing only in size, modification time or the last field neither read the
 * file nor accept a copy of it.
 */
#include "core/media/peak_cache.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace kolvane {
namespace {

// Pair i is (-7i, 11i), running to (-3493, 5489) at i = 499, within qint16. The distinct values
// make any altered pair differ from the original.
std::vector<PeakPair> samplePeaks()
{
    std::vector<PeakPair> peaks;
    for (int i = 0; i < 500; ++i)
        peaks.push_back({qint16(-i * 7), qint16(i * 11)});
    return peaks;
}

// A named change to a cache file's bytes; name also becomes the test instance's name.
struct Damage
{
    const char *name;
    std::function<void(QByteArray &)> apply;
};

class PeakCacheDamageTest : public ::testing::TestWithParam<Damage>
{
};

// What was written reads back; any damage reads as nothing, never as peaks.
TEST_P(PeakCacheDamageTest, ADamagedFileIsNotTrusted)
{
    QTemporaryDir dir;
    const PeakCache cache(dir.path());
    const PeakCacheKey key{QStringLiteral("/videos/a.mkv"), 1234, 5678, 0};
    ASSERT_TRUE(cache.write(key, samplePeaks()));
    // The round trip must succeed first, so a later empty read comes from the damage and not from
    // a broken write.
    ASSERT_EQ(cache.read(key), samplePeaks());

    // fileFor gives the path that write used, so the damage lands on the file read for this key.
    QFile file(cache.fileFor(key));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    GetParam().apply(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    EXPECT_FALSE(cache.read(key));
}

// The last lambda turns each Damage's name into the instance suffix, such as
// Files/PeakCacheDamageTest.hugeCount/0.
INSTANTIATE_TEST_SUITE_P(Files,
                         PeakCacheDamageTest,
                         ::testing::Values(Damage{"cutInThePairs",
                                                  [](QByteArray &b) {
                                                      b.chop(3);
                                                  }},
                                           Damage{"cutInTheHeader",
                                                  [](QByteArray &b) {
                                                      b.truncate(20);
                                                  }},
                                           Damage{"empty",
                                                  [](QByteArray &b) {
                                                      b.clear();
                                                  }},
                                           Damage{"bytesAfter",
                                                  [](QByteArray &b) {
                                                      b.append("xyzw");
                                                  }},
                                           Damage{"foreignMagic",
                                                  [](QByteArray &b) {
                                                      b[0] = 'X';
                                                  }},
                                           Damage{"newerVersion",
                                                  [](QByteArray &b) {
                                                      // Changes one header byte without changing the file
                                                      // length.
                                                      b[11] = char(b[11] + 1);
                                                  }},
                                           Damage{"flippedPeak",
                                                  [](QByteArray &b) {
                                                      // Flips one bit in the last pair's bytes while the
                                                      // file keeps its length, so the read must detect the
                                                      // change from the content.
                                                      b[b.size() - 5]
                                                          = char(b[b.size() - 5] ^ 0x40);
                                                  }},
                                           Damage{"hugeCount",
                                                  [](QByteArray &b) {
                                                      // The count sits before the checksum, 16
                                                      // bytes before the pairs.
                                                      const qsizetype at = b.size() - 500 * 4 - 16;
                                                      // The pairs take 500 × 4 = 2000 bytes at the end, so
                                                      // at is size − 2016, and eight 0x7f bytes fill the
                                                      // count slot with a very large value.
                                                      for (int i = 0; i < 8; ++i)
                                                          b[at + i] = char(0x7f);
                                                  }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PeakCacheTest, AnotherKeyDoesNotReadTheFile)
{
    QTemporaryDir dir;
    const PeakCache cache(dir.path());
    const PeakCacheKey key{QStringLiteral("/videos/a.mkv"), 1234, 5678, 0};
    ASSERT_TRUE(cache.write(key, samplePeaks()));
    // Each key differs from key in one field only: size, modification time, or the last field.
    for (PeakCacheKey other : {PeakCacheKey{key.path, 1235, key.modifiedMs, 0},
                               PeakCacheKey{key.path, key.size, 9999, 0},
                               PeakCacheKey{key.path, key.size, key.modifiedMs, 1}}) {
        EXPECT_FALSE(cache.read(other));
        // Even when the other key's file name is given this file's bytes.
        QFile::copy(cache.fileFor(key), cache.fileFor(other));
        EXPECT_FALSE(cache.read(other));
    }
}

} // namespace
} // namespace kolvane
