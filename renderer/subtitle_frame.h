#pragma once

#include "renderer/kvl_context.h"

#include <QByteArray>
#include <QImage>
#include <QMetaType>

#include <cstdint>

namespace kolvane {

enum class EngineStatus { starting, ready, failed };

// One rendered frame as the UI sees it.
struct SubtitleFrame
{
    KvlResult result = KvlResult::empty;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QByteArray pixels; // premultiplied RGBA, width * 4 bytes a row; `changed` only
    std::int64_t timeMs = 0;

    // The answer to every request that cannot be served.
    [[nodiscard]] static SubtitleFrame emptyFrame() { return {}; }

    // Wraps the pixels without copying them; null unless `changed`.
    [[nodiscard]] QImage toImage() const;
};

// What the worker sends back for one render: the frame plus the request's
// document version and the worker's render counter.
struct FramePacket
{
    int result = int(KvlResult::empty);
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QByteArray pixels;
    std::int64_t version = 0;
    std::int64_t counter = 0;
    std::int64_t timeMs = 0;
};

[[nodiscard]] SubtitleFrame decodeFramePacket(const FramePacket &packet);

} // namespace kolvane

Q_DECLARE_METATYPE(kolvane::FramePacket)
