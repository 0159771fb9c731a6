// Input: a line's text as UTF-8.
#include "tags_fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

// A failed check prints its description and aborts, so libFuzzer keeps the input; a return of 0
// accepts it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto failure = kolvane::fuzzchecks::checkInlineParserInput(input)) {
        std::fprintf(stderr, "%s\n", qPrintable(*failure));
        std::abort();
    }
    return 0;
}
