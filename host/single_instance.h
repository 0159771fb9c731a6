#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace kolvane {

// The message a start sends to the running editor: the absolute paths of the
// files to open, nothing else. A fixed header, the payload's length (32 bits,
// big-endian), then the paths in UTF-8 separated by NUL bytes.
namespace handover {

inline constexpr char kHeader[] = "KOLVANE-OPEN/1\n";
inline constexpr qsizetype kMaxPayload = 1024 * 1024;
inline constexpr qsizetype kMaxFiles = 4096;

// One message per slice of `paths` that fits the limits; an empty list
// still gives one (empty) message, which only brings the window forward.
[[nodiscard]] QList<QByteArray> encode(const QStringList &paths);

enum class Status { complete, incomplete, invalid };
struct Decoded
{
    Status status = Status::invalid;
    QStringList paths;
};
// Reads what has arrived so far. Anything but a well-formed message of
// absolute paths within the limits is invalid, as are bytes after its end.
[[nodiscard]] Decoded decode(const QByteArray &bytes);

} // namespace handover

// One editor per user and data folder: the first start listens on a local
// socket in the user's private runtime folder; a later one hands its files
// to it and ends instead of opening the same autosave a second time.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        serving,    // this start is the editor others hand their files to
        handedOver, // a running editor took the files; this start ends
        noAnswer,   // an editor is listening but did not take them
        alone,      // no hand-over either way (--new-window, or no safe socket)
    };

    // `dataDir` is the folder whose autosave two editors would share.
    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Where the socket for `dataDir` lives; empty when the user has no
    // runtime folder that only they can enter.
    [[nodiscard]] static QString socketPath(const QString &dataDir);

    // Hands `absolutePaths` to a running editor, or becomes the one that
    // listens. With `newWindow` nothing is handed over, and a running editor
    // keeps the socket.
    Role start(const QStringList &absolutePaths, bool newWindow, int timeoutMs = 5000);

    // Stops listening: later starts open their own window.
    void stop();

signals:
    void filesReceived(const QStringList &paths);

private:
    void acceptConnections();
    void serve(QLocalSocket *socket);
    Role handOver(QLocalSocket &socket, const QStringList &paths, int timeoutMs);
    bool listen();

    QString m_path;
    QLocalServer *m_server = nullptr;
};

} // namespace kolvane
