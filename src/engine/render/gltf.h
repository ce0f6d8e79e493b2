#pragma once
/// Models from glTF 2.0 files (.glb, or .gltf with its buffers embedded as data URIs): the node tree, meshes with
/// base colours and vertex colours (turned from glTF's linear values into the display's space), skins and animations,
/// turned into this engine's left-handed space (z negated, rotations and winding mended, uv with v = 0 at the bottom).
/// Faults come back as a message that names the file, never as a crash. Not pictures: textures and images in the file
/// are skipped, and nothing outside the file is read.
///
///     ModelLoad load = LoadGltf("Assets/Models/hand.glb");
///     if (!load.Ok()) { Log::Error(load.error); return; }     // "hand.glb: the file ends inside its binary chunk"
///     std::vector<NodeTransform> pose = RestPose(load.model);
///     SampleAnimation(load.model.animations[0], seconds, pose);
///     std::vector<glm::mat4> world = WorldMatrices(load.model, pose);
///     std::vector<glm::mat4> joints = JointMatrices(load.model, skinIndex, world, meshNodeIndex);

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh.h"

namespace engine {

struct NodeTransform {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 Matrix() const;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    NodeTransform transform;  // relative to the parent, at rest
    int mesh = -1;
    int skin = -1;
};

struct ModelPrimitive {
    MeshData data;
    /// The material's base colour factor; vertex colours are in `data.colors`. Both are turned from glTF's linear
    /// values into the display's space, in which the renderer lights.
    glm::vec4 baseColor{1.0f};
    std::string materialName;
    bool blended = false;  // the material asks for alpha blending
    bool doubleSided = false;
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;                     // node indices
    std::vector<glm::mat4> inverseBindMatrices;  // one a joint
};

enum class AnimationPath { Translation, Rotation, Scale };
/// Cubic-spline curves are read as linear through their key values.
enum class AnimationInterpolation { Linear, Step };

struct AnimationChannel {
    int node = -1;
    AnimationPath path = AnimationPath::Translation;
    AnimationInterpolation interpolation = AnimationInterpolation::Linear;
    std::vector<float> times;       // seconds, not decreasing
    std::vector<glm::vec4> values;  // xyz for translation and scale; x, y, z, w of the quaternion for rotation
};

struct ModelAnimation {
    std::string name;
    std::vector<AnimationChannel> channels;
    float duration = 0.0f;
};

struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;

    int FindNode(const std::string& name) const;
    int FindAnimation(const std::string& name) const;
};

struct ModelLoad {
    ModelData model;
    std::string error;  // empty when loaded; otherwise "<name>: what is wrong"

    bool Ok() const { return error.empty(); }
};

ModelLoad LoadGltf(const std::string& path);
/// `name` is what errors begin with; the bytes may be either form (a .glb is told by its header).
ModelLoad LoadGltfFromMemory(std::span<const uint8_t> bytes, const std::string& name);

/// Every node's rest transform, in node order.
std::vector<NodeTransform> RestPose(const ModelData& model);
/// Writes the animation's values at `time` (clamped to its keys) into `pose`.
void SampleAnimation(const ModelAnimation& animation, float time, std::vector<NodeTransform>& pose);
/// World matrices of all nodes for a pose.
std::vector<glm::mat4> WorldMatrices(const ModelData& model, const std::vector<NodeTransform>& pose);
/// A skin's joint matrices for a DrawItem whose model matrix is `world[meshNode]`.
std::vector<glm::mat4> JointMatrices(const ModelData& model, int skin, const std::vector<glm::mat4>& world,
                                     int meshNode);

}  // namespace engine
