/*
 * Runs an export as a chain of queued steps. exportStream packs the request into a Run and queues
 * it. runExport checks the inputs and the output folder, and the duration is probed on a
 * background pool. encode then hands the burn or mux arguments to the runner. Every path ends by
 * closing the stream once: with an error after deleting the output, or after a last ratio of 1. A
 * cancel is caught by the generation token after probing and by the runner while encoding.
 */
#include "core/export/ffmpeg_export_service.h"

#include "core/export/export_names.h"
#include "core/export/ffmpeg_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace kolvane {
namespace {

ExportException
exportError(ExportErrorCode code, const char *message, std::optional<QString> details = {})
{
    return {code, QLatin1StringView(message), std::move(details)};
}

// What FFmpeg writes when its output cannot be written: the system's words
// for the causes, and FFmpeg's own lines for a failed write of the output.
const QStringList kWriteFailureMarks{"No space left on device",
                                     "File too large",
                                     "Disk quota exceeded",
                                     "Read-only file system",
                                     "Error writing trailer",
                                     "Error closing file",
                                     "av_interleaved_write_frame()"};

// Sets `where` to the output folder, so the user is told which folder could not be written.
ExportException writeFailure(const QString &folder, std::optional<QString> details = {})
{
    ExportException error
        = exportError(ExportErrorCode::writeError, "Cannot write the output", std::move(details));
    error.where = folder;
    return error;
}

} // namespace

// Everything one export needs, copied by value into each queued lambda so it outlives the call
// that asked for it; the token is the cancel generation current when the export was asked for.
struct FfmpegExportService::Run
{
    QPointer<ExportStream> stream;
    QString assPath;
    QString fontConfPath;
    ExportOptions options;
    QString outputPath;
    QString videoPath;
    SubtitleTrackExtras extras;
    CancelToken token;

    // Removes what FFmpeg may have written and closes the stream.
    void fail(const ExportException &error) const
    {
        // The output is deleted before the stream closes, so it is already gone when listeners
        // hear of the failure.
        deleteQuietly(outputPath);
        if (stream)
            stream->close(error);
    }
};

void ExportStream::emitProgress(FfmpegProgress event)
{
    // Progress after close is dropped, so no event follows finished or failed.
    if (!m_closed)
        emit progress(event);
}

void ExportStream::close(const std::optional<ExportException> &error)
{
    // Later calls do nothing, which keeps exactly one ending per stream.
    if (m_closed)
        return;
    m_closed = true;
    if (error)
        emit failed(*error);
    else
        emit finished();
    // Deferred deletion, so the object outlives the signal handlers that are running now.
    deleteLater();
}

FfmpegExportService::FfmpegExportService(FfmpegRunner &runner, QObject *parent)
    : QObject(parent)
    , m_runner(runner)
    , m_probe(&FfmpegRunner::probeDuration)
{}

void FfmpegExportService::probeDuration(const QString &videoPath,
                                        QObject *receiver,
                                        std::function<void(std::optional<Milliseconds>)> done)
{
    // The probe function is copied into the task, so a later setProbe does not change a probe
    // already queued.
    m_probes.run(
        [probe = m_probe, videoPath] { return probe(videoPath); }, receiver, std::move(done));
}

QString FfmpegExportService::escapeAss(const QString &path)
{
    // Two parsers read the filter text. The filter option parser comes last:
    // "\" escapes, ":" separates options, "=" names one, "'" quotes. Before
    // it, the filter-graph parser reads our '...' span, inside which a
    // backslash is literal and any "'" ends the span; so the option level's
    // "\'" is written as: "\" and close, an escaped quote, reopen.
    QString escaped = path;
    // The backslash is doubled first; done later, it would double the escapes added for the other
    // characters. "C:\a'b" becomes "C\:\\a\'\''b".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char(':'), QLatin1String("\\:"));
    escaped.replace(QLatin1Char('='), QLatin1String("\\="));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'\\''"));
    return escaped;
}

