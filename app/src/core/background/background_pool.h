#pragma once

#include "core/background/cancel_token.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <type_traits>
#include <utility>

namespace kolvane {

// A named pool of threads for short, self-contained work: a write, a scan, a
// probe, freeing a large document. It belongs to the object whose work it
// runs (or to the providers) and lives on that owner's thread. Its
// destructor waits for every task already started, so no task outlives what
// it was handed; results not yet delivered by then are dropped.
//
// Results come back through the pool itself: a task posts its result to the
// pool, which is alive until the task has ended, and the pool hands it to
// the receiver on its own thread only if the receiver still exists. (A task
// posting straight to the receiver could race with its destruction.) So a
// receiver lives on the pool's thread.
class BackgroundPool : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundPool(const QString &name,
                            int threads = 1,
                            QThread::Priority priority = QThread::InheritPriority,
                            QObject *parent = nullptr);
    ~BackgroundPool() override;

    // Runs `work` on the pool; nothing comes back. Tasks start in the order
    // given; with one thread they also end in that order.
    void start(std::function<void()> work);

    // Runs `work` on the pool, then `deliver` with its result on the pool's
    // thread, unless `receiver` is gone or `token` cancelled by then. Work
    // whose token is cancelled before it starts does not run at all.
    template<typename Work, typename Deliver>
    void run(Work work, QObject *receiver, Deliver deliver, CancelToken token = {});

    // Blocks until every task started so far has ended. Their results stay
    // queued for the event loop; deliverQueued() hands them over now.
    void waitForDone();
    void deliverQueued();

private:
    QThreadPool m_threads;
};

template<typename Work, typename Deliver>
void BackgroundPool::run(Work work, QObject *receiver, Deliver deliver, CancelToken token)
{
    Q_ASSERT(receiver && receiver->thread() == thread());
    QPointer<QObject> target(receiver);
    const auto wanted = [target, token] {
        return target && !token.isCancelled();
    };
    start([this, work = std::move(work), deliver = std::move(deliver), token, wanted]() mutable {
        if (token.isCancelled())
            return;
        using Result = std::invoke_result_t<Work &>;
        if constexpr (std::is_void_v<Result>) {
            work();
            QMetaObject::invokeMethod(
                this,
                [deliver = std::move(deliver), wanted = std::move(wanted)]() mutable {
                    if (wanted())
                        deliver();
                },
                Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                this,
                [deliver = std::move(deliver),
                 wanted = std::move(wanted),
                 result = work()]() mutable {
                    if (wanted())
                        deliver(std::move(result));
                },
                Qt::QueuedConnection);
        }
    });
}

} // namespace kolvane
