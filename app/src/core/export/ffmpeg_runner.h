#pragma once

#include "core/export/export_types.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

// Runs the ffmpeg program, one command at a time, with an argument list
// (never through a shell). Progress comes from ffmpeg's machine-readable
// report on its standard output; its log is everything on standard error.
// Callbacks run on the thread that owns the runner.
class FfmpegRunner : public QObject
{
    Q_OBJECT
public:
    // Encoded media time and speed (0 when FFmpeg reports none).
    using OnTime = std::function<void(Milliseconds, double)>;
    using Done = std::function<void(FfmpegRunResult)>;

    static constexpr int kCancelGraceMs = 3000;

    explicit FfmpegRunner(QObject *parent = nullptr);
    ~FfmpegRunner() override;

    // "ffmpeg" beside our executable, else on PATH; empty when there is none.
    [[nodiscard]] static QString findProgram(const QString &name);
    // Tests point this at a program that does not exist.
    void setProgram(const QString &path) { m_program = path; }
    [[nodiscard]] const QString &program() const { return m_program; }

    // `done` runs exactly once, later, also when the command cannot start.
    // While a command runs, another one fails at once without running.
    void run(const QStringList &arguments, OnTime onTime, Done done);
    [[nodiscard]] bool isRunning() const { return m_process != nullptr; }
    // Asks FFmpeg to stop ("q" on its input: it closes its files and exits),
    // and terminates it when it has not stopped after the grace period.
    void cancel();
    void setCancelGraceMs(int ms) { m_graceMs = ms; }

    // The fontconfig file FFmpeg's subtitle filter reads; absolute.
    void setFontConfig(const QString &confPath);
    [[nodiscard]] const QString &fontConfig() const { return m_fontConf; }

    // The container's duration in whole milliseconds, or nothing.
    [[nodiscard]] static std::optional<Milliseconds> probeDuration(const QString &path);

private:
    void readProgress();
    void finish(int exitCode, QProcess::ExitStatus status);
    void deliver(FfmpegRunResult result);

    QString m_program;
    QString m_fontConf;
    int m_graceMs = kCancelGraceMs;
    QProcess *m_process = nullptr;
    OnTime m_onTime;
    Done m_done;
    QByteArray m_pending; // an unfinished progress line
    QByteArray m_logs;
    qint64 m_outTimeUs = -1;
    double m_speed = 0.0;
    bool m_cancelRequested = false;
};

} // namespace kolvane
