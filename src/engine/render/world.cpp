/*
 * Holds the components that make up a drawable world: cameras, a light, meshes, glTF models,
 * sprites, text and particles. Cameras, lights and renderers enter the run's WorldSet when enabled
 * and leave it when disabled, which is how Camera::Find reaches them. A loaded Model is shared,
 * and each ModelInstance builds its own tree of objects from it, then moves that tree by writing a
 * pose into the nodes, either from its own clock in Update or from outside through Show. Text and
 * particles instead append flat lists of glyphs or billboards to a vector the caller gives.
 */
#include "engine/render/world.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_hooks.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"

namespace engine {

namespace {
// Creates the set on first use, so components may be enabled in any order and before anything else
// has asked for it.
WorldSet& Set(Component& component) {
    return component.run().EnsureSystem<WorldSet>();
}
}  // namespace

// Copies the target's pixels out into a separate texture, so later drawing into the target does
// not change the result. Null when no pixels could be read.
std::shared_ptr<Texture2D> RenderTexture::ReadToTexture(std::string name) {
    Bitmap pixels = target.ReadPixels();
    if (pixels.Empty()) return nullptr;
    return Texture2D::FromBitmap(std::move(pixels), std::move(name));
}

// Cameras.

void Camera::Describe(ClassBuilder<Camera>& c) {
    c.Field("orthographic", &Camera::orthographic);
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("orthographicSize", &Camera::orthographicSize);
    c.Field("nearClipPlane", &Camera::nearClipPlane);
    c.Field("farClipPlane", &Camera::farClipPlane);
    c.Field("clearFlags", &Camera::clearFlags);
    c.Field("backgroundColor", &Camera::backgroundColor);
    c.Field("skyTop", &Camera::skyTop);
    c.Field("skyHorizon", &Camera::skyHorizon);
    c.Field("cullingMask", &Camera::cullingMask);
    c.Field("depth", &Camera::depth);
    c.Field("rect", &Camera::rect);
}

// Must stay paired with OnDisable: the set holds plain pointers, so a camera left in it after its
// death would dangle.
void Camera::OnEnable() {
    WorldSet::Add(Set(*this).cameras, this);
}
void Camera::OnDisable() {
    WorldSet::Remove(Set(*this).cameras, this);
}

// A target texture is used whole and rect is ignored; on the screen rect.z and rect.w are
// fractions. A rect of (0, 0.5, 1, 0.5) on a 1080x1920 screen gives 1080x960.
glm::vec2 Camera::PixelSize() const {
    if (targetTexture) return {targetTexture->target.Width(), targetTexture->target.Height()};
    const Screen& screen = run().screen;
    return glm::vec2(screen.width * rect.z, screen.height * rect.w);
}

float Camera::aspect() const {
    glm::vec2 size = PixelSize();
    // A zero height gives 1, which keeps infinities out of the projection matrix.
    return size.y > 0 ? size.x / size.y : 1;
}

glm::mat4 Camera::ViewMatrix() const {
    return engine::ViewMatrix(object().position(), object().rotation());
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic) return OrthographicProjection(orthographicSize, aspect(), nearClipPlane, farClipPlane);
    return PerspectiveProjection(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Returns pixels from the bottom left in x and y, and the depth in view space in z. Callers should
// test z: a point behind the camera still gets an x and y, though it cannot be seen.
glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has w near zero; it is left undivided so that the result
    // stays finite.
    glm::vec2 ndc = std::abs(clip.w) > 1e-6f ? glm::vec2(clip) / clip.w : glm::vec2(clip);
    glm::vec2 size = PixelSize();
    glm::vec2 offset =
        targetTexture ? glm::vec2(0) : glm::vec2(rect.x * run().screen.width, rect.y * run().screen.height);
    // NDC runs from -1 to 1, so it is halved and shifted to 0 to 1 first: 0 on a 1080 wide view
    // lands at 540.
    return {offset + (ndc * 0.5f + 0.5f) * size, view.z};
}

// The inverse of WorldToScreenPoint; screen.z is the depth in front of the camera at which the
// point is wanted. With perspective, a depth of 0 gives the camera's position for every pixel.
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    glm::vec2 size = PixelSize();
    glm::vec2 offset =
        targetTexture ? glm::vec2(0) : glm::vec2(rect.x * run().screen.width, rect.y * run().screen.height);
    // Sizes are raised to at least 1 so that an empty view cannot divide by zero.
    glm::vec2 ndc = (glm::vec2(screen) - offset) / glm::max(size, glm::vec2(1)) * 2.0f - 1.0f;
    glm::vec3 view;
    if (orthographic) {
        // orthographicSize is half the view's height, so x and y do not depend on the depth.
        view = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, screen.z};
    } else {
        // Half the view's height at that depth: a 60 degree field of view at depth 10 gives
        // tan(30) * 10, about 5.77.
        float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * screen.z;
        view = {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, screen.z};
    }
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1));
}