QStringList FfmpegExportService::buildFfmpegArgs(const QString &assPath,
                                                 const ExportOptions &options,
                                                 const QString &outputPath,
                                                 const QString &videoPath)
{
    // -y overwrites an existing output without asking; audio is copied untouched and only the
    // video is re-encoded with x264 at the preset's CRF and speed.
    QStringList args{QStringLiteral("-y"),
                     QStringLiteral("-i"),
                     videoPath,
                     QStringLiteral("-vf"),
                     QStringLiteral("ass='") + escapeAss(assPath) + QLatin1Char('\''),
                     QStringLiteral("-c:v"),
                     QStringLiteral("libx264"),
                     QStringLiteral("-crf"),
                     QString::number(presetCrf(options.preset)),
                     QStringLiteral("-preset"),
                     x264Preset(options.preset),
                     QStringLiteral("-c:a"),
                     QStringLiteral("copy")};
    // +faststart is an option of the MP4 and MOV muxer: it moves the index to the front so
    // playback can begin before the whole file is read.
    if (options.container != ExportContainer::mkv)
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    // Named, not guessed from the output's extension: a burn writes to a
    // temporary name first.
    args << QStringLiteral("-f") << containerMuxer(options.container) << outputPath;
    return args;
}

double FfmpegExportService::progressRatio(Milliseconds time, std::optional<Milliseconds> total)
{
    // No duration, or one under 1 ms, gives 0 instead of dividing by zero. Otherwise 30 s of 120 s
    // gives 0.25, and times past the end are clamped to 1.
    if (!total || total->count() < 1)
        return 0.0;
    return std::clamp(double(time.count()) / double(total->count()), 0.0, 1.0);
}

QString FfmpegExportService::logTail(const QString &logs)
{
    // Trailing whitespace is cut first, so a final newline does not become an empty last line that
    // takes one of the kLogTailLines.
    qsizetype end = logs.size();
    while (end > 0 && logs.at(end - 1).isSpace())
        --end;
    const QStringList lines = logs.left(end).split(QLatin1Char('\n'));
    // With fewer lines than kLogTailLines, the start is clamped to 0 and the whole log is
    // returned.
    return lines.mid(std::max<qsizetype>(0, lines.size() - kLogTailLines)).join(QLatin1Char('\n'));
}

bool FfmpegExportService::isWriteFailure(const QString &logs)
{
    // A plain substring test with case; any one mark is enough.
    return std::any_of(kWriteFailureMarks.begin(), kWriteFailureMarks.end(), [&](const QString &m) {
        return logs.contains(m);
    });
}

ExportStream *FfmpegExportService::exportStream(const QString &assPath,
                                                const QString &fontConfPath,
                                                const ExportOptions &options,
                                                const QString &outputPath,
                                                const QString &videoPath,
                                                const SubtitleTrackExtras &extras)
{
    // Parented to the service, which keeps it alive until close calls deleteLater.
    auto *stream = new ExportStream(this);
    // The cancel generation is taken now, so a cancel() between this call and the end of the probe
    // still stops this export.
    const Run run{
        stream, assPath, fontConfPath, options, outputPath, videoPath, extras, m_cancels.current()};
    // Started from the event loop, so the caller can connect to the returned stream before any
    // event; if the stream is gone by then, nothing runs.
    QTimer::singleShot(0, this, [this, run] {
        if (run.stream)
            runExport(run);
    });
    return stream;
}

void FfmpegExportService::runExport(const Run &run)
{
    // Each check fails through Run::fail, which deletes any file at outputPath and closes the
    // stream with the error.
    if (!QFileInfo(run.videoPath).isFile())
        return run.fail(
            exportError(ExportErrorCode::fileNotFound, "Video not found", run.videoPath));
    if (!QFileInfo(run.assPath).isFile())
        return run.fail(exportError(ExportErrorCode::invalidAss, "ASS not found", run.assPath));
    const QString outputFolder = QFileInfo(run.outputPath).absolutePath();
    // mkpath succeeds when the folder is already there; false means it could not be made.
    if (!QDir().mkpath(outputFolder))
        return run.fail(writeFailure(outputFolder));
    // The service receives the result: if the service is gone first, the callback does not run at
    // all.
    probeDuration(run.videoPath, this, [this, run](std::optional<Milliseconds> total) {
        // A cancel() made while the probe ran is caught here, before FFmpeg is started.
        if (run.token.isCancelled())
            return run.fail(exportError(ExportErrorCode::cancelled, "Export cancelled"));
        encode(run, total);
    });
}

