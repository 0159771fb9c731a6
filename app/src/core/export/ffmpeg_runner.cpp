/*
 * Runs one ffmpeg process at a time and turns its output into progress callbacks and a single
 * completion result. run() resets the per-command state, prepares the environment and the child
 * setup, connects the process signals, then starts ffmpeg with the fixed reporting flags ahead of
 * the caller's arguments. Standard output feeds readProgress, which parses key=value lines, while
 * standard error piles up as the log. Both finish() and the failed-to-start handler end in
 * deliver(), which drops the process and calls the stored completion once; cancel() sends "q" and
 * then escalates on timers.
 */
#include "core/export/ffmpeg_runner.h"

#include "core/media/media_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#endif

namespace kolvane {
namespace {

Q_LOGGING_CATEGORY(logExport, "kolvane.export")

// Ahead of the caller's arguments: a progress report on standard output
// instead of the status line, and no banner in the log.
const QStringList kRunnerArguments{"-hide_banner", "-nostats", "-progress", "pipe:1"};

} // namespace

FfmpegRunner::FfmpegRunner(QObject *parent)
    : QObject(parent)
    , m_program(findProgram(QStringLiteral("ffmpeg")))
{}

FfmpegRunner::~FfmpegRunner()
{
    // Disconnecting first keeps the dying process's signals away from this half-destroyed runner,
    // so no completion callback runs here; the wait is capped at two seconds.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

QString FfmpegRunner::findProgram(const QString &name)
{
    // The application's own folder is searched before PATH, so a bundled ffmpeg wins over a system
    // one.
    const QString beside = QCoreApplication::applicationDirPath();
    if (!beside.isEmpty()) {
        const QString found = QStandardPaths::findExecutable(name, {beside});
        if (!found.isEmpty())
            return found;
    }
    return QStandardPaths::findExecutable(name);
}

void FfmpegRunner::setFontConfig(const QString &confPath)
{
    // Made absolute so the child finds the file whatever its working directory is; an empty path
    // clears the setting and leaves FONTCONFIG_FILE unset.
    m_fontConf = confPath.isEmpty() ? QString() : QFileInfo(confPath).absoluteFilePath();
}

void FfmpegRunner::run(const QStringList &arguments, OnTime onTime, Done done)
{
    // Early failures are posted to the event loop, so `done` never runs before run() returns, even
    // on a rejected call.
    const auto failLater = [this](Done d, FfmpegRunResult result) {
        QTimer::singleShot(0, this, [d = std::move(d), result] { d(result); });
    };
    // A non-null m_process marks a command in flight; only the new call's `done` gets the refusal,
    // and the running command keeps its callbacks.
    if (m_process) {
        failLater(std::move(done), {.logs = QStringLiteral("another FFmpeg command is running")});
        return;
    }
    if (m_program.isEmpty() || !QFileInfo(m_program).isExecutable()) {
        failLater(std::move(done),
                  {.missing = true, .logs = QStringLiteral("ffmpeg program not found")});
        return;
    }
    m_onTime = std::move(onTime);
    m_done = std::move(done);
    m_pending.clear();
    m_logs.clear();
    // -1 means no out_time_us seen yet, and the progress callback stays silent until one arrives.
    m_outTimeUs = -1;
    m_speed = 0.0;
    m_cancelRequested = false;

    m_process = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!m_fontConf.isEmpty())
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), m_fontConf);
    m_process->setProcessEnvironment(environment);
#if defined(Q_OS_UNIX)
    // Its own process group: Ctrl+C in a terminal reaches only us, and we
    // stop FFmpeg the way that leaves no half-written file behind. Should we
    // die without stopping it, it goes too instead of encoding on alone.
    // Past a file size limit its write fails with an error it reports, where
    // the signal would kill it without a word.
    m_process->setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::signal(SIGXFSZ, SIG_IGN);
