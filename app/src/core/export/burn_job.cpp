/*
 * Runs one export of a subtitled video as a chain of asynchronous stages. It checks the video and
 * writes the subtitles to a temporary .ass file, lists fonts for an MKV track, probes the video's
 * length and checks free space. It then creates a partial output file, encodes through the export
 * service, and moves the result to its destination in the background. Each callback checks the
 * cancel flag before going on, and each failure or success reaches end(), which cleans up and
 * emits failed or finished. m_stage tells cancel and the destructor whether FFmpeg must be
 * stopped.
 */
#include "core/export/burn_job.h"

#include "core/ass/ass_model.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/formats/ass/ass_generator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

namespace kolvane {
namespace {

ExportException writeError(const QString &folder, const QString &reason)
{
    ExportException error{ExportErrorCode::writeError, QStringLiteral("Cannot write"), reason};
    // An empty reason leaves the error with no details at all rather than blank ones.
    if (reason.isEmpty())
        error.details.reset();
    error.where = folder;
    return error;
}

ExportException cancelled()
{
    return {ExportErrorCode::cancelled, QStringLiteral("Export cancelled")};
}

} // namespace

BurnJob::BurnJob(FfmpegExportService &exporter, BurnRequest request, QObject *parent)
    : QObject(parent)
    , m_exporter(exporter)
    , m_request(std::move(request))
    , m_tempFolder(QDir::tempPath())
    , m_freeSpace(freeSpaceIn)
    , m_deliver(deliverFinished)
{}

BurnJob::~BurnJob()
{
    // FFmpeg stops, and the service removes what it wrote, after we are gone.
    if (m_stage == Stage::encoding)
        m_exporter.cancel();
}

void BurnJob::start()
{
    // Deferring to the event loop lets the caller connect to the signals first, since run can fail
    // and emit at once; a cancel made before then is honoured there.
    QTimer::singleShot(0, this, &BurnJob::run);
}

void BurnJob::cancel()
{
    m_cancelRequested = true;
    if (m_stage == Stage::encoding)
        m_exporter.cancel();
}

void BurnJob::run()
{
    // Only an idle job starts, so a second start does nothing.
    if (m_stage != Stage::idle)
        return;
    if (m_cancelRequested)
        return end(cancelled());
    if (const std::optional<ExportException> error = prepare())
        return end(error);
    // Only a track export carries a language, and only an MKV track with a font scanner embeds
    // font files; every other case goes straight to probing.
    if (m_request.options.method != ExportMethod::track)
        return probe();
    m_extras.language = trackLanguageCode(m_request.document->info().language);
    if (m_request.options.container != ExportContainer::mkv || !m_request.scanFonts)
        return probe();
    m_stage = Stage::listingFonts;
    m_request.scanFonts(m_request.fontConfPath, this, [this](const FontScanOutcome &outcome) {
        takeFonts(outcome);
    });
}

void BurnJob::takeFonts(const FontScanOutcome &outcome)
{
    if (m_cancelRequested)
        return end(cancelled());
    // A track whose fonts are left out would draw with whatever the player
    // has: the export stops rather than deliver that.
    if (!outcome.result)
        return end(ExportException{
            ExportErrorCode::unknown, QStringLiteral("Fonts could not be listed"), outcome.error});
    // The embedded fonts are the scanned files whose faces match the families the document uses.
    m_extras.fonts = fontFilesFor(documentFontFamilies(*m_request.document), outcome.result->faces);
    probe();
}

void BurnJob::probe()
{
    m_stage = Stage::probing;
    m_exporter.probeDuration(m_request.videoPath, this, [this](std::optional<Milliseconds> length) {
        afterProbe(length);
    });
}

void BurnJob::afterProbe(std::optional<Milliseconds> duration)
{
    if (m_cancelRequested)
        return end(cancelled());
    // Space is checked before the partial output file is created.
    if (std::optional<ExportException> error = checkSpace(duration))
        return end(error);
    if (std::optional<ExportException> error = makePartial())
        return end(error);
    encode();
}

void BurnJob::encode()
{
    m_stage = Stage::encoding;
    m_stream = m_exporter.exportStream(m_subtitles->fileName(),
                                       m_request.fontConfPath,
                                       m_request.options,
                                       m_partial,
                                       m_request.videoPath,
                                       m_extras);
    connect(m_stream, &ExportStream::progress, this, [this](const FfmpegProgress &event) {
        // A cancel that came before FFmpeg was running reaches it now.
        if (m_cancelRequested)
            m_exporter.cancel();
        emit progress(event);
    });
    // A finished encode is not yet the result: the partial file must still be moved to the
    // destination.
    connect(m_stream, &ExportStream::finished, this, &BurnJob::deliverInBackground);
    connect(m_stream, &ExportStream::failed, this, [this](const ExportException &error) {
        end(error);
    });
}

std::optional<ExportException> BurnJob::prepare()
{
    if (!QFileInfo(m_request.videoPath).isFile())
        return ExportException{
            ExportErrorCode::fileNotFound, QStringLiteral("Video not found"), m_request.videoPath};
    if (std::optional<ExportException> error = writeSubtitles())
        return error;
    const QString folder = QFileInfo(m_request.destination).absolutePath();
    if (!QDir().mkpath(folder))
        return writeError(folder, {});
    return std::nullopt;
}

std::optional<ExportException> BurnJob::checkSpace(std::optional<Milliseconds> duration)
{
    const QString folder = QFileInfo(m_request.destination).absolutePath();
    const std::optional<qint64> available = m_freeSpace(folder);
    std::optional<SpaceShortfall> shortfall;
    if (m_request.options.method == ExportMethod::burn) {
        // A burn estimates its size from the preset and the probed duration; a mux estimates it
        // from the input's size and reports a shortfall only when the free space is known.
        shortfall = spaceShortfall(m_request.options.preset, duration, available);
    } else if (const qint64 needed = estimatedMuxBytes(QFileInfo(m_request.videoPath).size());
               available && *available < needed) {
        shortfall = SpaceShortfall{needed, *available};
    }
    if (!shortfall)
        return std::nullopt;
    ExportException error{ExportErrorCode::noSpace, QStringLiteral("Not enough free space")};
    error.where = folder;
    error.bytesNeeded = shortfall->needed;
    error.bytesFree = shortfall->available;
    return error;
}

std::optional<ExportException> BurnJob::writeSubtitles()
{
    if (!QDir().mkpath(m_tempFolder))
        return writeError(m_tempFolder, {});
    // QTemporaryFile fills in the XXXXXX with a unique name; the file stays on disk until
    // m_subtitles is reset in end(), because FFmpeg reads it by name after it is closed.
    m_subtitles = std::make_unique<QTemporaryFile>(
        QDir(m_tempFolder).filePath(QStringLiteral("kolvane_burn_XXXXXX.ass")));
    const QByteArray bytes = AssGenerator::generate(*m_request.document).toUtf8();
    // A short write or a failed flush counts as a failure, so FFmpeg never reads partial
    // subtitles.
    if (!m_subtitles->open() || m_subtitles->write(bytes) != bytes.size() || !m_subtitles->flush())
        return writeError(m_tempFolder, m_subtitles->errorString());
    m_subtitles->close();
    return std::nullopt;
}

std::optional<ExportException> BurnJob::makePartial()
{
    QString reason;
    const std::optional<QString> partial = createPartialFile(m_request.destination, &reason);
    if (!partial)
        return writeError(QFileInfo(m_request.destination).absolutePath(), reason);
    m_partial = *partial;
    return std::nullopt;
}

void BurnJob::deliverInBackground()
{
    m_stage = Stage::delivering;
    // The task captures copies of the deliver function and both paths, so the background work
    // touches none of the job's members; its result comes back through the callback.
    m_delivery.run(
        [deliver = m_deliver, from = m_partial, to = m_request.destination] {
            return deliver(from, to);
        },
        this,
        [this](const DeliverResult &result) {
            if (result.path)
                return end(std::nullopt);
            ExportException error{ExportErrorCode::notDelivered,
                                  QStringLiteral("Finished video not moved to its destination"),
                                  result.error};
            error.where = m_request.destination;
            // keptAt tells where the finished video still lies, since end() does not delete it in
            // this case.
            error.keptAt = m_partial;
            end(error);
        });
}

void BurnJob::end(const std::optional<ExportException> &error)
{
    m_stage = Stage::ended;
    // Resetting the temporary file removes the subtitles from disk on every ending.
    m_subtitles.reset();
    // The one file kept is a finished video that could not be put in place.
    if (error && error->code != ExportErrorCode::notDelivered)
        deleteQuietly(m_partial);
    if (error)
        emit failed(*error);
    else
        emit finished(m_request.destination);
}

} // namespace kolvane
