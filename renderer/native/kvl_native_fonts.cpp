// Font questions: file queries, listings, character sets and cache removal.
#include "kvl_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One script's bit in the "cov" value, and the letters a face must all hold to earn it.
struct ScriptSample
{
    int bit;
    std::vector<FcChar32> letters;
};

// A face covers a script when it holds every sample letter: enough to spell
// ordinary text, so a face with a stray symbol from the block does not count.
const std::vector<ScriptSample> &scriptSamples()
{
    // Built once; a function-local static is initialised thread-safely, so contexts on several
    // threads can share it.
    static const std::vector<ScriptSample> samples = {
        {1, {0x011E, 0x011F, 0x0130, 0x0131, 0x015E, 0x015F}},         // Ğğ İı Şş
        {2, {0x0410, 0x0416, 0x042F, 0x0431, 0x0436, 0x044F, 0x0451}}, // А Ж Я б ж я ё
        {4, {0x0391, 0x0394, 0x03A9, 0x03B1, 0x03B2, 0x03C9}},         // Α Δ Ω α β ω
        {8, {0x0627, 0x0628, 0x0644, 0x0645, 0x064A}},                 // ا ب ل م ي
        {16, {0x3042, 0x3093, 0x30A2, 0x30F3, 0x65E5, 0x672C}},        // あ ん ア ン 日 本
        {32, {0x4E2D, 0x56FD, 0x4EEC, 0x8FD9, 0x8BF4, 0x6C49}},        // 中 国 们 这 说 汉
    };
    return samples;
}

FcConfig *contextConfig(kvl_context *ctx)
{
    // Cached on the context and freed with it. A failed load or build is not cached, so the next
    // call tries again.
    if (ctx->fontConfig)
        return ctx->fontConfig;
    FcConfig *config = kvl::loadConfig(ctx->confPath.c_str());
    // A configuration whose font set cannot be built is dropped rather than listed with missing
    // fonts.
    if (config && !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        config = nullptr;
    }
    ctx->fontConfig = config;
    return config;
}

FcFontSet *listFaces(FcConfig *config, const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    // Without a family, the empty pattern matches every face.
    if (family && *family)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    // FC_CHARSET is requested so coverage bits and charset merges have data; the LANG objects let
    // englishName pick the English name.
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY,
                                            FC_FAMILYLANG,
                                            FC_STYLE,
                                            FC_STYLELANG,
                                            FC_FILE,
                                            FC_INDEX,
                                            FC_WEIGHT,
                                            FC_SLANT,
                                            FC_CHARSET,
                                            nullptr);
    // The object set and pattern are freed here; the caller owns and destroys the returned font
    // set.
    FcFontSet *fonts = objects ? FcFontList(config, pattern, objects) : nullptr;
    if (objects)
        FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return fonts;
}

bool appendRanges(const FcCharSet *charset, std::vector<uint32_t> &ranges)
{
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    bool open = false;
    uint32_t first = 0, last = 0;
    // Pages arrive in ascending order, each FC_CHARSET_MAP_SIZE 32-bit words of membership bits
    // from base. Code points are therefore visited ascending, and one open range carries across
    // page boundaries. Example: 0x41, 0x42, 0x43 and 0x61 give the pairs (0x41, 0x43) and (0x61,
    // 0x61).
    for (FcChar32 base = FcCharSetFirstPage(charset, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(charset, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (int bit = 0; bit < 32; ++bit) {
                if (!(map[word] & (1u << bit)))
                    continue;
                const uint32_t cp = base + uint32_t(word) * 32 + uint32_t(bit);
                if (open && cp == last + 1) {
                    last = cp;
                    continue;
                }
                if (open) {
                    ranges.push_back(first);
                    ranges.push_back(last);
                }
                first = last = cp;
                open = true;
            }
        }
    }
    // Closes the last range; an empty charset pushes nothing.
    if (open) {
        ranges.push_back(first);
        ranges.push_back(last);
    }
    return true;
}

} // namespace

