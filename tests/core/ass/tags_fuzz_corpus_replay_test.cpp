/*
 * Replays stored fuzz inputs through the same check functions the fuzz targets use, so each saved
 * seed and past crash runs as an ordinary unit test. Each target pairs a name, which selects its
 * stored inputs, with a check that returns a failure message or nothing.
 */
#include "../../../fuzz/tags_fuzz_checks.h"
#include "support/fuzz_inputs.h"

#include <gtest/gtest.h>

using namespace kolvane::fuzzchecks;
using kolvane::testing::storedFuzzInputs;

namespace {

using Check = Failure (*)(QByteArrayView);

struct Target
{
    const char *name;
    Check check;
};

// The names must match those under which storedFuzzInputs finds the inputs, or the seed check
// below fails.
const Target kTargets[] = {
    {"inline_parser_fuzz", checkInlineParserInput},
    {"transition_fuzz", checkTransitionInput},
    {"hidden_tags_fuzz", checkHiddenTagsInput},
};

} // namespace

// Every seed and every input that once broke a target keeps passing its checks.
TEST(TagsFuzzCorpus, ReplaysSeedsAndPastCrashes)
{
    for (const Target &target : kTargets) {
        // An empty seed set would let the loops pass without testing anything, so it counts as a
        // failure.
        EXPECT_FALSE(storedFuzzInputs("corpus", target.name).isEmpty())
            << target.name << ": the seed corpus replays nothing";
        for (const char *kind : {"corpus", "crashes"}) {
            for (const auto &[name, data] : storedFuzzInputs(kind, target.name)) {
                const Failure failure = target.check(data);
                EXPECT_FALSE(failure)
                    << name.toStdString() << ": " << failure.value_or(QString()).toStdString();
            }
        }
    }
}
