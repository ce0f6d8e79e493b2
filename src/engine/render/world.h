#pragma once
/// The 3D world as components: cameras, the light, meshes (skinned or not), models from glTF files with their
/// animations, sprites, 3D text and particles. Each frame the graphics system turns the live ones into a plain
/// description for the renderer; the components only say what is there.
///
///     {"name": "Main Camera", "pos": [0, 1, -10], "Camera": {"fieldOfView": 50, "clearFlags": "Skybox"}},
///     {"name": "Sun", "rot": [50, -30, 0], "Light": {}},
///     {"name": "Hand", "Model": {"path": "App/Model/hand", "play": "Idle"}}

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gltf.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"
#include "engine/text/text_layout.h"

namespace engine {

/// What the world holds that is drawn; components add and remove themselves as they are enabled and disabled, so that
/// drawing never walks objects that draw nothing.
class WorldSet : public System {
public:
    std::vector<Component*> cameras, lights, renderers;
    static void Add(std::vector<Component*>& list, Component* component) { list.push_back(component); }
    static void Remove(std::vector<Component*>& list, Component* component) { std::erase(list, component); }
};

/// An off-screen picture that a camera draws into; read it back to use it as a texture.
class RenderTexture {
public:
    RenderTexture(int width, int height, int samples = 4) : target(width, height, samples) {}
    RenderTarget target;
    /// The picture as last drawn, rows top first; empty without a GL context.
    std::shared_ptr<Texture2D> ReadToTexture(std::string name = {});
};

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };
inline std::span<const EnumEntry<CameraClear>> EnumNames(CameraClear) {
    static constexpr EnumEntry<CameraClear> names[] = {{"Skybox", CameraClear::Skybox},
                                                       {"SolidColor", CameraClear::SolidColor},
                                                       {"Depth", CameraClear::Depth},
                                                       {"Nothing", CameraClear::Nothing}};
    return names;
}

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor = Color::Bytes(49, 77, 121);
    Color skyTop = Color::Hex("#3E9BF0");
    Color skyHorizon = Color::Hex("#CDEFFF");
    /// When set, the gradient sky comes from this material instead: its "_top" and "_bottom" colours, and
    /// "_height", how far up the bottom colour reaches (60: most of the way; -5: the top colour fills nearly all).
    std::shared_ptr<Material> skybox;
    int cullingMask = -1;
    float depth = 0;             // lower draws first
    glm::vec4 rect{0, 0, 1, 1};  // the viewport as fractions of the screen
    std::shared_ptr<RenderTexture> targetTexture;

    static void Describe(ClassBuilder<Camera>& c);
    void OnEnable() override;
    void OnDisable() override;

    float aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    /// Screen pixels from the bottom left, and the distance from the camera in z.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// A screen point (z: the distance from the camera) in the world.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// The enabled camera of that object name, or the first enabled camera.
    static Camera* Find(Run& run, std::string_view name = {});

private:
    glm::vec2 PixelSize() const;
};

/// The one warm light of the scene, and the scene's ambient, rim and fog.
class Light : public Component {
public:
    Color color = Color::Bytes(255, 237, 204);
    float intensity = 1;
    Color ambientSky = Color::Bytes(115, 138, 173);
    Color ambientGround = Color::Bytes(84, 79, 84);
    Color rimColor = Color::Bytes(217, 237, 255);
    float rimStrength = 0.35f;
    Color fogColor = Color::Hex("#CDEFFF");
    float fogStart = 25;
    float fogEnd = 150;

    static void Describe(ClassBuilder<Light>& c);
    void OnEnable() override;
    void OnDisable() override;
};

/// Anything the world draws; the graphics system asks it for its items.
class WorldRenderer : public Component {
public:
    int sortOrder = 0;
    static void Describe(ClassBuilder<WorldRenderer>& c);
    void OnEnable() override;
    void OnDisable() override;
};

class MeshRenderer : public WorldRenderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool outlined = false;
    Color outlineColor = Color::Bytes(255, 242, 89);
    float outlineWidth = 0.02f;

    static void Describe(ClassBuilder<MeshRenderer>& c);
    /// The material of this renderer alone, made from the shared one on first use (as the hand's shirt is).
    Material& OwnMaterial();
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Ref<GameObject>> bones;
    std::vector<glm::mat4> inverseBindMatrices;
    /// Joint matrices for this frame's pose, relative to the renderer's object.
    const std::vector<glm::mat4>& JointMatrices() const;

