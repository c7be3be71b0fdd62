#pragma once

#include <cstdint>

// The program's bitmaps as pixels compiled in, so that start-up decodes no
// image file (decoding one makes Qt scan its image plugins).
namespace valdrek::bitmaps {

// Premultiplied 0xAARRGGBB, rows top to bottom, no padding.
struct Bitmap {
    int width;
    int height;
    const std::uint32_t* pixels;
    // Every pixel has full alpha, so the pixels also read as opaque 0xffRRGGBB,
    // which is drawn by copying instead of blending.
    bool opaque;
};

extern const Bitmap logo;
extern const Bitmap logo2x;
extern const Bitmap icon16;
extern const Bitmap icon32;
extern const Bitmap icon48;
// The desktop style's group frame, taken from the Qt build at hand.
extern const Bitmap fusionFrame;

} // namespace valdrek::bitmaps
