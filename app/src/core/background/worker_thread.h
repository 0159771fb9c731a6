#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace kolvane {

// A long-lived named thread for work that keeps state between requests,
// such as native render contexts that are costly to build: the worker object
// lives there, takes its requests as queued signals (handled one at a time,
// in the order sent) and answers the same way. Short, self-contained work
// goes to a BackgroundPool instead. Owned and used on one thread.
class WorkerThread
{
public:
    explicit WorkerThread(const QString &name);
    // Stops the thread, when stop() has not.
    ~WorkerThread();
    WorkerThread(const WorkerThread &) = delete;
    WorkerThread &operator=(const WorkerThread &) = delete;

    // Moves the worker onto the thread; it is deleted by stop().
    template<typename Worker> Worker *adopt(std::unique_ptr<Worker> worker)
    {
        worker->moveToThread(&m_thread);
        m_worker.reset(worker.release());
        return static_cast<Worker *>(m_worker.get());
    }
    void start() { m_thread.start(); }
    // For watching the thread end (QThread::finished) and naming it.
    [[nodiscard]] QThread *thread() { return &m_thread; }

    // Runs `last` on the thread after what is queued there and waits for it
    // (state made on the thread is freed on it), then ends the thread, joins
    // it and deletes the worker. A thread that already ended skips `last`.
    void stop(const std::function<void()> &last = {});

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_worker;
};

} // namespace kolvane
