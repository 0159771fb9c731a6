/*
 * Tests FontRegistry, built from font faces, the shipped and user font folders, and a flag saying
 * whether system fonts have been scanned. The registry merges faces into families by name ignoring
 * case, sets each family's source from where its files live, and orders and searches families. It
 * also resolves a requested name to that family or to a metric-compatible alias.
 * FontPickerSections groups a registry into picker sections and shows a scanning row while system
 * fonts are still unknown.
 */
#include "core/fonts/font_picker_sections.h"
#include "core/fonts/font_registry.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

const QString kShipped = QStringLiteral("/app/assets/subtitle_fonts");
const QString kUser = QStringLiteral("/home/u/support/fonts");

// cov defaults to 0. A family's cov combines the values of its faces.
FontFace face(const QString &family, const QString &file, int cov = 0)
{
    return {family, file, cov};
}

QStringList names(const QList<FontFamilyInfo> &infos)
{
    QStringList out;
    for (const FontFamilyInfo &info : infos)
        out.append(info.name);
    return out;
}

TEST(FontRegistry, FamiliesDifferingOnlyInCaseAreOneNamedAsFirstSpelled)
{
    // The last argument says whether system fonts were included. The face with an empty family
    // name is dropped, leaving one family.
    const FontRegistry registry
        = FontRegistry::fromFaces({face("Noto Sans", "/usr/share/fonts/a.ttf", 2),
                                   face("noto sans", "/usr/share/fonts/b.ttf", 4),
                                   face("", "/usr/share/fonts/nameless.ttf")},
                                  kShipped,
                                  kUser,
                                  true);
    ASSERT_EQ(registry.families().size(), 1);
    EXPECT_EQ(registry.families()[0].name, "Noto Sans");
    // The faces' cov values 2 and 4 combine to 6, which scripts() reports as ru and el.
    EXPECT_EQ(registry.families()[0].cov, 6);
    EXPECT_EQ(registry.families()[0].scripts(),
              (QList<FontScript>{FontScript::ru, FontScript::el}));
    // has() trims the name and ignores case but needs the whole name, so "Noto" is not found.
    EXPECT_TRUE(registry.has(" NOTO SANS "));
    EXPECT_FALSE(registry.has("Noto"));
    EXPECT_TRUE(registry.includesSystem());
}

TEST(FontRegistry, SourceIsTheEarliestAmongTheFamilysFaces)
{
    const FontRegistry registry = FontRegistry::fromFaces(
        {
            face("Mine", "/usr/share/fonts/mine.ttf"),
            face("Mine", kUser + "/Mine.ttf"),
            face("Arimo", "/usr/share/fonts/arimo.ttf"),
            face("Arimo", kShipped + "/Arimo-Regular.ttf"),
            face("Zeta", "/usr/share/fonts/zeta.ttf"),
            face("beta", "/usr/share/fonts/beta.ttf"),
            // The folder itself is not inside it.
            face("Odd", kUser),
        },
        kShipped,
        kUser,
        true);
    // Families are ordered imported, then bundled, then system, and the system ones are sorted
    // ignoring case (beta, Odd, Zeta). Mine counts as imported even though one of its faces is a
    // system file.
    EXPECT_EQ(names(registry.families()), (QStringList{"Mine", "Arimo", "beta", "Odd", "Zeta"}));
    EXPECT_EQ(registry.find("mine")->source, FontSource::imported);
    EXPECT_EQ(registry.find("arimo")->source, FontSource::bundled);
    // Odd's only file path equals the user folder itself and is not inside it, so it counts as
    // system.
    EXPECT_EQ(registry.find("odd")->source, FontSource::system);
}

TEST(FontRegistry, SearchTrimsAndIgnoresCase)
{
    const FontRegistry registry
        = FontRegistry::fromFaces({face("Noto Sans JP", kShipped + "/a.ttf"),
                                   face("Tinos", kShipped + "/b.ttf"),
                                   face("DejaVu Sans", "/usr/c.ttf"),
                                   face("Mysans", kUser + "/d.ttf")},
                                  kShipped,
                                  kUser,
                                  false);
    // Search results keep the same source order, and a blank query after trimming returns every
    // family.
    EXPECT_EQ(names(registry.search(" SANS ")),
              (QStringList{"Mysans", "Noto Sans JP", "DejaVu Sans"}));
    EXPECT_EQ(registry.search("  ").size(), 4);
    EXPECT_TRUE(registry.search("serif").isEmpty());
    EXPECT_TRUE(FontRegistry().families().isEmpty());
    // A default-built registry has no families and reports no system scan.
    EXPECT_FALSE(FontRegistry().includesSystem());
}

