#pragma once

#include "core/ass/ass_model.h"

#include <chrono>
#include <functional>
#include <optional>

namespace kolvane {

// What one timeline block does with the user's drags: moves in whole 100 ms
// steps, resizes with a 200 ms minimum, and reports each move or resize as one
// gesture. Widget-free, so the arithmetic is tested without pointers.
class BlockGesture
{
public:
    static constexpr std::chrono::milliseconds kMoveStep{100};
    static constexpr std::chrono::milliseconds kMinLength{200};

    struct Callbacks
    {
        std::function<void(std::chrono::microseconds delta)> onMove;
        std::function<void(AssTime start, AssTime end)> onRetime;
        std::function<void()> onGestureStart;
        std::function<void()> onGestureEnd;
        // True while two or more touch pointers are down on the surface.
        std::function<bool()> multiTouch;
    };

    explicit BlockGesture(Callbacks callbacks);

    // The block's current line and zoom; the surface replaces them after each retime.
    void setLine(const AssEvent &line) { m_line = line; }
    void setPps(double pps) { m_pps = pps; }
    // Where a resized edge dragged to a time lands (a sharp change of the
    // audio's level nearby); none: where it was dragged.
    void setSnapEdge(std::function<AssTime(AssTime)> snap) { m_snapEdge = std::move(snap); }
    [[nodiscard]] const AssEvent &line() const { return m_line; }

    [[nodiscard]] bool live() const { return m_live; }
    [[nodiscard]] double remainder() const { return m_remainder; }

    void begin();
    void end();

    // A long press: the offset is measured from where the press began.
    void longPressStart();
    void longPressMove(double offsetFromOrigin);

    void moveBy(double dx);
    void resizeStartBy(double dx);
    void resizeEndBy(double dx);

private:
    // A second finger hands the gesture over to pinch zooming.
    [[nodiscard]] bool stillLive();
    [[nodiscard]] AssTime px(double dx) const;

    Callbacks m_callbacks;
    std::function<AssTime(AssTime)> m_snapEdge;
    AssEvent m_line;
    double m_pps = 80.0;
    bool m_live = false;
    double m_remainder = 0.0;
    double m_lastLongPressOffset = 0.0;
    // Unclamped edges, so dragging back past the clamp restores the line smoothly.
    std::optional<AssTime> m_dragStart;
    std::optional<AssTime> m_dragEnd;
};

} // namespace kolvane
