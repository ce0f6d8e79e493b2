#pragma once
/// A picture that the app can draw and change: its pixels in memory, uploaded to the GPU when it is next drawn after
/// a change. Sprites are rectangles of one, with a border for nine-slicing.
///
///     auto texture = Texture2D::FromBitmap(std::move(image), "Common/UI/btn");
///     texture->pixels.Pixel(0, 0)[3] = 0;
///     texture->Apply();   // the next draw uploads it again

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"

namespace engine {

class Texture2D {
public:
    Bitmap pixels;
    std::string name;
    bool linearFilter = true;
    bool repeat = false;

    static std::shared_ptr<Texture2D> FromBitmap(Bitmap image, std::string name = {});
    int width() const { return pixels.width; }
    int height() const { return pixels.height; }
    /// Marks the pixels changed.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    /// The renderer's copy, opaque to everyone else.
    std::shared_ptr<void> gpu;
    uint64_t gpuVersion = 0;

private:
    uint64_t version_ = 1;
};

struct Sprite {
    std::shared_ptr<Texture2D> texture;
    /// The part of the texture in pixels, from its bottom left.
    float x = 0, y = 0, width = 0, height = 0;
    /// Left, bottom, right, top, in pixels of the texture; a sprite with a border is drawn nine-sliced.
    glm::vec4 border{0};
    float pixelsPerUnit = 100;

    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture, glm::vec4 border = glm::vec4(0));
    bool HasBorder() const { return border != glm::vec4(0); }
};

}  // namespace engine
