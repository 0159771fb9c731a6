/*
 * Turns UI-thread calls into queued signals to a SubtitleRenderWorker on its own thread, and
 * routes the worker's replies back here. Main renders are coalesced: requestRender sends one
 * render, and while that render is in flight it keeps only the newest requested time, which
 * onFrame then sends. Each detached render gets a sequence number and a promise, kept in
 * m_pendingDetached until onDetached answers it, or until fail or dispose finishes it with an
 * empty frame. After dispose every call and reply handler is a no-op, and after a failure
 * renderDetached answers at once with an empty frame.
 */
#include "renderer/subtitle_engine.h"

#include "renderer/subtitle_render_worker.h"

#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(logRenderEngine, "kolvane.render")

namespace kolvane {
namespace {

// Builds a future that is already finished and holds the given frame, so a request that never
// reaches the worker still gives the caller the same kind of result.
QFuture<SubtitleFrame> completed(const SubtitleFrame &frame)
{
    QPromise<SubtitleFrame> promise;
    promise.start();
    promise.addResult(frame);
    promise.finish();
    return promise.future();
}

} // namespace

SubtitleEngine::SubtitleEngine(std::shared_ptr<KvlLibrary> library, QObject *parent)
    : QObject(parent)
{
    // Queued signals to and from the worker carry FramePacket by value, so the type must be
    // registered before any packet crosses threads.
    qRegisterMetaType<kolvane::FramePacket>();
    // Only a raw pointer is kept; dispose clears it once the thread is stopped.
    m_worker = m_thread.adopt(std::make_unique<SubtitleRenderWorker>(std::move(library)));

    // Signals to an object on another thread are queued: one event loop,
    // handled one at a time in the order they were sent, even those sent
    // before the thread started running.
    connect(this, &SubtitleEngine::confSent, m_worker, &SubtitleRenderWorker::onConf);
    connect(this, &SubtitleEngine::documentSent, m_worker, &SubtitleRenderWorker::onDocument);
    connect(this, &SubtitleEngine::sizesSent, m_worker, &SubtitleRenderWorker::onSizes);
    connect(this, &SubtitleEngine::renderSent, m_worker, &SubtitleRenderWorker::onRender);
    connect(this, &SubtitleEngine::detachedSent, m_worker, &SubtitleRenderWorker::onDetached);

    // The engine lives on the UI thread, so the worker's replies also arrive as queued calls,
    // handled there in order.
    connect(m_worker, &SubtitleRenderWorker::ready, this, &SubtitleEngine::onReady);
    connect(m_worker, &SubtitleRenderWorker::frame, this, &SubtitleEngine::onFrame);
    connect(m_worker, &SubtitleRenderWorker::detached, this, &SubtitleEngine::onDetached);
    connect(m_worker, &SubtitleRenderWorker::failed, this, &SubtitleEngine::fail);
    // dispose disconnects this first, so onWorkerExited only runs when the thread ends on its own.
    connect(m_thread.thread(), &QThread::finished, this, &SubtitleEngine::onWorkerExited);
    // The thread is started only after every connection is in place.
    m_thread.start();
}

SubtitleEngine::~SubtitleEngine()
{
    // dispose returns early if it already ran, so an earlier explicit dispose makes this a no-op.
    dispose();
}

void SubtitleEngine::setConf(const QString &confPath, qint64 revision)
{
    if (!m_disposed)
        emit confSent(confPath, revision);
}

void SubtitleEngine::setDocument(const QString &assText)
{
    if (m_disposed)
        return;
    // The version goes out with each later renderSent, and the worker echoes it back in
    // FramePacket::version.
    ++m_documentVersion;
    emit documentSent(m_documentVersion, assText);
}

void SubtitleEngine::setSizes(int frameWidth, int frameHeight, int storageWidth, int storageHeight)
{
    if (!m_disposed)
        emit sizesSent(frameWidth, frameHeight, storageWidth, storageHeight);
}

void SubtitleEngine::requestRender(qint64 timeMs)
{
    if (m_disposed)
        return;
    // Coalescing example: with a render at 100 ms in flight, calls for 140 and 180 leave only 180
    // stored, and the 140 ms frame is never rendered.
    if (m_renderInFlight) {
        m_pendingRenderTime = timeMs;
        return;
    }
    m_renderInFlight = true;
    emit renderSent(m_documentVersion, timeMs);
}

QFuture<SubtitleFrame> SubtitleEngine::renderDetached(const QString &assText,
                                                      int frameWidth,
                                                      int frameHeight,
                                                      int storageWidth,
                                                      int storageHeight,
                                                      qint64 timeMs)
{
    // A failed worker would never answer, so the caller gets a finished empty frame instead of a
    // future that never completes.
    if (m_disposed || m_status == EngineStatus::failed)
        return completed(SubtitleFrame::emptyFrame());
    // The pre-increment makes ids start at 1, and each id is the key that matches the worker's
    // reply to its promise.
    const qint64 request = ++m_detachedSequence;
    // QPromise cannot be copied, so the map holds it through a shared_ptr.
    auto promise = std::make_shared<QPromise<SubtitleFrame>>();
    promise->start();
    m_pendingDetached.emplace(request, promise);
    emit detachedSent(
        request, assText, frameWidth, frameHeight, storageWidth, storageHeight, timeMs);
    return promise->future();
}

void SubtitleEngine::onReady(const QString &versions)
{
    if (m_disposed)
        return;
    qCInfo(logRenderEngine).noquote() << "subtitle engine: " + versions;
    setStatus(EngineStatus::ready);
    emit workerReady(versions);
}

void SubtitleEngine::onFrame(const FramePacket &packet)
{
    if (m_disposed)
        return;
    const SubtitleFrame frame = decodeFramePacket(packet);
    // Takes and clears the stored time in one step; m_renderInFlight stays true only when a
    // follow-up render is sent right now.
    const std::optional<qint64> next = std::exchange(m_pendingRenderTime, std::nullopt);
    m_renderInFlight = next.has_value();
    if (next)
        emit renderSent(m_documentVersion, *next);
    // The listener runs after the follow-up was sent, so a requestRender call made from inside it
    // is coalesced rather than sent twice.
    if (m_frameListener)
        m_frameListener(frame);
}

void SubtitleEngine::onDetached(qint64 request, const FramePacket &packet)
{
    const auto it = m_pendingDetached.find(request);
    // Ids already finished by fail or dispose are no longer in the map, and late replies for them
    // are dropped.
    if (it == m_pendingDetached.end())
        return;
    // The promise is copied out before erase so it stays alive while it is finished.
    const std::shared_ptr<QPromise<SubtitleFrame>> promise = it->second;
    m_pendingDetached.erase(it);
    promise->addResult(decodeFramePacket(packet));
    promise->finish();
}

void SubtitleEngine::onWorkerExited()
{
    if (!m_disposed)
        fail(QStringLiteral("the render worker exited"));
}

void SubtitleEngine::fail(const QString &message)
{
    // Only the first failure is logged and acted on.
    if (m_disposed || m_status == EngineStatus::failed)
        return;
    qCWarning(logRenderEngine).noquote() << "subtitle engine failed: " + message;
    setStatus(EngineStatus::failed);
    completePendingDetached();
}

void SubtitleEngine::setStatus(EngineStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void SubtitleEngine::completePendingDetached()
{
    // Swapping the map out leaves the member empty before any promise is finished.
    auto pending = std::exchange(m_pendingDetached, {});
    for (auto &[request, promise] : pending) {
        promise->addResult(SubtitleFrame::emptyFrame());
        promise->finish();
    }
}

void SubtitleEngine::dispose()
{
    if (m_disposed)
        return;
    // Set first so every public call and reply handler is a no-op from here on.
    m_disposed = true;
    m_frameListener = nullptr;
    // Keeps the deliberate stop below from reaching onWorkerExited and being reported as a
    // failure.
    disconnect(m_thread.thread(), nullptr, this, nullptr);
    // Skip whatever is still queued, release the contexts on their own thread,
    // then stop and join it.
    m_worker->abandon();
    m_thread.stop([worker = m_worker] { worker->shutdown(); });
    m_worker = nullptr;
    // Requests the worker never answered get empty frames, so no caller's future stays unfinished.
    completePendingDetached();
}

} // namespace kolvane
