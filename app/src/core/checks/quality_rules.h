#pragma once

#include "core/ass/ass_model.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kolvane {

class Preferences;

// A client's limits for one line of subtitles. Times are whole milliseconds.
struct QualityRules
{
    double maxCps = 17.0;     // visible characters per second
    int maxCharsPerLine = 42; // visible characters of the longest line
    int maxLines = 2;         // lines of one subtitle
    AssTime minDuration{833};
    AssTime maxDuration{7000};
    AssTime minGap{83};         // to the next line of the same layer
    AssTime closeGapBelow{500}; // "close small gaps" closes gaps shorter than this

    friend bool operator==(const QualityRules &, const QualityRules &) = default;
};

enum class RulesPreset { streaming, relaxed, custom };

// The rules a preset stands for; custom starts from the streaming values.
[[nodiscard]] QualityRules rulesOfPreset(RulesPreset preset);
// "streaming", "relaxed", "custom".
[[nodiscard]] QString presetName(RulesPreset preset);
[[nodiscard]] std::optional<RulesPreset> presetNamed(QStringView name);

// Rules from a JSON object: {"preset": "relaxed", "maxCps": 20, "maxCharsPerLine": 40,
// "maxLines": 2, "minDurationMs": 1000, "maxDurationMs": 6000, "minGapMs": 80,
// "closeGapBelowMs": 500}. Keys left out keep the preset's (streaming when none is
// named). Nothing, with the reason in `error`, for text that is no such object
// or a value out of range.
[[nodiscard]] std::optional<QualityRules> rulesFromJson(const QByteArray &json,
                                                        QString *error = nullptr);

// Whether every limit is in the range a user can set.
[[nodiscard]] bool rulesAreSane(const QualityRules &rules);

// The rules the user chose, remembered in the preferences; the streaming
// preset when nothing (or nothing usable) was stored.
struct StoredRules
{
    RulesPreset preset = RulesPreset::streaming;
    QualityRules rules{};
};
[[nodiscard]] StoredRules loadRules(const Preferences &preferences);
bool saveRules(Preferences &preferences, const StoredRules &stored);

} // namespace kolvane
