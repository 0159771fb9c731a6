/*
 * Tests the handover protocol a second start uses to pass files to a running editor, and the
 * SingleInstance object that serves it. A handover message is a fixed header, a 4-byte big-endian
 * payload length, and a payload of absolute UTF-8 paths. decode reports a message as complete,
 * incomplete while bytes may still arrive, or invalid. SingleInstance::start either serves on the
 * per-data-folder socket or runs alone, and it emits filesReceived for each accepted message.
 * exchange acts as a raw client, so the tests can send hand-made bytes and read the editor's
 * answer.
 */
#include "single_instance.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using handover::Status;

// Builds a message by hand with header, length and payload, bypassing encode's checks, so decode
// can be fed payloads encode would never produce.
QByteArray message(const QByteArray &payload)
{
    QByteArray bytes(handover::kHeader);
    char length[4];
    qToBigEndian(quint32(payload.size()), length);
    return bytes + QByteArray(length, 4) + payload;
}

TEST(HandoverMessage, RoundTripsAnyPathAndSplitsWhatDoesNotFitOneMessage)
{
    // Paths with a space, a newline and non-ASCII characters must survive a round trip unchanged.
    const QStringList paths{"/tmp/a b.ass", "/tmp/line\nbreak.srt", "/home/ü/ドラマ.mkv"};
    const QList<QByteArray> one = handover::encode(paths);
    ASSERT_EQ(one.size(), 1);
    const handover::Decoded decoded = handover::decode(one[0]);
    EXPECT_EQ(decoded.status, Status::complete);
    EXPECT_EQ(decoded.paths, paths);

    // No files: one empty message, which brings the window forward.
    const QList<QByteArray> none = handover::encode({});
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(handover::decode(none[0]).status, Status::complete);
    EXPECT_TRUE(handover::decode(none[0]).paths.isEmpty());

    // Three more files than kMaxFiles must be split over several messages. Each must decode on its
    // own, and joining their paths restores the original order.
    QStringList many;
    for (int i = 0; i < handover::kMaxFiles + 3; ++i)
        many.append(QStringLiteral("/videos/%1.mp4").arg(i));
    QStringList back;
    for (const QByteArray &bytes : handover::encode(many)) {
        const handover::Decoded part = handover::decode(bytes);
        ASSERT_EQ(part.status, Status::complete);
        back += part.paths;
    }
    EXPECT_EQ(back, many);
}

TEST(HandoverMessage, RefusesAnythingButAbsolutePathsWithinTheLimits)
{
    const QByteArray valid = handover::encode({"/a.ass"}).first();
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Status status;
    };
    // A message with an empty payload whose length field, its last 4 bytes, is then overwritten
    // with kMaxPayload + 1.
    QByteArray tooLong = message({});
    qToBigEndian(quint32(handover::kMaxPayload + 1), tooLong.data() + tooLong.size() - 4);
    // Prefixes of a valid message are incomplete, so a reader keeps waiting. A wrong header, extra
    // bytes, a relative or empty path, or bad UTF-8 are invalid at once.
    const Case cases[] = {
        {"header so far", valid.left(5), Status::incomplete},
        {"length cut short", valid.left(int(sizeof(handover::kHeader))), Status::incomplete},
        {"payload cut short", valid.chopped(1), Status::incomplete},
        {"another header", "GET / HTTP/1.1\r\n\r\n", Status::invalid},
        {"short foreign bytes", "xyz", Status::invalid},
        {"bytes after the end", valid + "/b.ass", Status::invalid},
        {"payload over the limit", tooLong, Status::invalid},
        {"relative path", message("a.ass"), Status::invalid},
        {"empty path between two", message(QByteArray("/a\0\0/b", 6)), Status::invalid},
        {"not UTF-8", message("/a\xff.ass"), Status::invalid},
        {"command line", message("/bin/sh -c true"), Status::complete},
    };
    for (const Case &c : cases)
        EXPECT_EQ(handover::decode(c.bytes).status, c.status) << c.name;
    // A path with spaces is only ever a path: nothing of it is run.
    EXPECT_EQ(handover::decode(message("/bin/sh -c true")).paths, QStringList{"/bin/sh -c true"});
}

TEST(SingleInstanceTest, OneSocketPerDataFolderInThePrivateRuntimeFolder)
{
    // The socket sits directly under XDG_RUNTIME_DIR. Equivalent spellings of one folder ("../" or
    // a trailing slash) give the same path, and different folders give different paths.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString a = SingleInstance::socketPath(QStringLiteral("/data/a"));
    EXPECT_TRUE(a.startsWith(runtime + QLatin1Char('/'))) << a.toStdString();
    EXPECT_EQ(a, SingleInstance::socketPath(QStringLiteral("/data/x/../a/")));
    EXPECT_NE(a, SingleInstance::socketPath(QStringLiteral("/data/b")));
}

// Sends `bytes` from a raw client and returns what the editor answered
// before it closed the connection.
QByteArray exchange(const QString &path, const QByteArray &bytes)
{
    QLocalSocket socket;
    QByteArray answer;
    // The loop ends when the editor disconnects, on a socket error, or after 10 seconds, whichever
    // comes first.
    QEventLoop loop;
    QObject::connect(&socket, &QLocalSocket::readyRead, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    socket.connectToServer(path);
    socket.write(bytes);
    loop.exec();
    return answer;
}

TEST(SingleInstanceTest, TheListeningEditorTakesFilesAndRefusesGarbage)
{
    QTemporaryDir data;
    SingleInstance editor(data.path());
    // Started without files and without --new-window, the first instance serves the socket.
    ASSERT_EQ(editor.start({}, false), SingleInstance::Role::serving);
    QSignalSpy received(&editor, &SingleInstance::filesReceived);
    const QString path = SingleInstance::socketPath(data.path());

    // Garbage and a relative path get no answer at all and raise no signal; only a valid message
    // is answered "ok\n".
    EXPECT_EQ(exchange(path, "rm -rf ~\n" + QByteArray(100, 'x')), QByteArray());
    EXPECT_EQ(exchange(path, message("relative.ass")), QByteArray());
    EXPECT_EQ(received.count(), 0);

    EXPECT_EQ(exchange(path, handover::encode({"/v/clip.mp4", "/v/subs.srt"}).first()), "ok\n");
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.first().first().toStringList(), (QStringList{"/v/clip.mp4", "/v/subs.srt"}));

    // A start with --new-window leaves the socket to the running editor.
    SingleInstance second(data.path());
    // --new-window returns alone without touching the socket, so the first editor keeps serving
    // it.
    EXPECT_EQ(second.start({"/v/other.ass"}, true), SingleInstance::Role::alone);
    EXPECT_EQ(exchange(path, handover::encode({}).first()), "ok\n");
    // The empty message still counts as a handover, so the signal fires a second time.
    EXPECT_EQ(received.count(), 2);

    // Once it stops, the next start listens in its place.
    editor.stop();
    SingleInstance third(data.path());
    // After stop the socket is free again, and a new instance serves in its place.
    EXPECT_EQ(third.start({}, false), SingleInstance::Role::serving);
}

} // namespace
} // namespace kolvane