private:
    mutable std::vector<glm::mat4> joints_;
};

/// A model loaded once per run from a glTF file: its data, and a mesh and material for each primitive.
struct Model {
    std::string path;
    ModelData data;
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };
    std::vector<std::vector<Part>> meshes;  // by mesh, by primitive
};

/// The model at a resource path (".glb" or ".gltf"), cached; nullptr with `error` set when there is none or it is
/// damaged.
std::shared_ptr<Model> LoadModel(Run& run, std::string_view path, std::string* error);

/// Builds a model's node tree under its object when it wakes, and plays the model's animations on it.
class ModelInstance : public Component {
public:
    std::shared_ptr<Model> model;
    /// An animation to start with, looping; none when blank.
    std::string play;
    float speed = 1;
    /// Mirrored in x (a left hand from a right one).
    bool mirror = false;
    /// Given to every mesh the model builds.
    bool outlined = false;
    Color outlineColor = Color::Bytes(255, 242, 89);
    float outlineWidth = 0.02f;

    static void Describe(ClassBuilder<ModelInstance>& c);
    void Awake() override;
    void Update() override;

    /// Plays an animation from its start, blending from the pose shown over `fade` seconds. False when the model has
    /// no animation of that name.
    bool Play(const std::string& animation, bool loop = false, float fade = 0.1f);
    /// The animation playing, its time, and whether a non-looping one has reached its end.
    const std::string& Playing() const { return playing_; }
    bool Finished() const;
    /// Shows a pose chosen by someone else (an animator): `clip` at `time`, blended from `fromClip` at `fromTime` by
    /// `weight`. The instance's own playing stops.
    bool Show(std::string_view clip, float time, std::string_view fromClip, float fromTime, float weight);
    /// The length of an animation, or a negative number when there is none of that name.
    float Length(std::string_view clip) const;
    GameObject* Node(const std::string& name) const;
    std::vector<MeshRenderer*> Renderers() const;

private:
    void Build();
    void ApplyPose();
    std::vector<GameObject*> nodes_;
    std::vector<NodeTransform> from_, pose_;
    std::string playing_;
    int animation_ = -1;
    bool loop_ = false;
    float time_ = 0, fade_ = 0, fadeTime_ = 0;
    bool built_ = false;
};

/// A picture standing in the world: its pixels at `pixelsPerUnit` (100 by default) in the object's xy plane.
class SpriteRenderer : public WorldRenderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    bool additive = false;
    static void Describe(ClassBuilder<SpriteRenderer>& c);
};

/// Text in the world, in the object's xy plane; `characterSize` world units for a font size of 1.
class TextMesh : public WorldRenderer {
public:
    std::string text;
    float fontSize = 40;
    float characterSize = 0.01f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::White();
    static void Describe(ClassBuilder<TextMesh>& c);
    /// The glyphs in the object's units, laid out with the game's faces.
    void Glyphs(std::vector<WorldGlyph>& out) const;
};

/// Puffs of particles: dust where a hand lands, wind streaks. Simulated in the world, in game time.
class ParticleSystem : public WorldRenderer {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;
    float rateOverTime = 10;
    int burstCount = 0;  // emitted at once on Play
    int maxParticles = 200;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    glm::vec3 gravity{0, 0, 0};
    float spreadAngle = 25;  // degrees round the object's up
    std::shared_ptr<Texture2D> texture;
    bool additive = false;

    static void Describe(ClassBuilder<ParticleSystem>& c);
    void Start() override;
    void Update() override;
    void Play();
    void Stop();
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    bool isPlaying() const { return playing_; }
    /// The live particles in the world, for drawing.
    void Billboards(std::vector<BillboardParticle>& out) const;

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, lifetime, rotation;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, owed_ = 0;
};

/// Lets animators play model clips ("model:Grab") on the models under their objects.
void InstallModelClips(Run& run);

template <>
struct FieldCodec<std::shared_ptr<Model>> {
    static void Read(const Json& value, std::shared_ptr<Model>& field, FieldContext& context);
    static bool Write(const std::shared_ptr<Model>& field, Json& out);
};

}  // namespace engine
