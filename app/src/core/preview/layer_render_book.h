#pragma once

#include "core/ass/ass_model.h"
#include "core/preview/layer_sizes.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

class TimerHandle;
class Timers;

// What a rendered frame means for the picture on screen.
enum class FrameKind { unchanged, changed, empty };
enum class FrameUse { keep, install, clear, drop };

// The bookkeeping of the rendered subtitle layer, apart from its widget: when
// the document, sizes and renders go to the engine, and which frames coming
// back may still be shown.
class LayerRenderBook
{
public:
    struct Sink
    {
        std::function<void(const QString &assText)> setDocument;
        std::function<void(const LayerSizes &)> setSizes;
        std::function<void(qint64 timeMs)> requestRender;
    };
    static constexpr std::chrono::milliseconds kDocumentDebounce{30};

    // Sends `document` at once.
    LayerRenderBook(Sink sink,
                    Timers &timers,
                    std::shared_ptr<const AssDocument> document,
                    std::chrono::microseconds playhead);
    ~LayerRenderBook();

    // A different document object is sent 30 ms after the last change.
    void setDocument(std::shared_ptr<const AssDocument> document);
    void setPlayhead(std::chrono::microseconds playhead);
    // A render at `timeMs` without moving the playhead (a render ahead).
    void renderAt(qint64 timeMs);
    // True when new sizes went to the engine.
    bool layout(QSizeF logical, double ratio, QSizeF videoSize);
    [[nodiscard]] FrameUse frameArrived(FrameKind kind);

    [[nodiscard]] std::optional<LayerSizes> sentSizes() const { return m_sent; }
    [[nodiscard]] QSize paintFrameSize() const;
    [[nodiscard]] qint64 generation() const { return m_generation; }

private:
    void pushDocument();
    void render();
    void render(qint64 timeMs);

    Sink m_sink;
    Timers &m_timers;
    std::shared_ptr<const AssDocument> m_document;
    std::chrono::microseconds m_playhead;
    std::unique_ptr<TimerHandle> m_debounce;
    std::optional<LayerSizes> m_sent;
    qint64 m_generation = 0;
    // A mirror of the engine's coalescing: one render in flight, one pending.
    // The render in flight when sizes change answers for the old size.
    bool m_inFlight = false;
    bool m_pending = false;
    int m_staleFrames = 0;
};

} // namespace kolvane
