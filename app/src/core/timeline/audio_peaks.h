#pragma once

#include <QtGlobal>

#include <array>
#include <chrono>
#include <vector>

namespace kolvane {

// The lowest and highest sample of a stretch of mono audio, full scale 32767.
struct PeakPair
{
    qint16 min = 0;
    qint16 max = 0;
    friend bool operator==(const PeakPair &, const PeakPair &) = default;
};

// The waveform of one audio stream: min/max pairs per 10 ms, and coarser
// levels (40, 160, 640 ms) built from them, so any zoom draws from few peaks
// per pixel. Immutable once built; shared between threads by const pointer.
class AudioPeaks
{
public:
    static constexpr int kLevels = 4;
    static constexpr std::array<int, kLevels> kBucketMs{10, 40, 160, 640};
    static constexpr double kFullScale = 32767.0;

    AudioPeaks() = default;
    explicit AudioPeaks(std::vector<PeakPair> finest);

    [[nodiscard]] bool isEmpty() const { return m_levels[0].empty(); }
    [[nodiscard]] const std::vector<PeakPair> &level(int index) const { return m_levels[index]; }
    // How much audio the peaks cover.
    [[nodiscard]] std::chrono::microseconds duration() const;
    // The coarsest level that still gives at least one bucket per half pixel
    // at `pxPerSecond`; the finest when even it is coarser than that.
    [[nodiscard]] static int levelFor(double pxPerSecond);
    // Min and max over [from, to) from `level`; {0, 0} outside the audio.
    [[nodiscard]] PeakPair
    range(std::chrono::microseconds from, std::chrono::microseconds to, int level) const;
    // The bytes the levels hold.
    [[nodiscard]] size_t memoryBytes() const;

private:
    std::array<std::vector<PeakPair>, kLevels> m_levels;
};

} // namespace kolvane
