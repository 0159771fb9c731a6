// The render engine with its real worker thread and the real library.
#include "renderer/support/render_fixture.h"

#include "core/log/dev_log.h"
#include "renderer/bindings.h"
#include "renderer/subtitle_engine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace kolvane::test {
namespace {

// Runs the UI thread's event loop until `done` holds (bounded, not a timing check).
bool waitFor(const std::function<bool()> &done)
{
    // Gives up after 20 s, handling events in 20 ms slices with a 1 ms pause between them.
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    // Checks the condition once more, so a result that arrives just as the deadline passes still
    // counts.
    return done();
}

// Collects delivered frames in arrival order and counts workerReady signals, which the tests use
// to tell whether a new context was built.
class SubtitleEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_engine.setFrameListener([this](const SubtitleFrame &frame) { m_frames.append(frame); });
        QObject::connect(&m_engine, &SubtitleEngine::workerReady, [this] { ++m_readies; });
    }

    // Configuration, document and sizes in that order. Per the rebuild test, the path and revision
    // passed to setConf decide whether a new context is made.
    void start(qint64 revision = 1)
    {
        m_engine.setConf(m_conf.path(), revision);
        m_engine.setDocument(demoDocument());
        m_engine.setSizes(640, 360, 1920, 1080);
    }

    // Waits for one frame more than before the request. On timeout the expectation fails, and the
    // last frame, or a default one if there is none, is returned.
    SubtitleFrame renderAndWait(qint64 timeMs)
    {
        const qsizetype before = m_frames.size();
        m_engine.requestRender(timeMs);
        EXPECT_TRUE(waitFor([&] { return m_frames.size() > before; }));
        return m_frames.isEmpty() ? SubtitleFrame{} : m_frames.back();
    }

    LocalFontConf m_conf;
    SubtitleEngine m_engine;
    QList<SubtitleFrame> m_frames;
    int m_readies = 0;
};

// The three requests are queued back to back. The test expects 1500 to render, 2000 to be dropped
// in favour of the newer 4500, and 5000 to render on its own afterwards.
TEST_F(SubtitleEngineTest, RendersTheFirstRequestThenOnlyTheNewestPending)
{
    start();
    m_engine.requestRender(1500);
    m_engine.requestRender(2000);
    m_engine.requestRender(4500);
    ASSERT_TRUE(waitFor([&] { return m_frames.size() == 2; }));
    renderAndWait(5000);

    ASSERT_EQ(m_frames.size(), 3);
    EXPECT_EQ(m_frames[0].timeMs, 1500);
    EXPECT_EQ(m_frames[1].timeMs, 4500);
    EXPECT_EQ(m_frames[2].timeMs, 5000);
    EXPECT_EQ(m_frames[0].result, KvlResult::changed);
    // Pixels are packed four bytes per pixel with no row padding, for example 100 by 20 gives 8000
    // bytes.
    EXPECT_EQ(m_frames[0].pixels.size(), qsizetype(m_frames[0].width) * m_frames[0].height * 4);
    EXPECT_FALSE(m_frames[0].toImage().isNull());
    EXPECT_EQ(m_engine.status(), EngineStatus::ready);
}

// Resending the same path and revision keeps the context, so the repeat render is unchanged and no
// second workerReady arrives. Revision 2 builds a new one.
TEST_F(SubtitleEngineTest, ConfRebuildsTheContextOnlyForANewPathOrRevision)
{
    start(1);
    EXPECT_EQ(renderAndWait(1500).result, KvlResult::changed);
    EXPECT_EQ(m_readies, 1);

    m_engine.setConf(m_conf.path(), 1);
    EXPECT_EQ(renderAndWait(1500).result, KvlResult::unchanged) << "same context kept";
    EXPECT_EQ(m_readies, 1);

    // A fresh context gives a full frame, which needs the document and sizes back.
    m_engine.setConf(m_conf.path(), 2);
    const SubtitleFrame rebuilt = renderAndWait(1500);
    EXPECT_EQ(rebuilt.result, KvlResult::changed);
    // Same width as the first frame: the rebuilt context got the earlier sizes and document again.
    EXPECT_EQ(rebuilt.width, m_frames.front().width);
    EXPECT_EQ(m_readies, 2);
}

// With no configuration set, a request still gets a frame, an empty one, and the status stays
// starting.
TEST_F(SubtitleEngineTest, RenderBeforeConfIsEmpty)
{
    m_engine.requestRender(1500);
    ASSERT_TRUE(waitFor([&] { return m_frames.size() == 1; }));
    EXPECT_EQ(m_frames.front().result, KvlResult::empty);
    EXPECT_EQ(m_engine.status(), EngineStatus::starting);
}

