#pragma once

#include "core/editor/editor_services.h"
#include "core/export/export_types.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace kolvane {

class FfmpegRunner;

// The progress of one export: any number of `progress` events, then exactly
// one of `finished` (after a last event with ratio 1) or `failed`. Events
// start from the event loop, so a caller that connects right after
// exportStream sees all of them. Single-use; deletes itself once closed.
class ExportStream : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] bool isClosed() const { return m_closed; }

signals:
    void progress(const kolvane::FfmpegProgress &event);
    void finished();
    void failed(const kolvane::ExportException &error);

private:
    friend class FfmpegExportService;
    void emitProgress(FfmpegProgress event);
    void close(const std::optional<ExportException> &error);

    bool m_closed = false;
};

// Where the user wants the video; nothing when they cancel.
class VideoSaveDialog
{
public:
    virtual ~VideoSaveDialog() = default;
    [[nodiscard]] virtual std::optional<QString> saveVideo(const QString &title,
                                                           const QString &suggestedName)
        = 0;
};

struct DeliverResult
{
    std::optional<QString> path; // the destination, when the file got there
    QString error;
};

// Burns subtitles into a video with FFmpeg and makes playable copies of
// videos the player cannot open. Only builds argument lists and reads
// results; the runner does the running.
class FfmpegExportService : public QObject, public PlaybackRemuxer
{
    Q_OBJECT
public:
    static constexpr int kLogTailLines = 12;

    explicit FfmpegExportService(FfmpegRunner &runner, QObject *parent = nullptr);

    void setSaveDialog(VideoSaveDialog *dialog) { m_saveDialog = dialog; }

    [[nodiscard]] static QString escapeAss(const QString &path);
    [[nodiscard]] static QStringList buildFfmpegArgs(const QString &assPath,
                                                     const ExportOptions &options,
                                                     const QString &outputPath,
                                                     const QString &videoPath);
    [[nodiscard]] static double progressRatio(Milliseconds time,
                                              std::optional<Milliseconds> total);
    [[nodiscard]] static QString logTail(const QString &logs);

    // The stream belongs to the service and goes once it has closed.
    [[nodiscard]] ExportStream *exportStream(const QString &assPath,
                                             const QString &fontConfPath,
                                             const ExportOptions &options,
                                             const QString &outputPath,
                                             const QString &videoPath);
    void cancel();

    [[nodiscard]] std::optional<QString> pickDestination(ExportContainer container,
                                                         const QString &title,
                                                         const QString &suggestedName) const;
    // Renames, or copies and deletes where a rename cannot work (another drive).
    [[nodiscard]] static DeliverResult deliver(const QString &tempPath,
                                               const QString &destination);

    void remuxForPlayback(const QString &path, const QString &folder, Done done) override;

private:
    void runExport(QPointer<ExportStream> stream,
                   const QString &assPath,
                   const QString &fontConfPath,
                   const ExportOptions &options,
                   const QString &outputPath,
                   const QString &videoPath);

    FfmpegRunner &m_runner;
    VideoSaveDialog *m_saveDialog = nullptr;
};

// The path with the container's extension when it has none.
[[nodiscard]] QString withContainerExtension(const QString &path, ExportContainer container);
// "holiday.mkv" as MP4 gives "holiday.mp4".
[[nodiscard]] QString suggestedExportName(const QString &videoPath, ExportContainer container);
// Deletes the file if there is one; errors are ignored.
void deleteQuietly(const QString &path);

} // namespace kolvane
