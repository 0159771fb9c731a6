#pragma once

#include "core/background/background_pool.h"
#include "core/export/export_types.h"
#include "core/export/soft_subtitle_plan.h"
#include "core/export/video_delivery.h"
#include "core/fonts/font_native.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace kolvane {

class AssDocument;
class ExportStream;
class FfmpegExportService;

struct BurnRequest
{
    std::shared_ptr<const AssDocument> document;
    QString videoPath;
    ExportOptions options;
    QString destination; // the finished file; its extension already the container's
    QString fontConfPath;
    // A track in Matroska: lists the faces of fontConfPath, to attach the
    // files of the document's families. No fonts are attached without it.
    FontScanner scanFonts{};
};

// One burn, or one copy with the subtitles as a track, for the export flow and the command line
// alike: the document is written to a temporary subtitle file, the folder of the destination is
// checked for room, FFmpeg encodes into a hidden file in that folder, and only
// a complete encode replaces the destination, by a rename on a background
// thread. The video's length, which sets the room needed, is probed on a
// background thread too. Cancel and failure leave the destination as it was
// and remove the temporary files; only a finished encode that cannot be
// renamed is kept.
//
// Events: any number of `progress`, then exactly one of `finished` or
// `failed`. They start from the event loop, so a caller that connects right
// after start() sees all of them. Single-use.
class BurnJob : public QObject
{
    Q_OBJECT
public:
    using FreeSpace = std::function<std::optional<qint64>(const QString &folder)>;
    using Deliver
        = std::function<DeliverResult(const QString &finished, const QString &destination)>;

    BurnJob(FfmpegExportService &exporter, BurnRequest request, QObject *parent = nullptr);
    // Stops a running encode and waits for a running delivery.
    ~BurnJob() override;

    // Where the subtitle file goes; the system's temporary folder by default.
    void setTempFolder(const QString &folder) { m_tempFolder = folder; }
    // Tests decide how much room there is and how the finished file moves.
    void setFreeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }
    void setDeliver(Deliver deliver) { m_deliver = std::move(deliver); }

    void start();
    // Stops the encode. A delivery, once begun, runs to its end: the video
    // is finished then, and the rename takes a moment.
    void cancel();

    // The hidden file the encode goes to; empty before it is made.
    [[nodiscard]] const QString &partialPath() const { return m_partial; }

signals:
    void progress(const kolvane::FfmpegProgress &event);
    void finished(const QString &path);
    void failed(const kolvane::ExportException &error);

private:
    enum class Stage : std::uint8_t { idle, listingFonts, probing, encoding, delivering, ended };

    void run();
    void probe();
    void takeFonts(const FontScanOutcome &outcome);
    [[nodiscard]] std::optional<ExportException> prepare();
    void afterProbe(std::optional<Milliseconds> duration);
    [[nodiscard]] std::optional<ExportException> checkSpace(std::optional<Milliseconds> duration);
    void encode();
    [[nodiscard]] std::optional<ExportException> writeSubtitles();
    [[nodiscard]] std::optional<ExportException> makePartial();
    void deliverInBackground();
    void end(const std::optional<ExportException> &error);

    FfmpegExportService &m_exporter;
    BurnRequest m_request;
    QString m_tempFolder;
    FreeSpace m_freeSpace;
    Deliver m_deliver;
    std::unique_ptr<QTemporaryFile> m_subtitles;
    SubtitleTrackExtras m_extras;
    QString m_partial;
    QPointer<ExportStream> m_stream;
    Stage m_stage = Stage::idle;
    bool m_cancelRequested = false;
    // The rename; last, so that a running one has ended before the rest goes.
    BackgroundPool m_delivery{QStringLiteral("burn-delivery")};
};

} // namespace kolvane
