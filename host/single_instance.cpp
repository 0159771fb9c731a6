/*
 * Keeps one editor per user and data folder. start() takes a lock file and tries the folder's
 * socket: it either hands the paths over as encoded messages through handOver, or replaces any
 * stale socket and listens. The listening side drops peers of another user and feeds arriving
 * bytes to decode until a whole message is in. It then answers "ok\n", disconnects and emits
 * filesReceived, so the sender reconnects for each further message.
 */
#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(logInstance, "kolvane.instance")

namespace kolvane {

namespace handover {
namespace {

// The string literal's closing NUL is not sent: a message is 15 header bytes, then 4 length bytes,
// then the payload.
constexpr qsizetype kHeaderSize = sizeof(kHeader) - 1;
constexpr qsizetype kLengthSize = 4;
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

QByteArray message(const QByteArray &payload)
{
    QByteArray bytes(kHeader, kHeaderSize);
    char length[kLengthSize];
    qToBigEndian(quint32(payload.size()), length);
    bytes.append(length, kLengthSize);
    return bytes + payload;
}

} // namespace

QList<QByteArray> encode(const QStringList &paths)
{
    QList<QByteArray> messages;
    QByteArray payload;
    qsizetype files = 0;
    for (const QString &path : paths) {
        const QByteArray bytes = path.toUtf8();
        // These are the bytes this path would add, counting the NUL separator in front of all but
        // the first path; "/a" then "/b" gives the payload "/a\0/b", 5 bytes.
        const qsizetype added = bytes.size() + (files > 0 ? 1 : 0);
        // A new message starts when the current one holds kMaxFiles paths or when this path would
        // pass kMaxPayload: 4097 short paths give messages of 4096 and 1.
        if (files > 0 && (files == kMaxFiles || payload.size() + added > kMaxPayload)) {
            messages.append(message(payload));
            payload.clear();
            files = 0;
        }
        if (files > 0)
            payload.append('\0');
        payload.append(bytes);
        ++files;
    }
    if (files > 0 || messages.isEmpty())
        messages.append(message(payload));
    return messages;
}

Decoded decode(const QByteArray &bytes)
{
    const QByteArrayView header(kHeader, kHeaderSize);
    // Under 19 bytes the length is not yet readable. Bytes that match the start of the header may
    // still become a message, and so does an empty buffer; anything else never will.
    if (bytes.size() < kHeaderSize + kLengthSize) {
        const bool prefix
            = header.startsWith(QByteArrayView(bytes).first(std::min(bytes.size(), kHeaderSize)));
        return {prefix ? Status::incomplete : Status::invalid, {}};
    }
    if (!bytes.startsWith(header))
        return {};
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + kHeaderSize);
    // This is checked before waiting for the rest, so a huge announced length is refused at once
    // rather than buffered.
    if (length > kMaxPayload)
        return {};
    const qsizetype end = kHeaderSize + kLengthSize + qsizetype(length);
    // Header and length announcing 5 payload bytes end at byte 24: 22 bytes wait for more, and 25
    // are invalid.
    if (bytes.size() < end)
        return {Status::incomplete, {}};
    if (bytes.size() > end)
        return {};

    const QByteArray payload = bytes.sliced(kHeaderSize + kLengthSize);
    if (payload.isEmpty())
        return {Status::complete, {}};
    QStringList paths;
    for (const QByteArray &part : payload.split('\0')) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8(part);
        // An empty part, from adjacent NULs or a leading or trailing one, fails the whole message,
        // as does bad UTF-8, a relative path or a 4097th path.
        if (utf8.hasError() || path.isEmpty() || !QDir::isAbsolutePath(path)
            || paths.size() == kMaxFiles)
            return {};
        paths.append(path);
    }
    return {Status::complete, paths};
}

} // namespace handover

namespace {

// The user's runtime folder, if no one else can enter it: the socket in it is
// then reachable by this user alone.
QString privateRuntimeDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    const QFileInfo info(dir);
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The folder must be a directory owned by the effective user with no group or other permission
    // bits; otherwise the single-instance socket is not used at all.
    if (!info.isDir() || info.ownerId() != ::geteuid() || (info.permissions() & others)) {
        qCWarning(logInstance).noquote() << "runtime folder not private:" << dir;
        return {};
    }
#endif
    return dir;
}

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::geteuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// Connections from another user are refused even where the folder's
// permissions would let them in (root).
bool fromThisUser([[maybe_unused]] QLocalSocket &socket)
{
#ifdef Q_OS_LINUX
    // On Linux the kernel reports the peer's credentials; a failed query counts as another user.
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::geteuid();
#else
    return true;
#endif
}