// Joining a near and a far point serves both projections: perspective rays fan out, orthographic
// ones stay parallel. The ray starts on the near plane, not at the camera, and the two planes must
// differ for the direction to exist.
Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screen, nearClipPlane});
    glm::vec3 farPoint = ScreenToWorldPoint({screen, farClipPlane});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

// Sees enabled cameras only, since OnDisable takes them out. An empty name matches the first in
// the set; the set itself is not created just for looking.
Camera* Camera::Find(Run& run, std::string_view name) {
    auto* set = run.FindSystem<WorldSet>();
    if (!set) return nullptr;
    for (Component* camera : set->cameras) {
        if (name.empty() || camera->object().name == name) return static_cast<Camera*>(camera);
    }
    return nullptr;
}

// The light.

void Light::Describe(ClassBuilder<Light>& c) {
    c.Field("color", &Light::color);
    c.Field("intensity", &Light::intensity);
    c.Field("ambientSky", &Light::ambientSky);
    c.Field("ambientGround", &Light::ambientGround);
    c.Field("rimColor", &Light::rimColor);
    c.Field("rimStrength", &Light::rimStrength);
    c.Field("fogColor", &Light::fogColor);
    c.Field("fogStart", &Light::fogStart);
    c.Field("fogEnd", &Light::fogEnd);
}

void Light::OnEnable() {
    WorldSet::Add(Set(*this).lights, this);
}
void Light::OnDisable() {
    WorldSet::Remove(Set(*this).lights, this);
}

// Renderers.

void WorldRenderer::Describe(ClassBuilder<WorldRenderer>& c) {
    c.Field("sortOrder", &WorldRenderer::sortOrder);
}
// Registers through the base, so each kind of renderer that keeps these two methods lands in the
// same list.
void WorldRenderer::OnEnable() {
    WorldSet::Add(Set(*this).renderers, this);
}
void WorldRenderer::OnDisable() {
    WorldSet::Remove(Set(*this).renderers, this);
}

void MeshRenderer::Describe(ClassBuilder<MeshRenderer>& c) {
    c.Base<WorldRenderer>();
    c.Field("outlined", &MeshRenderer::outlined);
    c.Field("outlineColor", &MeshRenderer::outlineColor);
    c.Field("outlineWidth", &MeshRenderer::outlineWidth);
}

// Gives a material that can be changed without affecting others, by copying on first need. A
// renderer built from a model shares its material with that model and its other instances, so the
// first call copies it; later calls return the same copy unless somebody else has taken a
// reference to it.
Material& MeshRenderer::OwnMaterial() {
    if (!material) {
        material = std::make_shared<Material>();
    } else if (material.use_count() > 1) {
        material = std::make_shared<Material>(*material);
    }
    return *material;
}