#if defined(Q_OS_LINUX)
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    });
#endif
    connect(m_process, &QProcess::readyReadStandardOutput, this, &FfmpegRunner::readProgress);
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        m_logs += m_process->readAllStandardError();
    });
    connect(m_process, &QProcess::finished, this, &FfmpegRunner::finish);
    // Only FailedToStart is handled here; a crash or other error still ends in finished and so
    // goes through finish().
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(logExport).noquote() << "ffmpeg failed to start:" << m_process->errorString();
        // A process that never started emits no finished, so this is the only place its `done` is
        // called.
        deliver({.missing = true, .logs = m_process->errorString()});
    });
    // The fixed flags come first; the caller's list, with its inputs and output, follows.
    m_process->start(m_program, kRunnerArguments + arguments);
}

void FfmpegRunner::readProgress()
{
    // Output arrives in arbitrary chunks, and m_pending keeps the text after the last newline. For
    // example, "out_time_us=15" followed by "00000\nspeed=2x\n" yields out_time_us=1500000 and
    // speed=2x.
    m_pending += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        const qsizetype eq = line.indexOf('=');
        // Lines without '=' carry no field and are skipped.
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        bool ok = false;
        if (key == "out_time_us") {
            const qint64 us = value.toLongLong(&ok);
            // A non-numeric or negative time is ignored, so the last good time is kept.
            if (ok && us >= 0)
                m_outTimeUs = us;
        } else if (key == "speed") {
            // "1.5x" loses its trailing x and gives 1.5; a value that does not parse resets the
            // speed to 0.
            const double speed = value.chopped(value.endsWith('x') ? 1 : 0).toDouble(&ok);
            m_speed = ok ? speed : 0.0;
        } else if (key == "progress" && m_outTimeUs >= 0 && m_onTime) {
            // One report ends with its "progress" line.
            m_onTime(Milliseconds(m_outTimeUs / 1000), m_speed);
        }
    }
}

void FfmpegRunner::finish(int exitCode, QProcess::ExitStatus status)
{
    // The streams are drained before the result is built, so the last progress report and the
    // closing log lines are not lost.
    readProgress();
    m_logs += m_process->readAllStandardError();
    FfmpegRunResult result;
    // "q" makes FFmpeg finish cleanly with 0; what counts is that we asked.
    result.cancelled = m_cancelRequested;
    // A crash fails even when the exit code reads 0, and any cancel fails regardless of how ffmpeg
    // exited.
    result.success = !m_cancelRequested && status == QProcess::NormalExit && exitCode == 0;
    result.logs = QString::fromUtf8(m_logs);
    deliver(std::move(result));
}

void FfmpegRunner::deliver(FfmpegRunResult result)
{
    // This guard makes delivery happen at most once: whichever path arrives after the process is
    // dropped finds m_process null.
    if (!m_process)
        return;
    m_process->disconnect(this);
    // deleteLater, because this can run inside one of the process's own signal handlers.
    m_process->deleteLater();
    m_process = nullptr;
    m_onTime = nullptr;
    // `done` is moved out and the member cleared before the call, so the callback may call run()
    // again without its new state being wiped.
    const Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(std::move(result));
}

void FfmpegRunner::cancel()
{
    // A second cancel is ignored, so only one grace-timer chain starts.
    if (!m_process || m_cancelRequested)
        return;
    m_cancelRequested = true;
    m_process->write("q");
    // The QPointer goes null if the process is deleted, and the m_process comparison keeps a stale
    // timer from terminating a later command.
    QPointer<QProcess> process(m_process);
    QTimer::singleShot(m_graceMs, this, [process, this] {
        if (!process || process != m_process)
            return;
        process->terminate();
        // This is the second stage of the escalation. With the default 3000 ms: "q" at 0 s,
        // terminate at 3 s, kill at 6 s. The kill timer is tied to the process, so it is dropped
        // if the process goes first.
        QTimer::singleShot(m_graceMs, process, [process] { process->kill(); });
    });
}

std::optional<Milliseconds> FfmpegRunner::probeDuration(const QString &path)
{
    return probeMediaDuration(path);
}

} // namespace kolvane
