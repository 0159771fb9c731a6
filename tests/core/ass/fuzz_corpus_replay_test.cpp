#include "../../../fuzz/fuzz_invariants.h"
#include "support/fuzz_inputs.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kolvane;
using kolvane::testing::storedFuzzInputs;

namespace {

// Every input the fuzzers were seeded with or ever crashed on goes through the
// same checks here, so a fixed crash stays fixed without a fuzzing build.
TEST(FuzzCorpusReplay, EveryStoredInputKeepsItsProperties)
{
    const std::pair<const char *, QString (*)(const QByteArray &)> targets[] = {
        {"ass_parser_fuzz", &fuzz::checkAss},
        {"srt_fuzz", &fuzz::checkSrt},
        {"webvtt_fuzz", &fuzz::checkWebVtt},
        {"text_decoder_fuzz", &fuzz::checkDecoder},
    };
    for (const auto &[target, check] : targets) {
        EXPECT_FALSE(storedFuzzInputs("corpus", target).isEmpty())
            << target << ": the seed corpus replays nothing";
        for (const char *kind : {"corpus", "crashes"}) {
            for (const auto &[name, data] : storedFuzzInputs(kind, target)) {
                const QString problem = check(data);
                EXPECT_TRUE(problem.isEmpty())
                    << name.toStdString() << ": " << problem.toStdString();
            }
        }
    }
}

// A target without seeds is fuzzed from nothing and replayed by no test.
TEST(FuzzCorpusReplay, EveryTargetHasASeedCorpus)
{
    const QDir fuzzDir(QStringLiteral(KOLVANE_SOURCE_DIR "/fuzz"));
    const QStringList sources = fuzzDir.entryList({QStringLiteral("*_fuzz.cpp")}, QDir::Files);
    ASSERT_FALSE(sources.isEmpty());
    for (const QString &source : sources) {
        const QByteArray target = source.chopped(4).toUtf8();
        EXPECT_FALSE(storedFuzzInputs("corpus", target.constData()).isEmpty())
            << "fuzz/corpus/" << target.toStdString() << " is empty or missing";
    }
}

} // namespace
