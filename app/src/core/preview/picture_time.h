#pragma once

#include <chrono>
#include <deque>
#include <optional>

namespace kolvane {

// The time in the video of the picture about to be drawn. The player's
// position names the newest frame handed to its output, which, when the
// drawing comes late on a busy machine, is already the frame after the one
// waiting to be drawn. Every waiting picture also says when it is due on the
// display's clock. Position minus due time (at the playback speed) is
// smallest when the two name the same picture, so the smallest over the last
// pictures tells whether this picture is the position's frame or the one
// before it. A position read before the next picture could have been handed
// over (its due time minus the player's headroom, none here) is sure.
class PictureTime
{
public:
    using Microseconds = std::chrono::microseconds;
    static constexpr int kWindow = 12;

    // A seek or a new file: what was learnt no longer holds.
    void reset() { m_offsets.clear(); }
    struct Due
    {
        Microseconds due;
        Microseconds now; // on the same clock
    };
    [[nodiscard]] Microseconds
    pictureAt(Microseconds position, std::optional<Due> due, double speed, Microseconds frame);

    struct Offset
    {
        double value;
        bool sure; // read before the next frame could have been handed over
    };

private:
    std::deque<Offset> m_offsets;
};

} // namespace kolvane
