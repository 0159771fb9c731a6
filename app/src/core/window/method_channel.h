#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace kolvane {

// The answer to one method call, as the standard method codec knows them.
struct MethodResult
{
    enum class Kind { Success, Error, NotImplemented, MissingHandler };
    Kind kind = Kind::Success;
    QVariant value;     // Success
    QString errorCode;  // Error
    QString errorText;  // Error

    static MethodResult success(QVariant v = {}) { return {Kind::Success, std::move(v), {}, {}}; }
    static MethodResult error(QString code, QString text)
    {
        return {Kind::Error, {}, std::move(code), std::move(text)};
    }
    static MethodResult notImplemented() { return {Kind::NotImplemented, {}, {}, {}}; }
    static MethodResult missingHandler() { return {Kind::MissingHandler, {}, {}, {}}; }
};

// Named method channels between the application library and its host. The
// host registers a handler per channel; calls are delivered on the next turn
// of the event loop (like messages between two sides), and the argument is
// copied, so neither side holds the other's data.
class MethodChannels : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<MethodResult(const QString &method, const QVariant &argument)>;
    using Reply = std::function<void(const MethodResult &)>;

    explicit MethodChannels(QObject *parent = nullptr);

    void setHandler(const QString &channel, Handler handler);
    void removeHandler(const QString &channel);
    [[nodiscard]] bool hasHandler(const QString &channel) const;

    // Invokes `method` on `channel`; `reply` runs on this object's thread once
    // the host has answered, with MissingHandler when nobody listens.
    void invoke(const QString &channel, const QString &method, const QVariant &argument, Reply reply);

private:
    QHash<QString, Handler> m_handlers;
};

} // namespace kolvane