void FfmpegExportService::encode(const Run &run, std::optional<Milliseconds> total)
{
    const QPointer<ExportStream> stream = run.stream;
    // Shared between calls of onTime so progress never moves back: after 0.5 has been sent, a
    // report of 0.4 is dropped.
    auto lastRatio = std::make_shared<double>(0.0);
    const auto onTime = [stream, total, lastRatio](Milliseconds time, double speed) {
        const double ratio = progressRatio(time, total);
        if (!stream || stream->isClosed() || ratio < *lastRatio)
            return;
        *lastRatio = ratio;
        FfmpegProgress event{ratio, {}};
        // A speed of 0 or less is treated as unknown and leaves `speed` absent.
        if (speed > 0)
            event.speed = speed;
        stream->emitProgress(event);
    };
    const QString outputFolder = QFileInfo(run.outputPath).absolutePath();
    // The font config is set on the shared runner before each run, so this run reads this export's
    // fonts.
    m_runner.setFontConfig(run.fontConfPath);
    // Track exports copy the streams through buildMuxArgs; burns re-encode through
    // buildFfmpegArgs.
    const QStringList arguments
        = run.options.method == ExportMethod::track
              ? buildMuxArgs(
                  run.assPath, run.options.container, run.outputPath, run.videoPath, run.extras)
              : buildFfmpegArgs(run.assPath, run.options, run.outputPath, run.videoPath);
    m_runner.run(arguments, onTime, [run, outputFolder](const FfmpegRunResult &result) {
        // The order decides the code when several facts hold: cancelled beats missing, and a write
        // failure beats a generic codec error.
        if (result.cancelled)
            return run.fail(exportError(ExportErrorCode::cancelled, "Export cancelled"));
        if (result.missing)
            return run.fail(exportError(
                ExportErrorCode::ffmpegMissing, "FFmpeg not found", logTail(result.logs)));
        // Checked on success too: FFmpeg 5 exits with 0 when the
        // last writes of its output fail.
        if (isWriteFailure(result.logs))
            return run.fail(writeFailure(outputFolder, logTail(result.logs)));
        if (!result.success)
            return run.fail(
                exportError(ExportErrorCode::codecError, "FFmpeg failed", logTail(result.logs)));
        // The stream may already be deleted; then there is no one left to tell.
        if (!run.stream)
            return;
        // The final ratio of 1 is sent before closing, because emitProgress drops events once the
        // stream is closed.
        run.stream->emitProgress({1.0, {}});
        run.stream->close(std::nullopt);
    });
}

void FfmpegExportService::cancel()
{
    m_cancels.cancel();
    m_runner.cancel();
}

std::optional<QString> FfmpegExportService::pickDestination(ExportContainer container,
                                                            const QString &title,
                                                            const QString &suggestedPath) const
{
    if (!m_saveDialog)
        return std::nullopt;
    const std::optional<QString> chosen = m_saveDialog->saveVideo(title, suggestedPath);
    // An empty choice counts as a cancel, the same as no choice.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return withContainerExtension(*chosen, container);
}

void FfmpegExportService::remuxForPlayback(const QString &path, const QString &folder, Done done)
{
    // Reports through the event loop, so `done` never runs before remuxForPlayback returns; `done`
    // is moved into the queued call.
    const auto failLater = [this, &done](QString error) {
        QTimer::singleShot(0, this, [done = std::move(done), error] {
            done({std::nullopt, error});
        });
    };
    // A copy made for playback that still does not play is not copied again.
    const QString videoFolder = QDir::cleanPath(QFileInfo(path).absolutePath());
    // Cleaned absolute paths are compared: a video already in the playback folder is a copy made
    // earlier, and it is reported as unplayable instead of being copied onto itself.
    if (videoFolder == QDir::cleanPath(QDir(folder).absolutePath())) {
        failLater(
            exportError(ExportErrorCode::codecError, "Video is not playable", path).toString());
        return;
    }
    if (!QDir().mkpath(folder)) {
        failLater(QStringLiteral("cannot create ") + folder);
        return;
    }
    // The copy keeps the file name, inside the playback folder; -y overwrites an older copy there.
    const QString output = QDir(folder).filePath(QFileInfo(path).fileName());
    // -map 0 takes every stream of the input, -c copy keeps them unchanged, and +faststart puts
    // the index first.
    const QStringList args{QStringLiteral("-y"),
                           QStringLiteral("-i"),
                           path,
                           QStringLiteral("-map"),
                           QStringLiteral("0"),
                           QStringLiteral("-c"),
                           QStringLiteral("copy"),
                           QStringLiteral("-movflags"),
                           QStringLiteral("+faststart"),
                           output};
    m_runner.run(args, nullptr, [done = std::move(done), output](const FfmpegRunResult &result) {
        if (result.success)
            return done({output, {}});
        // A failed remux leaves no partial copy behind.
        deleteQuietly(output);
        done({std::nullopt,
              exportError(
                  ExportErrorCode::codecError, "Video could not be remuxed", logTail(result.logs))
                  .toString()});
    });
}

void deleteQuietly(const QString &path)
{
    // Empty paths are skipped, and the result of QFile::remove is not checked.
    if (!path.isEmpty() && QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace kolvane
