#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace kolvane {

// A scheduled callback; destroying the handle cancels it.
class TimerHandle
{
public:
    virtual ~TimerHandle() = default;
};

// Where debounces, throttles and periodic ticks get their time from. The
// program uses QtTimers (QTimer on the calling thread's event loop); tests use
// ManualTimers and move time forward by hand, so no test sleeps.
class Timers
{
public:
    using Callback = std::function<void()>;
    virtual ~Timers() = default;

    // Runs `fn` once after `delay` unless the handle is destroyed first.
    [[nodiscard]] virtual std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay,
                                                                  Callback fn)
        = 0;
    // Runs `fn` every `period` until the handle is destroyed.
    [[nodiscard]] virtual std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds period,
                                                                Callback fn)
        = 0;
    // A monotonic clock on the same time line as the callbacks.
    [[nodiscard]] virtual std::chrono::microseconds monotonicNow() const;
};

class QtTimers final : public Timers
{
public:
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback fn) override;
    std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds period, Callback fn) override;
};

// A clock that only moves when told to. Callbacks due within an advance run
// in time order, each seeing now() at its own due time.
class ManualTimers final : public Timers
{
public:
    ManualTimers();
    ~ManualTimers() override;

    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback fn) override;
    std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds period, Callback fn) override;
    [[nodiscard]] std::chrono::microseconds monotonicNow() const override { return now(); }

    void advance(std::chrono::milliseconds by);
    [[nodiscard]] std::chrono::milliseconds now() const;
    [[nodiscard]] int pending() const;

    struct State; // shared with the handles, which may outlive this object

private:
    std::shared_ptr<State> m_state;
};

} // namespace kolvane
