// Input: effect choice, durations, timing, style and script size in the first
// bytes, then the line's text (see transitionCaseFrom).
#include "tags_fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto failure = kolvane::fuzzchecks::checkTransitionInput(input)) {
        std::fprintf(stderr, "%s\n", qPrintable(*failure));
        std::abort();
    }
    return 0;
}
