// The blend of libass bitmaps into the premultiplied RGBA box, on hand-made
// images whose sizes libass would only produce by chance.
#include "renderer/native/kvl_compose.cpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A bitmap allocated exactly as libass may: the last row ends at the width,
// not at the stride, so reading past it is a heap overflow under ASan.
struct Bitmap
{
    Bitmap(int w, int h, int stride, uint8_t value)
        : bytes(new uint8_t[size_t(stride) * (h - 1) + w])
    {
        std::fill(bytes.get(), bytes.get() + size_t(stride) * (h - 1) + w, value);
        image.w = w;
        image.h = h;
        image.stride = stride;
        image.bitmap = bytes.get();
    }
    std::unique_ptr<uint8_t[]> bytes;
    ASS_Image image{};
};

std::vector<uint8_t> pixelAt(const std::vector<uint8_t> &buffer, const kvl::Box &box, int x, int y)
{
    const size_t at = (size_t(y - box.y) * box.width + (x - box.x)) * 4;
    return {buffer.begin() + at, buffer.begin() + at + 4};
}

TEST(KvlComposeTest, BlendsPremultipliedAndStaysInsideEveryBitmap)
{
    Bitmap red(3, 2, 16, 255);
    red.image.dst_x = 10;
    red.image.dst_y = 5;
    red.image.color = 0xFF000000; // opaque red
    Bitmap blue(2, 2, 7, 255);
    blue.image.dst_x = 11;
    blue.image.dst_y = 6;
    blue.image.color = 0x0000FF80; // blue, transparency 0x80
    red.image.next = &blue.image;

    const kvl::Box box = kvl::boundingBox(&red.image, 100, 100);
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 5);
    EXPECT_EQ(box.width, 3);
    EXPECT_EQ(box.height, 3);
    std::vector<uint8_t> pixels(size_t(box.width) * box.height * 4, 0);
    kvl::composite(&red.image, box, pixels.data());

    EXPECT_EQ(pixelAt(pixels, box, 10, 5), (std::vector<uint8_t>{255, 0, 0, 255}));
    // Blue at alpha 127 over opaque red: colour channels premultiplied, alpha stays full.
    EXPECT_EQ(pixelAt(pixels, box, 11, 6), (std::vector<uint8_t>{128, 0, 127, 255}));
    // Blue alone over nothing: premultiplied, so the channel equals the alpha.
    EXPECT_EQ(pixelAt(pixels, box, 12, 7), (std::vector<uint8_t>{0, 0, 127, 127}));
    EXPECT_EQ(pixelAt(pixels, box, 10, 7), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(KvlComposeTest, ClipsImagesToTheFrameAndSkipsInvisibleOnes)
{
    Bitmap edge(6, 3, 6, 200);
    edge.image.dst_x = -2;
    edge.image.dst_y = 98;
    edge.image.color = 0xFFFFFF00;
    Bitmap hidden(4, 4, 4, 255);
    hidden.image.dst_x = 50;
    hidden.image.dst_y = 50;
    hidden.image.color = 0xFFFFFFFF; // fully transparent: not part of the box
    edge.image.next = &hidden.image;

    const kvl::Box box = kvl::boundingBox(&edge.image, 100, 100);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 98);
    EXPECT_EQ(box.width, 4);
    EXPECT_EQ(box.height, 2);
    std::vector<uint8_t> pixels(size_t(box.width) * box.height * 4, 0);
    kvl::composite(&edge.image, box, pixels.data());
    EXPECT_EQ(pixelAt(pixels, box, 0, 99), (std::vector<uint8_t>{200, 200, 200, 200}));

    Bitmap outside(4, 4, 4, 255);
    outside.image.dst_x = 200;
    outside.image.color = 0xFFFFFF00;
    EXPECT_EQ(kvl::boundingBox(&outside.image, 100, 100).width, 0);
}

} // namespace
