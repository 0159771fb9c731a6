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

// Where the user wants the video; nothing when they cancel. The dialog opens
// at the suggested path: its folder, with its file name filled in.
class VideoSaveDialog
{
public:
    virtual ~VideoSaveDialog() = default;
    [[nodiscard]] virtual std::optional<QString> saveVideo(const QString &title,
                                                           const QString &suggestedPath)
        = 0;
};

// Burns subtitles into a video with FFmpeg and makes playable copies of
// videos the player cannot open. Only builds argument lists and reads
// results; the runner does the running. Putting a burn's result in place is
// BurnJob's part.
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
    [[nodiscard]] static double progressRatio(Milliseconds time, std::optional<Milliseconds> total);
    [[nodiscard]] static QString logTail(const QString &logs);
    // Whether FFmpeg's log tells of a failed write of its output (disk full,
    // file size limit, read-only disk, quota).
    [[nodiscard]] static bool isWriteFailure(const QString &logs);

    // The stream belongs to the service and goes once it has closed.
    [[nodiscard]] ExportStream *exportStream(const QString &assPath,
                                             const QString &fontConfPath,
                                             const ExportOptions &options,
                                             const QString &outputPath,
                                             const QString &videoPath);
    void cancel();

    // The chosen path, with the container's extension.
    [[nodiscard]] std::optional<QString> pickDestination(ExportContainer container,
                                                         const QString &title,
                                                         const QString &suggestedPath) const;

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

// Deletes the file if there is one; errors are ignored.
void deleteQuietly(const QString &path);

} // namespace kolvane
