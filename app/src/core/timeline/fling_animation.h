#pragma once

#include "core/timeline/friction_simulation.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

class TimerHandle;
class Timers;

// Runs a friction simulation on a frame timer. `onTick` gets the value at each
// frame and returns false to stop early. The timers are injected so tests
// step the animation by hand.
class FlingAnimation
{
public:
    static constexpr std::chrono::milliseconds kFrame{16};
    using Tick = std::function<bool(double value)>;

    explicit FlingAnimation(Timers &timers);
    ~FlingAnimation();

    void start(FrictionSimulation simulation, Tick onTick);
    void stop();
    [[nodiscard]] bool isRunning() const { return m_simulation.has_value(); }

private:
    void tick();

    Timers &m_timers;
    std::optional<FrictionSimulation> m_simulation;
    Tick m_onTick;
    std::unique_ptr<TimerHandle> m_timer;
    std::unique_ptr<TimerHandle> m_retire;
    int m_frames = 0;
};

} // namespace kolvane
