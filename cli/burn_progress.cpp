/*
 * Shows a burn's progress on a stream. On a terminal, a 30-character bar is redrawn in place with
 * a carriage return and an erase-to-end-of-line escape. Elsewhere, a line led by the command is
 * written only when the ratio enters a new tenth. The clock starts at construction and feeds the
 * time-left estimate.
 */
#include "burn_progress.h"

#include "core/export/hard_burn_plan.h"

#include <cmath>

namespace kolvane::cli {
namespace {

constexpr int kBarWidth = 30;

} // namespace

BurnProgress::BurnProgress(QTextStream &err, bool terminal, QString command)
    : m_err(err)
    , m_terminal(terminal)
    , m_command(std::move(command))
{
    m_clock.start();
}

// The remaining time is extrapolated from the pace so far. For example, ratio 0.25 after 20000 ms
// gives 20000 × 0.75 / 0.25 / 1000 = 60 s, shown as "1:00". Ratios of 0 or 1, or no elapsed time,
// give an empty string.
QString BurnProgress::timeLeft(double ratio, qint64 elapsedMs)
{
    if (ratio <= 0.0 || ratio >= 1.0 || elapsedMs <= 0)
        return {};
    const qint64 seconds = std::llround(double(elapsedMs) * (1.0 - ratio) / ratio / 1000.0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void BurnProgress::show(const FfmpegProgress &progress)
{
    QString line = progressLabel(progress);
    const QString left = timeLeft(progress.ratio, m_clock.elapsed());
    if (!left.isEmpty())
        line += QStringLiteral("  ") + left + QStringLiteral(" left");
    if (m_terminal) {
        const int filled = int(progress.ratio * kBarWidth);
        m_err << '\r' << '[' << QString(filled, QLatin1Char('#'))
              << QString(kBarWidth - filled, QLatin1Char('-')) << "] " << line << "\x1b[K";
        m_drawn = true;
    } else {
        // Ratios 0.42 and 0.48 both give tenth 4, so only the first of them prints a line.
        const int tenth = int(progress.ratio * 10);
        if (tenth == m_lastTenth)
            return;
        m_lastTenth = tenth;
        m_err << m_command << ": " << line << '\n';
    }
    m_err.flush();
}

void BurnProgress::end()
{
    // On a terminal the bar leaves the cursor mid-line, so end() adds a newline only if a bar was
    // drawn.
    if (m_drawn)
        m_err << '\n';
    m_drawn = false;
    m_err.flush();
}

} // namespace kolvane::cli