// Detached renders carry their own document and sizes. Before any configuration they come back
// empty.
TEST_F(SubtitleEngineTest, DetachedRendersUseTheirOwnDocument)
{
    QFuture<SubtitleFrame> early
        = m_engine.renderDetached(demoDocument(), 640, 360, 1920, 1080, 1500);
    ASSERT_TRUE(waitFor([&] { return early.isFinished(); }));
    EXPECT_EQ(early.result().result, KvlResult::empty) << "no configuration yet";

    start();
    EXPECT_EQ(renderAndWait(1500).result, KvlResult::changed);
    const QString other = documentWith(
        {QStringLiteral("Dialogue: 0,0:00:00.00,0:00:09.00,Default,,0,0,0,,Sample")});
    QFuture<SubtitleFrame> sample = m_engine.renderDetached(other, 320, 80, 320, 80, 1500);
    ASSERT_TRUE(waitFor([&] { return sample.isFinished(); }));
    EXPECT_EQ(sample.result().result, KvlResult::changed);
    // The detached sample is bounded by its own 320-wide frame, not the main one.
    EXPECT_LE(sample.result().width, 320);
    // Unchanged after the detached render: it did not disturb the main context's document or last
    // frame.
    EXPECT_EQ(renderAndWait(1500).result, KvlResult::unchanged) << "main context untouched";
}

// name becomes the test-name suffix; missingLibrary picks the library path; logged is the text the
// single failure line must contain.
struct FailureCase
{
    const char *name;
    bool missingLibrary;
    const char *logged;
};

class SubtitleEngineFailureTest : public ::testing::TestWithParam<FailureCase>
{
};

// In both failure causes, pending detached renders finish empty with null pixels, a later request
// is answered at once, and exactly one failure line is logged.
TEST_P(SubtitleEngineFailureTest, FailsOnceCompletesPendingRequestsAndLogs)
{
    const FailureCase &c = GetParam();
    installDevLog();
    clearRecentDevLogLines();
    LocalFontConf conf;
    // An unloadable library path makes the library fail. Otherwise nullptr is passed, and the
    // unparseable document below is the cause.
    SubtitleEngine engine(c.missingLibrary ? std::make_shared<KvlLibrary>(
                              QStringLiteral("/nonexistent/libkolvane_ass.so"))
                                           : nullptr);
    engine.setConf(conf.path(), 1);
    if (!c.missingLibrary)
        engine.setDocument(QStringLiteral("not a subtitle document"));
    QFuture<SubtitleFrame> first = engine.renderDetached(demoDocument(), 64, 64, 64, 64, 1500);
    QFuture<SubtitleFrame> second = engine.renderDetached(demoDocument(), 64, 64, 64, 64, 1500);

    ASSERT_TRUE(waitFor([&] { return engine.status() == EngineStatus::failed; }));
    for (const QFuture<SubtitleFrame> &f : {first, second}) {
        ASSERT_TRUE(f.isFinished());
        EXPECT_EQ(f.result().result, KvlResult::empty);
        EXPECT_TRUE(f.result().pixels.isNull());
    }
    const QFuture<SubtitleFrame> late = engine.renderDetached(demoDocument(), 64, 64, 64, 64, 1500);
    EXPECT_TRUE(late.isFinished()) << "answered at once after a failure";

    // Exactly one matching line: the failure is logged once, not once per pending request.
    const QStringList lines
        = recentDevLogLines().filter(QStringLiteral("subtitle engine failed: "));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QLatin1String(c.logged))) << lines.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Causes,
    SubtitleEngineFailureTest,
    ::testing::Values(
        FailureCase{"MissingLibrary", true, "subtitle engine failed: native library unavailable: "},
        FailureCase{"UnreadableDocument",
                    false,
                    "subtitle engine failed: libass could not read the document"}),
    [](const auto &info) { return std::string(info.param.name); });

// Five full-HD detached requests are still pending when dispose is called. All must be finished
// when it returns, a later request must finish at once, and destroying the disposed engine
// afterwards must be harmless.
TEST(SubtitleEngineLifecycleTest, DisposeCompletesPendingRequestsAndJoinsTheThread)
{
    LocalFontConf conf;
    auto engine = std::make_unique<SubtitleEngine>();
    engine->setConf(conf.path(), 1);
    QList<QFuture<SubtitleFrame>> pending;
    for (int i = 0; i < 5; ++i)
        pending << engine->renderDetached(demoDocument(), 1920, 1080, 1920, 1080, 1500);
    engine->dispose();
    for (const QFuture<SubtitleFrame> &f : pending)
        EXPECT_TRUE(f.isFinished());
    EXPECT_TRUE(engine->renderDetached(demoDocument(), 64, 64, 64, 64, 0).isFinished());
    engine.reset();
}

} // namespace
} // namespace kolvane::test
