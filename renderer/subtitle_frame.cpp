#include "renderer/subtitle_frame.h"

namespace kolvane {

QImage SubtitleFrame::toImage() const
{
    if (result != KvlResult::changed || width <= 0 || height <= 0
        || pixels.size() < qsizetype(width) * height * 4)
        return {};
    // The image borrows the bytes; a heap copy of the byte array keeps them
    // alive for as long as the image (or a copy of it) lives.
    auto *keeper = new QByteArray(pixels);
    return QImage(
        reinterpret_cast<const uchar *>(keeper->constData()),
        width,
        height,
        width * 4,
        QImage::Format_RGBA8888_Premultiplied,
        [](void *bytes) { delete static_cast<QByteArray *>(bytes); },
        keeper);
}

SubtitleFrame decodeFramePacket(const FramePacket &packet)
{
    SubtitleFrame frame;
    frame.result
        = packet.result >= 0 && packet.result <= 2 ? KvlResult(packet.result) : KvlResult::empty;
    frame.x = packet.x;
    frame.y = packet.y;
    frame.width = packet.width;
    frame.height = packet.height;
    frame.pixels = packet.pixels; // shares the buffer; no byte is copied
    frame.timeMs = packet.timeMs;
    return frame;
}

} // namespace kolvane
