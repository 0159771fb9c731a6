#include "core/timeline/fling_animation.h"

#include "core/timing/timers.h"

namespace kolvane {

FlingAnimation::FlingAnimation(Timers &timers)
    : m_timers(timers)
{}

FlingAnimation::~FlingAnimation() = default;

void FlingAnimation::start(FrictionSimulation simulation, Tick onTick)
{
    stop();
    m_simulation = simulation;
    m_onTick = std::move(onTick);
    m_frames = 0;
    m_timer = m_timers.periodic(kFrame, [this] { tick(); });
}

void FlingAnimation::stop()
{
    m_timer.reset();
    m_retire.reset();
    m_simulation.reset();
    m_onTick = {};
}

void FlingAnimation::tick()
{
    if (!m_simulation)
        return;
    ++m_frames;
    const double t = std::chrono::duration<double>(kFrame * m_frames).count();
    const bool done = m_simulation->isDone(t);
    // The callback may stop (or restart) the animation, so keep it alive here.
    const Tick onTick = m_onTick;
    const bool more = onTick(m_simulation->x(t));
    if (done || !more) {
        m_simulation.reset();
        // The frame timer is released from outside its own callback.
        m_retire = m_timers.singleShot(std::chrono::milliseconds(0), [this] { m_timer.reset(); });
    }
}

} // namespace kolvane
