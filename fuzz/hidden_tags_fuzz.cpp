// Input: caret, full text, zero byte, new tag-free text (see checkHiddenTagsInput).
#include "tags_fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto failure = kolvane::fuzzchecks::checkHiddenTagsInput(input)) {
        std::fprintf(stderr, "%s\n", qPrintable(*failure));
        std::abort();
    }
    return 0;
}
