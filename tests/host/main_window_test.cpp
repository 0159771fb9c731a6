/*
 * Drives MainWindow through its window channel. registerWindowChannel attaches the window's
 * handler to a MethodChannels, and call invokes a method, then blocks until the answer comes back.
 * Only setTitle with a string argument succeeds and changes the title. Other argument types, or
 * other methods, answer NotImplemented and leave the default title in place.
 */
#include "core/window/method_channel.h"
#include "core/window/window_title.h"
#include "main_window.h"

#include <QEventLoop>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Invokes one method on the window channel and runs a local event loop until its answer arrives;
// the answer is delivered after invoke returns, so the quit always comes once exec is running.
MethodResult call(MethodChannels &channels, const QString &method, const QVariant &arg)
{
    MethodResult out;
    QEventLoop loop;
    channels.invoke(QString::fromLatin1(kWindowChannel), method, arg, [&](const MethodResult &r) {
        out = r;
        loop.quit();
    });
    loop.exec();
    return out;
}

TEST(MainWindowTest, StartsWithTheDefaultTitleAndGeometry)
{
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kolvane - Simple Subtitle Editor"));
    EXPECT_EQ(window.geometry(), QRect(10, 10, 1280, 720));
}

TEST(MainWindowTest, SetTitleWithTextSetsTheTitle)
{
    MainWindow window;
    MethodChannels channels;
    registerWindowChannel(channels, window);
    const MethodResult r
        = call(channels, QStringLiteral("setTitle"), QStringLiteral("Kolvane : clip"));
    EXPECT_EQ(r.kind, MethodResult::Kind::Success);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kolvane : clip"));
}

// A call the window must refuse: the method name and the argument sent with it.
struct Refused
{
    const char *name;
    QString method;
    QVariant argument;
};

class RefusedCallTest : public ::testing::TestWithParam<Refused>
{
};

TEST_P(RefusedCallTest, GetsNotImplementedAndKeepsTheTitle)
{
    MainWindow window;
    MethodChannels channels;
    registerWindowChannel(channels, window);
    const MethodResult r = call(channels, GetParam().method, GetParam().argument);
    EXPECT_EQ(r.kind, MethodResult::Kind::NotImplemented);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kolvane - Simple Subtitle Editor"));
}

// A number, a missing argument and a list are all refused even though each could be turned into
// text; "setSize" is refused as an unknown method.
INSTANTIATE_TEST_SUITE_P(
    Calls,
    RefusedCallTest,
    ::testing::Values(
        Refused{"number", QStringLiteral("setTitle"), QVariant(42)},
        Refused{"noArgument", QStringLiteral("setTitle"), QVariant()},
        Refused{"list", QStringLiteral("setTitle"), QVariant(QStringList{QStringLiteral("a")})},
        Refused{"otherMethod", QStringLiteral("setSize"), QVariant(QStringLiteral("800x600"))}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kolvane
