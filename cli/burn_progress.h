#pragma once

#include "core/export/export_types.h"

#include <QElapsedTimer>
#include <QTextStream>

namespace kolvane::cli {

// The burn's progress on stderr: one bar redrawn in place on a terminal,
// otherwise a plain line at every tenth of the way.
class BurnProgress
{
public:
    // `command` starts each plain line: "burn: 40.0%".
    BurnProgress(QTextStream &err, bool terminal, QString command = QStringLiteral("burn"));

    void show(const FfmpegProgress &progress);
    // Ends the bar's line.
    void end();

    // "1:05" left at this pace, or nothing before the pace is known.
    [[nodiscard]] static QString timeLeft(double ratio, qint64 elapsedMs);

private:
    QTextStream &m_err;
    bool m_terminal;
    QString m_command;
    bool m_drawn = false;
    int m_lastTenth = -1;
    QElapsedTimer m_clock;
};

} // namespace kolvane::cli
