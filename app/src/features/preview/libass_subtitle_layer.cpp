#include "features/preview/libass_subtitle_layer.h"

#include "features/preview/approximate_overlay.h"
#include "features/preview/subtitle_image.h"
#include "renderer/subtitle_engine.h"

namespace kolvane {

LibassSubtitleLayer::LibassSubtitleLayer(SubtitleEngine &engine,
                                         Timers &timers,
                                         CurrentLocalizations &l10n,
                                         std::shared_ptr<const AssDocument> document,
                                         std::chrono::microseconds playhead,
                                         QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_book({[&engine](const QString &text) { engine.setDocument(text); },
              [&engine](const LayerSizes &s) {
                  engine.setSizes(s.frameWidth, s.frameHeight, s.storageWidth, s.storageHeight);
              },
              [&engine](qint64 ms) {
                  engine.requestRender(ms);
              }},
             timers,
             document,
             playhead)
    , m_image(new SubtitleImage(this))
    , m_overlay(new ApproximateOverlay(l10n, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (document)
        m_videoSize = QSizeF(document->info().playResX, document->info().playResY);
    m_overlay->setDocument(std::move(document));
    m_overlay->setPlayhead(playhead);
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
    m_overlay->setDocument(document);
    m_book.setDocument(std::move(document));
}

void LibassSubtitleLayer::setPlayhead(std::chrono::microseconds playhead)
{
    m_overlay->setPlayhead(playhead);
    m_book.setPlayhead(playhead);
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
    if (approximated())
        return;
    // The shown image keeps its own frame size until the new render arrives.
    m_book.layout(size(), devicePixelRatioF(), m_videoSize);
}

void LibassSubtitleLayer::onFrame(const SubtitleFrame &frame)
{
    const FrameKind kind = frame.result == KvlResult::changed ? FrameKind::changed
                           : frame.result == KvlResult::empty ? FrameKind::empty
                                                              : FrameKind::unchanged;
    switch (m_book.frameArrived(kind)) {
    case FrameUse::install:
        m_image->setContent(frame.toImage(),
                            QRect(frame.x, frame.y, frame.width, frame.height),
                            m_book.paintFrameSize());
        break;
    case FrameUse::clear:
        m_image->clear(m_book.paintFrameSize());
        break;
    case FrameUse::keep:
    case FrameUse::drop:
        break;
    }
}

} // namespace kolvane
