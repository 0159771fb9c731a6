/*
 * kolvane_ass: renders ASS subtitles with libass and answers font questions
 * through fontconfig. Plain C interface, loaded at run time by the editor.
 *
 * Conventions
 * - Strings cross as NUL-terminated UTF-8.
 * - A context (kvl_context) is used by one thread at a time. Every context
 *   owns its own libass library, renderer and fontconfig configuration, so
 *   contexts on different threads never share state. The functions that take
 *   no context (kvl_query_file, kvl_invalidate_dir, kvl_versions, kvl_free)
 *   may be called from any thread while contexts render.
 * - Memory the library hands out as a JSON text or a range array belongs to
 *   the caller and is released with kvl_free. Memory the caller passes in
 *   stays the caller's. Frame pixels stay the library's (see kvl_render).
 * - Pixels are 8-bit RGBA in byte order R, G, B, A with PREMULTIPLIED alpha
 *   (QImage::Format_RGBA8888_Premultiplied). Fully transparent pixels are
 *   all zero.
 */
#ifndef KOLVANE_ASS_H
#define KOLVANE_ASS_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(KOLVANE_ASS_BUILDING)
#define KVL_API __declspec(dllexport)
#else
#define KVL_API __declspec(dllimport)
#endif
#else
#define KVL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of kvl_render. */
#define KVL_UNCHANGED 0    /* nothing changed since the previous render */
#define KVL_CHANGED 1      /* the frame descriptor was filled */
#define KVL_EMPTY 2        /* nothing visible at this time */
#define KVL_ERR_ARGUMENT 3 /* null context or null descriptor */
#define KVL_ERR_MEMORY 4   /* the frame buffer could not be allocated */

/* Other functions answer 0 (or a count) on success and a negative value on
 * failure, except where stated. */
#define KVL_ERR_FAILED (-1)

typedef struct kvl_context kvl_context;

/* Filled by kvl_render when it answers KVL_CHANGED; 32 bytes on 64-bit
 * platforms. The bitmap is the smallest box, inside the frame, holding every
 * visible pixel; x and y place it within the frame. stride is always
 * width * 4. pixels points to stride * height bytes owned by the context and
 * stays valid until the next call on the same context. */
typedef struct kvl_frame
{
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t stride;
    int32_t reserved;
    uint8_t *pixels;
} kvl_frame;

/* Creates a context whose fonts come only from the fontconfig file at
 * conf_path (the system configuration is never read). `reserved` must be
 * null. On failure answers null and writes a NUL-terminated UTF-8 message of
 * at most err_capacity bytes (including the NUL) into err, when err is not
 * null and err_capacity > 0. */
KVL_API kvl_context *
kvl_create(const char *conf_path, const char *reserved, char *err, size_t err_capacity);

/* Releases everything the context owns, including the last frame's pixels.
 * Null is ignored. */
KVL_API void kvl_destroy(kvl_context *ctx);

/* Replaces the context's document by the ASS text of `length` bytes (no NUL
 * needed; the bytes are copied). Answers 0 on success, KVL_ERR_FAILED when
 * libass cannot read it (the previous document is then dropped too). */
KVL_API int32_t kvl_set_document(kvl_context *ctx, const char *text, uint32_t length);

/* Frame size: the output bitmap size in pixels, clamped to 8192 x 8192.
 * Storage size: the video's size (or the script's PlayResX x PlayResY). */
KVL_API void kvl_set_sizes(kvl_context *ctx,
                           uint32_t frame_width,
                           uint32_t frame_height,
                           uint32_t storage_width,
                           uint32_t storage_height);

/* Renders the document at time_ms. Answers KVL_UNCHANGED when the picture is
 * the same as the previous render's (the descriptor and its pixels are then
 * left as they were), KVL_CHANGED with the descriptor filled, KVL_EMPTY when
 * nothing is visible (also without a document or sizes), or an error code
 * (KVL_ERR_ARGUMENT, KVL_ERR_MEMORY). The first render after
 * kvl_set_document or kvl_set_sizes never answers KVL_UNCHANGED. */
KVL_API int32_t kvl_render(kvl_context *ctx, int64_t time_ms, kvl_frame *frame);

/* Frees a JSON text or range array handed out by this library. Null is
 * ignored. */
KVL_API void kvl_free(void *ptr);

/* Describes every face in a font file. On success answers the number of faces
 * (>= 1) and stores a JSON array in *out_json (release with kvl_free); each
 * element has the keys "family", "style", "file", "index", "weight" (the
 * fontconfig weight, 80 regular, 200 bold), "slant" (0 roman, 100 italic,
 * 110 oblique) and "cov" (script bits: 1 Turkish, 2 Cyrillic, 4 Greek,
 * 8 Arabic, 16 Japanese, 32 Chinese; a bit is set when the face holds every
 * sample letter of that script). Answers KVL_ERR_FAILED when the file holds
 * no readable face; *out_json is then null. */
KVL_API int32_t kvl_query_file(const char *path, char **out_json);

/* Same JSON face list for every face the context's configuration can see.
 * Answers the face count (possibly 0, with "[]") or KVL_ERR_FAILED. */
KVL_API int32_t kvl_list_fonts(kvl_context *ctx, char **out_json);

/* Code points drawable by the fonts named `family` (every font when family is
 * null or empty), as inclusive (first, last) pairs, ascending and not
 * overlapping. reserved1 and reserved2 must be 0. On success answers 0 and
 * stores a kvl_free-able array of *out_count values in *out_ranges (never
 * null, even for a count of 0). Answers KVL_ERR_FAILED otherwise. */
KVL_API int32_t kvl_family_charset(kvl_context *ctx,
                                   const char *family,
                                   intptr_t reserved1,
                                   intptr_t reserved2,
                                   uint32_t **out_ranges,
                                   size_t *out_count);

/* Removes fontconfig's cache of font_dir under the cache folders that the
 * configuration at conf_path names, so contexts created later rescan it.
 * Answers 0, or KVL_ERR_FAILED when the configuration cannot be read. */
KVL_API int32_t kvl_invalidate_dir(const char *conf_path, const char *font_dir);

/* A static text naming this library's and its components' versions. Never
 * freed. */
KVL_API const char *kvl_versions(void);

#ifdef __cplusplus
}
#endif

#endif /* KOLVANE_ASS_H */
