/*
 * Checks reading quality rules from JSON, where a preset is applied first and named fields then
 * override it, and bad input is refused with an error message. It also checks saving a preset and
 * custom values to a preferences file and loading them back, and that an out-of-range stored value
 * still loads as sane rules.
 */
#include "core/checks/quality_rules.h"
#include "core/storage/preferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane::testing {
namespace {

TEST(QualityRulesJson, PresetThenOverrides)
{
    // The millisecond field minGapMs lands in minGap as an AssTime of 120.
    const auto rules = rulesFromJson(R"({"preset": "relaxed", "maxCps": 15.5, "minGapMs": 120})");
    ASSERT_TRUE(rules);
    QualityRules expected = rulesOfPreset(RulesPreset::relaxed);
    expected.maxCps = 15.5;
    expected.minGap = AssTime(120);
    EXPECT_EQ(*rules, expected);
    // An empty object falls back to the streaming preset.
    EXPECT_EQ(rulesFromJson("{}"), rulesOfPreset(RulesPreset::streaming));
}

TEST(QualityRulesJson, RefusesWhatCannotBeRules)
{
    // The inputs are an empty text, a non-object, an unknown preset, a wrong type, a fractional
    // line count, zero lines, and a minimum duration above the maximum.
    for (const char *json : {"",
                             "[1]",
                             "{\"preset\": \"strict\"}",
                             "{\"maxCps\": \"fast\"}",
                             "{\"maxLines\": 1.5}",
                             "{\"maxLines\": 0}",
                             "{\"minDurationMs\": 9000, \"maxDurationMs\": 8000}"}) {
        QString error;
        EXPECT_FALSE(rulesFromJson(json, &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }
}

TEST(QualityRulesStore, RemembersPresetAndCustomValues)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("kolvane.ini");
    {
        auto prefs = Preferences::openFile(ini);
        EXPECT_EQ(loadRules(*prefs).preset, RulesPreset::streaming);
        QualityRules custom = rulesOfPreset(RulesPreset::relaxed);
        custom.maxCharsPerLine = 37;
        custom.maxCps = 12.5;
        ASSERT_TRUE(saveRules(*prefs, {RulesPreset::custom, custom}));
    }
    auto prefs = Preferences::openFile(ini);
    const StoredRules stored = loadRules(*prefs);
    EXPECT_EQ(stored.preset, RulesPreset::custom);
    EXPECT_EQ(stored.rules.maxCharsPerLine, 37);
    EXPECT_DOUBLE_EQ(stored.rules.maxCps, 12.5);

    // A value out of range in the file leaves sane rules, not a broken check.
    prefs->setText("quality/maxLines", "-4");
    EXPECT_TRUE(rulesAreSane(loadRules(*prefs).rules));
    // Saving the relaxed preset with default-constructed rules still loads the preset's own
    // values.
    ASSERT_TRUE(saveRules(*prefs, {RulesPreset::relaxed, {}}));
    EXPECT_EQ(loadRules(*prefs).rules, rulesOfPreset(RulesPreset::relaxed));
}

} // namespace
} // namespace kolvane::testing