// What the missing-font mark reads: a family drawn through a metric alias is
// present, one left to an unrelated fallback face is not.
TEST(FontRegistry, MatchTakesTheFamilyThenItsFirstMetricStandIn)
{
    const FontRegistry shippedOnly = FontRegistry::fromFaces(
        {face("Arimo", kShipped + "/a.ttf"), face("Tinos", kShipped + "/t.ttf")},
        kShipped,
        kUser,
        true);
    const FontRegistry withSystem
        = FontRegistry::fromFaces({face("Liberation Sans", "/usr/share/fonts/ls.ttf"),
                                   face("Arimo", kShipped + "/a.ttf"),
                                   face("Liberation Mono", "/usr/share/fonts/lm.ttf"),
                                   face("Times New Roman", "/usr/share/fonts/times.ttf")},
                                  kShipped,
                                  kUser,
                                  true);
    struct Case
    {
        const FontRegistry &registry;
        const char *asked;
        std::optional<FamilyMatch> expected;
    };
    // The flag in FamilyMatch is true when an alias was taken instead of the asked family. Courier
    // New finds nothing until a system Liberation Mono is present. An installed Liberation Sans
    // does not displace the shipped Arimo for Arial.
    const Case cases[] = {
        {shippedOnly, "Arial", FamilyMatch{"Arimo", true}},
        {shippedOnly, " arial ", FamilyMatch{"Arimo", true}},
        {shippedOnly, "Helvetica", FamilyMatch{"Arimo", true}},
        {shippedOnly, "Times New Roman", FamilyMatch{"Tinos", true}},
        {shippedOnly, "ARIMO", FamilyMatch{"Arimo", false}},
        {shippedOnly, "Courier New", std::nullopt}, // no stand-in was found
        {shippedOnly, "Calibri", std::nullopt},
        {shippedOnly, "No Such Family", std::nullopt},
        {shippedOnly, "", std::nullopt},
        // The shipped stand-in wins over an installed one, as in the
        // generated configuration; the real family wins over both.
        {withSystem, "Arial", FamilyMatch{"Arimo", true}},
        {withSystem, "Courier New", FamilyMatch{"Liberation Mono", true}},
        {withSystem, "Times New Roman", FamilyMatch{"Times New Roman", false}},
        {withSystem, "Tinos", std::nullopt}, // aliases lead one way only
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.registry.match(c.asked), c.expected) << c.asked;
}

TEST(FontPickerSections, ScanningRowWhileSystemFontsAreUnknown)
{
    const QList<FontFace> faces{face("Mine", kUser + "/m.ttf"),
                                face("Arimo", kShipped + "/a.ttf"),
                                face("DejaVu", "/usr/d.ttf")};
    // The same faces give one registry with the system scan still pending and one with it done.
    const FontRegistry local = FontRegistry::fromFaces(faces, kShipped, kUser, false);
    const FontRegistry full = FontRegistry::fromFaces(faces, kShipped, kUser, true);

    // No match while scanning: the empty System section with its scanning row.
    const FontPickerSections scanning = FontPickerSections::of(local, "zzz");
    // noMatch stays false while scanning, because system fonts could still match the query.
    EXPECT_FALSE(scanning.noMatch);
    ASSERT_EQ(scanning.sections.size(), 1);
    EXPECT_EQ(scanning.sections[0].id, FontPickerSections::Id::system);
    EXPECT_TRUE(scanning.sections[0].scanningRow);
    EXPECT_TRUE(scanning.sections[0].families.isEmpty());

    // After the scan, a query with no match yields no sections and sets noMatch.
    const FontPickerSections done = FontPickerSections::of(full, "zzz");
    EXPECT_TRUE(done.noMatch);
    EXPECT_TRUE(done.sections.isEmpty());

    // An empty query shows the sections in the order imported, system, free, and the bundled Arimo
    // lands in free.
    const FontPickerSections all = FontPickerSections::of(full, "");
    ASSERT_EQ(all.sections.size(), 3);
    EXPECT_EQ(all.sections[0].id, FontPickerSections::Id::imported);
    EXPECT_EQ(all.sections[1].id, FontPickerSections::Id::system);
    EXPECT_FALSE(all.sections[1].scanningRow);
    EXPECT_EQ(all.sections[2].id, FontPickerSections::Id::free);
    EXPECT_EQ(names(all.sections[2].families), QStringList{"Arimo"});

    // isCurrentFamily trims and ignores case but needs the whole name.
    EXPECT_TRUE(isCurrentFamily("Arimo", "  arimo "));
    EXPECT_FALSE(isCurrentFamily("Arimo", "Arim"));
}

} // namespace
} // namespace kolvane
