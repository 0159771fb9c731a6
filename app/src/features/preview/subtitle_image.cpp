/*
 * Shows one rendered subtitle bitmap over the video, scaled from its box in the frame to this
 * widget through paintedRect. The widget ignores the mouse and paints no background, so the
 * picture below shows through.
 */
#include "features/preview/subtitle_image.h"

#include "core/preview/layer_sizes.h"

#include <QPainter>

namespace kolvane {

SubtitleImage::SubtitleImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SubtitleImage::setContent(const QImage &image, QRect box, QSize frameSize)
{
    // Equal cache keys mean the same image data, so identical content skips the repaint.
    const bool same
        = image.cacheKey() == m_image.cacheKey() && box == m_box && frameSize == m_frameSize;
    // The old image is released only after the new one is in place.
    const QImage previous = std::exchange(m_image, image);
    m_box = box;
    m_frameSize = frameSize;
    if (!same)
        update();
}

void SubtitleImage::clear(QSize frameSize)
{
    setContent(QImage(), QRect(), frameSize);
}

void SubtitleImage::paintEvent(QPaintEvent *)
{
    // Nothing is painted without an image or with a frame size lacking area, and paintCount counts
    // only real paints.
    if (m_image.isNull() || m_frameSize.width() <= 0 || m_frameSize.height() <= 0)
        return;
    ++m_paints;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(paintedRect(m_box, m_frameSize, rect()), m_image);
}

} // namespace kolvane
