#include "core/background/worker_thread.h"

namespace kolvane {

WorkerThread::WorkerThread(const QString &name)
{
    m_thread.setObjectName(name);
}

WorkerThread::~WorkerThread()
{
    stop();
}

void WorkerThread::stop(const std::function<void()> &last)
{
    if (m_thread.isRunning()) {
        if (last && m_worker)
            QMetaObject::invokeMethod(m_worker.get(), last, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // The thread has ended: nothing runs the worker any more.
    m_worker.reset();
}

} // namespace kolvane