namespace kvl {

FcConfig *loadConfig(const char *confPath)
{
    // Checked first: fontconfig prints to stderr for a missing file.
    std::FILE *file = confPath ? std::fopen(confPath, "rb") : nullptr;
    if (!file)
        return nullptr;
    std::fclose(file);
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    // Only the named file is parsed into a fresh configuration, so the system configuration stays
    // out. FcTrue makes a missing or unparsable file a failure.
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8 *>(confPath), FcTrue)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void writeError(char *err, size_t capacity, const std::string &message)
{
    if (!err || capacity == 0)
        return;
    // Room is kept for the NUL. Example: "é" (C3 A9) with capacity 2 first gives n = 1, which
    // lands on the continuation byte A9. n then backs off to 0, and the buffer holds an empty
    // string.
    size_t n = std::min(message.size(), capacity - 1);
    // Never cut a UTF-8 sequence in half.
    while (n > 0 && n < message.size() && (static_cast<unsigned char>(message[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(err, message.data(), n);
    err[n] = '\0';
}

int coverageBits(const FcCharSet *charset)
{
    if (!charset)
        return 0;
    int bits = 0;
    for (const ScriptSample &sample : scriptSamples()) {
        // Every sample letter must be present; one missing letter leaves the bit clear.
        bool all = true;
        for (FcChar32 letter : sample.letters)
            all = all && FcCharSetHasChar(charset, letter);
        if (all)
            bits |= sample.bit;
    }
    return bits;
}

char *mallocCopy(const std::string &text)
{
    // The NUL is copied along with the text, so the result is terminated.
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace kvl

extern "C" {

KVL_API int32_t kvl_query_file(const char *path, char **out_json)
{
    if (!out_json)
        return KVL_ERR_FAILED;
    *out_json = nullptr;
    if (!path || !*path)
        return KVL_ERR_FAILED;
    FcFontSet *fonts = FcFontSetCreate();
    if (!fonts)
        return KVL_ERR_FAILED;
    int count = 0;
    // Face index -1 asks for every face in the file; the answer counts the faces added to the set.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8 *>(path), -1, nullptr, &count, fonts);
    // A file with no readable face leaves out_json null, and the return turns that into
    // KVL_ERR_FAILED.
    if (fonts->nfont > 0)
        *out_json = kvl::facesToJson(fonts);
    const int faces = fonts->nfont;
    FcFontSetDestroy(fonts);
    return *out_json ? faces : KVL_ERR_FAILED;
}

KVL_API int32_t kvl_list_fonts(kvl_context *ctx, char **out_json)
{
    if (!out_json)
        return KVL_ERR_FAILED;
    *out_json = nullptr;
    // A null context fails. An empty configuration still lists as "[]" with a count of 0.
    FcConfig *config = ctx ? contextConfig(ctx) : nullptr;
    FcFontSet *fonts = config ? listFaces(config, nullptr) : nullptr;
    if (!fonts)
        return KVL_ERR_FAILED;
    *out_json = kvl::facesToJson(fonts);
    const int faces = fonts->nfont;
    FcFontSetDestroy(fonts);
    return *out_json ? faces : KVL_ERR_FAILED;
}

KVL_API int32_t kvl_family_charset(kvl_context *ctx,
                                   const char *family,
                                   intptr_t reserved1,
                                   intptr_t reserved2,
                                   uint32_t **out_ranges,
                                   size_t *out_count)
{
    (void)reserved1;
    (void)reserved2;
    if (!out_ranges || !out_count)
        return KVL_ERR_FAILED;
    *out_ranges = nullptr;
    *out_count = 0;
    FcConfig *config = ctx ? contextConfig(ctx) : nullptr;
    FcFontSet *fonts = config ? listFaces(config, family) : nullptr;
    // The union of every listed face's charset. Merging only adds, so the order of the faces does
    // not matter.
    FcCharSet *all = fonts ? FcCharSetCreate() : nullptr;
    if (!all) {
        if (fonts)
            FcFontSetDestroy(fonts);
        return KVL_ERR_FAILED;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcCharSet *charset = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch)
            FcCharSetMerge(all, charset, nullptr);
    }
    FcFontSetDestroy(fonts);
    int32_t result = KVL_ERR_FAILED;
    // Vector growth may throw; the catch leaves the result at KVL_ERR_FAILED and out_ranges null.
    try {
        std::vector<uint32_t> ranges;
        appendRanges(all, ranges);
        // malloc(0) may answer null; the caller expects a pointer to free.
        auto *array = static_cast<uint32_t *>(std::malloc(std::max<size_t>(ranges.size(), 1) * 4));
        if (array) {
            std::copy(ranges.begin(), ranges.end(), array);
            *out_ranges = array;
            *out_count = ranges.size();
            result = 0;
        }
    } catch (...) {
    }
    // The merged set is freed on every path, after the font set.
    FcCharSetDestroy(all);
    return result;
}

KVL_API int32_t kvl_invalidate_dir(const char *conf_path, const char *font_dir)
{
    if (!conf_path || !font_dir || !*font_dir)
        return KVL_ERR_FAILED;
    // The configuration is loaded only so the unlink knows its cache folders, and it is destroyed
    // right after.
    FcConfig *config = kvl::loadConfig(conf_path);
    if (!config)
        return KVL_ERR_FAILED;
    // The unlink's own result is not checked, so the answer is 0 whenever the configuration reads.
    FcDirCacheUnlink(reinterpret_cast<const FcChar8 *>(font_dir), config);
    FcConfigDestroy(config);
    return 0;
}

} // extern "C"
