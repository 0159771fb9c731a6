// Blends libass's coverage bitmaps into one premultiplied RGBA box.
#pragma once

#include <cstdint>

extern "C" {
#include <ass/ass.h>
}

namespace kvl {

struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The smallest box inside the frame holding every image; empty (width 0) when
// no image has a visible pixel inside the frame.
Box boundingBox(const ASS_Image *images, int frameWidth, int frameHeight);

// Blends every image, clipped to `box`, over `pixels` (box.width * 4 bytes a
// row, already cleared). Reads each bitmap row only up to the image's width:
// libass may end the last row short of the stride.
void composite(const ASS_Image *images, const Box &box, uint8_t *pixels);

} // namespace kvl
