/*
 * Turns quality rules to and from three outside forms: named presets, a JSON object, and text
 * entries in the preferences. One table of whole-number limits drives the range checks, JSON
 * reading, loading and saving alike, and maxCps is handled beside it as the one fractional limit.
 * The preferences hold the preset under "quality/preset" and, for the custom preset only, each
 * limit under "quality/" followed by its key.
 */
#include "core/checks/quality_rules.h"

#include "core/storage/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace kolvane {
namespace {

const QString kPresetKey = QStringLiteral("quality/preset");

struct IntField
{
    const char *key; // in the preferences and in JSON
    // Inclusive bounds, used both by rulesAreSane and by rulesFromJson's check of each key.
    int min;
    int max;
    int (*get)(const QualityRules &);
    void (*set)(QualityRules &, int);
};

// Every whole-number limit, so that storing and reading them stays one list.
const IntField kIntFields[] = {
    {"maxCharsPerLine",
     1,
     1000,
     [](const QualityRules &r) { return r.maxCharsPerLine; },
     [](QualityRules &r, int v) {
         r.maxCharsPerLine = v;
     }},
    {"maxLines",
     1,
     100,
     [](const QualityRules &r) { return r.maxLines; },
     [](QualityRules &r, int v) {
         r.maxLines = v;
     }},
    {"minDurationMs",
     0,
     3600000,
     [](const QualityRules &r) { return int(r.minDuration.count()); },
     [](QualityRules &r, int v) {
         r.minDuration = AssTime(v);
     }},
    {"maxDurationMs",
     1,
     3600000,
     [](const QualityRules &r) { return int(r.maxDuration.count()); },
     [](QualityRules &r, int v) {
         r.maxDuration = AssTime(v);
     }},
    {"minGapMs",
     0,
     60000,
     [](const QualityRules &r) { return int(r.minGap.count()); },
     [](QualityRules &r, int v) {
         r.minGap = AssTime(v);
     }},
    {"closeGapBelowMs",
     0,
     60000,
     [](const QualityRules &r) { return int(r.closeGapBelow.count()); },
     [](QualityRules &r, int v) {
         r.closeGapBelow = AssTime(v);
     }},
};

// Bounds of maxCps, kept out of the table because it is a double.
constexpr double kMinCps = 1.0;
constexpr double kMaxCps = 200.0;

QString prefKey(const char *field)
{
    // prefKey("maxLines") gives "quality/maxLines".
    return QStringLiteral("quality/") + QLatin1StringView(field);
}

} // namespace

QualityRules rulesOfPreset(RulesPreset preset)
{
    if (preset == RulesPreset::relaxed) {
        return {.maxCps = 21.0,
                .maxCharsPerLine = 47,
                .maxLines = 2,
                .minDuration = AssTime(500),
                .maxDuration = AssTime(10000),
                .minGap = AssTime(0),
                .closeGapBelow = AssTime(250)};
    }
    // Streaming and custom both get the defaults of QualityRules.
    return {};
}

QString presetName(RulesPreset preset)
{
    switch (preset) {
    case RulesPreset::streaming:
        return QStringLiteral("streaming");
    case RulesPreset::relaxed:
        return QStringLiteral("relaxed");
    case RulesPreset::custom:
        break;
    }
    // Custom and any value outside the enum share this name.
    return QStringLiteral("custom");
}

std::optional<RulesPreset> presetNamed(QStringView name)
{
    // Matching is exact and case-sensitive; an empty or unknown name gives nothing.
    for (RulesPreset p : {RulesPreset::streaming, RulesPreset::relaxed, RulesPreset::custom}) {
        if (name == presetName(p))
            return p;
    }
    return std::nullopt;
}

bool rulesAreSane(const QualityRules &rules)
{
    // Written as a negated range so that a NaN maxCps, for which both comparisons are false, is
    // rejected.
    if (!(rules.maxCps >= kMinCps && rules.maxCps <= kMaxCps))
        return false;
    for (const IntField &f : kIntFields) {
        const int v = f.get(rules);
        if (v < f.min || v > f.max)
            return false;
    }
    // The comparison is strict, so equal minimum and maximum durations are refused.
    return rules.minDuration < rules.maxDuration;
}