// Returns a reference to a buffer kept in the component, which the next call overwrites.
const std::vector<glm::mat4>& SkinnedMeshRenderer::JointMatrices() const {
    joints_.resize(bones.size());
    glm::mat4 toLocal = object().worldToLocal();
    for (size_t i = 0; i < bones.size(); ++i) {
        GameObject* bone = bones[i].Get();
        glm::mat4 inverseBind = i < inverseBindMatrices.size() ? inverseBindMatrices[i] : glm::mat4(1);
        // Read from right to left: the inverse bind takes a vertex from the mesh to the bone's
        // space, the bone's matrix to the world, and toLocal back to this object. A bone that is
        // gone gives the identity, so its vertices stay at their unposed place.
        joints_[i] = bone ? toLocal * bone->localToWorld() * inverseBind : glm::mat4(1);
    }
    return joints_;
}

// Models.

namespace {
std::shared_ptr<Model> MakeModel(std::string path, ModelData data) {
    auto model = std::make_shared<Model>();
    model->path = std::move(path);
    model->data = std::move(data);
    // meshes and their parts are filled in the same order as data.meshes and its primitives. Build
    // uses one index for both, so no primitive may be skipped here.
    for (ModelMesh& mesh : model->data.meshes) {
        auto& parts = model->meshes.emplace_back();
        for (ModelPrimitive& primitive : mesh.primitives) {
            // One material per primitive, made once per model and handed to each instance;
            // OwnMaterial is the way to vary a single one.
            auto material = std::make_shared<Material>(ShaderKind::Lit);
            material->SetColor("_Color", primitive.baseColor);
            if (primitive.blended) material->blend = BlendMode::Alpha;
            material->doubleSided = primitive.doubleSided;
            parts.push_back({std::make_shared<Mesh>(primitive.data), material});
        }
    }
    return model;
}
}  // namespace

// Tries the binary form before the text form. The callback runs when the cache has no model yet,
// and a null result with `why` filled in reports a failed decode.
std::shared_ptr<Model> LoadModel(Run& run, std::string_view path, std::string* error) {
    return LoadCached<Model>(run.assets, path, {".glb", ".gltf"}, "model", error,
                             [&](const std::string& bytes, const std::string& name, std::string* why) {
                                 // A view of the file's bytes, not a copy, so it must not outlive
                                 // this callback.
                                 auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                                      bytes.size());
                                 ModelLoad load = LoadGltfFromMemory(span, name);
                                 if (!load.Ok()) {
                                     *why = load.error;
                                     return std::shared_ptr<Model>();
                                 }
                                 // Keeps the path as asked for, without the extension search,
                                 // because Write puts this path back into the data.
                                 return MakeModel(std::string(path), std::move(load.model));
                             });
}

void FieldCodec<std::shared_ptr<Model>>::Read(const Json& value, std::shared_ptr<Model>& field, FieldContext& context) {
    // The codec is given no run to load with, so it takes the current one; one must be set while
    // fields are read.
    ReadResourceField(value, field, context, [](const std::string& path, std::string* error) {
        return LoadModel(Run::Current(), path, error);
    });
}

bool FieldCodec<std::shared_ptr<Model>>::Write(const std::shared_ptr<Model>& field, Json& out) {
    // No model is written as an empty string.
    return FieldCodec<std::string>::Write(field ? field->path : std::string(), out);
}

void ModelInstance::Describe(ClassBuilder<ModelInstance>& c) {
    // The model is registered under the name "path": in the data it is a path string, which the
    // codec above turns into a loaded model.
    c.Field("path", &ModelInstance::model);
    c.Field("play", &ModelInstance::play);
    c.Field("speed", &ModelInstance::speed);
    c.Field("mirror", &ModelInstance::mirror);
    c.Field("outlined", &ModelInstance::outlined);
    c.Field("outlineColor", &ModelInstance::outlineColor);
    c.Field("outlineWidth", &ModelInstance::outlineWidth);
}

// Build has to come first, as it fills the pose that Play copies as its starting point. The fade
// of 0 shows the animation at once rather than blending in from the rest pose.
void ModelInstance::Awake() {
    Build();
    if (!play.empty()) Play(play, true, 0);
}

