/*
 * Sizes root canvases to the screen, turns graphics into textured quads and finds what the pointer
 * can hit. Canvases lists the root canvases in drawing order; Gather and HitTargets then go
 * through one canvas with the same WalkCanvas, which carries group alpha, raycast blocking and the
 * mask rectangle down the tree, so drawing and hit testing see the same state. Quads are placed
 * through the object's transform, so Fit has to set a screen canvas's scale before they are
 * gathered.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/render/texture_loader.h"
#include "engine/scene/run.h"

namespace engine {

// Canvas and scaler.

void Canvas::Describe(ClassBuilder<Canvas>& c) {
    c.Field("renderMode", &Canvas::renderMode);
    c.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() {
    Fit();
}

void Canvas::LateUpdate() {
    Fit();
}

// Only a root screen canvas is fitted; a nested or world-space one keeps its own rectangle. The
// size is in canvas units: 1920x1080 pixels at scale 2 give 960x540, and the object's scale of 2
// brings that back to the full screen.
void Canvas::Fit() {
    GameObject& self = object();
    if (renderMode == RenderMode::WorldSpace || (self.parent() && self.parent()->GetComponentInParent<Canvas>()))
        return;
    const Screen& screen = run().screen;
    glm::vec2 pixels(screen.width, screen.height);
    if (auto* scaler = self.GetComponent<CanvasScaler>()) {
        scaler->scaleFactor = scaler->ScaleFor(pixels);
        scaleFactor = scaler->scaleFactor;
    }
    glm::vec2 size = pixels / scaleFactor;
    const RectTransform* rect = self.rect();
    // Awake and each LateUpdate come here, so a canvas that already fits is left untouched.
    if (rect && rect->sizeDelta == size && self.localScale() == glm::vec3(scaleFactor, scaleFactor, 1)) return;
    self.SetAnchors({0, 0}, {0, 0});
    self.SetPivot({0.5f, 0.5f});
    self.SetSizeDelta(size);
    // With both anchors at 0,0 and a centred pivot, half the screen size is where the canvas
    // centre goes, so it spans from 0,0 to the screen's size.
    self.SetAnchoredPosition(pixels / 2.0f);
    self.SetLocalScale({scaleFactor, scaleFactor, 1});
}

glm::vec2 Canvas::size() const {
    const RectTransform* rect = object().rect();
    return rect ? rect->sizeDelta : glm::vec2(0);
}

void CanvasScaler::Describe(ClassBuilder<CanvasScaler>& c) {
    c.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    c.Field("referenceResolution", &CanvasScaler::referenceResolution);
    c.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    // A zero or negative size would make the division or the logarithm meaningless, so the scale
    // falls back to 1.
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
        screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

void CanvasGroup::Describe(ClassBuilder<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Mask::Describe(ClassBuilder<Mask>& c) {
    c.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

// Graphics.

void Graphic::Describe(ClassBuilder<Graphic>& c) {
    c.Field("color", &Graphic::color);
    c.Field("raycastTarget", &Graphic::raycastTarget);
}

// The point is taken into the object's own space, so a rotated or scaled graphic is tested against
// its plain rectangle. Masks are not looked at here; HitTargets passes their rectangle along with
// the graphic.
bool Graphic::Contains(glm::vec2 screenPoint) const {
    const GameObject& self = object();
    glm::vec3 local = self.InverseTransformPoint({screenPoint, 0});
    return self.localRect().Contains(glm::vec2(local));
}

namespace {

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

// Corners and texture coordinates are paired by index, so the two arrays must keep the same order
// round the rectangle. Corners are given in the object's space and come out transformed, with
// depth dropped.
UiQuad QuadOf(const GameObject& object, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color) {
    UiQuad quad;
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const glm::vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = UiVertex{glm::vec2(object.TransformPoint({corners[i], 0})), uvs[i], color};
    }
    return quad;
}

void AddQuad(std::vector<UiBatchItem>& out, const Texture2D* texture, const UiQuad& quad) {
    UiBatchItem item;
    item.texture = texture;
    item.quad = quad;
    out.push_back(item);
}

/// The texture coordinates of a sprite's rectangle; v runs up from the texture's bottom row.
void SpriteUv(const Sprite& sprite, glm::vec2& uvMin, glm::vec2& uvMax) {
    // At least 1, so that an empty texture does not divide by zero. A sprite at x 32, 64 wide, in
    // a 128 wide texture gets u from 0.25 to 0.75.
    float w = static_cast<float>(std::max(1, sprite.texture->width()));
    float h = static_cast<float>(std::max(1, sprite.texture->height()));
    uvMin = {sprite.x / w, sprite.y / h};
    uvMax = {(sprite.x + sprite.width) / w, (sprite.y + sprite.height) / h};
}

}  // namespace

void Image::Describe(ClassBuilder<Image>& c) {
    c.Base<Graphic>();
    c.Field("sprite", &Image::sprite);
    c.Field("type", &Image::type);
    c.Field("fillMethod", &Image::fillMethod);
    c.Field("fillAmount", &Image::fillAmount);
    c.Field("preserveAspect", &Image::preserveAspect);
    c.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

void Image::SetSprite(std::shared_ptr<Sprite> newSprite) {
    sprite = std::move(newSprite);
    // The type is only switched towards Sliced here; a later sprite without a border leaves it so,
    // and Emit then draws that one as a single quad.
    if (sprite && sprite->HasBorder()) type = ImageType::Sliced;
}

// Draws a plain tinted rectangle without a picture, up to nine parts for a bordered sliced sprite,
// and otherwise one quad, cut short when filled. Clipping is left to Gather, which stamps it on
// the quads afterwards.
void Image::Emit(std::vector<UiBatchItem>& out, float alpha) const {
    const GameObject& self = object();
    Rect rect = self.localRect();
    Color tint = Faded(color, alpha);
    if (tint.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (!sprite || !sprite->texture) {
        AddQuad(out, nullptr, QuadOf(self, rect.Min(), rect.Max(), {0, 0}, {1, 1}, tint));
        return;
    }
    const Texture2D* texture = sprite->texture.get();
    glm::vec2 uvMin, uvMax;
    SpriteUv(*sprite, uvMin, uvMax);
    glm::vec2 min = rect.Min(), max = rect.Max();
    // Shrinks the quad to the sprite's shape, centred in the rectangle. For a 100x50 sprite
    // (aspect 2) in a 100x100 rectangle, 1 > 2 fails, so the width is kept and the height becomes
    // 50.
    if (preserveAspect && type != ImageType::Sliced && sprite->height > 0 && rect.height > 0) {
        float aspect = sprite->width / sprite->height;
        glm::vec2 size = rect.width / rect.height > aspect ? glm::vec2(rect.height * aspect, rect.height)
                                                           : glm::vec2(rect.width, rect.width / aspect);
        glm::vec2 center = rect.Center();
        min = center - size / 2.0f;
        max = center + size / 2.0f;
    }
    if (type == ImageType::Sliced && sprite->HasBorder()) {
        // Nine parts: the corners keep their size, the edges stretch one way, the middle both.
        glm::vec4 border = sprite->border / std::max(0.01f, pixelsPerUnitMultiplier);
        float left = border.x, bottom = border.y, right = border.z, top = border.w;
        // Borders too big for the rectangle are scaled down together so that opposite ones do not
        // cross: 20 + 20 in a width of 30 gives 0.75, so 15 each.
        float shrink =
            std::min({1.0f, rect.width / std::max(1.0f, left + right), rect.height / std::max(1.0f, bottom + top)});
        left *= shrink, right *= shrink, bottom *= shrink, top *= shrink;
        glm::vec2 texSize(std::max(1, texture->width()), std::max(1, texture->height()));
        const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
        const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
        // Texture coordinates use the sprite's border as it stands, without multiplier or shrink:
        // the corners show the same texels whatever size they have on screen.
        const float us[4] = {uvMin.x, uvMin.x + sprite->border.x / texSize.x, uvMax.x - sprite->border.z / texSize.x,
                             uvMax.x};
        const float vs[4] = {uvMin.y, uvMin.y + sprite->border.y / texSize.y, uvMax.y - sprite->border.w / texSize.y,
                             uvMax.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
                AddQuad(out, texture,
                        QuadOf(self, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                               {us[column + 1], vs[row + 1]}, tint));
            }
        }
        return;
    }
    if (type == ImageType::Filled) {
        // Position and texture coordinates are cut by the same share, so the picture is cropped
        // rather than squashed: a horizontal 0.25 on a 200 wide quad leaves its left 50, showing
        // the left quarter of the picture.
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Vertical) {
            max.y = min.y + (max.y - min.y) * amount;
            uvMax.y = uvMin.y + (uvMax.y - uvMin.y) * amount;
        } else {
            // Radial fills are drawn as horizontal ones: no screen here sweeps a picture round.
            max.x = min.x + (max.x - min.x) * amount;
            uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * amount;
        }
    }
    AddQuad(out, texture, QuadOf(self, min, max, uvMin, uvMax, tint));
}

void Image::SetNativeSize() {
    if (!sprite) return;
    object().SetSizeDelta({sprite->width, sprite->height});
}

void RawImage::Describe(ClassBuilder<RawImage>& c) {
    c.Base<Graphic>();
    c.Field("texture", &RawImage::texture);
}

void RawImage::Emit(std::vector<UiBatchItem>& out, float alpha) const {
    const GameObject& self = object();
    Rect rect = self.localRect();
    Color tint = Faded(color, alpha);
    if (tint.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    AddQuad(out, texture.get(),
            QuadOf(self, rect.Min(), rect.Max(), {uvRect.x, uvRect.y},
                   {uvRect.x + uvRect.width, uvRect.y + uvRect.height}, tint));
}

void RawImage::SetNativeSize() {
    if (texture) object().SetSizeDelta({texture->width(), texture->height()});
}

// Walking the canvases.

std::vector<Canvas*> CanvasDrawList::Canvases(Scene& scene) {
    std::vector<Canvas*> canvases;
    // Root canvases: those with no canvas above them. A canvas inside another is drawn as part of it.
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        // The descent ends at the first enabled canvas; a disabled one is passed through, so an
        // enabled canvas below it counts as a root.
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
            canvases.push_back(canvas);
            return;
        }
        for (auto& child : object.children()) visit(*child);
    };
    for (auto& root : scene.roots()) visit(*root);
    // The sort is stable, so canvases of equal order keep the order of the scene tree.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        bool aCamera = a->renderMode != RenderMode::ScreenSpaceOverlay;
        bool bCamera = b->renderMode != RenderMode::ScreenSpaceOverlay;
        if (aCamera != bCamera) return aCamera;  // camera canvases under the overlay ones
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

namespace {

struct WalkState {
    float alpha = 1;
    bool raycasts = true;
    bool clip = false;
    Rect clipRect;
};

Rect Intersect(const Rect& a, const Rect& b) {
    glm::vec2 min = glm::max(a.Min(), b.Min());
    glm::vec2 max = glm::min(a.Max(), b.Max());
    glm::vec2 size = glm::max(max - min, glm::vec2(0));
    return Rect{min.x, min.y, size.x, size.y};
}

// Visits a parent before its children, so children come later and draw on top. The state is passed
// by value: what a group or mask changes reaches its own subtree and not its siblings. Nested
// alphas multiply, 0.5 inside 0.5 giving 0.25, and once a group stops raycasts nothing below it
// can allow them again.
template <class Visit>
void WalkCanvas(const GameObject& object, WalkState state, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha;
        state.raycasts = state.raycasts && group->blocksRaycasts;
    }
    Mask* mask = object.GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    // The object is visited before the clip is narrowed, so a mask cuts its children but not its
    // own graphic.
    visit(object, state, masking && !mask->showMaskGraphic);
    if (masking) {
        Rect rect = object.worldRect();
        state.clipRect = state.clip ? Intersect(state.clipRect, rect) : rect;
        state.clip = true;
    }
    for (auto& child : object.children()) WalkCanvas(*child, state, visit);
}

}  // namespace

void CanvasDrawList::Gather(Canvas& canvas, std::vector<UiBatchItem>& out) {
    auto visit = [&](const GameObject& object, const WalkState& state, bool hidden) {
        if (hidden) return;
        for (auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsAlive() || !graphic->enabled()) continue;
            // One graphic may emit several quads, up to nine for a sliced image, so the clip is
            // stamped on everything added from this index on.
            size_t first = out.size();
            graphic->Emit(out, state.alpha);
            for (size_t i = first; i < out.size(); ++i) {
                out[i].clip = state.clip;
                out[i].clipRect = state.clipRect;
            }
        }
    };
    WalkCanvas(canvas.object(), WalkState{}, visit);
}

// Takes the same walk as Gather but ignores the hidden flag, so a mask whose graphic is not drawn
// can still be hit, while a graphic faded to zero alpha cannot. The reversal covers the whole
// vector, so entries already in it are turned round as well.
void CanvasDrawList::HitTargets(Canvas& canvas, std::vector<Target>& out) {
    auto visit = [&](const GameObject& object, const WalkState& state, bool) {
        if (!state.raycasts) return;
        for (auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsAlive() && graphic->enabled() && graphic->raycastTarget &&
                graphic->color.a * state.alpha > 0) {
                out.push_back(Target{graphic, state.clip, state.clipRect});
            }
        }
    };
    WalkCanvas(canvas.object(), WalkState{}, visit);
    std::reverse(out.begin(), out.end());  // the last drawn is on top
}

// Pictures in templates.

void FieldCodec<std::shared_ptr<Texture2D>>::Read(const Json& value, std::shared_ptr<Texture2D>& field,
                                                  FieldContext& context) {
    ReadResourceField(value, field, context, [](const std::string& path, std::string* error) {
        return LoadTextureResource(Run::Current(), path, error);
    });
}

bool FieldCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& field, Json& out) {
    return FieldCodec<std::string>::Write(field ? field->name : std::string(), out);
}

void FieldCodec<std::shared_ptr<Sprite>>::Read(const Json& value, std::shared_ptr<Sprite>& field,
                                               FieldContext& context) {
    // "path", or {"path": ..., "border": [left, bottom, right, top]} for a picture drawn nine-sliced.
    std::string path;
    glm::vec4 border(0);
    if (value.is_object()) {
        for (auto& [key, item] : value.items()) {
            if (key == "path") {
                FieldCodec<std::string>::Read(item, path, context);
            } else if (key == "border") {
                FieldCodec<glm::vec4>::Read(item, border, context);
            } else {
                context.Fail("a sprite has \"path\" and \"border\", not '" + key + "'");
            }
        }
    } else {
        FieldCodec<std::string>::Read(value, path, context);
    }
    // An empty path means no sprite and is settled before the loader is asked.
    if (path.empty()) {
        field = nullptr;
        return;
    }
    std::string error;
    auto texture = LoadTextureResource(Run::Current(), path, &error);
    if (!texture) context.Fail(error);
    field = Sprite::Whole(texture, border);
}

bool FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& field, Json& out) {
    return FieldCodec<std::string>::Write(field && field->texture ? field->texture->name : std::string(), out);
}

}  // namespace engine
