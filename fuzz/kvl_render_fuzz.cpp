// Arbitrary documents, times and frame sizes through kvl_set_document and
// kvl_render. Fonts come from the shipped folder only.
#include "fuzz/kvl_render_fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Created once in LLVMFuzzerInitialize and reused for every input.
kvl_context *g_context = nullptr;

// Makes a fresh /tmp directory and writes a fonts.conf into it that lists only the source tree's
// shipped fonts folder, with the cache inside that directory. Any failure aborts the run.
std::string writeFontConf()
{
    char folder[] = "/tmp/kvl_fuzz_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    const std::string path = std::string(folder) + "/fonts.conf";
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file)
        std::abort();
    std::fprintf(file,
                 "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                 "  <dir>" KOLVANE_SOURCE_DIR "/assets/subtitle_fonts</dir>\n"
                 "  <cachedir>%s/cache</cachedir>\n</fontconfig>\n",
                 folder);
    std::fclose(file);
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char error[256] = {};
    // On failure kvl_create fills the error buffer, which is printed before the abort.
    g_context = kvl_create(writeFontConf().c_str(), nullptr, error, sizeof error);
    if (!g_context) {
        std::fprintf(stderr, "kvl_create failed: %s\n", error);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // False means the library broke a promise of its interface; the abort makes libFuzzer record
    // the input.
    if (!kolvane::fuzz::runFuzzInput(g_context, kolvane::fuzz::decodeFuzzInput(data, size)))
        std::abort();
    return 0;
}