void ModelInstance::Build() {
    // Without a model built_ stays false, so a call after one has been set can still build; a
    // second call after that does nothing.
    if (built_ || !model) return;
    built_ = true;
    const ModelData& data = model->data;
    Scene& scene = object().scene();
    // nodes_ and pose_ share their index with data.nodes, which ApplyPose and the skins' joint
    // numbers rely on. A node that no root leads to stays null.
    nodes_.assign(data.nodes.size(), nullptr);
    pose_ = RestPose(data);
    GameObject& root = scene.Create("Model", &object());
    // Mirrors on an extra object above the model's own roots, since ApplyPose overwrites the scale
    // of the nodes themselves.
    if (mirror) root.SetLocalScale({-1, 1, 1});
    // Parents come before their children in a walk from the roots.
    std::function<void(int, GameObject*)> place = [&](int index, GameObject* parent) {
        const ModelNode& node = data.nodes[index];
        GameObject& made = scene.Create(node.name.empty() ? "Node" : node.name, parent);
        made.layer = object().layer;
        nodes_[index] = &made;
        for (int child : node.children) place(child, &made);
    };
    for (int rootNode : data.roots) place(rootNode, &root);
    ApplyPose();
    // A second pass, because a skin may name joints anywhere in the tree and all of them must
    // exist before bones are linked.
    for (size_t index = 0; index < data.nodes.size(); ++index) {
        const ModelNode& node = data.nodes[index];
        if (node.mesh < 0 || node.mesh >= static_cast<int>(model->meshes.size())) continue;
        const auto& parts = model->meshes[node.mesh];
        // Each primitive has its own material, so each gets its own child object, named after that
        // material.
        for (size_t p = 0; p < parts.size(); ++p) {
            const std::string& materialName = data.meshes[node.mesh].primitives[p].materialName;
            GameObject& holder = scene.Create(materialName.empty() ? "Part" : materialName, nodes_[index]);
            holder.layer = object().layer;
            MeshRenderer* renderer = nullptr;
            if (node.skin >= 0 && node.skin < static_cast<int>(data.skins.size())) {
                auto* skinned = holder.AddComponent<SkinnedMeshRenderer>();
                const ModelSkin& skin = data.skins[node.skin];
                // A joint number out of range still adds an empty bone. Skipping it would shift
                // the later bones against their inverse bind matrices.
                for (int joint : skin.joints)
                    skinned->bones.emplace_back(joint >= 0 && joint < static_cast<int>(nodes_.size()) ? nodes_[joint]
                                                                                                      : nullptr);
                skinned->inverseBindMatrices = skin.inverseBindMatrices;
                renderer = skinned;
            } else {
                renderer = holder.AddComponent<MeshRenderer>();
            }
            renderer->mesh = parts[p].mesh;
            renderer->material = parts[p].material;
            renderer->outlined = outlined;
            renderer->outlineColor = outlineColor;
            renderer->outlineWidth = outlineWidth;
        }
    }
}

void ModelInstance::ApplyPose() {
    for (size_t i = 0; i < nodes_.size() && i < pose_.size(); ++i) {
        // Nodes may have been destroyed since the build; the rest of the model goes on moving
        // without them.
        if (!nodes_[i] || !nodes_[i]->IsAlive()) continue;
        nodes_[i]->SetLocalPosition(pose_[i].translation);
        nodes_[i]->SetLocalRotation(pose_[i].rotation);
        nodes_[i]->SetLocalScale(pose_[i].scale);
    }
}

// Starts an animation from its beginning, blending in over `fade` seconds. An unknown name is
// logged and leaves the current animation running.
bool ModelInstance::Play(const std::string& animation, bool loop, float fade) {
    if (!model) return false;
    int index = model->data.FindAnimation(animation);
    if (index < 0) {
        Log::Warn(object().Path(), ": the model ", model->path, " has no animation '", animation, "'");
        return false;
    }
    // Starts from the pose as last shown, even in the middle of another fade, so switching quickly
    // does not jump.
    from_ = pose_;
    animation_ = index;
    playing_ = animation;
    loop_ = loop;
    time_ = 0;
    fade_ = std::max(0.0f, fade);
    fadeTime_ = 0;
    return true;
}

