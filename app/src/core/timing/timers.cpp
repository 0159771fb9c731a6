/*
 * Two Timers back ends. QtTimers gives each callback a QTimer owned by its handle, so destroying
 * the handle stops it. ManualTimers keeps due times in a State shared with its handles. advance
 * runs due entries one at a time in time order. A handle holds the State weakly and erases its own
 * entry on destruction, if the State still exists.
 */
#include "core/timing/timers.h"

#include <QTimer>

#include <algorithm>
#include <map>

namespace kolvane {

std::chrono::microseconds Timers::monotonicNow() const
{
    // steady_clock never goes backwards, so intervals measured with it are never negative.
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

namespace {

class QtTimerHandle final : public TimerHandle
{
public:
    QtTimerHandle(std::chrono::milliseconds interval, bool single, Timers::Callback fn)
    {
        m_timer.setSingleShot(single);
        // PreciseTimer asks Qt for millisecond accuracy instead of letting it coarsen the
        // interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval);
        // The timer is the connection's context, so the connection ends when the handle is
        // destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fn));
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<TimerHandle> QtTimers::singleShot(std::chrono::milliseconds delay, Callback fn)
{
    return std::make_unique<QtTimerHandle>(delay, true, std::move(fn));
}

std::unique_ptr<TimerHandle> QtTimers::periodic(std::chrono::milliseconds period, Callback fn)
{
    return std::make_unique<QtTimerHandle>(period, false, std::move(fn));
}

struct ManualTimers::State
{
    struct Entry
    {
        std::chrono::milliseconds due;
        std::chrono::milliseconds period; // zero: single shot
        Callback fn;
    };
    std::chrono::milliseconds now{0};
    // Ids only grow, so the map iterates in creation order, which advance relies on to break ties.
    quint64 nextId = 1;
    std::map<quint64, Entry> entries;
};

namespace {

class ManualHandle final : public TimerHandle
{
public:
    ManualHandle(std::weak_ptr<ManualTimers::State> state, quint64 id)
        : m_state(std::move(state))
        , m_id(id)
    {}
    ~ManualHandle() override
    {
        // ManualTimers holds the only strong reference, so once it is gone the lock fails and
        // there is nothing to erase.
        if (auto s = m_state.lock())
            s->entries.erase(m_id);
    }

private:
    std::weak_ptr<ManualTimers::State> m_state;
    quint64 m_id;
};

} // namespace

ManualTimers::ManualTimers()
    : m_state(std::make_shared<State>())
{}

ManualTimers::~ManualTimers() = default;

std::unique_ptr<TimerHandle> ManualTimers::singleShot(std::chrono::milliseconds delay, Callback fn)
{
    const quint64 id = m_state->nextId++;
    m_state->entries[id] = {m_state->now + delay, std::chrono::milliseconds(0), std::move(fn)};
    return std::make_unique<ManualHandle>(m_state, id);
}

std::unique_ptr<TimerHandle> ManualTimers::periodic(std::chrono::milliseconds period, Callback fn)
{
    const quint64 id = m_state->nextId++;
    m_state->entries[id]
        = {m_state->now + period, std::max(period, std::chrono::milliseconds(1)), std::move(fn)};
    return std::make_unique<ManualHandle>(m_state, id);
}

void ManualTimers::advance(std::chrono::milliseconds by)
{
    const auto target = m_state->now + by;
    for (;;) {
        // The earliest due entry (ties by creation order); callbacks may add
        // or cancel entries, so look again after each one.
        auto next = m_state->entries.end();
        for (auto it = m_state->entries.begin(); it != m_state->entries.end(); ++it) {
            // Strict < keeps the first entry found among equal due times, which is the oldest one.
            if (it->second.due <= target
                && (next == m_state->entries.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_state->entries.end())
            break;
        // now moves to the entry's due time before its callback runs. The callback is copied, and
        // its entry is rescheduled or erased before the call, because the callback may destroy its
        // own handle and erase the entry.
        m_state->now = next->second.due;
        Callback fn = next->second.fn;
        // A period due several times in one advance runs once per period: period 16, advanced by
        // 50 from 0, runs at 16, 32 and 48.
        if (next->second.period.count() > 0)
            next->second.due += next->second.period;
        else
            m_state->entries.erase(next);
        fn();
    }
    // Time always ends at target, even when the last callback ran earlier.
    m_state->now = target;
}

std::chrono::milliseconds ManualTimers::now() const
{
    return m_state->now;
}

int ManualTimers::pending() const
{
    // Counts periodic entries and single shots that have not run yet.
    return int(m_state->entries.size());
}

} // namespace kolvane
