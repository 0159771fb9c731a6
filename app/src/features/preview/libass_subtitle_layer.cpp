/*
 * Shows the whole document's subtitles over the video, either from the engine's main render
 * context or from an approximate overlay. LayerRenderBook decides when to send the document, the
 * sizes and the render requests to the engine, through the three callbacks built in the
 * constructor. It also says what to do with each frame the engine returns. In playhead mode,
 * frames are shown as they arrive. In video-driven mode, they are stored by time in m_renders, and
 * FrameSubtitleSync picks which one each video picture gets through showAt. The overlay always
 * receives the document and the playhead, so it is up to date whenever output switches to it.
 */
#include "features/preview/libass_subtitle_layer.h"

#include "features/preview/approximate_overlay.h"
#include "features/preview/subtitle_image.h"
#include "renderer/subtitle_engine.h"

#include <algorithm>

namespace kolvane {

LibassSubtitleLayer::LibassSubtitleLayer(SubtitleEngine &engine,
                                         Timers &timers,
                                         CurrentLocalizations &l10n,
                                         std::shared_ptr<const AssDocument> document,
                                         std::chrono::microseconds playhead,
                                         QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_sync([this](qint64 ms) { m_book.renderAt(ms); })
    , m_nextSchedule(document ? SubtitleSchedule(*document) : SubtitleSchedule())
    , m_book({[this, &engine](const QString &text) {
                  // The schedule waiting in m_nextSchedule reaches the sync at the moment the
                  // engine gets the document text, which keeps the two paired.
                  engine.setDocument(text);
                  m_sync.setSchedule(m_nextSchedule);
              },
              [this, &engine](const LayerSizes &s) {
                  engine.setSizes(s.frameWidth, s.frameHeight, s.storageWidth, s.storageHeight);
                  // New sizes make the renders the sync already knows about stale.
                  m_sync.invalidate();
              },
              [&engine](qint64 ms) {
                  engine.requestRender(ms);
              }},
             timers,
             document,
             playhead)
    , m_playhead(playhead)
    , m_image(new SubtitleImage(this))
    , m_overlay(new ApproximateOverlay(l10n, this))
{
    // Mouse events pass through to the widgets beneath the layer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (document)
        m_videoSize = QSizeF(document->info().playResX, document->info().playResY);
    m_overlay->setDocument(std::move(document));
    m_overlay->setPlayhead(playhead);
    // The listener captures only a weak pointer to the flag and checks it before touching the
    // layer, so a frame delivered after destruction does nothing.
    std::weak_ptr<bool> alive = m_alive;
    m_engine.setFrameListener([this, alive](const SubtitleFrame &frame) {
        if (alive.lock())
            onFrame(frame);
    });
    connect(&m_engine, &SubtitleEngine::statusChanged, this, &LibassSubtitleLayer::chooseOutput);
    chooseOutput();
}

LibassSubtitleLayer::~LibassSubtitleLayer()
{
    // The listener stays with the engine (a newer layer may already own it);
    // the flag makes a leftover one do nothing.
    *m_alive = false;
}

void LibassSubtitleLayer::setDocument(std::shared_ptr<const AssDocument> document)
{
    // Taken into use when the book sends the document to the engine.
    m_nextSchedule = document ? SubtitleSchedule(*document) : SubtitleSchedule();
    m_overlay->setDocument(document);
    m_book.setDocument(std::move(document));
}

void LibassSubtitleLayer::setPlayhead(std::chrono::microseconds playhead)
{
    m_overlay->setPlayhead(playhead);
    m_playhead = playhead;
    // While video-driven, the pictures choose the renders, so the book is not moved; the playhead
    // is still kept for when that mode ends.
    if (!m_videoDriven)
        m_book.setPlayhead(playhead);
}

void LibassSubtitleLayer::setVideoDriven(bool on, std::chrono::microseconds frame)
{
    // The frame duration is updated even when the mode stays the same.
    m_sync.setFrameDuration(frame);
    if (on == m_videoDriven)
        return;
    m_videoDriven = on;
    // Renders stored in one mode do not carry over; going back to playhead mode puts the book at
    // the latest playhead.
    m_renders.clear();
    m_sync.invalidate();
    if (!on)
        m_book.setPlayhead(m_playhead);
}

bool LibassSubtitleLayer::showAt(std::chrono::microseconds pts)
{
    // True means there is nothing to wait for: the layer is in playhead mode or the output is
    // approximate.
    if (!m_videoDriven || approximated())
        return true;
    const auto render = m_sync.renderFor(pts);
    if (render)
        showRender(*render);
    // False when no render for `pts` is ready yet; onFrame emits heldPictureReady once it is.
    return render.has_value();
}

void LibassSubtitleLayer::showRender(qint64 timeMs)
{
    // If no render is stored for that time, nothing new is shown and the previous image stays.
    const auto it = m_renders.find(timeMs);
    if (it != m_renders.end())
        showRendered(it->second);
    // Only the renders the sync still counts on are kept.
    std::erase_if(m_renders, [this](const auto &entry) {
        return std::find(m_sync.ready().begin(), m_sync.ready().end(), entry.first)
               == m_sync.ready().end();
    });
}

void LibassSubtitleLayer::showRendered(const Rendered &rendered)
{
    if (rendered.image.isNull())
        m_image->clear(m_book.paintFrameSize());
    else
        m_image->setContent(rendered.image, rendered.box, m_book.paintFrameSize());
}

void LibassSubtitleLayer::setVideoSize(QSizeF size)
{
    m_videoSize = size;
    layout();
}

void LibassSubtitleLayer::setForceApproximate(bool on)
{
    m_forceApproximate = on;
    chooseOutput();
}

bool LibassSubtitleLayer::approximated() const
{
    return m_forceApproximate || m_engine.status() == EngineStatus::failed;
}

void LibassSubtitleLayer::resizeEvent(QResizeEvent *)
{
    m_image->setGeometry(rect());
    m_overlay->setGeometry(rect());
    layout();
}

void LibassSubtitleLayer::chooseOutput()
{
    const bool approximate = approximated();
    m_overlay->setVisible(approximate);
    m_image->setVisible(!approximate);
    layout();
}

void LibassSubtitleLayer::layout()
{
    // Skipped while approximate; chooseOutput lays out again when the output switches back.
    if (approximated())
        return;
    // The shown image keeps its own frame size until the new render arrives.
    m_book.layout(size(), devicePixelRatioF(), m_videoSize);
}

void LibassSubtitleLayer::onFrame(const SubtitleFrame &frame)
{
    // Any engine result other than changed or empty counts as unchanged.
    const FrameKind kind = frame.result == KvlResult::changed ? FrameKind::changed
                           : frame.result == KvlResult::empty ? FrameKind::empty
                                                              : FrameKind::unchanged;
    // A dropped frame leaves m_lastRender and the screen untouched.
    switch (m_book.frameArrived(kind)) {
    case FrameUse::install:
        m_lastRender = {frame.toImage(), QRect(frame.x, frame.y, frame.width, frame.height)};
        break;
    case FrameUse::clear:
        m_lastRender = {};
        break;
    case FrameUse::keep: // "unchanged" means: as the render before it
        break;
    case FrameUse::drop:
        return;
    }
    if (!m_videoDriven) {
        showRendered(m_lastRender);
        return;
    }
    // After a keep, m_lastRender is the previous picture, so an unchanged frame is stored under
    // its own time with that picture.
    m_renders[frame.timeMs] = m_lastRender;
    m_sync.arrived(frame.timeMs);
    // takeReady gives a time only when a picture was waiting for it; once that render is shown,
    // the signal says the held picture can go on.
    if (const auto ready = m_sync.takeReady()) {
        showRender(*ready);
        emit heldPictureReady();
    }
}

} // namespace kolvane