// A looping animation does not finish, and after Show there is no animation to finish, so both
// give false.
bool ModelInstance::Finished() const {
    if (animation_ < 0 || loop_) return false;
    return time_ >= model->data.animations[animation_].duration;
}

void ModelInstance::Update() {
    if (animation_ < 0 || !model) return;
    const ModelAnimation& clip = model->data.animations[animation_];
    // Speed scales the fade as well as the clip: at speed 2, a fade of 0.5 takes a quarter of a
    // second.
    float step = run().time.deltaTime * speed;
    time_ += step;
    float t = time_;
    // Wraps a loop: 5.5 seconds into a 2 second clip samples at 1.5. The duration test avoids fmod
    // by zero, which would give NaN. Without looping, the min below holds the last frame.
    if (loop_ && clip.duration > 0) t = std::fmod(time_, clip.duration);
    // Sampling starts from the rest pose, so nodes the clip does not move return to rest instead
    // of keeping what an earlier clip left.
    std::vector<NodeTransform> target = RestPose(model->data);
    SampleAnimation(clip, std::min(t, clip.duration), target);
    fadeTime_ += step;
    // With a fade of 0.25, 0.1 seconds in gives 0.4: six tenths of the old pose and four of the
    // new. After the fade it stays at 1.
    float blend = fade_ > 0 ? std::clamp(fadeTime_ / fade_, 0.0f, 1.0f) : 1;
    for (size_t i = 0; i < target.size() && i < from_.size(); ++i) {
        pose_[i].translation = glm::mix(from_[i].translation, target[i].translation, blend);
        pose_[i].rotation = glm::slerp(from_[i].rotation, target[i].rotation, blend);
        pose_[i].scale = glm::mix(from_[i].scale, target[i].scale, blend);
    }
    ApplyPose();
}

// In seconds, or -1 when there is no model or no such clip, so that a clip of length 0 can be told
// apart.
float ModelInstance::Length(std::string_view clip) const {
    if (!model) return -1;
    int index = model->data.FindAnimation(std::string(clip));
    return index < 0 ? -1 : model->data.animations[index].duration;
}

bool ModelInstance::Show(std::string_view clip, float time, std::string_view fromClip, float fromTime, float weight) {
    if (!model) return false;
    int index = model->data.FindAnimation(std::string(clip));
    if (index < 0) return false;
    // Stops the instance's own playback; otherwise the next Update would overwrite this pose.
    animation_ = -1;
    std::vector<NodeTransform> target = RestPose(model->data);
    SampleAnimation(model->data.animations[index], time, target);
    // An empty or unknown fromClip gives -1, and the clip is then shown unblended whatever the
    // weight.
    int fromIndex = fromClip.empty() ? -1 : model->data.FindAnimation(std::string(fromClip));
    if (fromIndex >= 0 && weight < 1) {
        std::vector<NodeTransform> from = RestPose(model->data);
        SampleAnimation(model->data.animations[fromIndex], fromTime, from);
        for (size_t i = 0; i < target.size(); ++i) {
            target[i].translation = glm::mix(from[i].translation, target[i].translation, weight);
            target[i].rotation = glm::slerp(from[i].rotation, target[i].rotation, weight);
            target[i].scale = glm::mix(from[i].scale, target[i].scale, weight);
        }
    }
    pose_ = std::move(target);
    ApplyPose();
    return true;
}

namespace {
class ModelClips : public ModelClipPlayer {
public:
    float Length(GameObject& object, std::string_view clip) override {
        auto* model = object.GetComponentInChildren<ModelInstance>();
        return model ? model->Length(clip) : -1;
    }
    void Pose(GameObject& object, const ModelClipPose& pose) override {
        // `found` remembers the instance between calls, to save the search through the children.
        // If it is empty or its component has gone, the search runs again and stores what it
        // finds, null included.
        ModelInstance* model = pose.found ? dynamic_cast<ModelInstance*>(pose.found->Get()) : nullptr;
        if (!model) {
            model = object.GetComponentInChildren<ModelInstance>();
            if (pose.found) *pose.found = model;
        }
        if (model) model->Show(pose.clip, pose.time, pose.fromClip, pose.fromTime, pose.weight);
    }
};
}  // namespace

