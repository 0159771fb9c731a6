#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// The entrance and exit effects a line can carry. The order is the order the
// transition controls offer them in.
enum class TransitionPreset {
    none,
    fade,
    slideUp,
    slideDown,
    slideLeft,
    slideRight,
    zoom,
    pop,
    blur,
    wipe,
    spin,
    flip,
    tracking,
    typewriter,
};

[[nodiscard]] const QList<TransitionPreset> &allTransitionPresets();
// The id written in the marker, such as "slide-up".
[[nodiscard]] QString transitionPresetId(TransitionPreset preset);
[[nodiscard]] std::optional<TransitionPreset> transitionPresetFromId(QStringView id);
[[nodiscard]] bool canBeExit(TransitionPreset preset);
[[nodiscard]] bool isSlide(TransitionPreset preset);

inline constexpr int kMinTransitionMs = 100;
inline constexpr int kMaxTransitionMs = 2000;

struct MarkerRead;

// One line's choice of effects and durations, stored in the line as a marker
// block "{kolvane:tr ...}" that renderers ignore (it holds no backslash).
struct TransitionSpec
{
    TransitionPreset inPreset = TransitionPreset::none;
    int inMs = 400;
    TransitionPreset outPreset = TransitionPreset::none;
    int outMs = 400;

    [[nodiscard]] TransitionSpec copyWith(std::optional<TransitionPreset> inPreset = {},
                                          std::optional<int> inMs = {},
                                          std::optional<TransitionPreset> outPreset = {},
                                          std::optional<int> outMs = {}) const;

    // The marker block; durations are written as they are.
    [[nodiscard]] QString toMarker() const;
    [[nodiscard]] QString toString() const { return toMarker(); }

    // Reads a marker at the very start of `text`. Unknown effect ids make the
    // whole marker invalid; durations are clamped to 100-2000 ms.
    [[nodiscard]] static std::optional<MarkerRead> parseMarker(const QString &text);

    bool operator==(const TransitionSpec &) const = default;
};

struct MarkerRead
{
    TransitionSpec spec;
    qsizetype end = 0; // position just after the marker
};

[[nodiscard]] size_t qHash(const TransitionSpec &spec, size_t seed = 0) noexcept;

} // namespace kolvane
