// Contexts on two threads while the static functions run on this one: the
// library must keep them independent. Short and bounded; most useful under
// ASan and TSan.
#include "renderer/support/render_fixture.h"

#include "fuzz/kvl_render_fuzz_input.h"
#include "kolvane_ass.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace kolvane::test {
namespace {

// Two five-second events, a moving and fading line and a rotated, blurred line in Japanese,
// Cyrillic and Greek, so every sampled time has animated content in several scripts.
const QString kMovingLines = QStringLiteral(
    "Dialogue: "
    "0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\\move(100,900,1700,900)\\fad(200,200)}Moving\n"
    "Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\\frz20\\blur3}日本語 Вот Ωμέγα");

// Each thread writes only its own instance, and the main thread reads it after the joins, so no
// locking is needed.
struct ThreadResult
{
    int errors = 0;
    int changed = 0;
    QByteArray lastPixels;
};

// Three rounds of create, render and destroy, so context setup and teardown also overlap with the
// other thread and the static calls. A failed create counts one error and ends this thread's work.
void renderMany(const QByteArray &conf, const QByteArray &document, ThreadResult &out)
{
    for (int round = 0; round < 3; ++round) {
        char error[256] = {};
        kvl_context *ctx = kvl_create(conf.constData(), nullptr, error, sizeof error);
        if (!ctx) {
            ++out.errors;
            return;
        }
        kvl_set_document(ctx, document.constData(), uint32_t(document.size()));
        kvl_set_sizes(ctx, 960, 540, 1920, 1080);
        // 0 to 4000 ms in 80 ms steps gives 51 renders per round, 153 per thread.
        for (int t = 0; t <= 4000; t += 80) {
            kvl_frame frame{};
            const int32_t r = kvl_render(ctx, t, &frame);
            // Any result outside 0 to 2 counts as an error.
            if (r < 0 || r > 2)
                ++out.errors;
            if (r == KVL_CHANGED) {
                ++out.changed;
                // Copies stride times height bytes so the last changed frame outlives the context
                // and can be compared after the join.
                out.lastPixels = QByteArray(reinterpret_cast<const char *>(frame.pixels),
                                            qsizetype(frame.stride) * frame.height);
            }
        }
        kvl_destroy(ctx);
    }
}

TEST(KvlStressTest, ContextsOnTwoThreadsStayIndependentOfStaticCalls)
{
    LocalFontConf conf;
    const QByteArray confPath = conf.path().toUtf8();
    const QByteArray document = documentWith(kMovingLines.split(QLatin1Char('\n'))).toUtf8();
    const QByteArray arimo
        = QDir(shippedFontsDir()).filePath(QStringLiteral("Arimo-Regular.ttf")).toUtf8();
    const QByteArray shipped = shippedFontsDir().toUtf8();

    ThreadResult a, b;
    // Starts at the number of rendering threads; each one decrements it when done, and the main
    // loop polls it.
    std::atomic<int> running{2};
    std::thread first([&] {
        renderMany(confPath, document, a);
        --running;
    });
    std::thread second([&] {
        renderMany(confPath, document, b);
        --running;
    });
    int queries = 0, queryFailures = 0;
    // Static queries and cache invalidations run for as long as either renderer works, so they
    // overlap with context use for the whole run.
    while (running.load() > 0) {
        char *json = nullptr;
        // A result below 1 is a failure. The string is freed on every pass, whether or not the
        // query set it.
        if (kvl_query_file(arimo.constData(), &json) < 1)
            ++queryFailures;
        kvl_free(json);
        kvl_invalidate_dir(confPath.constData(), shipped.constData());
        ++queries;
    }
    first.join();
    second.join();

    EXPECT_EQ(a.errors + b.errors, 0);
    EXPECT_EQ(queryFailures, 0);
    EXPECT_GT(queries, 0);
    // More than 50 of one thread's 153 renders must report a change.
    EXPECT_GT(a.changed, 50);
    // Same document, same times: any shared state between contexts shows up here.
    EXPECT_EQ(a.changed, b.changed);
    EXPECT_EQ(a.lastPixels, b.lastPixels);
    EXPECT_NE(kvl_versions(), nullptr);
}

// Every input the fuzzer keeps must keep passing.
TEST(KvlFuzzCorpusTest, ReplaysTheSeedCorpus)
{
    LocalFontConf conf;
    char error[256] = {};
    kvl_context *ctx = kvl_create(conf.path().toUtf8().constData(), nullptr, error, sizeof error);
    ASSERT_NE(ctx, nullptr) << error;
    // The corpus is read from the source tree; an empty listing is fatal so a missing corpus
    // cannot pass silently.
    const QDir corpus(QStringLiteral(KOLVANE_SOURCE_DIR "/fuzz/corpus/kvl_render_fuzz"));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // One context serves every input, so whatever one input leaves behind carries into the next.
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const auto input = fuzz::decodeFuzzInput(
            reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        // A failing input is reported by file name.
        EXPECT_TRUE(fuzz::runFuzzInput(ctx, input)) << name.toStdString();
    }
    kvl_destroy(ctx);
}

} // namespace
} // namespace kolvane::test