void InstallModelClips(Run& run) {
    AnimationHooks::Of(run).SetModelClipPlayer(std::make_shared<ModelClips>());
}

// Compares the objects' present names, so a renamed node is found under its new name. Among
// duplicates the one earliest in the model's node list wins; the added "Model" root and the mesh
// holders are not searched.
GameObject* ModelInstance::Node(const std::string& name) const {
    for (GameObject* node : nodes_) {
        if (node && node->IsAlive() && node->name == name) return node;
    }
    return nullptr;
}

// Searches the object tree rather than a stored list, so meshes attached below this object by
// other code are included.
std::vector<MeshRenderer*> ModelInstance::Renderers() const {
    return object().GetComponentsInChildren<MeshRenderer>(true);
}

// Sprites and text.

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
    c.Base<WorldRenderer>();
    c.Field("sprite", &SpriteRenderer::sprite);
    c.Field("color", &SpriteRenderer::color);
    c.Field("flipX", &SpriteRenderer::flipX);
    c.Field("flipY", &SpriteRenderer::flipY);
    c.Field("additive", &SpriteRenderer::additive);
}

void TextMesh::Describe(ClassBuilder<TextMesh>& c) {
    c.Base<WorldRenderer>();
    c.Field("text", &TextMesh::text);
    c.Field("fontSize", &TextMesh::fontSize);
    c.Field("characterSize", &TextMesh::characterSize);
    c.Field("anchor", &TextMesh::anchor);
    c.Field("color", &TextMesh::color);
}

// Lays the text out in font units around the anchor, scales it by characterSize, and appends to
// `out` without clearing it.
void TextMesh::Glyphs(std::vector<WorldGlyph>& out) const {
    if (text.empty()) return;
    auto& system = run().EnsureSystem<TextSystem>();
    TextStyle style;
    style.fontSize = fontSize;
    style.alignment = anchor;
    style.horizontalOverflow = HorizontalOverflow::Overflow;
    style.verticalOverflow = VerticalOverflow::Overflow;
    // The layout box is exactly as large as the text, so the anchor's alignment only moves shorter
    // lines within it; the block is placed by origin below.
    float width = PreferredTextWidth(system.fonts, style, text);
    float height = PreferredTextHeight(system.fonts, style, text, width);
    // Rasterised for about a third of the screen's height per font size unit: crisp enough up close.
    float pixelScale = std::max(1.0f, run().screen.height / 1920.0f * 2);
    // pixelScale sets how finely glyphs are drawn, not how large they appear: a 1920 high screen
    // gives 2, a 1080 one 1.125, and a 720 one is raised from 0.75 to 1.
    TextLayout layout = LayoutText(system.fonts, system.atlas, style, text, width, height, pixelScale);
    // Anchors are numbered in rows of three from the top left. Number 4 is column 1, row 1, and
    // moves the text by half its width and height, centring it; number 0 gives (0, -height), so
    // the text hangs to the right of and below the object.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    glm::vec2 origin(-width * column / 2.0f, -height * (2 - row) / 2.0f);
    for (const TextQuad& quad : layout.quads) {
        // The layout's v runs the other way from the glyph's, hence 1 - v. The mesh's colour
        // multiplies the colour of each quad, so the two tints combine.
        out.push_back(WorldGlyph{
            (origin + glm::vec2(quad.left, quad.bottom)) * characterSize,
            (origin + glm::vec2(quad.right, quad.top)) * characterSize,
            {quad.uLeft, 1 - quad.vBottom},
            {quad.uRight, 1 - quad.vTop},
            {color.r * quad.color.r, color.g * quad.color.g, color.b * quad.color.b, color.a * quad.color.a}});
    }
}

