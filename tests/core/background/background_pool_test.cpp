// Background work: where it runs, where its result lands, and when the
// result is dropped. Threads are paced with semaphores, never with sleeps.
#include "core/background/background_pool.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace kolvane {
namespace {

// Bounds every semaphore wait, so a pool that never runs or never releases work fails the test
// after 10 s instead of hanging it.
constexpr int kPatienceMs = 10000;

// Hands the queued results over, as the event loop would.
void deliver(BackgroundPool &pool)
{
    // Waiting first means every finished work item has queued its result before deliverQueued
    // runs, so a test can check deliveries right after this call.
    pool.waitForDone();
    pool.deliverQueued();
}

TEST(BackgroundPoolTest, WorkRunsOnANamedPoolThreadAndItsResultLandsOnTheReceiversThread)
{
    BackgroundPool pool(QStringLiteral("test-pool"), 2);
    QObject receiver;
    QThread *workedOn = nullptr;
    QThread *deliveredOn = nullptr;
    std::optional<int> result;
    bool voidDelivered = false;
    // The work returns 42 on a pool thread, and the callback records the thread it runs on, so
    // both halves of the route can be checked.
    pool.run(
        [&] {
            workedOn = QThread::currentThread();
            return 42;
        },
        &receiver,
        [&](int value) {
            deliveredOn = QThread::currentThread();
            result = value;
        });
    // Work that returns nothing pairs with a callback that takes no argument.
    pool.run([] {}, &receiver, [&] { voidDelivered = true; });
    pool.waitForDone();
    // After waitForDone the work has finished, but the result must not reach the callback until
    // deliverQueued hands it over on this thread.
    EXPECT_FALSE(result) << "delivered before the event loop turned";
    pool.deliverQueued();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(voidDelivered);
    ASSERT_NE(workedOn, nullptr);
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

TEST(BackgroundPoolTest, AResultIsDroppedWhenItsReceiverIsGoneFirst)
{
    BackgroundPool pool(QStringLiteral("test-pool"));
    QSemaphore proceed;
    auto receiver = std::make_unique<QObject>();
    bool delivered = false;
    pool.run(
        [&] {
            // Holds the work running until released, so the receiver below is destroyed mid-run;
            // the timeout stops a stuck test.
            proceed.tryAcquire(1, kPatienceMs);
            return 1;
        },
        receiver.get(),
        [&](int) { delivered = true; });
    receiver.reset(); // while the work runs
    proceed.release();
    deliver(pool);
    EXPECT_FALSE(delivered);

    // Gone after the result was queued, before it was handed over.
    receiver = std::make_unique<QObject>();
    // Unlike the first case, the result is already queued when the receiver dies, so dropping it
    // has to happen at hand-over time.
    pool.run([] { return 2; }, receiver.get(), [&](int) { delivered = true; });
    pool.waitForDone();
    receiver.reset();
    pool.deliverQueued();
    EXPECT_FALSE(delivered);
}

TEST(BackgroundPoolTest, ANewerRequestDropsTheOlderResultAndSkipsOlderWorkNotYetStarted)
{
    BackgroundPool pool(QStringLiteral("test-pool")); // one thread: the third waits
    QObject receiver;
    Generation requests;
    QSemaphore started;
    QSemaphore proceed;
    QList<int> delivered;
    std::atomic<int> ran{0};
    // Each call takes requests.next(), which makes every older token stale. With block set, the
    // work signals started and then holds the single thread until proceed is released.
    const auto request = [&](int value, bool block) {
        pool.run(
            [&, value, block] {
                ++ran;
                if (block) {
                    started.release();
                    proceed.tryAcquire(1, kPatienceMs);
                }
                return value;
            },
            &receiver,
            [&](int result) { delivered.append(result); },
            requests.next());
    };
    request(1, true);
    // Request 1 must be running before 2 and 3 are queued, so that 2 is still waiting when 3
    // supersedes it.
    ASSERT_TRUE(started.tryAcquire(1, kPatienceMs));
    request(2, false); // queued behind the first
    request(3, false); // newer than both
    proceed.release();
    deliver(pool);
    // Trace: 1 ran but its result is dropped because 3 is newer, 2 is skipped before starting, and
    // 3 runs and lands, so ran is 2 and only 3 is delivered.
    EXPECT_EQ(delivered, QList<int>{3});
    EXPECT_EQ(ran, 2) << "the second request ran although a newer one came before it started";

    // current() joins the request in force; cancel() drops it too.
    pool.run([] { return 4; }, &receiver, [&](int v) { delivered.append(v); }, requests.current());
    requests.cancel();
    deliver(pool);
    EXPECT_EQ(delivered, QList<int>{3});
}

TEST(BackgroundPoolTest, LongWorkSeesItsCancelWhileRunning)
{
    BackgroundPool pool(QStringLiteral("test-pool"));
    QObject receiver;
    Generation requests;
    QSemaphore started;
    bool delivered = false;
    const CancelToken token = requests.next();
    pool.run(
        [&started, token] {
            started.release();
            // Stops at the cancel, not at the end of its patience.
            const QDeadlineTimer patience(kPatienceMs);
            // Polls the token rather than waiting on a semaphore, so the cancel from the main
            // thread is what ends the loop.
            while (!token.isCancelled() && !patience.hasExpired())
                QThread::yieldCurrentThread();
            return token.isCancelled();
        },
        &receiver,
        [&](bool) { delivered = true; },
        token);
    ASSERT_TRUE(started.tryAcquire(1, kPatienceMs));
    EXPECT_FALSE(token.isCancelled());
    requests.cancel();
    EXPECT_TRUE(token.isCancelled());
    deliver(pool);
    EXPECT_FALSE(delivered);
    // A default-constructed token reports not cancelled.
    EXPECT_FALSE(CancelToken().isCancelled());
}

TEST(BackgroundPoolTest, DestroyingThePoolWaitsForItsRunningAndQueuedWork)
{
    QSemaphore started;
    QSemaphore proceed;
    std::atomic<int> finished{0};
    std::thread releaser;
    {
        BackgroundPool pool(QStringLiteral("test-pool"));
        QObject receiver;
        bool delivered = false;
        // start() runs work with no receiver or result. It holds the pool's thread, so the run()
        // below waits in the queue behind it.
        pool.start([&] {
            started.release();
            proceed.tryAcquire(1, kPatienceMs);
            ++finished;
        });
        pool.run([&] { return ++finished; }, &receiver, [&](int) { delivered = true; });
        EXPECT_TRUE(started.tryAcquire(1, kPatienceMs));
        // Releasing from another thread lets the pool's destructor block on the held work while
        // the release still arrives.
        releaser = std::thread([&] { proceed.release(); });
        EXPECT_FALSE(delivered);
    } // the pool's results die with it, undelivered
    // Both items finished, so the destructor waited for the running work and for the queued work
    // behind it.
    EXPECT_EQ(finished, 2);
    if (releaser.joinable())
        releaser.join();
    // Any callback still pending here would reference the out-of-scope delivered flag, so the
    // event loop must find nothing from the pool.
    QCoreApplication::processEvents(); // nothing left to run
}

} // namespace
} // namespace kolvane
