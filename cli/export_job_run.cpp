/*
 * Drives a BurnJob to its end from the command line. A local event loop runs until the job reports
 * finished or failed, and forwards progress events to a BurnProgress along the way. A 50 ms timer
 * polls a flag that the SIGINT handler sets, and cancels the job when it is set. The previous
 * SIGINT handler is restored afterwards. A failure can be turned into one line of text and an exit
 * code: 130 for a cancelled job, 1 otherwise.
 */
#include "export_job_run.h"

#include "burn_progress.h"
#include "cli_command.h"

#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace kolvane::cli {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int)
{
    interrupted = true;
}

std::optional<ExportException> runJob(BurnJob &job, BurnProgress &progress)
{
    std::optional<ExportException> error;
    bool closed = false;
    QEventLoop loop;
    QObject::connect(&job, &BurnJob::progress, &loop, [&](const FfmpegProgress &event) {
        progress.show(event);
    });
    QObject::connect(&job, &BurnJob::finished, &loop, [&] {
        closed = true;
        loop.quit();
    });
    QObject::connect(&job, &BurnJob::failed, &loop, [&](const ExportException &e) {
        error = e;
        closed = true;
        loop.quit();
    });
    // A signal handler may only set a flag; the loop looks at it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        // The exchange clears the flag, so one Ctrl+C asks for one cancel.
        if (interrupted.exchange(false))
            job.cancel();
    });
    watch.start(50);
    job.start();
    // The job may finish or fail inside start(). A quit() issued before exec() does not end a
    // later exec(), which would then have nothing left to stop it.
    if (!closed)
        loop.exec();
    progress.end();
    return error;
}

} // namespace

std::optional<ExportException> runJobToEnd(BurnJob &job, const QString &command, QTextStream &err)
{
    // Cleared before each run, so a Ctrl+C left over from an earlier job does not cancel this one.
    interrupted = false;
    const auto previous = std::signal(SIGINT, onInterrupt);
    BurnProgress progress(err, isatty(STDERR_FILENO), command);
    std::optional<ExportException> failure = runJob(job, progress);
    std::signal(SIGINT, previous);
    return failure;
}

QString describeExportError(const ExportException &error)
{
    const QLocale c = QLocale::c();
    QString text;
    switch (error.code) {
    case ExportErrorCode::noSpace:
        text = QStringLiteral("not enough free space in %1: the video needs about %2, %3 is free")
                   .arg(error.where,
                        c.formattedDataSize(error.bytesNeeded),
                        c.formattedDataSize(error.bytesFree));
        break;
    case ExportErrorCode::writeError:
        text = QStringLiteral("cannot write in ") + error.where;
        break;
    case ExportErrorCode::notDelivered:
        text = QStringLiteral("the finished video could not be moved to %1; it is kept at %2")
                   .arg(error.where, error.keptAt);
        break;
    default:
        text = error.message;
        break;
    }
    // Details are appended after a colon, whatever the error's code.
    if (error.details && !error.details->isEmpty())
        text += QStringLiteral(": ") + *error.details;
    return text;
}

int exitCodeFor(const ExportException &error)
{
    return error.code == ExportErrorCode::cancelled ? exitCancelled : exitFailure;
}

} // namespace kolvane::cli
