/*
 * Tests the window title from both ends: windowTitleFor turns an optional video path into a title,
 * and WindowTitle sends that title to the host over a method channel. The table checks the
 * expected results. No path, an empty one, or one ending in a separator gives the default title.
 * Any other path keeps its last component, split at either slash kind, and drops only the final
 * extension. Channel answers are delivered through the event loop, so setAndWait spins a local
 * loop until the completion callback runs. The developer log is cleared just before a set, so each
 * test sees only that call's lines.
 */
#include "core/log/dev_log.h"
#include "core/window/method_channel.h"
#include "core/window/window_title.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// One table row: the path handed to windowTitleFor, where std::nullopt means no video at all, and
// the exact title expected back.
struct TitleCase
{
    std::optional<QString> path;
    QString title;
};

class WindowTitleForTest : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(WindowTitleForTest, NamesTheVideo)
{
    EXPECT_EQ(windowTitleFor(GetParam().path), GetParam().title);
}

// Traced cases: "C:\\Videos\\holiday.clip.mp4" splits at the last backslash into
// "holiday.clip.mp4" and loses only ".mp4". "/v/.hidden" keeps its leading dot as the name.
// "/home/u/videos/" leaves an empty name after the trailing slash, so the default title is used.
INSTANTIATE_TEST_SUITE_P(
    Paths,
    WindowTitleForTest,
    ::testing::Values(TitleCase{std::nullopt, QStringLiteral("Kolvane - Simple Subtitle Editor")},
                      TitleCase{QString(), QStringLiteral("Kolvane - Simple Subtitle Editor")},
                      TitleCase{QStringLiteral("C:\\Videos\\holiday.clip.mp4"),
                                QStringLiteral("Kolvane : holiday.clip")},
                      TitleCase{QStringLiteral("/home/u/movie"), QStringLiteral("Kolvane : movie")},
                      TitleCase{QStringLiteral("/home/u/videos/"),
                                QStringLiteral("Kolvane - Simple Subtitle Editor")},
                      TitleCase{QStringLiteral("C:\\Videos\\"),
                                QStringLiteral("Kolvane - Simple Subtitle Editor")},
                      TitleCase{QStringLiteral("/v/.hidden"), QStringLiteral("Kolvane : .hidden")},
                      TitleCase{QStringLiteral("/v/mixed\\sep/clip.final.mkv"),
                                QStringLiteral("Kolvane : clip.final")}));

// Runs `set` and waits until the host's answer has been handled.
void setAndWait(WindowTitle &title, const QString &text)
{
    QEventLoop loop;
    bool done = false;
    // The callback may already have run by the time set returns; a quit issued before exec starts
    // is lost, so the flag decides whether to wait at all.
    title.set(text, [&] {
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
}

// No handler is registered on the window channel; the call must still be answered and leave no
// developer log line.
TEST(WindowTitleTest, HostWithoutHandlerIsQuiet)
{
    MethodChannels channels;
    WindowTitle title(channels);
    clearRecentDevLogLines();
    setAndWait(title, QStringLiteral("Kolvane : clip"));
    EXPECT_TRUE(recentDevLogLines().isEmpty()) << recentDevLogLines().join('\n').toStdString();
}

TEST(WindowTitleTest, HandlerReceivesTheTitleAsText)
{
    MethodChannels channels;
    QString received;
    // The handler is installed before WindowTitle is built and checks both the method name and
    // that the argument arrives as plain text.
    channels.setHandler(QString::fromLatin1(kWindowChannel),
                        [&](const QString &method, const QVariant &arg) {
                            EXPECT_EQ(method, QStringLiteral("setTitle"));
                            received = arg.toString();
                            return MethodResult::success();
                        });
    WindowTitle title(channels);
    setAndWait(title, QStringLiteral("Kolvane : clip"));
    EXPECT_EQ(received, QStringLiteral("Kolvane : clip"));
}

TEST(WindowTitleTest, ErrorAnswerIsLogged)
{
    MethodChannels channels;
    // An error answer must produce exactly one log line carrying the component tag and the error
    // message.
    channels.setHandler(QString::fromLatin1(kWindowChannel), [](const QString &, const QVariant &) {
        return MethodResult::error(QStringLiteral("E"), QStringLiteral("window is gone"));
    });
    WindowTitle title(channels);
    clearRecentDevLogLines();
    setAndWait(title, QStringLiteral("x"));
    const QStringList lines = recentDevLogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(
        lines.first().contains(QStringLiteral("[WindowTitle] setTitle failed: window is gone")))
        << lines.first().toStdString();
}

TEST(WindowTitleTest, AnswerArrivesAfterTheCallReturns)
{
    // Calls behave like messages to another side: never answered re-entrantly.
    MethodChannels channels;
    bool handled = false;
    channels.setHandler(QStringLiteral("c"), [&](const QString &, const QVariant &) {
        handled = true;
        return MethodResult::success();
    });
    // invoke only queues the call; the handler runs on the next pass of the event loop, never
    // inside invoke itself.
    channels.invoke(QStringLiteral("c"), QStringLiteral("m"), {}, {});
    EXPECT_FALSE(handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

} // namespace
} // namespace kolvane
