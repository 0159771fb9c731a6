#pragma once

// The program's threads, and what each may touch:
// - UI thread: every widget, every state holder (editor, history, fonts,
//   preferences), every timer; the native static queries (kvl_query_file,
//   kvl_invalidate_dir). Other threads reach the state only by posting to it.
// - "subtitle-render" (this engine's worker): its two native contexts and the
//   messages it is sent; it reads no shared state and answers by queued signals
//   carrying the pixels.
// - autosave writer (BackupService's single-thread pool): the immutable
//   document it was handed and the backup box, which the UI thread reads only
//   while the writer is idle.
// To come:
// - video playback: libmpv runs its own threads; its events are posted to the
//   UI thread and nothing else is touched from them.
// - export: ffmpeg runs as a child process; its output is read on the UI
//   thread, so the export needs no thread of its own.
// - font scans: one short QtConcurrent task per scan with its own native
//   context and the font files; the result comes back to the UI thread.

#include "renderer/subtitle_frame.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QThread;

namespace kolvane {

class KvlLibrary;
class SubtitleRenderWorker;

// Keeps every native render off the UI thread: one worker thread,
// "subtitle-render", owns the contexts; this side turns calls into queued
// messages, keeps at most one main render in flight and hands frames back.
// Lives on the UI thread; all its functions are called there.
class SubtitleEngine : public QObject
{
    Q_OBJECT
public:
    using FrameListener = std::function<void(const SubtitleFrame &)>;

    // An empty `library` means the standard one beside the executable.
    explicit SubtitleEngine(std::shared_ptr<KvlLibrary> library = {}, QObject *parent = nullptr);
    ~SubtitleEngine() override;

    void setConf(const QString &confPath, qint64 revision);
    void setDocument(const QString &assText);
    void setSizes(int frameWidth, int frameHeight, int storageWidth, int storageHeight);
    // Coalesced: while a render is in flight only the newest time is kept.
    void requestRender(qint64 timeMs);
    [[nodiscard]] QFuture<SubtitleFrame> renderDetached(const QString &assText,
                                                        int frameWidth,
                                                        int frameHeight,
                                                        int storageWidth,
                                                        int storageHeight,
                                                        qint64 timeMs);

    [[nodiscard]] EngineStatus status() const { return m_status; }
    void setFrameListener(FrameListener listener) { m_frameListener = std::move(listener); }
    void dispose();

signals:
    void statusChanged(kolvane::EngineStatus status);
    // Each time the worker (re)built its main context.
    void workerReady(const QString &versions);

    // The wire to the worker; queued, so processed in call order.
    void confSent(const QString &path, qint64 revision);
    void documentSent(qint64 version, const QString &text);
    void sizesSent(int frameWidth, int frameHeight, int storageWidth, int storageHeight);
    void renderSent(qint64 version, qint64 timeMs);
    void detachedSent(qint64 request,
                      const QString &text,
                      int frameWidth,
                      int frameHeight,
                      int storageWidth,
                      int storageHeight,
                      qint64 timeMs);

private:
    void onReady(const QString &versions);
    void onFrame(const kolvane::FramePacket &packet);
    void onDetached(qint64 request, const kolvane::FramePacket &packet);
    void onWorkerExited();
    void fail(const QString &message);
    void setStatus(EngineStatus status);
    void completePendingDetached();

    QThread *m_thread = nullptr;
    SubtitleRenderWorker *m_worker = nullptr;
    qint64 m_documentVersion = 0;
    bool m_renderInFlight = false;
    std::optional<qint64> m_pendingRenderTime;
    qint64 m_detachedSequence = 0;
    std::map<qint64, std::shared_ptr<QPromise<SubtitleFrame>>> m_pendingDetached;
    bool m_disposed = false;
    EngineStatus m_status = EngineStatus::starting;
    FrameListener m_frameListener;
};

} // namespace kolvane
