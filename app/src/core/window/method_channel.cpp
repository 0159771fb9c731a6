/*
 * Keeps one handler per channel name and runs calls to them later on this object's thread. invoke
 * queues the call, looks the handler up only when the call runs, and passes the result to the
 * optional reply.
 */
#include "core/window/method_channel.h"

#include <QMetaObject>

namespace kolvane {

MethodChannels::MethodChannels(QObject *parent)
    : QObject(parent)
{}

void MethodChannels::setHandler(const QString &channel, Handler handler)
{
    // insert replaces any handler already set for the same channel.
    m_handlers.insert(channel, std::move(handler));
}

void MethodChannels::removeHandler(const QString &channel)
{
    m_handlers.remove(channel);
}

bool MethodChannels::hasHandler(const QString &channel) const
{
    return m_handlers.contains(channel);
}

void MethodChannels::invoke(const QString &channel, const QString &method, const QVariant &argument,
                            Reply reply)
{
    QMetaObject::invokeMethod(
        this,
        [this, channel, method, argument, reply = std::move(reply)] {
            // The handler is looked up at delivery, so a handler set or removed after invoke but
            // before the queued call runs decides the outcome.
            const auto it = m_handlers.constFind(channel);
            const MethodResult result = it == m_handlers.cend() ? MethodResult::missingHandler()
                                                                : (*it)(method, argument);
            if (reply)
                reply(result);
        },
        Qt::QueuedConnection);
}

} // namespace kolvane
