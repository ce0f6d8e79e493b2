#pragma once
// A hidden window's GL context shared by the render tests, and pixel helpers.

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/render/window.h"

namespace engine::testing {

inline Window& TestWindow() {
    static Window window({.title = "render tests", .width = 64, .height = 64, .visible = false});
    return window;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TestWindow().MakeCurrent()) << "no off-screen GL ES 3 context"; }
};

/// The pixel at (x, y) counted from the bottom left, as 0..255 values.
inline glm::ivec4 PixelAt(const Bitmap& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

inline int Brightness(glm::ivec4 p) {
    return p.r + p.g + p.b;
}

}  // namespace engine::testing
