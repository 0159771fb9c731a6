#pragma once

#include "core/timeline/audio_peaks.h"
#include "features/timeline/timeline_layer.h"

#include <QPixmap>

#include <memory>
#include <optional>

namespace kolvane {

// The audio's waveform behind the blocks, across the lane area. Like the
// blocks, the three viewport widths around the playhead are drawn into a
// cached picture, so a playhead update is one blit. While the peaks are being
// computed, the part done is drawn and a thin line under the ruler shows the
// progress.
class WaveformLayer final : public TimelineLayer
{
public:
    static constexpr double kMinGain = 1.0;
    static constexpr double kMaxGain = 16.0;
    // What changing any of these makes stale.
    static constexpr TimelineInputs kDependsOn
        = TimelineInput::audio | TimelineInput::strip | TimelineInput::size;

    // The caller tells the timeline (TimelineInput::audio) after each change.
    void setPeaks(std::shared_ptr<const AudioPeaks> peaks, std::optional<double> progress);
    void setGain(double gain);
    [[nodiscard]] double gain() const { return m_gain; }

    void render(const TimelineView &view) override;
    void paint(QPainter &p, const TimelineView &view) override;

private:
    std::shared_ptr<const AudioPeaks> m_peaks;
    std::optional<double> m_progress;
    double m_gain = 1.0;
    QPixmap m_picture;
};

} // namespace kolvane
