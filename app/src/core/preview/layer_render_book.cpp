/*
 * Tracks what has gone to the subtitle engine through the Sink and judges each frame coming back.
 * Documents wait on a debounce timer, while sizes and renders go at once, but render requests are
 * dropped until sizes have been sent. m_inFlight and m_pending model one running and one queued
 * request, so after a resize the frame already in flight is dropped. m_generation counts size
 * changes and installed or cleared frames.
 */
#include "core/preview/layer_render_book.h"

#include "core/formats/ass/ass_generator.h"
#include "core/timing/timers.h"

namespace kolvane {

LayerRenderBook::LayerRenderBook(Sink sink,
                                 Timers &timers,
                                 std::shared_ptr<const AssDocument> document,
                                 std::chrono::microseconds playhead)
    : m_sink(std::move(sink))
    , m_timers(timers)
    , m_document(std::move(document))
    , m_playhead(playhead)
{
    pushDocument();
}

LayerRenderBook::~LayerRenderBook() = default;

void LayerRenderBook::setDocument(std::shared_ptr<const AssDocument> document)
{
    if (document == m_document)
        return;
    m_document = std::move(document);
    m_debounce = m_timers.singleShot(kDocumentDebounce, [this] {
        // Moving the handle out clears m_debounce before pushDocument; the handle itself ends with
        // this callback.
        auto firing = std::move(m_debounce);
        pushDocument();
    });
}

void LayerRenderBook::setPlayhead(std::chrono::microseconds playhead)
{
    m_playhead = playhead;
    render();
}

bool LayerRenderBook::layout(QSizeF logical, double ratio, QSizeF videoSize)
{
    const LayerSizes sizes = layerSizes(logical, ratio, videoSize);
    if (m_sent == sizes)
        return false;
    m_sent = sizes;
    ++m_generation;
    // Only the render already running answers for the old size; a pending one is counted with the
    // new sizes.
    m_staleFrames = m_inFlight ? 1 : 0;
    m_sink.setSizes(sizes);
    render();
    return true;
}

FrameUse LayerRenderBook::frameArrived(FrameKind kind)
{
    // Each arrival consumes the pending slot first, then the running one: with both set, the first
    // frame clears m_pending and the second clears m_inFlight.
    if (m_pending)
        m_pending = false;
    else
        m_inFlight = false;
    if (m_staleFrames > 0) {
        --m_staleFrames;
        return FrameUse::drop;
    }
    switch (kind) {
    case FrameKind::unchanged:
        return FrameUse::keep;
    case FrameKind::empty:
        ++m_generation;
        return FrameUse::clear;
    case FrameKind::changed:
        ++m_generation;
        return FrameUse::install;
    }
    // Reached only for a value outside the enum.
    return FrameUse::keep;
}

QSize LayerRenderBook::paintFrameSize() const
{
    // 0 by 0 until sizes have been sent.
    return m_sent ? QSize(m_sent->frameWidth, m_sent->frameHeight) : QSize(0, 0);
}

void LayerRenderBook::pushDocument()
{
    // Without a document an empty one is generated, so the engine's previous document is still
    // replaced.
    m_sink.setDocument(AssGenerator::generate(m_document ? *m_document : AssDocument()));
    render();
}

void LayerRenderBook::renderAt(qint64 timeMs)
{
    render(timeMs);
}

void LayerRenderBook::render()
{
    // Integer division truncates: a playhead of 1999 µs renders at 1 ms.
    render(m_playhead.count() / 1000);
}

void LayerRenderBook::render(qint64 timeMs)
{
    if (!m_sent)
        return;
    if (m_inFlight)
        m_pending = true;
    else
        m_inFlight = true;
    m_sink.requestRender(timeMs);
}

} // namespace kolvane
