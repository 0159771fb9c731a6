// Contexts: creation, document, sizes and rendering.
#include "kvl_compose.h"
#include "kvl_internal.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

// Callers read the descriptor by offset; its layout is part of the interface.
static_assert(sizeof(void *) != 8 || sizeof(kvl_frame) == 32);
static_assert(sizeof(void *) != 8 || offsetof(kvl_frame, pixels) == 24);

namespace {

constexpr int kMaxFrameSide = 8192;

void dropLibassMessage(int, const char *, va_list, void *) {}

void releaseTrack(kvl_context *ctx)
{
    if (ctx->track) {
        ass_free_track(ctx->track);
        ctx->track = nullptr;
    }
}

void releaseAll(kvl_context *ctx)
{
    releaseTrack(ctx);
    if (ctx->renderer)
        ass_renderer_done(ctx->renderer);
    if (ctx->library)
        ass_library_done(ctx->library);
    if (ctx->fontConfig)
        FcConfigDestroy(ctx->fontConfig);
    std::free(ctx->pixels);
    delete ctx;
}

int clampSide(uint32_t value)
{
    return int(std::min<uint32_t>(value, kMaxFrameSide));
}

int clampStorage(uint32_t value)
{
    return int(std::min<uint32_t>(value, 1u << 20));
}

bool reservePixels(kvl_context *ctx, size_t bytes)
{
    if (bytes <= ctx->pixelCapacity)
        return true;
    void *grown = std::realloc(ctx->pixels, bytes);
    if (!grown)
        return false;
    ctx->pixels = static_cast<uint8_t *>(grown);
    ctx->pixelCapacity = bytes;
    return true;
}

// A script resolution of a few pixels, or far from any screen shape (a typo
// such as "PlayResX: 1"), stretches every glyph hundreds of times; libass then
// spends minutes and gigabytes rasterising it. Such a side is treated as
// missing and derived from the other one exactly as libass derives a missing
// side (both missing: libass's own 384 x 288). Allowed before the first render.
void repairPlayRes(ASS_Track *track)
{
    constexpr long long kMinSide = 16;
    constexpr long long kMaxAspect = 64;
    long long x = track->PlayResX >= kMinSide ? track->PlayResX : 0;
    long long y = track->PlayResY >= kMinSide ? track->PlayResY : 0;
    if (x && y && x * kMaxAspect < y)
        x = 0;
    else if (x && y && y * kMaxAspect < x)
        y = 0;
    if (!x && y)
        x = y == 1024 ? 1280 : y * 4 / 3;
    else if (x && !y)
        y = x == 1280 ? 1024 : x * 3 / 4;
    track->PlayResX = int(x);
    track->PlayResY = int(y);
}

std::string buildVersions()
{
    const int ass = ass_library_version();
    const int fc = FcGetVersion();
    FT_Int ftMajor = 0, ftMinor = 0, ftPatch = 0;
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) == 0) {
        FT_Library_Version(ft, &ftMajor, &ftMinor, &ftPatch);
        FT_Done_FreeType(ft);
    }
    char text[160];
    std::snprintf(text,
                  sizeof text,
                  "kolvane_ass 1.0; libass %x.%x.%x; fontconfig %d.%d.%d; freetype %d.%d.%d",
                  (ass >> 28) & 0xF,
                  (ass >> 20) & 0xFF,
                  (ass >> 12) & 0xFF,
                  fc / 10000,
                  (fc / 100) % 100,
                  fc % 100,
                  int(ftMajor),
                  int(ftMinor),
                  int(ftPatch));
    return text;
}

} // namespace

