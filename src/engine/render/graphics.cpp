/*
 * Gathers what the run's world shows into a RenderFrame, has the renderer draw it, then paints the
 * canvases over it and presents the result. Draw drives this: it makes the context current, makes
 * one pass per distinct camera picture and a last pass for the screen. Each DrawWorld pass refills
 * the joint, particle and glyph storage that the frame's items point into, so a frame is good only
 * until the next pass clears that storage. Capture is a Draw followed by a read of the same screen
 * target.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/canvas/text.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"

namespace engine {

// A host window takes precedence; the hidden one is made on the first call without a host window
// and then kept.
bool Graphics::Ready() {
    Window* window = window_;
    if (!window) {
        if (!ownWindow_) ownWindow_ = std::make_unique<Window>(WindowOptions{.visible = false});
        window = ownWindow_.get();
    }
    return window->MakeCurrent();
}

// The size is compared on every call, so a change of the run's screen takes effect at the next
// one. The target is resized in place and not replaced, so references handed out earlier stay
// valid.
RenderTarget& Graphics::screen() {
    const Screen& size = Run::Current().screen;
    if (!screen_) screen_ = std::make_unique<RenderTarget>(size.width, size.height, kSamples);
    if (screen_->Width() != size.width || screen_->Height() != size.height) screen_->Resize(size.width, size.height);
    return *screen_;
}

namespace {
glm::vec4 Vec(Color color) {
    return color.vec();
}
// A sky material's "_height" runs from about 60 (the bottom colour reaches far up) down to -5 (the top colour fills
// nearly all); the blend band is 60 hundredths tall and follows it.
constexpr float kSkyHeightPerViewport = 100;
constexpr float kSkyBandBelow = 20;
constexpr float kSkyBandAbove = 40;
constexpr float kSkyDefaultHeight = 60;

SkyGradient SkyFromMaterial(const Material& material) {
    SkyGradient sky;
    // The gradient's own defaults serve as fallbacks, so a material without these names leaves the
    // colours as they were.
    sky.top = material.GetColor("_top", sky.top);
    sky.horizon = material.GetColor("_bottom", sky.horizon);
    float height = material.GetFloat("_height", kSkyDefaultHeight);
    // The default height 60 gives low 0.4 and high 1.0; a height of -5 gives -0.25 and 0.35, so
    // `low` can fall below 0.
    sky.low = (height - kSkyBandBelow) / kSkyHeightPerViewport;
    sky.high = (height + kSkyBandAbove) / kSkyHeightPerViewport;
    return sky;
}
// Alpha is dropped and nothing is clamped: a channel of 0.8 at intensity 2 becomes 1.6.
glm::vec3 Rgb(Color color, float scale = 1) {
    return glm::vec3(color.r, color.g, color.b) * scale;
}
// The order matters: isActiveAndEnabled is not asked of a component that is no longer alive.
bool Shown(const Component* component) {
    return component->IsAlive() && component->isActiveAndEnabled();
}

/// The shown cameras that draw into `target` (nullptr: the window), lowest depth first.
void DescribeCameras(const WorldSet& world, const RenderTexture* target, RenderFrame& frame) {
    std::vector<Camera*> cameras;
    for (Component* component : world.cameras) {
        auto* camera = static_cast<Camera*>(component);
        if (Shown(camera) && camera->targetTexture.get() == target) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep their order in the world's list and do not swap
    // places from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        CameraView view{camera->ViewMatrix(), camera->ProjectionMatrix(), camera->rect};
        view.cullingMask = static_cast<uint32_t>(camera->cullingMask);
        switch (camera->clearFlags) {
            case CameraClear::Skybox:
                // A skybox material replaces the camera's two sky colours. Without one, the
                // gradient's `low` and `high` keep their default values.
                view.sky = camera->skybox ? SkyFromMaterial(*camera->skybox)
                                          : SkyGradient{Vec(camera->skyTop), Vec(camera->skyHorizon)};
                view.clearColor = view.sky->horizon;
                break;
            case CameraClear::SolidColor:
                view.clearColor = Vec(camera->backgroundColor);
                break;
            // Nothing is changed here, so the view keeps CameraView's own defaults; the Nothing
            // case differs from this one only in turning clearDepth off.
            case CameraClear::Depth:
                break;
            case CameraClear::Nothing:
                view.clearDepth = false;
                break;
        }
        frame.cameras.push_back(view);
    }
}

/// The first shown light lights the whole world; the others are not drawn.
void DescribeLight(const WorldSet& world, Lighting& lighting) {
    for (Component* component : world.lights) {
        auto* light = static_cast<Light*>(component);
        if (!Shown(light)) continue;
        lighting.direction = light->object().forward();
        lighting.color = Rgb(light->color, light->intensity);
        lighting.ambientSky = Rgb(light->ambientSky);
        lighting.ambientGround = Rgb(light->ambientGround);
        lighting.rimColor = Rgb(light->rimColor);
        lighting.rimStrength = light->rimStrength;
        lighting.fogColor = Rgb(light->fogColor);
        lighting.fogStart = light->fogStart;
        lighting.fogEnd = light->fogEnd;
        // With no shown light this is not reached and `lighting` keeps its defaults.
        return;
    }
}
}  // namespace

// Appends to `frame` and returns early without a WorldSet, which leaves no cameras; DrawWorld then
// only clears. Items are not filtered by camera here: they carry their layer, and the views carry
// a culling mask.
void Graphics::Describe(RenderFrame& frame, const RenderTexture* target) {
    Run& run = Run::Current();
    WorldSet* world = run.FindSystem<WorldSet>();
    if (!world) return;
    DescribeCameras(*world, target, frame);
    DescribeLight(*world, frame.lighting);
    // Fetched at the first text that has glyphs, so a world without text does not create the
    // TextSystem from here.
    GlyphAtlas* atlas = nullptr;
    for (Component* component : world->renderers) {
        if (!Shown(component)) continue;
        const GameObject& object = component->object();
        auto* renderer = static_cast<WorldRenderer*>(component);
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) {
            if (!mesh->mesh) continue;
            // The item holds plain pointers to the mesh and material, so the component must keep
            // both until the frame has been rendered.
            DrawItem item{mesh->mesh.get(), mesh->material.get(), object.localToWorld()};
            if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(component)) {
                // The item refers to the stored matrices. If `joints_` grows, its inner vectors
                // are moved and keep their heap blocks, so earlier items stay valid.
                item.joints = joints_.emplace_back(skinned->JointMatrices());
            }
            if (mesh->outlined) item.outline = Outline{Vec(mesh->outlineColor), mesh->outlineWidth};
            item.layer = object.layer;
            item.sortOrder = renderer->sortOrder;
            frame.items.push_back(item);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
            if (!sprite->sprite || !sprite->sprite->texture) continue;
            const Sprite& picture = *sprite->sprite;
            // Size in world units: 200 x 100 pixels at 100 pixels per unit make a 2 x 1 quad. The
            // lower limit of 1 prevents a division by zero and also applies to values between 0
            // and 1.
            glm::vec2 size = glm::vec2(picture.width, picture.height) / std::max(1.0f, picture.pixelsPerUnit);
            float w = static_cast<float>(std::max(1, picture.texture->width()));
            float h = static_cast<float>(std::max(1, picture.texture->height()));
            // Left, top, right and bottom as fractions of the texture: x 64 and width 32 in a
            // texture 256 wide give 0.25 to 0.375.
            glm::vec4 uv{picture.x / w, picture.y / h, (picture.x + picture.width) / w,
                         (picture.y + picture.height) / h};
            // Flipping swaps texture edges and leaves the quad alone, so its corners and their
            // order do not change.
            if (sprite->flipX) std::swap(uv.x, uv.z);
            if (sprite->flipY) std::swap(uv.y, uv.w);
            SpriteItem item{GpuTexture(*picture.texture),
                            object.localToWorld(),
                            {-size.x / 2, -size.y / 2, size.x, size.y},
                            uv,
                            Vec(sprite->color),
                            sprite->additive ? BlendMode::Additive : BlendMode::Alpha,
                            object.layer,
                            renderer->sortOrder};
            frame.sprites.push_back(item);
        } else if (auto* text = dynamic_cast<TextMesh*>(component)) {
            // The slot is taken before it is known whether there are glyphs; an empty one simply
            // stays until the next pass clears the list.
            auto& glyphs = glyphRuns_.emplace_back();
            text->Glyphs(glyphs);
            if (glyphs.empty()) continue;
            if (!atlas) atlas = &run.EnsureSystem<TextSystem>().atlas;
            frame.texts.push_back(TextItem{glyphs_.Page(*atlas, 0), glyphs, object.localToWorld(), glm::vec4(1),
                                           object.layer, renderer->sortOrder});
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component)) {
            auto& billboards = particles_.emplace_back();
            particles->Billboards(billboards);
            if (billboards.empty()) continue;
            frame.particles.push_back(ParticleItem{
                particles->texture ? GpuTexture(*particles->texture) : nullptr, billboards,
                particles->additive ? BlendMode::Additive : BlendMode::Alpha, object.layer, renderer->sortOrder});
        }
    }
}

// Clearing must come before Describe, and the three lists must stay untouched until Render
// returns, because the frame only points into them.
void Graphics::DrawWorld(RenderTarget& target, const RenderTexture* texture) {
    joints_.clear();
    particles_.clear();
    glyphRuns_.clear();
    // Room for common cases, not a limit: the lists may grow past these numbers.
    joints_.reserve(256);
    particles_.reserve(64);
    glyphRuns_.reserve(64);
    RenderFrame frame;
    Describe(frame, texture);
    // Without a camera nothing else would clear the target, and the last frame would show through
    // under the canvases.
    if (frame.cameras.empty()) {
        if (!target.BindForDrawing()) return;
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    renderer_.Render(target, frame);
    // Added up over all passes of a frame; Draw resets the count first and adds the canvases'
    // calls last.
    drawCalls_ += renderer_.Stats().drawCalls;
}

void Graphics::Finish() {
    // Going through Ready means that a call before the first draw makes a context instead of
    // calling GL without one.
    if (Ready()) glFinish();
}

bool Graphics::Draw() {
    if (!Ready()) return false;
    drawCalls_ = 0;
    Run& run = Run::Current();
    // Cameras that draw into pictures go first, so that what they made can be read this frame.
    if (auto* world = run.FindSystem<WorldSet>()) {
        std::vector<std::shared_ptr<RenderTexture>> targets;
        for (Component* component : world->cameras) {
            auto* camera = static_cast<Camera*>(component);
            // Each picture is listed once: two cameras sharing one get a single pass, in which
            // DescribeCameras finds both. Drawing it once per camera would repeat the whole pass.
            if (Shown(camera) && camera->targetTexture &&
                std::find(targets.begin(), targets.end(), camera->targetTexture) == targets.end()) {
                targets.push_back(camera->targetTexture);
            }
        }
        for (auto& texture : targets) DrawWorld(texture->target, texture.get());
    }
    RenderTarget& target = screen();
    DrawWorld(target, nullptr);
    // Binding also marks a multisampled target as unresolved, so what the canvases add reaches the
    // next read.
    if (!target.BindForDrawing()) return false;
    canvas_.Paint(run.scene, target);
    drawCalls_ += canvas_.DrawCalls();
    if (window_) window_->Present(target);
    if (!whenDrawn_.empty()) {
        // Waits for the GPU, so the lines are logged after the drawing is done and not merely
        // queued.
        glFinish();
        for (const std::string& line : whenDrawn_) Log::Debug(line);
        whenDrawn_.clear();
    }
    return true;
}

void Graphics::LogWhenDrawn(std::string line) {
    // With the debug log off the list stays empty, and Draw then skips its glFinish as well.
    if (Log::debugEnabled) whenDrawn_.push_back(std::move(line));
}

Bitmap Graphics::Capture() {
    if (!Draw()) return {};
    return screen().ReadPixels();
}

}  // namespace engine
