/*
 * Runs on the render thread and answers the engine's queued messages. Every slot goes through
 * handle, which skips the message once the worker is dead or abandoned and turns any exception
 * into die. The last conf, document and sizes are stored, so a main context rebuilt by applyConf
 * gets them again. Render requests that cannot be served still get an empty packet, because the
 * engine waits for one reply per request. The detached context is created on first use from the
 * current conf path and is dropped along with the main one whenever the conf changes.
 */
#include "renderer/subtitle_render_worker.h"

#include "renderer/bindings.h"

#include <exception>

namespace kolvane {

SubtitleRenderWorker::SubtitleRenderWorker(std::shared_ptr<KvlLibrary> library)
    : m_library(std::move(library))
{}

SubtitleRenderWorker::~SubtitleRenderWorker() = default;

// The ignoring check comes first, so after die or abandon even messages already queued do nothing.
template<typename Action> void SubtitleRenderWorker::handle(Action &&action)
{
    if (ignoring())
        return;
    try {
        action();
    } catch (const KvlException &error) {
        // Any exception makes the worker dead, and every later message is ignored.
        die(error.message());
    } catch (const std::exception &error) {
        die(QString::fromUtf8(error.what()));
    } catch (...) {
        die(QStringLiteral("unknown error in the render worker"));
    }
}

void SubtitleRenderWorker::onConf(const QString &path, qint64 revision)
{
    handle([&] { applyConf(path, revision); });
}

void SubtitleRenderWorker::applyConf(const QString &path, qint64 revision)
{
    // The same path and revision again changes nothing and keeps both contexts.
    if (m_confPath == path && m_confRevision == revision)
        return;
    m_confPath = path;
    m_confRevision = revision;
    // Both contexts go; the detached one is recreated on the next detached request with the new
    // path.
    disposeContexts();
    m_main = KvlContext::create(path, m_library);
    // Replays the stored document and sizes so a conf change does not lose them.
    if (m_document)
        m_main->setDocument(*m_document);
    if (m_sizes)
        m_main->setSizes(m_sizes->frameWidth,
                         m_sizes->frameHeight,
                         m_sizes->storageWidth,
                         m_sizes->storageHeight);
    // Sent after each successful rebuild, which the engine reports as workerReady.
    emit ready(KvlContext::versions(m_library));
}

void SubtitleRenderWorker::onDocument(qint64 version, const QString &text)
{
    // The version is not needed here; onRender receives it again with each request.
    Q_UNUSED(version)
    handle([&] {
        // Stored even when no context exists yet, so applyConf can replay it.
        m_document = text;
        if (m_main)
            m_main->setDocument(text);
    });
}

void SubtitleRenderWorker::onSizes(int frameWidth,
                                   int frameHeight,
                                   int storageWidth,
                                   int storageHeight)
{
    handle([&] {
        m_sizes = Sizes{frameWidth, frameHeight, storageWidth, storageHeight};
        if (m_main)
            m_main->setSizes(frameWidth, frameHeight, storageWidth, storageHeight);
    });
}

void SubtitleRenderWorker::onRender(qint64 version, qint64 timeMs)
{
    handle([&] {
        // The engine clears its in-flight flag only when a frame arrives, so even an unservable
        // request must be answered; such answers leave the counter unchanged.
        if (!m_main || !m_document || !m_sizes) {
            emit frame(pack({}, version, m_renderCounter, timeMs));
            return;
        }
        ++m_renderCounter;
        emit frame(pack(m_main->render(timeMs), version, m_renderCounter, timeMs));
    });
}

void SubtitleRenderWorker::onDetached(qint64 request,
                                      const QString &text,
                                      int frameWidth,
                                      int frameHeight,
                                      int storageWidth,
                                      int storageHeight,
                                      qint64 timeMs)
{
    handle([&] {
        // Without a conf no context can be built; the empty reply still finishes the engine's
        // promise.
        if (!m_confPath) {
            emit detached(request, pack({}, 0, m_renderCounter, timeMs));
            return;
        }
        if (!m_detached)
            m_detached = KvlContext::create(*m_confPath, m_library);
        // Document and sizes are set again on every request, so the detached context never touches
        // the main context's stored state.
        m_detached->setDocument(text);
        m_detached->setSizes(frameWidth, frameHeight, storageWidth, storageHeight);
        emit detached(request, pack(m_detached->render(timeMs), 0, m_renderCounter, timeMs));
    });
}

void SubtitleRenderWorker::shutdown()
{
    // Unlike die, emits no failed signal, since this stop is deliberate.
    m_dead = true;
    disposeContexts();
}

void SubtitleRenderWorker::die(const QString &message)
{
    m_dead = true;
    disposeContexts();
    emit failed(message);
}

void SubtitleRenderWorker::disposeContexts()
{
    m_main.reset();
    m_detached.reset();
}

FramePacket
SubtitleRenderWorker::pack(KvlRender render, qint64 version, qint64 counter, qint64 timeMs)
{
    FramePacket packet;
    packet.result = int(render.result);
    // Geometry and pixels are filled only for a changed result that has a frame; otherwise they
    // stay zero and empty, and toImage then gives a null image.
    if (render.result == KvlResult::changed && render.frame) {
        packet.x = render.frame->x;
        packet.y = render.frame->y;
        packet.width = render.frame->width;
        packet.height = render.frame->height;
        // The render is taken by value, so its pixels are moved into the packet, not copied.
        packet.pixels = std::move(render.frame->pixels);
    }
    packet.version = version;
    packet.counter = counter;
    packet.timeMs = timeMs;
    return packet;
}

} // namespace kolvane