extern "C" {

KVL_API kvl_context *
kvl_create(const char *conf_path, const char *reserved, char *err, size_t err_capacity)
{
    (void)reserved;
    if (!conf_path || !*conf_path) {
        kvl::writeError(err, err_capacity, "no font configuration given");
        return nullptr;
    }
    // libass silently falls back to the system configuration when ours does
    // not parse; check first so a broken file is an error, not other fonts.
    FcConfig *probe = kvl::loadConfig(conf_path);
    if (!probe) {
        kvl::writeError(
            err, err_capacity, std::string("font configuration could not be read: ") + conf_path);
        return nullptr;
    }
    FcConfigDestroy(probe);

    kvl_context *ctx = new (std::nothrow) kvl_context;
    if (!ctx) {
        kvl::writeError(err, err_capacity, "out of memory");
        return nullptr;
    }
    try {
        ctx->confPath = conf_path;
    } catch (...) {
        releaseAll(ctx);
        kvl::writeError(err, err_capacity, "out of memory");
        return nullptr;
    }
    ctx->library = ass_library_init();
    if (ctx->library) {
        ass_set_message_cb(ctx->library, dropLibassMessage, nullptr);
        // Fonts embedded in a script's [Fonts] section are drawn with, as
        // the export's subtitle filter does.
        ass_set_extract_fonts(ctx->library, 1);
        ctx->renderer = ass_renderer_init(ctx->library);
    }
    if (!ctx->renderer) {
        releaseAll(ctx);
        kvl::writeError(err, err_capacity, "libass could not be initialised");
        return nullptr;
    }
    ass_set_fonts(ctx->renderer, nullptr, "sans-serif", ASS_FONTPROVIDER_FONTCONFIG, conf_path, 1);
    return ctx;
}

KVL_API void kvl_destroy(kvl_context *ctx)
{
    if (ctx)
        releaseAll(ctx);
}

KVL_API int32_t kvl_set_document(kvl_context *ctx, const char *text, uint32_t length)
{
    if (!ctx)
        return KVL_ERR_FAILED;
    releaseTrack(ctx);
    ctx->forceChange = true;
    if (!text)
        return KVL_ERR_FAILED;
    // libass wants a writable buffer; the caller's text stays untouched.
    char *copy = static_cast<char *>(std::malloc(size_t(length) + 1));
    if (!copy)
        return KVL_ERR_FAILED;
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    ctx->track = ass_read_memory(ctx->library, copy, length, nullptr);
    std::free(copy);
    if (ctx->track)
        repairPlayRes(ctx->track);
    return ctx->track ? 0 : KVL_ERR_FAILED;
}

KVL_API void kvl_set_sizes(kvl_context *ctx,
                           uint32_t frame_width,
                           uint32_t frame_height,
                           uint32_t storage_width,
                           uint32_t storage_height)
{
    if (!ctx)
        return;
    ctx->frameWidth = clampSide(frame_width);
    ctx->frameHeight = clampSide(frame_height);
    ctx->hasSizes = ctx->frameWidth > 0 && ctx->frameHeight > 0;
    ctx->forceChange = true;
    ass_set_frame_size(ctx->renderer, ctx->frameWidth, ctx->frameHeight);
    ass_set_storage_size(ctx->renderer, clampStorage(storage_width), clampStorage(storage_height));
}

KVL_API int32_t kvl_render(kvl_context *ctx, int64_t time_ms, kvl_frame *frame)
{
    if (!ctx || !frame)
        return KVL_ERR_ARGUMENT;
    if (!ctx->track || !ctx->hasSizes)
        return KVL_EMPTY;
    if (!ctx->forceChange && ctx->hasLastTime && ctx->lastTime == time_ms)
        return KVL_UNCHANGED;
    int change = 0;
    ASS_Image *images = ass_render_frame(ctx->renderer, ctx->track, (long long)time_ms, &change);
    if (change == 0 && !ctx->forceChange) {
        ctx->lastTime = time_ms;
        return KVL_UNCHANGED;
    }
    ctx->forceChange = false;
    const kvl::Box box = kvl::boundingBox(images, ctx->frameWidth, ctx->frameHeight);
    if (box.width == 0) {
        ctx->lastTime = time_ms;
        ctx->hasLastTime = true;
        return KVL_EMPTY;
    }
    const size_t bytes = size_t(box.width) * size_t(box.height) * 4;
    if (!reservePixels(ctx, bytes)) {
        ctx->forceChange = true;
        return KVL_ERR_MEMORY;
    }
    std::memset(ctx->pixels, 0, bytes);
    kvl::composite(images, box, ctx->pixels);
    ctx->lastTime = time_ms;
    ctx->hasLastTime = true;
    *frame = kvl_frame{box.x, box.y, box.width, box.height, box.width * 4, 0, ctx->pixels};
    return KVL_CHANGED;
}

KVL_API void kvl_free(void *ptr)
{
    std::free(ptr);
}

KVL_API const char *kvl_versions(void)
{
    // Built once; a function-local static is initialised thread-safely.
    static const std::string versions = buildVersions();
    return versions.c_str();
}

} // extern "C"
