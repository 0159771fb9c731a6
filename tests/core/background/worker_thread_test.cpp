// The dedicated thread: its worker lives there, takes queued requests in
// order, and is released on that thread when the thread stops.
#include "core/background/worker_thread.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(WorkerThreadTest, RunsQueuedRequestsInOrderThenTheLastStepOnItsThreadAndFreesTheWorker)
{
    WorkerThread worker(QStringLiteral("test-worker"));
    QObject *object = worker.adopt(std::make_unique<QObject>());
    const QPointer<QObject> alive(object);
    QList<int> order;
    QThread *ranOn = nullptr;
    // Queued before the thread runs: kept, and handled once it does.
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(
            object, [&order, i] { order.append(i); }, Qt::QueuedConnection);
    worker.start();
    worker.stop([&] {
        ranOn = QThread::currentThread();
        order.append(-1);
    });
    EXPECT_EQ(order, (QList<int>{0, 1, 2, -1}));
    EXPECT_EQ(ranOn, worker.thread());
    EXPECT_EQ(worker.thread()->objectName(), "test-worker");
    EXPECT_FALSE(worker.thread()->isRunning());
    EXPECT_TRUE(alive.isNull());

    // A thread that ended by itself skips the last step; stopping twice is harmless.
    WorkerThread ended(QStringLiteral("test-worker"));
    QObject *second = ended.adopt(std::make_unique<QObject>());
    ended.start();
    QMetaObject::invokeMethod(
        second, [&ended] { ended.thread()->quit(); }, Qt::QueuedConnection);
    ended.thread()->wait();
    bool lastRan = false;
    ended.stop([&] { lastRan = true; });
    ended.stop();
    EXPECT_FALSE(lastRan);
}

} // namespace
} // namespace kolvane
