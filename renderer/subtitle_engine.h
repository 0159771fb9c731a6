#pragma once

// The render thread, "subtitle-render": a WorkerThread owning this engine's
// two native contexts. It reads no shared state; it takes the messages it is
// sent, in order, and answers by queued signals carrying the pixels. The
// native static queries (kvl_query_file, kvl_invalidate_dir) stay on the UI
// thread. Short background work (font scans, autosave writes, the export's
// probe) runs on BackgroundPools owned by the services that ask for it.

#include "core/background/worker_thread.h"
#include "renderer/subtitle_frame.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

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

    WorkerThread m_thread{QStringLiteral("subtitle-render")};
    SubtitleRenderWorker *m_worker = nullptr; // owned by m_thread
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
