#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

namespace kolvane {

// Whether the request a piece of background work belongs to is still wanted.
// Cheap to copy and safe to read from any thread; a default token is never
// cancelled. Long work checks it between steps and stops early.
class CancelToken
{
public:
    CancelToken() = default;
    [[nodiscard]] bool isCancelled() const
    {
        return m_current && m_current->load(std::memory_order_acquire) != m_issued;
    }

private:
    friend class Generation;
    CancelToken(std::shared_ptr<const std::atomic<quint64>> current, quint64 issued)
        : m_current(std::move(current))
        , m_issued(issued)
    {}

    std::shared_ptr<const std::atomic<quint64>> m_current;
    quint64 m_issued = 0;
};

// Hands out the tokens of one stream of requests. next() starts a newer
// request, which cancels every token handed out before; cancel() cancels
// them all. Used on the owner's thread; the tokens may travel anywhere.
class Generation
{
public:
    // The token of a new request; earlier ones are cancelled.
    [[nodiscard]] CancelToken next()
    {
        return {m_current, m_current->fetch_add(1, std::memory_order_acq_rel) + 1};
    }
    // The token of the request in force, for work that joins it.
    [[nodiscard]] CancelToken current() const
    {
        return {m_current, m_current->load(std::memory_order_acquire)};
    }
    void cancel() { m_current->fetch_add(1, std::memory_order_acq_rel); }

private:
    std::shared_ptr<std::atomic<quint64>> m_current = std::make_shared<std::atomic<quint64>>(0);
};

} // namespace kolvane
