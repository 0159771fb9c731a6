#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

class TimerHandle;
class Timers;

// Limits seeks to one per interval: the first target runs at once, later ones
// within the interval collapse into one trailing seek to the newest target.
class SeekThrottle
{
public:
    using Duration = std::chrono::microseconds;
    using Clock = std::function<std::chrono::milliseconds()>;
    using SeekAction = std::function<void(Duration)>;
    static constexpr std::chrono::milliseconds kInterval{100};

    // Without a clock, a stopwatch started now.
    SeekThrottle(SeekAction seek, Timers &timers, Clock clock = {});
    ~SeekThrottle();

    void add(Duration target);
    void cancel();

private:
    void run(Duration target, std::chrono::milliseconds now);
    void flush();

    SeekAction m_seek;
    Timers &m_timers;
    Clock m_clock;
    std::optional<std::chrono::milliseconds> m_lastSeek;
    std::optional<Duration> m_pending;
    std::unique_ptr<TimerHandle> m_timer;
};

// What a playhead change asks of the player.
enum class PlayheadSeek { none, now, throttled };

// While playing, small gaps are the player's own progress and only a jump
// seeks; while paused, every change past a few milliseconds is a scrub.
[[nodiscard]] PlayheadSeek playheadSeek(std::chrono::microseconds playerPosition,
                                        std::chrono::microseconds playhead,
                                        bool playing);

} // namespace kolvane
