#pragma once

#include "core/background/background_pool.h"
#include "core/editor/editor_services.h"
#include "core/export/export_types.h"
#include "core/export/soft_subtitle_plan.h"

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

// Burns subtitles into a video with FFmpeg, or adds them as a track, and makes playable copies of
// videos the player cannot open. Only builds argument lists and reads
// results; the runner does the running. Putting a burn's result in place is
// BurnJob's part. Reading a video's length opens the file, which may sit on
// a slow disk: it is done on a background thread.
class FfmpegExportService : public QObject, public PlaybackRemuxer
{
    Q_OBJECT
public:
    static constexpr int kLogTailLines = 12;
    // A video's duration, or nothing; called on a background thread.
    using Probe = std::function<std::optional<Milliseconds>(const QString &videoPath)>;

    explicit FfmpegExportService(FfmpegRunner &runner, QObject *parent = nullptr);

    void setSaveDialog(VideoSaveDialog *dialog) { m_saveDialog = dialog; }
    // FFmpeg's own reading of the file by default.
    void setProbe(Probe probe) { m_probe = std::move(probe); }
    // Probes the video off this thread; `done` runs on the receiver's
    // thread, and not at all when the receiver is gone first.
    void probeDuration(const QString &videoPath,
                       QObject *receiver,
                       std::function<void(std::optional<Milliseconds>)> done);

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
    // `extras` serve a track export only.
    [[nodiscard]] ExportStream *exportStream(const QString &assPath,
                                             const QString &fontConfPath,
                                             const ExportOptions &options,
                                             const QString &outputPath,
                                             const QString &videoPath,
                                             const SubtitleTrackExtras &extras = {});
    // Stops the running export, and the exports asked for that have not
    // started FFmpeg yet.
    void cancel();

    // The chosen path, with the container's extension.
    [[nodiscard]] std::optional<QString> pickDestination(ExportContainer container,
                                                         const QString &title,
                                                         const QString &suggestedPath) const;

    void remuxForPlayback(const QString &path, const QString &folder, Done done) override;

private:
    struct Run;
    void runExport(const Run &run);
    void encode(const Run &run, std::optional<Milliseconds> total);

    FfmpegRunner &m_runner;
    VideoSaveDialog *m_saveDialog = nullptr;
    Probe m_probe;
    // Cancels the exports still probing.
    Generation m_cancels;
    // Last: a running probe has ended before the rest goes.
    BackgroundPool m_probes{QStringLiteral("export-probe")};
};

// Deletes the file if there is one; errors are ignored.
void deleteQuietly(const QString &path);

} // namespace kolvane
