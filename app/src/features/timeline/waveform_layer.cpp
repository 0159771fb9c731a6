/*
 * Draws the audio's peaks into a cached pixmap three viewport widths wide, one filled column per
 * device pixel, and blits that pixmap onto the lane area on each paint. setPeaks and setGain only
 * store state; render rebuilds the picture from the stored peaks, gain and view, and paint only
 * copies it and adds the progress line. Paint shows whatever render last produced, so render has
 * to run after every change to peaks, gain, strip or size.
 */
#include "features/timeline/waveform_layer.h"

#include "common/theme/app_theme.h"
#include "core/timeline/timeline_strip.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kolvane {

void WaveformLayer::setPeaks(std::shared_ptr<const AudioPeaks> peaks,
                             std::optional<double> progress)
{
    m_peaks = std::move(peaks);
    m_progress = progress;
}

void WaveformLayer::setGain(double gain)
{
    // Out-of-range gains are pinned to the nearest bound rather than rejected, so gain() may
    // differ from the value passed in.
    m_gain = std::clamp(gain, kMinGain, kMaxGain);
}

void WaveformLayer::render(const TimelineView &view)
{
    const QSize size(int(std::ceil(3 * view.width * view.dpr)),
                     std::max(1, int(std::ceil(view.track.height() * view.dpr))));
    // The pixmap is reallocated only when the device size changes; otherwise the old buffer is
    // cleared and reused.
    if (m_picture.size() != size) {
        m_picture = QPixmap(size);
        m_picture.setDevicePixelRatio(view.dpr);
    }
    m_picture.fill(Qt::transparent);
    // With no peaks, empty peaks or a non-positive zoom, the picture stays fully transparent.
    if (!m_peaks || m_peaks->isEmpty() || view.pps <= 0)
        return;
    QPainter p(&m_picture);
    // After this scale, coordinates are device pixels, so each column below is exactly one
    // physical pixel wide.
    p.scale(1 / view.dpr, 1 / view.dpr);
    QColor body = AppTheme::dark().primary;
    body.setAlphaF(0.42f);
    const double ppsDevice = view.pps * view.dpr;
    const int level = AudioPeaks::levelFor(ppsDevice);
    // The strip's left edge in device pixels, counted from the audio's start, as at() below shows
    // by adding it before dividing by pixels per second.
    const double originPx = stripOrigin(view.bucket, view.width) * view.dpr;
    const double half = size.height() / 2.0;
    const double scale = half * m_gain / AudioPeaks::kFullScale;
    const double endPx = double(m_peaks->duration().count()) / 1e6 * ppsDevice - originPx;
    const int columns = std::min(size.width(), int(std::ceil(endPx)));
    // One column per device pixel, from the level that has about one peak per pixel.
    for (int x = std::max(0, int(std::floor(-originPx))); x < columns; ++x) {
        const auto at = [&](double px) {
            // For example, at 100 px/s and dpr 2 (400 px/s... no: 200 device px/s) with originPx
            // 1000, column 0 covers 5.000 s to 5.005 s.
            return std::chrono::microseconds(qint64((originPx + px) / ppsDevice * 1e6));
        };
        const PeakPair pair = m_peaks->range(at(x), at(x + 1), level);
        const double top = std::max(0.0, half - pair.max * scale);
        const double bottom = std::min(double(size.height()), half - pair.min * scale);
        // Each column is at least one pixel tall, so silence still shows as a line through the
        // middle.
        p.fillRect(QRectF(x, top, 1, std::max(bottom - top, 1.0)), body);
    }
}

void WaveformLayer::paint(QPainter &p, const TimelineView &view)
{
    if (!m_peaks && !m_progress)
        return;
    p.save();
    p.setClipRect(view.track, Qt::IntersectClip);
    // Rounding the shift keeps the blit on whole pixels.
    p.drawPixmap(QPointF(std::round(view.stripShift), view.track.top()), m_picture);
    p.restore();
    if (m_progress) {
        // Under the ruler, over the lanes' top edge.
        p.fillRect(QRectF(0, view.track.top(), view.width * *m_progress, 2), AppTheme::dark().seed);
    }
}

} // namespace kolvane
