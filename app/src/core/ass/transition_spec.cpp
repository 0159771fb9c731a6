/*
 * Maps transition presets to the ids written in line markers and back, and writes and reads the
 * "{kolvane:tr ...}" marker that stores a line's TransitionSpec. One table, kPresets, drives the
 * id lookup, the exit flag and the preset list, and infoOf indexes it by the enum's value.
 * toMarker writes only the sides whose preset is not none. parseMarker accepts a marker only at
 * the start of the text and fills a default spec from its parts, so a side left out keeps none and
 * 400 ms.
 */
#include "core/ass/transition_spec.h"

#include <QRegularExpression>

#include <algorithm>

namespace kolvane {

namespace {

// One row per preset: the id used in markers, and whether the preset may be chosen as an exit
// effect.
struct PresetInfo
{
    TransitionPreset preset;
    const char *id;
    bool exit;
};

// infoOf indexes this table by the enum's integer value, so row n must hold the preset whose value
// is n; a reordered row would give another preset's id and exit flag.
constexpr PresetInfo kPresets[] = {
    {TransitionPreset::none, "none", true},
    {TransitionPreset::fade, "fade", true},
    {TransitionPreset::slideUp, "slide-up", true},
    {TransitionPreset::slideDown, "slide-down", true},
    {TransitionPreset::slideLeft, "slide-left", true},
    {TransitionPreset::slideRight, "slide-right", true},
    {TransitionPreset::zoom, "zoom", true},
    {TransitionPreset::pop, "pop", true},
    {TransitionPreset::blur, "blur", true},
    {TransitionPreset::wipe, "wipe", true},
    {TransitionPreset::spin, "spin", false},
    {TransitionPreset::flip, "flip", false},
    {TransitionPreset::tracking, "tracking", false},
    {TransitionPreset::typewriter, "typewriter", false},
};

const PresetInfo &infoOf(TransitionPreset preset)
{
    const auto index = static_cast<size_t>(preset);
    // A value outside the table falls back to the none row, so an out-of-range cast yields "none"
    // and its exit flag.
    return index < std::size(kPresets) ? kPresets[index] : kPresets[0];
}

// Turns the marker's digit run into a duration within kMinTransitionMs..kMaxTransitionMs: "50"
// gives 100 and "99999" gives 2000.
int readDuration(QStringView digits)
{
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok) // only digits reach here, so this is an overflow
        return kMaxTransitionMs;
    return int(std::clamp<qlonglong>(value, kMinTransitionMs, kMaxTransitionMs));
}

} // namespace

const QList<TransitionPreset> &allTransitionPresets()
{
    // Built from the table on the first call, so the list follows the table's order.
    static const QList<TransitionPreset> all = [] {
        QList<TransitionPreset> list;
        for (const PresetInfo &info : kPresets)
            list.append(info.preset);
        return list;
    }();
    return all;
}

QString transitionPresetId(TransitionPreset preset)
{
    return QString::fromLatin1(infoOf(preset).id);
}

std::optional<TransitionPreset> transitionPresetFromId(QStringView id)
{
    // Linear search over the 14 rows; the comparison is exact and case-sensitive, so "Fade" gives
    // nullopt.
    for (const PresetInfo &info : kPresets) {
        if (id == QLatin1String(info.id))
            return info.preset;
    }
    return std::nullopt;
}

bool canBeExit(TransitionPreset preset)
{
    return infoOf(preset).exit;
}

bool isSlide(TransitionPreset preset)
{
    return preset == TransitionPreset::slideUp || preset == TransitionPreset::slideDown
           || preset == TransitionPreset::slideLeft || preset == TransitionPreset::slideRight;
}

TransitionSpec TransitionSpec::copyWith(std::optional<TransitionPreset> newInPreset,
                                        std::optional<int> newInMs,
                                        std::optional<TransitionPreset> newOutPreset,
                                        std::optional<int> newOutMs) const
{
    // Each argument left empty keeps this spec's value; copyWith(TransitionPreset::fade) changes
    // only the entrance preset.
    return {newInPreset.value_or(inPreset),
            newInMs.value_or(inMs),
            newOutPreset.value_or(outPreset),
            newOutMs.value_or(outMs)};
}

QString TransitionSpec::toMarker() const
{
    QStringList parts;
    // A side whose preset is none is left out with its duration: fade in at 400 ms with no exit
    // gives "{kolvane:tr in=fade:400}".
    if (inPreset != TransitionPreset::none)
        parts << QStringLiteral("in=%1:%2").arg(transitionPresetId(inPreset)).arg(inMs);
    if (outPreset != TransitionPreset::none)
        parts << QStringLiteral("out=%1:%2").arg(transitionPresetId(outPreset)).arg(outMs);
    return QStringLiteral("{kolvane:tr ") + parts.join(QLatin1Char(' ')) + QLatin1Char('}');
}

std::optional<MarkerRead> TransitionSpec::parseMarker(const QString &text)
{
    // Anchored at position 0, so the marker must open the text. Each part is a space, in or out,
    // an id of lower-case letters and hyphens, a colon and digits; an upper-case id or a negative
    // number leaves the marker unmatched.
    static const QRegularExpression marker(
        QStringLiteral("^\\{kolvane:tr((?: (?:in|out)=[a-z-]+:\\d+)*)\\}"));
    static const QRegularExpression part(QStringLiteral("(in|out)=([a-z-]+):(\\d+)"));

    const auto m = marker.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    TransitionSpec spec;
    // Parts are read left to right, so a side named twice keeps its last value: "in=fade:300
    // in=zoom:500" gives zoom at 500 ms.
    auto parts = part.globalMatch(m.captured(1));
    while (parts.hasNext()) {
        const auto p = parts.next();
        const auto preset = transitionPresetFromId(p.capturedView(2));
        // One unknown id, such as "in=bounce:300", rejects the whole marker even when its other
        // parts are valid.
        if (!preset)
            return std::nullopt;
        const int ms = readDuration(p.capturedView(3));
        if (p.capturedView(1) == QLatin1String("in")) {
            spec.inPreset = *preset;
            spec.inMs = ms;
        } else {
            spec.outPreset = *preset;
            spec.outMs = ms;
        }
    }
    // capturedEnd is the index just past the closing brace, where the rest of the line's text
    // begins.
    return MarkerRead{spec, m.capturedEnd()};
}

size_t qHash(const TransitionSpec &spec, size_t seed) noexcept
{
    // Hashes the same four fields that operator== compares, so equal specs hash alike.
    return qHashMulti(seed, int(spec.inPreset), spec.inMs, int(spec.outPreset), spec.outMs);
}

} // namespace kolvane
