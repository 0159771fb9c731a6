/*
 * Renders a single subtitle line in a widget that keeps the script's aspect ratio, showing either
 * the engine's picture or an approximate renderer. setLine feeds the approximate renderer at once.
 * When text, duration or style differ, it starts a debounce timer whose firing calls request with
 * the last pixel size stored by resizeEvent. Each request bumps a generation counter, and a result
 * is applied only if the widget still exists and no newer request was made, so late renders of
 * older lines are dropped.
 */
#include "features/preview/libass_line_preview.h"

#include "core/preview/line_preview_document.h"
#include "core/timing/timers.h"
#include "features/preview/approximate_overlay.h"
#include "features/preview/subtitle_image.h"
#include "renderer/subtitle_engine.h"

#include <QPointer>

#include <cmath>

namespace kolvane {

LibassLinePreview::LibassLinePreview(SubtitleEngine &engine, Timers &timers, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_timers(timers)
    , m_image(new SubtitleImage(this))
    , m_approximate(new ApproximateSubtitleRenderer(this))
{
    // Height-for-width lets layouts give the widget the height that matches aspect().
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&m_engine, &SubtitleEngine::statusChanged, this, &LibassLinePreview::chooseOutput);
    chooseOutput();
}

LibassLinePreview::~LibassLinePreview() = default;

void LibassLinePreview::setLine(const AssEvent &line,
                                const AssStyle &style,
                                const AssScriptInfo &info)
{
    // Compared before storing; a change to the script info alone counts as the same line and does
    // not re-render.
    const bool same = m_line && m_line->text() == line.text()
                      && m_line->duration() == line.duration() && m_style == style;
    m_line = line;
    m_style = style;
    m_info = info;
    m_approximate->setLine(line, style);
    if (same)
        return;
    m_debounce = m_timers.singleShot(kDebounce, [this] {
        // Moved out so m_debounce is empty while the request runs; the handle is released when
        // this callback returns.
        auto firing = std::move(m_debounce);
        request(m_requested);
    });
}

void LibassLinePreview::setForceApproximate(bool on)
{
    m_forceApproximate = on;
    chooseOutput();
}

bool LibassLinePreview::approximated() const
{
    return m_forceApproximate || m_engine.status() == EngineStatus::failed;
}

double LibassLinePreview::aspect() const
{
    return linePreviewAspect(m_info);
}

int LibassLinePreview::heightForWidth(int width) const
{
    // Example: width 640 with an aspect of 16/9 gives a height of 360.
    return int(std::lround(width / aspect()));
}

void LibassLinePreview::request(QSize pixelSize)
{
    // Nothing is requested for an empty size or before the first setLine.
    if (pixelSize.width() <= 0 || pixelSize.height() <= 0 || !m_line)
        return;
    const qint64 generation = ++m_generation;
    const LinePreviewDocument doc = linePreviewDocument(*m_line, m_style, m_info);
    // The QPointer lets the continuation see whether the widget was destroyed before the render
    // came back.
    QPointer<LibassLinePreview> self(this);
    m_engine
        .renderDetached(doc.assText,
                        pixelSize.width(),
                        pixelSize.height(),
                        doc.storageWidth,
                        doc.storageHeight,
                        doc.timeMs)
        .then(this, [self, generation, pixelSize](const SubtitleFrame &frame) {
            if (!self || self->m_generation != generation)
                return;
            // Only a changed frame carries a picture; any other result clears the image at the
            // requested size.
            if (frame.result == KvlResult::changed)
                self->m_image->setContent(
                    frame.toImage(), QRect(frame.x, frame.y, frame.width, frame.height), pixelSize);
            else
                self->m_image->clear(pixelSize);
        });
}

void LibassLinePreview::resizeEvent(QResizeEvent *)
{
    m_image->setGeometry(rect());
    m_approximate->setGeometry(rect());
    // Requests are in device pixels: 400×300 at a ratio of 1.5 asks for 600×450.
    const double ratio = devicePixelRatioF();
    const QSize pixels(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    if (pixels == m_requested)
        return;
    m_requested = pixels;
    // Queued, so the render is requested from the event loop after the resize has finished.
    QMetaObject::invokeMethod(
        this, [this, pixels] { request(pixels); }, Qt::QueuedConnection);
}

void LibassLinePreview::chooseOutput()
{
    const bool approximate = approximated();
    m_approximate->setVisible(approximate);
    m_image->setVisible(!approximate);
}

} // namespace kolvane
