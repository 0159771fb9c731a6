// Runs the line overrides fuzz target's checks over its corpus and every input
// that once crashed it.
#include "support/fuzz_inputs.h"

#include <gtest/gtest.h>

#define KOLVANE_FUZZ_REPLAY
#define KOLVANE_FUZZ_FAIL(message) ADD_FAILURE() << (message)
#include "../../../fuzz/line_overrides_fuzz.cpp"

TEST(LineOverridesFuzzReplay, CorpusAndCrashesPassTheChecks)
{
    using kolvane::testing::storedFuzzInputs;
    EXPECT_FALSE(storedFuzzInputs("corpus", "line_overrides_fuzz").isEmpty())
        << "the seed corpus replays nothing";
    for (const char *kind : {"corpus", "crashes"}) {
        for (const auto &[name, bytes] : storedFuzzInputs(kind, "line_overrides_fuzz")) {
            SCOPED_TRACE(name.toStdString());
            kolvane::fuzz::lineOverridesOneInput(
                reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        }
    }
}
