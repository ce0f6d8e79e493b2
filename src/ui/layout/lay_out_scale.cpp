/*
 * Scales an object evenly in x and y to fit its parent, cover the canvas or follow a target,
 * leaving its rectangle size alone. LayOut checks Enable and hands over to UpdateType, which picks
 * one of three scaling methods. Unlike the base, creation does no layout: Start queues a sequence
 * that runs the first pass a frame later. The setters do not wait and lay out at once.
 */
#include "ui/layout/lay_out_scale.h"

#include <algorithm>

#include "app/core/common.h"
#include "engine/canvas/canvas.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "ui/layout/lay_out_util.h"

using engine::EnumEntry;
using engine::GameObject;

namespace {

// Divides a sprite's texture pixels to get its size in world units.
constexpr float kPixelsPerUnit = 100;

}  // namespace

std::span<const EnumEntry<LayOutScale::Type>> EnumNames(LayOutScale::Type) {
    using T = LayOutScale::Type;
    static constexpr EnumEntry<T> names[] = {{"MIN", T::MIN},       {"MAX", T::MAX}, {"SCREEN_MAX", T::SCREEN_MAX},
                                             {"TARGET", T::TARGET}, {"ByX", T::ByX}, {"ByY", T::ByY}};
    return names;
}

void LayOutScale::Describe(engine::ClassBuilder<LayOutScale>& c) {
    c.Base<LayOutBase>();
    c.Field("target", &LayOutScale::target);
    c.Field("scaleType", &LayOutScale::scaleType);
    c.Field("ratio", &LayOutScale::ratio);
    c.Field("offsetMin", &LayOutScale::offsetMin);
    c.Field("offsetMax", &LayOutScale::offsetMax);
}

// Replaces the base Awake, which would lay out here.
void LayOutScale::Awake() {
    engine::Log::Debug("LayOutScale Awake=", object().name);
}

void LayOutScale::Start() {
    StartSequence(LayOutNextFrame());
}

engine::Sequence LayOutScale::LayOutNextFrame() {
    co_await engine::NextFrame();
    LayOut();
}

void LayOutScale::SetScaleType(Type value) {
    scaleType = value;
    LayOut();
}

void LayOutScale::SetOffsetMin(glm::vec2 value) {
    offsetMin = value;
    LayOut();
}

void LayOutScale::SetOffsetMax(glm::vec2 value) {
    offsetMax = value;
    LayOut();
}

void LayOutScale::LayOut() {
    if (Enable()) UpdateType(scaleType);
}

// Stores the type first because ScaleObj reads scaleType to recognise ByX and ByY, and later
// passes reuse it. Enable is checked in LayOut only, so a direct call scales even when the rule is
// switched off.
void LayOutScale::UpdateType(Type ty) {
    scaleType = ty;
    switch (ty) {
        case Type::MIN:
            ScaleObj(object(), false);
            break;
        case Type::MAX:
        case Type::ByX:
        case Type::ByY:
            // For ByX and ByY the true has no lasting effect, as ScaleObj replaces the fitted
            // scale with the ratio of one axis.
            ScaleObj(object(), true);
            break;
        case Type::SCREEN_MAX:
            ScaleToScreen(object());
            break;
        case Type::TARGET:
            ScaleObjByTarget(object());
            break;
    }
}

// Measures the picture rather than the rectangle when there is one: a 512 by 256 texture counts as
// 5.12 by 2.56 for a sprite and as 512 by 256 for an image. A picture component without a texture
// gives false, and the caller then leaves the scale untouched.
bool LayOutScale::ContentSize(GameObject& obj, glm::vec2& size) const {
    auto textureSize = [](const engine::Texture2D& texture) { return glm::vec2(texture.width(), texture.height()); };
    if (IsSprite()) {
        engine::SpriteRenderer* renderer = GetSpriteRenderer(obj);
        if (!renderer || !renderer->sprite || !renderer->sprite->texture) return false;
        size = textureSize(*renderer->sprite->texture) / kPixelsPerUnit;
    } else if (auto* raw = obj.GetComponent<engine::RawImage>()) {
        if (!raw->texture) return false;
        size = textureSize(*raw->texture);
    } else if (auto* image = obj.GetComponent<engine::Image>()) {
        if (!image->sprite || !image->sprite->texture) return false;
        size = textureSize(*image->sprite->texture);
    } else {
        size = LayOutUtil::Size(obj);
    }
    return true;
}

void LayOutScale::ScaleObj(GameObject& obj, bool isMaxFit) {
    if (!LayOutUtil::HasRectParent(obj)) return;
    glm::vec2 content;
    if (!ContentSize(obj, content)) return;
    // The margins of both sides come off: a parent 1000 wide with x margins of 50 and 50 leaves
    // 900.
    glm::vec2 room = LayOutUtil::ParentSize(obj) - (offsetMin + offsetMax);
    float s = 1;
    // Content with a zero side cannot be divided by; the object then gets scale 1, without ratio.
    if (content.x != 0 && content.y != 0) {
        s = isMaxFit ? Common::GetMaxFitScale(content.x, content.y, room.x, room.y)
                     : Common::GetBestFitScale(content.x, content.y, room.x, room.y);
        // Content 300 wide in a room of 900 gives 3, before ratio. An empty room counts as 1,
        // since 0 would shrink the object to nothing.
        if (scaleType == Type::ByX) s = room.x == 0 ? 1 : room.x / content.x;
        if (scaleType == Type::ByY) s = room.y == 0 ? 1 : room.y / content.y;
        s *= ratio;
    }
    engine::Log::Debug("LayOutScale scale=", s, " w_parent=", room.x, " h_parent=", room.y, " w=", content.x,
                       " h=", content.y);
    obj.SetLocalScale({s, s, 1});
}

void LayOutScale::ScaleObjByTarget(GameObject& obj) {
    if (!target) return;
    // The target's x scale serves for both axes, so a target stretched unevenly is followed by its
    // width only.
    float s = target->localScale().x * ratio;
    obj.SetLocalScale({s, s, 1});
}

void LayOutScale::ScaleToScreen(GameObject& obj) {
    glm::vec2 canvas = LayOutUtil::CanvasSize();
    glm::vec2 size = LayOutUtil::Size(obj);
    engine::Log::Debug("LayOutScale SCREEN_MAX rect w=", size.x, " h=", size.y);
    // Prevents a division by zero and also skips the move to the screen centre.
    if (size.x == 0 || size.y == 0) return;
    // The larger ratio covers the canvas and may overhang it: a 540 by 480 object on a 1080 by
    // 1920 canvas takes max(2, 4) = 4 and becomes 2160 by 1920. Neither ratio nor the margins
    // apply here.
    float s = std::max(canvas.x / size.x, canvas.y / size.y);
    obj.SetLocalScale({s, s, 1});
    const engine::Screen& screen = run().screen;
    // On a whole pixel, as the screen's other conversions place it.
    glm::ivec2 centre{screen.width / 2, screen.height / 2};
    // The halves were taken in integers, so a width of 1081 gives 540.
    obj.SetPosition({static_cast<float>(centre.x), static_cast<float>(centre.y), 0});
}
