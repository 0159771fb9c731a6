#pragma once

#include "renderer/kvl_context.h"
#include "renderer/subtitle_frame.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace kolvane {

class KvlLibrary;

// Lives on the "subtitle-render" thread and owns both native contexts: the
// main one for the edited document and the detached one for one-off renders.
// Handles one message at a time, in arrival order (queued slots).
class SubtitleRenderWorker : public QObject
{
    Q_OBJECT
public:
    explicit SubtitleRenderWorker(std::shared_ptr<KvlLibrary> library);
    ~SubtitleRenderWorker() override;

    // Called from the UI thread before shutdown so queued messages are skipped.
    void abandon() { m_abandoned.store(true); }

public slots:
    void onConf(const QString &path, qint64 revision);
    void onDocument(qint64 version, const QString &text);
    void onSizes(int frameWidth, int frameHeight, int storageWidth, int storageHeight);
    void onRender(qint64 version, qint64 timeMs);
    void onDetached(qint64 request,
                    const QString &text,
                    int frameWidth,
                    int frameHeight,
                    int storageWidth,
                    int storageHeight,
                    qint64 timeMs);
    // Releases both contexts on this thread.
    void shutdown();

signals:
    void ready(const QString &versions);
    void frame(const kolvane::FramePacket &packet);
    void detached(qint64 request, const kolvane::FramePacket &packet);
    void failed(const QString &message);

private:
    struct Sizes
    {
        int frameWidth, frameHeight, storageWidth, storageHeight;
    };

    [[nodiscard]] bool ignoring() const { return m_dead || m_abandoned.load(); }
    template<typename Action> void handle(Action &&action);
    void applyConf(const QString &path, qint64 revision);
    void die(const QString &message);
    void disposeContexts();
    static FramePacket pack(KvlRender render, qint64 version, qint64 counter, qint64 timeMs);

    std::shared_ptr<KvlLibrary> m_library;
    std::unique_ptr<KvlContext> m_main;
    std::unique_ptr<KvlContext> m_detached;
    std::optional<QString> m_confPath;
    qint64 m_confRevision = 0;
    std::optional<QString> m_document;
    std::optional<Sizes> m_sizes;
    qint64 m_renderCounter = 0;
    bool m_dead = false;
    std::atomic<bool> m_abandoned{false};
};

} // namespace kolvane