constexpr int kConnectMs = 1000;
constexpr int kLockMs = 3000;
constexpr int kServeMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString &dataDir, QObject *parent)
    : QObject(parent)
    , m_path(socketPath(dataDir))
{}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath(const QString &dataDir)
{
    const QString runtime = privateRuntimeDir();
    if (runtime.isEmpty())
        return {};
    // Two data folders are two separate autosaves: each has its own editor.
    const QByteArray key
        = QCryptographicHash::hash(QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath()).toUtf8(),
                                   QCryptographicHash::Sha256)
              .toHex()
              .left(16);
    return QDir(runtime).filePath(
        QStringLiteral("kolvane-%1-%2.socket").arg(userId(), QString::fromLatin1(key)));
}

SingleInstance::Role
SingleInstance::start(const QStringList &absolutePaths, bool newWindow, int timeoutMs)
{
    // An empty path means there is no private runtime folder, so no hand-over is tried.
    if (m_path.isEmpty())
        return Role::alone;
    // Two starts at once must not both decide that no editor runs.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // The lock is held until start returns, across both the connect and the listen; if it is not
    // taken within 3 s, start goes on without it.
    if (!lock.tryLock(kLockMs))
        qCWarning(logInstance).noquote() << "start lock not taken:" << lock.fileName();

    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (socket.waitForConnected(kConnectMs)) {
        if (newWindow)
            return Role::alone;
        return handOver(socket, absolutePaths, timeoutMs);
    }
    return listen() ? Role::serving : Role::alone;
}

SingleInstance::Role
SingleInstance::handOver(QLocalSocket &socket, const QStringList &paths, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QList<QByteArray> messages = handover::encode(paths);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (i > 0) {
            // The server disconnects after each message, so every later message needs its own
            // connection.
            socket.connectToServer(m_path);
            if (!socket.waitForConnected(kConnectMs))
                return Role::noAnswer;
        }
        socket.write(messages[i]);
        QByteArray answer;
        while (socket.bytesToWrite() > 0
               && socket.waitForBytesWritten(int(deadline.remainingTime()))) {
        }
        // Reads until a newline or three bytes arrive. Anything but exactly "ok\n" counts as no
        // answer, and the remaining messages are not sent.
        while (!answer.endsWith('\n') && answer.size() < handover::kAnswer.size()
               && socket.waitForReadyRead(int(deadline.remainingTime())))
            answer += socket.readAll();
        if (answer != handover::kAnswer)
            return Role::noAnswer;
        socket.disconnectFromServer();
    }
    return Role::handedOver;
}

bool SingleInstance::listen()
{
    // The server is held by unique_ptr until listen succeeds, so a failed attempt deletes it.
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on the socket: what is left there is from an editor
    // that ended without removing it.
    QLocalServer::removeServer(m_path);
    if (!server->listen(m_path)) {
        qCWarning(logInstance).noquote()
            << "cannot listen on" << m_path + ":" << server->errorString();
        return false;
    }
    m_server = server.release();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    qCInfo(logInstance).noquote() << "listening for other starts on" << m_path;
    return true;
}

void SingleInstance::stop()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromThisUser(*socket)) {
            qCWarning(logInstance) << "hand-over refused: another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        serve(socket);
    }
}

void SingleInstance::serve(QLocalSocket *socket)
{
    // A peer that sends half a message and waits is cut off.
    QTimer::singleShot(kServeMs, socket, [socket] { socket->abort(); });
    // Holds the bytes so far for this connection, shared by every readyRead call.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        // Reads at most one byte past the largest message, so a peer sending more makes decode
        // fail instead of growing the buffer.
        constexpr qsizetype kMaxMessage = sizeof(handover::kHeader) + 4 + handover::kMaxPayload;
        received->append(socket->read(kMaxMessage + 1 - received->size()));
        const handover::Decoded decoded = handover::decode(*received);
        if (decoded.status == handover::Status::incomplete)
            return;
        if (decoded.status == handover::Status::invalid) {
            qCWarning(logInstance) << "hand-over refused: not a list of files";
            socket->abort();
            return;
        }
        // The answer goes out before filesReceived is emitted, so the sender does not wait on what
        // the slot does.
        socket->write(handover::kAnswer);
        socket->flush();
        socket->disconnectFromServer();
        emit filesReceived(decoded.paths);
    });
}

} // namespace kolvane