std::optional<QualityRules> rulesFromJson(const QByteArray &json, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<QualityRules> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError)
        return fail(parse.errorString());
    if (!document.isObject())
        return fail(QStringLiteral("the rules must be a JSON object"));
    const QJsonObject object = document.object();
    QualityRules rules;
    // The preset is applied first, so the limits given with it override its values whatever their
    // order in the JSON. A preset that is not a string reads as an empty name and is unknown, and
    // "custom" gives the streaming values.
    if (object.contains(QLatin1StringView("preset"))) {
        const auto preset = presetNamed(object.value(QLatin1StringView("preset")).toString());
        if (!preset)
            return fail(QStringLiteral("unknown preset (streaming, relaxed)"));
        rules = rulesOfPreset(*preset);
    }
    if (object.contains(QLatin1StringView("maxCps"))) {
        const QJsonValue v = object.value(QLatin1StringView("maxCps"));
        // Only the type is checked here; the range is left to rulesAreSane below.
        if (!v.isDouble())
            return fail(QStringLiteral("maxCps must be a number"));
        rules.maxCps = v.toDouble();
    }
    for (const IntField &f : kIntFields) {
        const QLatin1StringView key(f.key);
        if (!object.contains(key))
            continue;
        // Non-numbers such as strings, booleans and null read as NaN and fail. The range check
        // comes before the cast, so int(v) cannot overflow. For maxLines, 2.5 fails as not whole
        // and 3 passes.
        const double v = object.value(key).toDouble(std::nan(""));
        if (std::isnan(v) || v != std::floor(v) || v < f.min || v > f.max)
            return fail(QStringLiteral("%1 must be a whole number from %2 to %3")
                            .arg(key)
                            .arg(f.min)
                            .arg(f.max));
        f.set(rules, int(v));
    }
    // Catches what the per-key checks cannot: maxCps out of range, and a minimum duration not
    // below the maximum, such as minDurationMs 7000 with the default maximum of 7000.
    if (!rulesAreSane(rules))
        return fail(QStringLiteral("the limits are out of range or the minimum duration is not "
                                   "below the maximum"));
    return rules;
}

StoredRules loadRules(const Preferences &preferences)
{
    StoredRules stored;
    const auto preset = presetNamed(preferences.text(kPresetKey).value_or(QString()));
    // No stored preset, or an unknown name, gives the streaming defaults.
    if (!preset)
        return stored;
    stored.preset = *preset;
    stored.rules = rulesOfPreset(*preset);
    // Named presets ignore any stored limits.
    if (*preset != RulesPreset::custom)
        return stored;
    QualityRules custom = stored.rules;
    bool ok = false;
    if (const auto cps = preferences.text(prefKey("maxCps")))
        if (const double v = cps->toDouble(&ok); ok)
            custom.maxCps = v;
    // A missing or unparsable entry keeps the streaming value for that limit.
    for (const IntField &f : kIntFields) {
        if (const auto text = preferences.text(prefKey(f.key)))
            if (const int v = text->toInt(&ok); ok)
                f.set(custom, v);
    }
    // When the combination is not sane, the preset stays custom but the limits fall back to the
    // streaming values.
    if (rulesAreSane(custom))
        stored.rules = custom;
    return stored;
}

bool saveRules(Preferences &preferences, const StoredRules &stored)
{
    bool ok = preferences.setText(kPresetKey, presetName(stored.preset));
    // Limits of a named preset are not written, and earlier custom entries are left as they are.
    if (stored.preset != RulesPreset::custom)
        return ok;
    // setText comes first in each &&, so every key is written even after one write fails; the
    // result says whether all of them succeeded.
    ok = preferences.setText(prefKey("maxCps"), QString::number(stored.rules.maxCps)) && ok;
    for (const IntField &f : kIntFields)
        ok = preferences.setText(prefKey(f.key), QString::number(f.get(stored.rules))) && ok;
    return ok;
}

} // namespace kolvane
