/*
 * A thin wrapper over a QThreadPool whose name, thread count and priority come from the
 * constructor.
 */
#include "core/background/background_pool.h"

#include <QCoreApplication>

namespace kolvane {

BackgroundPool::BackgroundPool(const QString &name,
                               int threads,
                               QThread::Priority priority,
                               QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
    // The threads carry the pool's name, for debuggers and crash reports.
    m_threads.setObjectName(name);
    // A count below 1 still gets one thread.
    m_threads.setMaxThreadCount(qMax(1, threads));
    m_threads.setThreadPriority(priority);
}

BackgroundPool::~BackgroundPool()
{
    m_threads.waitForDone();
}

void BackgroundPool::start(std::function<void()> work)
{
    m_threads.start(std::move(work));
}

void BackgroundPool::waitForDone()
{
    m_threads.waitForDone();
}

void BackgroundPool::deliverQueued()
{
    // Delivers now the callbacks that run() queued to this object as meta-call events, without
    // waiting for the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace kolvane
