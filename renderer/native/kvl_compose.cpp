/*
 * Turns libass's linked list of single-colour coverage masks into one premultiplied RGBA bitmap.
 * boundingBox first finds the clipped box of the visible images. The caller then sizes and clears
 * a buffer of box.width * box.height * 4 bytes. composite blends each mask in list order, so later
 * images land on top.
 */
#include "kvl_compose.h"

#include <algorithm>
#include <cstddef>

namespace kvl {
namespace {

// Exact rounded x / 255 for x in [0, 255 * 255].
inline uint32_t div255(uint32_t x)
{
    // Example: x = 128 gives (256 * 257) >> 16 = 1, and x = 255 * 255 gives 255.
    return ((x + 128) * 257) >> 16;
}

struct Colour
{
    uint32_t r, g, b, a;
};

// Example: 0xFF000080 unpacks to r 255, g 0, b 0, a 127.
Colour colourOf(uint32_t rgba)
{
    // libass stores transparency, not opacity, in the low byte.
    return {rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, 255 - (rgba & 0xFF)};
}

void blendRow(const uint8_t *src, uint8_t *dst, int count, const Colour &c)
{
    for (int i = 0; i < count; ++i, dst += 4) {
        const uint32_t k = src[i];
        if (k == 0)
            continue;
        // Mask coverage times the colour's opacity; a fully covered opaque pixel simply
        // overwrites.
        const uint32_t alpha = div255(k * c.a);
        if (alpha == 255) {
            dst[0] = uint8_t(c.r);
            dst[1] = uint8_t(c.g);
            dst[2] = uint8_t(c.b);
            dst[3] = 255;
            continue;
        }
        // Premultiplied source-over: the colour scaled by alpha plus the old pixel scaled by what
        // remains; alpha 128 keeps 127/255 of it.
        const uint32_t keep = 255 - alpha;
        dst[0] = uint8_t(div255(c.r * alpha + dst[0] * keep));
        dst[1] = uint8_t(div255(c.g * alpha + dst[1] * keep));
        dst[2] = uint8_t(div255(c.b * alpha + dst[2] * keep));
        dst[3] = uint8_t(alpha + div255(dst[3] * keep));
    }
}

} // namespace

Box boundingBox(const ASS_Image *images, int frameWidth, int frameHeight)
{
    // Starts inverted, so a list with nothing visible leaves right <= left and gives the empty
    // box. Example: an image at dst_x -5 with w 20 in a 100-wide frame spans 0 to 15.
    int left = frameWidth, top = frameHeight, right = 0, bottom = 0;
    for (const ASS_Image *img = images; img; img = img->next) {
        if (img->w <= 0 || img->h <= 0 || (img->color & 0xFF) == 0xFF)
            continue;
        left = std::min(left, std::max(img->dst_x, 0));
        top = std::min(top, std::max(img->dst_y, 0));
        right = std::max(right, std::min(img->dst_x + img->w, frameWidth));
        bottom = std::max(bottom, std::min(img->dst_y + img->h, frameHeight));
    }
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

void composite(const ASS_Image *images, const Box &box, uint8_t *pixels)
{
    const int boxRight = box.x + box.width;
    const int boxBottom = box.y + box.height;
    for (const ASS_Image *img = images; img; img = img->next) {
        const Colour c = colourOf(img->color);
        if (c.a == 0 || img->w <= 0 || img->h <= 0)
            continue;
        const int x0 = std::max(img->dst_x, box.x);
        const int y0 = std::max(img->dst_y, box.y);
        const int x1 = std::min(img->dst_x + img->w, boxRight);
        const int y1 = std::min(img->dst_y + img->h, boxBottom);
        if (x1 <= x0 || y1 <= y0)
            continue;
        for (int y = y0; y < y1; ++y) {
            // The source steps by the image's stride, the destination by the packed box width.
            const uint8_t *src
                = img->bitmap + std::ptrdiff_t(y - img->dst_y) * img->stride + (x0 - img->dst_x);
            uint8_t *dst = pixels + (std::ptrdiff_t(y - box.y) * box.width + (x0 - box.x)) * 4;
            blendRow(src, dst, x1 - x0, c);
        }
    }
}

} // namespace kvl
