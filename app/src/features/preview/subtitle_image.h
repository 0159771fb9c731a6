#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kolvane {

// Paints a rendered bitmap where it belongs in a frame of `frameSize` pixels,
// scaled to this widget. Frames are premultiplied RGBA.
class SubtitleImage : public QWidget
{
    Q_OBJECT
public:
    explicit SubtitleImage(QWidget *parent = nullptr);

    // Repaints only for a new image, box or frame size.
    void setContent(const QImage &image, QRect box, QSize frameSize);
    void clear(QSize frameSize);

    [[nodiscard]] const QImage &image() const { return m_image; }
    [[nodiscard]] QRect box() const { return m_box; }
    [[nodiscard]] QSize frameSize() const { return m_frameSize; }
    [[nodiscard]] int paintCount() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QRect m_box;
    QSize m_frameSize{0, 0};
    int m_paints = 0;
};

} // namespace kolvane
