// How a fuzz input becomes one document, frame size and pair of render
// times. Shared by the fuzz target and the test that replays its corpus.
#pragma once

#include "kolvane_ass.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace kolvane::fuzz {

// Six leading bytes choose the time and the frame size; the rest is the
// document. Frames stay small so each input renders quickly.
struct FuzzInput
{
    int64_t timeMs = 0;
    uint32_t frameWidth = 0;
    uint32_t frameHeight = 0;
    const char *document = nullptr;
    uint32_t length = 0;
};

inline FuzzInput decodeFuzzInput(const uint8_t *data, size_t size)
{
    FuzzInput input;
    if (size < 6)
        return input;
    uint32_t time = 0;
    std::memcpy(&time, data, 4);
    input.timeMs = int64_t(time % 600000) - 1000;
    input.frameWidth = 8u * data[4];
    input.frameHeight = 8u * data[5];
    input.document = reinterpret_cast<const char *>(data + 6);
    input.length = uint32_t(size - 6);
    return input;
}

// Answers false when the library broke a promise of its interface.
inline bool runFuzzInput(kvl_context *ctx, const FuzzInput &input)
{
    if (!input.document)
        return true;
    kvl_set_document(ctx, input.document, input.length);
    kvl_set_sizes(ctx, input.frameWidth, input.frameHeight, 1920, 1080);
    for (int64_t t : {input.timeMs, input.timeMs + 40}) {
        kvl_frame frame{};
        const int32_t r = kvl_render(ctx, t, &frame);
        if (r < 0 || r > 2)
            return false;
        if (r != KVL_CHANGED)
            continue;
        if (frame.stride != frame.width * 4 || frame.x < 0 || frame.y < 0
            || uint32_t(frame.x + frame.width) > input.frameWidth
            || uint32_t(frame.y + frame.height) > input.frameHeight)
            return false;
        // Touch every byte so a short buffer shows up under ASan.
        volatile uint8_t sink = 0;
        for (int64_t i = 0; i < int64_t(frame.stride) * frame.height; ++i)
            sink = sink ^ frame.pixels[i];
        (void)sink;
    }
    return true;
}

} // namespace kolvane::fuzz