// Particles.

void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& c) {
    c.Base<WorldRenderer>();
    c.Field("playOnAwake", &ParticleSystem::playOnAwake);
    c.Field("looping", &ParticleSystem::looping);
    c.Field("duration", &ParticleSystem::duration);
    c.Field("rateOverTime", &ParticleSystem::rateOverTime);
    c.Field("burstCount", &ParticleSystem::burstCount);
    c.Field("maxParticles", &ParticleSystem::maxParticles);
    c.Field("startLifetime", &ParticleSystem::startLifetime);
    c.Field("startSpeed", &ParticleSystem::startSpeed);
    c.Field("startSize", &ParticleSystem::startSize);
    c.Field("endSize", &ParticleSystem::endSize);
    c.Field("startColor", &ParticleSystem::startColor);
    c.Field("endColor", &ParticleSystem::endColor);
    c.Field("gravity", &ParticleSystem::gravity);
    c.Field("spreadAngle", &ParticleSystem::spreadAngle);
    c.Field("texture", &ParticleSystem::texture);
    c.Field("additive", &ParticleSystem::additive);
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

// Restarts the emission clock and fires the burst again; particles already in the air are kept and
// count towards maxParticles.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

// Ends emission only. Update goes on moving the living particles until they expire.
void ParticleSystem::Stop() {
    playing_ = false;
}

// Throws particles from the object's position into a cone around its up direction, with
// spreadAngle measured from the axis to the edge. Once maxParticles are alive the rest of the
// count is dropped, not saved for later.
void ParticleSystem::Emit(int count) {
    Random& random = run().random;
    GameObject& self = object();
    glm::vec3 up = self.up();
    // The cross product needs an axis that is not parallel to up, or normalising would divide by
    // zero. When up is close to vertical the x axis is used instead of y.
    glm::vec3 side = std::abs(up.y) < 0.9f ? glm::normalize(glm::cross(up, glm::vec3(0, 1, 0)))
                                           : glm::normalize(glm::cross(up, glm::vec3(1, 0, 0)));
    glm::vec3 other = glm::cross(up, side);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float tilt = glm::radians(random.Range(0.0f, spreadAngle));
        float turn = random.Range(0.0f, glm::two_pi<float>());
        glm::vec3 direction = up * std::cos(tilt) + (side * std::cos(turn) + other * std::sin(turn)) * std::sin(tilt);
        // Positions and velocities are in world space, so particles do not follow the object after
        // they are emitted. Speed varies from 60 to 100 percent and lifetime from 70 to 100
        // percent, so a burst spreads out and does not vanish all at once.
        particles_.push_back({self.position(), direction * startSpeed * random.Range(0.6f, 1.0f), 0,
                              startLifetime * random.Range(0.7f, 1.0f), random.Range(0.0f, 360.0f)});
    }
}

void ParticleSystem::Update() {
    float step = run().time.deltaTime;
    for (auto& particle : particles_) {
        particle.age += step;
        particle.velocity += gravity * step;
        particle.position += particle.velocity * step;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles in the same frame. This also stands before the playing_ test so that a stopped
    // system still empties.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += step;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    // Carries the fraction over between frames. At 50 a second and 60 frames a second each frame
    // owes 0.83: the first emits none, the second reaches 1.67, emits one and keeps 0.67.
    owed_ += rateOverTime * step;
    int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    if (whole > 0) Emit(whole);
}

void ParticleSystem::Billboards(std::vector<BillboardParticle>& out) const {
    for (const Particle& particle : particles_) {
        // The share of life used up, which drives both size and colour: at age 0.5 of 2 it is
        // 0.25, so a size going from 1 to 0 is 0.75. A lifetime of zero counts as the end.
        float t = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1;
        Color tint = Color::Lerp(startColor, endColor, t);
        out.push_back({particle.position, startSize + (endSize - startSize) * t, tint.vec(), particle.rotation});
    }
}

}  // namespace engine
