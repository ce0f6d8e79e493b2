/*
 * Loads a glTF model, text or binary, from bytes into the engine's own data, and poses it for
 * drawing. The tinygltf parser runs with file access and image decoding turned off; then Reader
 * checks and copies nodes, meshes, skins and animations, mirroring z on the way. A broken rule
 * throws Fault, which becomes the returned error next to an empty model. For playback, start from
 * RestPose, let SampleAnimation overwrite the animated parts, then pass the pose to WorldMatrices
 * and its result to JointMatrices.
 */
#include "engine/render/gltf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace engine {

namespace {

// 512 MiB, or 536,870,912 bytes, which also fits the unsigned length that the parser takes.
constexpr size_t kMaxFileBytes = size_t{512} << 20;
// 16,777,216. View applies this cap before anything is allocated from a count that the file
// states.
constexpr size_t kMaxElements = size_t{1} << 24;  // vertices, indices or keys in one accessor
constexpr uint32_t kGlbMagic = 0x46546C67;        // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinChunk = 0x004E4942;
// Three 32-bit numbers: magic, version and total length.
constexpr size_t kGlbHeader = 12;
// Two 32-bit numbers in front of each chunk's content: its length and its type.
constexpr size_t kChunkHeader = 8;
constexpr int kTriangles = 4;

/// glTF colours are linear; the renderer lights and writes in the display's (sRGB) space. Alpha stays as it is.
float LinearToDisplay(float linear) {
    // The sRGB curve: a straight line near black and a power above it, so linear 0.5 becomes about
    // 0.735. The clamp comes first, so colours brighter than 1 end up as 1.
    float c = std::clamp(linear, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
glm::vec4 LinearToDisplay(const glm::vec4& linear) {
    return {LinearToDisplay(linear.r), LinearToDisplay(linear.g), LinearToDisplay(linear.b), linear.a};
}

// Copies the bytes because p may not be aligned for a 32-bit read. The caller makes sure that four
// bytes are there.
uint32_t ReadU32(const uint8_t* p) {
    uint32_t value;
    std::memcpy(&value, p, sizeof(value));
    return value;
}

/// The container's sizes, checked before the parser sees them, so that a cut file is named as such.
std::string CheckGlb(std::span<const uint8_t> bytes) {
    if (bytes.size() < kGlbHeader) return "the file ends inside its header";
    if (ReadU32(&bytes[4]) != 2) return "glTF version " + std::to_string(ReadU32(&bytes[4])) + " is not 2";
    size_t declared = ReadU32(&bytes[8]);
    // Extra bytes after the declared length are accepted. The checks below measure against the
    // declared length, which from here on is no larger than the real one.
    if (declared > bytes.size()) {
        return "the file is cut short: its header says " + std::to_string(declared) + " bytes, it has " +
               std::to_string(bytes.size());
    }
    if (bytes.size() < kGlbHeader + kChunkHeader) return "the file ends before its JSON chunk";
    size_t jsonLength = ReadU32(&bytes[12]);
    if (ReadU32(&bytes[16]) != kJsonChunk) return "the first chunk is not JSON";
    size_t binStart = kGlbHeader + kChunkHeader + jsonLength;
    if (binStart > declared) return "the file ends inside its JSON chunk";
    // Chunks start at multiples of four. A JSON length of 101 ends at 12 + 8 + 101 = 121, so the
    // next chunk is looked for at 124.
    binStart = (binStart + 3) & ~size_t{3};
    // A file with no room for a second chunk header passes, since the binary chunk is optional. A
    // second chunk of another type is not checked here.
    if (binStart + kChunkHeader <= declared) {
        size_t binLength = ReadU32(&bytes[binStart]);
        if (ReadU32(&bytes[binStart + 4]) == kBinChunk && binStart + kChunkHeader + binLength > declared) {
            return "the file ends inside its binary chunk";
        }
    }
    return {};
}

// Files outside the model are never read: a path inside a file must not reach the rest of the disk. Every file
// "exists", so that the parser asks to read it and the refusal names the reason.
bool AnyFileExists(const std::string&, void*) {
    return true;
}
std::string SamePath(const std::string& path, void*) {
    return path;
}
// The reason goes into the parser's error text, which LoadGltfFromMemory hands on when parsing
// fails.
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    if (err) *err += "external file \"" + path + "\" is not read; embed it\n";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}
// Reports success without decoding, so a picture in an unknown format does not stop the geometry
// from loading. No image reaches the model.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

/// Thrown inside the loader only; LoadGltfFromMemory turns it into the returned message.
struct Fault {
    std::string what;
};

// Does not return, so code after a failed check can rely on what was checked.
[[noreturn]] void Fail(std::string what) {
    throw Fault{std::move(what)};
}

// ---- accessors

struct Accessor {
    // Points into a buffer of the parsed model, so an Accessor must not outlive that model.
    const uint8_t* data = nullptr;
    size_t count = 0;
    // Bytes from the start of one element to the start of the next; at least the element's size.
    size_t stride = 0;
    int componentType = 0;
    int components = 0;
    // Integers stand for fractions: 0..1 when unsigned, -1..1 when signed.
    bool normalized = false;
};

size_t ComponentSize(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        // Zero marks a type that is not handled; View then refuses the accessor, as its element
        // size becomes zero.
        default:
            return 0;
    }
}

int ComponentCount(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        case TINYGLTF_TYPE_MAT4:
            return 16;
        // Also reached by 2x2 and 3x3 matrices, which nothing here reads.
        default:
            return 0;
    }
}

// Resolves an accessor to a pointer and a stride after checking its indices and byte ranges.
// Component and Index do no bounds checks of their own: they rely on this having run and on an
// element number below count.
Accessor View(const tinygltf::Model& gltf, int index, const std::string& what) {
    if (index < 0 || static_cast<size_t>(index) >= gltf.accessors.size()) Fail(what + " names a missing accessor");
    const tinygltf::Accessor& a = gltf.accessors[index];
    std::string named = what + " (accessor " + std::to_string(index) + ")";
    if (a.sparse.isSparse) Fail(named + " is sparse, which is not supported");
    if (a.count > kMaxElements) Fail(named + " has an absurd count of " + std::to_string(a.count));
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= gltf.bufferViews.size()) {
        Fail(named + " has no buffer view");
    }
    const tinygltf::BufferView& view = gltf.bufferViews[a.bufferView];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= gltf.buffers.size()) Fail(named + " has no buffer");
    const std::vector<unsigned char>& buffer = gltf.buffers[view.buffer].data;
    Accessor out;
    out.componentType = a.componentType;
    out.components = ComponentCount(a.type);
    out.normalized = a.normalized;
    out.count = a.count;
    size_t element = ComponentSize(a.componentType) * static_cast<size_t>(out.components);
    if (element == 0) Fail(named + " has an unknown component type");
    // A stride of zero means tightly packed: three floats per element then give a stride of 12.
    out.stride = view.byteStride ? view.byteStride : element;
    if (out.stride < element) Fail(named + " has a stride smaller than its elements");
    // The length is compared with what remains after the offset, because adding the two could
    // overflow and pass.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        Fail(named + " reaches past the end of its buffer");
    }
    // An empty accessor skips this, as count - 1 would wrap round.
    if (a.count > 0) {
        // The last element needs its own size and not a full stride. Three float vec3 at offset 4
        // with stride 16 end at 4 + 16 * 2 + 12 = 48, so a 48-byte view is enough.
        size_t last = a.byteOffset + out.stride * (a.count - 1) + element;
        if (a.byteOffset > view.byteLength || last > view.byteLength) Fail(named + " reaches past its buffer view");
    }
    out.data = buffer.data() + view.byteOffset + a.byteOffset;
    return out;
}

float Component(const Accessor& a, size_t element, int component) {
    const uint8_t* p = a.data + element * a.stride + static_cast<size_t>(component) * ComponentSize(a.componentType);
    // The argument is there for its type alone: it picks how many bytes are copied and how they
    // are read. Copying avoids unaligned reads.
    auto get = [p](auto zero) {
        decltype(zero) value;
        std::memcpy(&value, p, sizeof(value));
        return value;
    };
    switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return get(float{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            float v = get(uint8_t{});
            return a.normalized ? v / 255.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            float v = get(uint16_t{});
            return a.normalized ? v / 65535.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            float v = get(int8_t{});
            // Signed types have one more negative value than positive: -128 / 127 is about -1.008,
            // so it is held at -1.
            return a.normalized ? std::max(v / 127.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            float v = get(int16_t{});
            return a.normalized ? std::max(v / 32767.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return static_cast<float>(get(uint32_t{}));
        default:
            return 0.0f;
    }
}

// Reads indices as whole numbers. Going through Component would turn them into floats, which
// cannot hold each integer above 16,777,216.
uint32_t Index(const Accessor& a, size_t element) {
    const uint8_t* p = a.data + element * a.stride;
    switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return *p;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, p, sizeof(v));
            return v;
        }
        // ReadIndices has refused floats and signed types by now, so this is the 32-bit unsigned
        // case.
        default:
            return ReadU32(p);
    }
}

// Reads a whole accessor as float vectors, and fails on a wrong component count or on a value that
// is infinite or not a number. With floatsOnly off, normalised integers are accepted too, so an
// unsigned byte 255 arrives as 1.0; plain integers are refused either way.
template <int N>
std::vector<glm::vec<N, float>> ReadVectors(const Accessor& a, const std::string& what, bool floatsOnly) {
    if (a.components != N)
        Fail(what + " has " + std::to_string(a.components) + " components, not " + std::to_string(N));
    bool isFloat = a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    if (floatsOnly && !isFloat) Fail(what + " must be made of floats");
    if (!isFloat && !a.normalized) Fail(what + " must be floats or normalised integers");
    std::vector<glm::vec<N, float>> out(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        for (int c = 0; c < N; ++c) {
            float v = Component(a, i, c);
            if (!std::isfinite(v)) Fail(what + " holds a value that is not a number");
            out[i][c] = v;
        }
    }
    return out;
}

// ---- to left-handed space: z is negated

glm::vec3 FlipZ(glm::vec3 v) {
    return {v.x, v.y, -v.z};
}
// Mirroring z reverses turns about x and y and leaves turns about z alone. A quarter turn about y,
// with w and y both 0.707, comes out with y = -0.707.
glm::quat FlipRotation(glm::quat q) {
    return glm::quat(q.w, -q.x, -q.y, q.z);
}
// The mirror is its own inverse, so flipping a product equals multiplying the flipped factors.
// That is why nodes, bind matrices and keys can be flipped one by one and still agree once
// combined.
glm::mat4 FlipMatrix(const glm::mat4& m) {
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return mirror * m * mirror;
}

// Splits a matrix into translation, rotation and scale. Any shear is lost, since three lengths and
// a rotation cannot hold it.
NodeTransform Decompose(const glm::mat4& m) {
    NodeTransform t;
    t.translation = glm::vec3(m[3]);
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    t.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A negative determinant means the matrix mirrors, which no rotation can express, so the sign
    // goes to x. A scale of (1, 1, -1) becomes scale (-1, 1, 1) with a half turn about y, which
    // multiplies out to the same matrix.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.0f) t.scale.x = -t.scale.x;
    glm::mat3 rotation;
    // Dividing by the signed scale takes the mirroring out of the x axis again. An axis of length
    // zero stays zero and avoids a division by zero.
    for (int i = 0; i < 3; ++i) rotation[i] = t.scale[i] != 0.0f ? axes[i] / t.scale[i] : glm::vec3(0.0f);
    t.rotation = glm::normalize(glm::quat_cast(rotation));
    return t;
}

NodeTransform ReadTransform(const tinygltf::Node& node, const std::string& where) {
    // Returns false for a property that the file leaves out, so its default stays. One that is
    // present must have the right count and finite numbers, or loading stops.
    auto finite = [&where](const std::vector<double>& values, size_t size, const char* what) {
        if (values.empty()) return false;
        if (values.size() != size) Fail(where + ": " + what + " needs " + std::to_string(size) + " numbers");
        for (double v : values) {
            if (!std::isfinite(v)) Fail(where + ": " + what + " holds a value that is not a number");
        }
        return true;
    };
    // A matrix wins: when there is one, translation, rotation and scale are not looked at.
    if (finite(node.matrix, 16, "matrix")) {
        glm::mat4 m;
        // Both glTF and glm store matrices column by column, so the numbers are copied in order.
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[i]);
        return Decompose(FlipMatrix(m));
    }
    NodeTransform t;
    if (finite(node.translation, 3, "translation")) {
        t.translation = FlipZ({node.translation[0], node.translation[1], node.translation[2]});
    }
    if (finite(node.rotation, 4, "rotation")) {
        // The file stores x, y, z, w, while this constructor takes w first.
        glm::quat q(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                    static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        // A rotation of length zero cannot be normalised and is read as no rotation.
        t.rotation = glm::length(q) > 0.0f ? glm::normalize(FlipRotation(q)) : glm::quat(1, 0, 0, 0);
    }
    // Scale needs no flip: scaling along the axes gives the same result on either side of a z
    // mirror.
    if (finite(node.scale, 3, "scale")) t.scale = {node.scale[0], node.scale[1], node.scale[2]};
    return t;
}

// ---- parts

class Reader {
public:
    explicit Reader(const tinygltf::Model& model) : gltf(model) {}

    // Works once per Reader, as the model is moved out at the end. The parts keep the file's
    // numbering, so indices stored in nodes, skins and channels stay valid. The joint check comes
    // last because it needs nodes, meshes and skins together.
    ModelData Read() {
        ReadNodes();
        for (size_t i = 0; i < gltf.meshes.size(); ++i) model.meshes.push_back(ReadMesh(static_cast<int>(i)));
        for (size_t i = 0; i < gltf.skins.size(); ++i) model.skins.push_back(ReadSkin(static_cast<int>(i)));
        for (size_t i = 0; i < gltf.animations.size(); ++i) {
            model.animations.push_back(ReadAnimation(static_cast<int>(i)));
        }
        CheckSkinnedMeshes();
        return std::move(model);
    }

private:
    void ReadNodes() {
        size_t count = gltf.nodes.size();
        // Sized up front because a node may name a child with a higher number, whose parent is
        // written before that child is read.
        model.nodes.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const tinygltf::Node& source = gltf.nodes[i];
            ModelNode& node = model.nodes[i];
            std::string where = "node " + std::to_string(i) + (source.name.empty() ? "" : " \"" + source.name + "\"");
            node.name = source.name;
            node.transform = ReadTransform(source, where);
            node.mesh = CheckedIndex(source.mesh, gltf.meshes.size(), where + " names a missing mesh");
            node.skin = CheckedIndex(source.skin, gltf.skins.size(), where + " names a missing skin");
            for (int child : source.children) {
                if (child < 0 || static_cast<size_t>(child) >= count) Fail(where + " has a missing child");
                // Catches a node that is its own child, a child with two parents and a child
                // listed twice by the same parent. Longer loops pass here and are found below.
                if (model.nodes[child].parent != -1 || static_cast<size_t>(child) == i) {
                    Fail(where + " claims a child that already has a parent");
                }
                model.nodes[child].parent = static_cast<int>(i);
                node.children.push_back(child);
            }
        }
        for (size_t i = 0; i < count; ++i) {
            // A loop of parents would send every walk up the tree round forever.
            size_t steps = 0;
            for (int at = model.nodes[i].parent; at != -1; at = model.nodes[at].parent) {
                // Among count nodes a path to the root has at most count - 1 steps. If nodes 0 and
                // 1 are each other's parent, the third step exceeds 2 and loading fails.
                if (++steps > count) Fail("the node tree has a loop");
            }
            if (model.nodes[i].parent == -1) model.roots.push_back(static_cast<int>(i));
        }
    }

    // -1 means the file names nothing and is passed through; other values outside the list are
    // faults.
    static int CheckedIndex(int index, size_t size, const std::string& fault) {
        if (index == -1) return -1;
        if (index < 0 || static_cast<size_t>(index) >= size) Fail(fault);
        return index;
    }

    ModelMesh ReadMesh(int index) {
        const tinygltf::Mesh& source = gltf.meshes[index];
        ModelMesh mesh;
        mesh.name = source.name;
        for (size_t p = 0; p < source.primitives.size(); ++p) {
            const tinygltf::Primitive& primitive = source.primitives[p];
            // An unset mode counts as triangles. Strips and fans are skipped here as well, so the
            // mesh can end up with fewer primitives than the file, or none.
            if (primitive.mode != -1 && primitive.mode != kTriangles) continue;  // points and lines are not drawn
            std::string where = "mesh " + std::to_string(index) +
                                (source.name.empty() ? "" : " \"" + source.name + "\"") + " primitive " +
                                std::to_string(p);
            mesh.primitives.push_back(ReadPrimitive(primitive, where));
        }
        return mesh;
    }

    // Positions are read first because their count is the measure for the other attributes and the
    // limit for the indices.
    ModelPrimitive ReadPrimitive(const tinygltf::Primitive& primitive, const std::string& where) {
        ModelPrimitive out;
        MeshData& data = out.data;
        auto attribute = [&primitive](const char* name) {
            auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        int position = attribute("POSITION");
        if (position < 0) Fail(where + " has no positions");
        for (const glm::vec3& p :
             ReadVectors<3>(View(gltf, position, where + " POSITION"), where + " POSITION", true)) {
            data.positions.push_back(FlipZ(p));
        }
        size_t vertices = data.positions.size();
        auto sized = [&](size_t n, const char* what) {
            if (n != vertices)
                Fail(where + " has " + std::to_string(n) + " " + what + " for " + std::to_string(vertices) +
                     " positions");
        };
        if (int normal = attribute("NORMAL"); normal >= 0) {
            for (const glm::vec3& n : ReadVectors<3>(View(gltf, normal, where + " NORMAL"), where + " NORMAL", true)) {
                data.normals.push_back(FlipZ(n));
            }
            sized(data.normals.size(), "normals");
        }
        if (int uv = attribute("TEXCOORD_0"); uv >= 0) {
            for (const glm::vec2& t :
                 ReadVectors<2>(View(gltf, uv, where + " TEXCOORD_0"), where + " TEXCOORD_0", false)) {
                // In the file v runs down from the top of the picture, here it runs up from the
                // bottom: 0.25 becomes 0.75.
                data.uvs.emplace_back(t.x, 1.0f - t.y);
            }
            sized(data.uvs.size(), "uvs");
        }
        ReadColors(attribute("COLOR_0"), where, data);
        // A colour accessor with no elements counts as no colours and does not fail.
        if (!data.colors.empty()) sized(data.colors.size(), "colours");
        ReadSkinWeights(attribute("JOINTS_0"), attribute("WEIGHTS_0"), where, data);
        if (!data.joints.empty()) sized(data.joints.size(), "joints");
        ReadIndices(primitive.indices, where, data);
        // Comes after ReadIndices, so that the triangles are in place and already turned for the
        // mirrored space.
        if (data.normals.empty()) data.RecalculateNormals();
        data.RecalculateBounds();
        ReadMaterial(primitive.material, where, out);
        return out;
    }

    void ReadColors(int accessor, const std::string& where, MeshData& data) {
        if (accessor < 0) return;
        std::string what = where + " COLOR_0";
        Accessor a = View(gltf, accessor, what);
        // Colours without alpha become opaque. Any count other than 3 or 4 is refused by the
        // four-component read.
        if (a.components == 3) {
            for (const glm::vec3& c : ReadVectors<3>(a, what, false)) data.colors.emplace_back(c, 1.0f);
        } else {
            data.colors = ReadVectors<4>(a, what, false);
        }
        for (glm::vec4& c : data.colors) c = LinearToDisplay(c);
    }

    void ReadSkinWeights(int jointsAccessor, int weightsAccessor, const std::string& where, MeshData& data) {
        if (jointsAccessor < 0 && weightsAccessor < 0) return;
        if (jointsAccessor < 0 || weightsAccessor < 0)
            Fail(where + " has joints without weights or weights without joints");
        Accessor joints = View(gltf, jointsAccessor, where + " JOINTS_0");
        if (joints.components != 4 || (joints.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                       joints.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)) {
            Fail(where + " JOINTS_0 must be four unsigned bytes or shorts");
        }
        // Joint numbers are indices and not fractions: if the flag stayed set, joint 255 in bytes
        // would be read as 1.
        joints.normalized = false;
        for (size_t i = 0; i < joints.count; ++i) {
            // Going through float is exact here, as values up to 65535 fit without rounding.
            data.joints.emplace_back(Component(joints, i, 0), Component(joints, i, 1), Component(joints, i, 2),
                                     Component(joints, i, 3));
        }
        data.weights = ReadVectors<4>(View(gltf, weightsAccessor, where + " WEIGHTS_0"), where + " WEIGHTS_0", false);
        // ReadPrimitive compares the joints with the positions, so this equality covers the
        // weights too.
        if (data.weights.size() != data.joints.size()) Fail(where + " has different numbers of joints and weights");
    }

    void ReadIndices(int accessor, const std::string& where, MeshData& data) {
        size_t vertices = data.positions.size();
        if (accessor < 0) {
            // Without indices the vertices are taken in order, three to a triangle.
            for (size_t i = 0; i < vertices; ++i) data.indices.push_back(static_cast<uint32_t>(i));
        } else {
            Accessor a = View(gltf, accessor, where + " indices");
            if (a.components != 1 || a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ||
                a.componentType == TINYGLTF_COMPONENT_TYPE_BYTE || a.componentType == TINYGLTF_COMPONENT_TYPE_SHORT) {
                Fail(where + " indices must be unsigned integers");
            }
            for (size_t i = 0; i < a.count; ++i) {
                uint32_t index = Index(a, i);
                // Checked for each index, since later steps use it to reach into the vertex
                // arrays.
                if (index >= vertices) Fail(where + " has an index past its vertices");
                data.indices.push_back(index);
            }
        }
        // Makes sure the swap below leaves no stray corner. An empty list passes.
        if (data.indices.size() % 3 != 0) Fail(where + " has an index count that is not a multiple of three");
        // Mirroring z turns every triangle over; swapping two corners turns it back.
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3) std::swap(data.indices[i + 1], data.indices[i + 2]);
    }

    void ReadMaterial(int index, const std::string& where, ModelPrimitive& out) {
        // Without a material, the primitive keeps its default colour and flags.
        if (index < 0) return;
        if (static_cast<size_t>(index) >= gltf.materials.size()) Fail(where + " names a missing material");
        const tinygltf::Material& m = gltf.materials[index];
        out.materialName = m.name;
        const std::vector<double>& factor = m.pbrMetallicRoughness.baseColorFactor;
        if (factor.size() == 4) {
            for (int c = 0; c < 4; ++c)
                out.baseColor[c] = std::isfinite(factor[c]) ? static_cast<float>(factor[c]) : 1.0f;
            out.baseColor = LinearToDisplay(out.baseColor);
        }
        // Cut-out materials, mode MASK, count as not blended.
        out.blended = m.alphaMode == "BLEND";
        out.doubleSided = m.doubleSided;
    }

    ModelSkin ReadSkin(int index) {
        const tinygltf::Skin& source = gltf.skins[index];
        std::string where = "skin " + std::to_string(index) + (source.name.empty() ? "" : " \"" + source.name + "\"");
        ModelSkin skin;
        skin.name = source.name;
        for (int joint : source.joints) {
            skin.joints.push_back(CheckedIndex(joint, gltf.nodes.size(), where + " names a missing joint node"));
            // CheckedIndex lets -1 through as "none", but a joint has to name a node.
            if (joint == -1) Fail(where + " names a missing joint node");
        }
        if (skin.joints.size() > static_cast<size_t>(kMaxJoints)) {
            Fail(where + " has " + std::to_string(skin.joints.size()) + " joints; at most " +
                 std::to_string(kMaxJoints) + " can be drawn");
        }
        if (source.inverseBindMatrices < 0) {
            // Without matrices in the file, identity is used, so JointMatrices can rely on one
            // matrix per joint.
            skin.inverseBindMatrices.assign(skin.joints.size(), glm::mat4(1.0f));
            return skin;
        }
        Accessor a = View(gltf, source.inverseBindMatrices, where + " inverse bind matrices");
        if (a.components != 16 || a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            Fail(where + " inverse bind matrices must be 4x4 floats");
        }
        // More matrices than joints are accepted, and the surplus is not read.
        if (a.count < skin.joints.size()) Fail(where + " has fewer inverse bind matrices than joints");
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            glm::mat4 m;
            for (int c = 0; c < 16; ++c) glm::value_ptr(m)[c] = Component(a, j, c);
            skin.inverseBindMatrices.push_back(FlipMatrix(m));
        }
        return skin;
    }

    ModelAnimation ReadAnimation(int index) {
        const tinygltf::Animation& source = gltf.animations[index];
        std::string where =
            "animation " + std::to_string(index) + (source.name.empty() ? "" : " \"" + source.name + "\"");
        ModelAnimation animation;
        animation.name = source.name;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            // A channel without a target node has nothing to move and is left out.
            if (channel.target_node < 0) continue;
            AnimationChannel out;
            if (channel.target_path == "translation") {
                out.path = AnimationPath::Translation;
            } else if (channel.target_path == "rotation") {
                out.path = AnimationPath::Rotation;
            } else if (channel.target_path == "scale") {
                out.path = AnimationPath::Scale;
            } else {
                continue;  // morph weights: no morph targets here
            }
            out.node = CheckedIndex(channel.target_node, gltf.nodes.size(), where + " targets a missing node");
            if (channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= source.samplers.size()) {
                Fail(where + " has a channel with a missing sampler");
            }
            ReadSampler(source.samplers[channel.sampler], where, out);
            // Key times do not go backwards, so the last is the latest. Channels ending at 1.5 and
            // 2.0 give a duration of 2.0.
            if (!out.times.empty()) animation.duration = std::max(animation.duration, out.times.back());
            animation.channels.push_back(std::move(out));
        }
        return animation;
    }

    // Fills the channel with one value per key, already mirrored. The path must be set beforehand,
    // as it decides how values are read and flipped.
    void ReadSampler(const tinygltf::AnimationSampler& sampler, const std::string& where, AnimationChannel& out) {
        bool cubic = sampler.interpolation == "CUBICSPLINE";
        // Cubic curves lose their tangents and play as straight lines between their keys.
        out.interpolation =
            sampler.interpolation == "STEP" ? AnimationInterpolation::Step : AnimationInterpolation::Linear;
        Accessor input = View(gltf, sampler.input, where + " key times");
        for (const glm::vec1& t : ReadVectors<1>(input, where + " key times", true)) {
            // Equal neighbouring times are allowed, which makes a jump.
            if (!out.times.empty() && t.x < out.times.back()) Fail(where + " has key times that go backwards");
            out.times.push_back(t.x);
        }
        Accessor output = View(gltf, sampler.output, where + " key values");
        size_t perKey = cubic ? 3 : 1;
        // Four cubic keys need 12 values, four keys of another kind need 4. The reads below rely
        // on this match.
        if (output.count != out.times.size() * perKey) Fail(where + " has different numbers of key times and values");
        std::vector<glm::vec4> values;
        if (out.path == AnimationPath::Rotation) {
            values = ReadVectors<4>(output, where + " key values", false);
        } else {
            for (const glm::vec3& v : ReadVectors<3>(output, where + " key values", true)) values.emplace_back(v, 0.0f);
        }
        for (size_t k = 0; k < out.times.size(); ++k) {
            // For a cubic key k = 2 this takes value 2 * 3 + 1 = 7, the middle one of 6, 7 and 8.
            glm::vec4 v = values[k * perKey + (cubic ? 1 : 0)];  // a cubic key stores in-tangent, value, out-tangent
            if (out.path == AnimationPath::Translation) v.z = -v.z;
            if (out.path == AnimationPath::Rotation) {
                glm::quat q = FlipRotation(glm::quat(v.w, v.x, v.y, v.z));
                // A key of length zero becomes no rotation, so SampleChannel blends unit
                // quaternions.
                q = glm::length(q) > 0.0f ? glm::normalize(q) : glm::quat(1, 0, 0, 0);
                // Stored as x, y, z, w, the order that SampleChannel and SampleAnimation unpack.
                v = {q.x, q.y, q.z, q.w};
            }
            out.values.push_back(v);
        }
    }

    // A mesh does not name its skin; a node pairs them. So joint numbers can be checked only per
    // node, after both have been read. Without this, a vertex could point past the end of the list
    // that JointMatrices returns.
    void CheckSkinnedMeshes() {
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            const ModelNode& node = model.nodes[i];
            if (node.mesh < 0 || node.skin < 0) continue;
            size_t joints = model.skins[node.skin].joints.size();
            for (const ModelPrimitive& primitive : model.meshes[node.mesh].primitives) {
                for (const glm::u16vec4& j : primitive.data.joints) {
                    // Applies to the four joints of a vertex even where the weight is zero. With
                    // 20 joints the highest number allowed is 19.
                    if (std::max({j.x, j.y, j.z, j.w}) >= joints) {
                        Fail("node " + std::to_string(i) + " uses a joint that its skin does not have");
                    }
                }
            }
        }
    }

    const tinygltf::Model& gltf;
    ModelData model;
};

// Keeps folders out of error messages: "models/fox.glb" becomes "fox.glb".
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---- public

glm::mat4 NodeTransform::Matrix() const {
    // Applied from right to left: scale, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

// Names need not be unique; the lowest index wins, and -1 means none was found. Each call searches
// the whole list in turn.
int ModelData::FindNode(const std::string& name) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int ModelData::FindAnimation(const std::string& name) const {
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

ModelLoad LoadGltf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, BaseName(path) + ": the file cannot be opened"};
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    // Checked before the buffer is made, so a huge file costs no memory.
    if (size < 0 || static_cast<size_t>(size) > kMaxFileBytes) return {{}, BaseName(path) + ": the file is too large"};
    file.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return {{}, BaseName(path) + ": the file cannot be read"};
    return LoadGltfFromMemory(bytes, BaseName(path));
}

// Returns either a model with an empty error or an empty model with a message that starts with the
// name. Faults in the content come back as that message and not as exceptions.
ModelLoad LoadGltfFromMemory(std::span<const uint8_t> bytes, const std::string& name) {
    ModelLoad result;
    auto fail = [&](const std::string& what) {
        result.model = {};
        result.error = name + ": " + what;
        return result;
    };
    if (bytes.empty()) return fail("the file is empty");
    if (bytes.size() > kMaxFileBytes) return fail("the file is too large");
    // Content decides between binary and text, not the file's extension. Fewer than four bytes are
    // treated as text.
    bool binary = bytes.size() >= 4 && ReadU32(bytes.data()) == kGlbMagic;
    if (binary) {
        if (std::string fault = CheckGlb(bytes); !fault.empty()) return fail(fault);
    }
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(SkipImage, nullptr);
    parser.SetFsCallbacks({AnyFileExists, SamePath, NoRead, NoWrite, nullptr});
    tinygltf::Model gltf;
    std::string error, warning;
    bool parsed = false;
    // The parser may throw on malformed input besides returning false, so both ways lead to a
    // message.
    try {
        auto length = static_cast<unsigned>(bytes.size());
        parsed = binary ? parser.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), length, "")
                        : parser.LoadASCIIFromString(&gltf, &error, &warning,
                                                     reinterpret_cast<const char*>(bytes.data()), length, "");
    } catch (const std::exception& e) {
        return fail(std::string("cannot be parsed: ") + e.what());
    }
    if (!parsed) {
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        return fail(error.empty() ? "cannot be parsed" : error);
    }
    try {
        // The model is copied out of gltf here, so nothing in the result refers to the parser's
        // data afterwards.
        result.model = Reader(gltf).Read();
    } catch (const Fault& fault) {
        return fail(fault.what);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return result;
}

// One transform per node, in node order, which is the indexing that SampleAnimation and
// WorldMatrices expect.
std::vector<NodeTransform> RestPose(const ModelData& model) {
    std::vector<NodeTransform> pose;
    pose.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes) pose.push_back(node.transform);
    return pose;
}

namespace {

// Needs at least one key, which SampleAnimation checks. Times outside the keys hold the first or
// last value, so looping is up to the caller.
glm::vec4 SampleChannel(const AnimationChannel& channel, float time) {
    const std::vector<float>& times = channel.times;
    if (times.size() == 1 || time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values.back();
    // Finds the first key later than time. With keys at 0, 1 and 2 and time 1.5, next is 2, prev
    // is 1 and t is 0.5. The returns above keep next between 1 and the last key, so prev exists.
    size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t prev = next - 1;
    // A step channel holds the earlier key until the next one is reached. Where keys share a time,
    // the later of them counts.
    if (channel.interpolation == AnimationInterpolation::Step) return channel.values[prev];
    float span = times[next] - times[prev];
    float t = span > 0.0f ? (time - times[prev]) / span : 0.0f;
    glm::vec4 a = channel.values[prev], b = channel.values[next];
    if (channel.path != AnimationPath::Rotation) return a + (b - a) * t;
    // Rotations follow the arc between the keys; a straight blend of the components would change
    // the quaternion's length and the turning speed.
    glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), t);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

// Overwrites only the parts that have a channel, so the pose must hold sensible values beforehand,
// such as those of RestPose. When a pose is reused, parts that the new animation does not move
// keep their old values.
void SampleAnimation(const ModelAnimation& animation, float time, std::vector<NodeTransform>& pose) {
    for (const AnimationChannel& channel : animation.channels) {
        // Channels without keys, or for a node beyond the pose, are passed over.
        if (channel.node < 0 || static_cast<size_t>(channel.node) >= pose.size() || channel.values.empty()) continue;
        glm::vec4 v = SampleChannel(channel, time);
        NodeTransform& t = pose[channel.node];
        switch (channel.path) {
            case AnimationPath::Translation:
                t.translation = glm::vec3(v);
                break;
            case AnimationPath::Rotation:
                t.rotation = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
                break;
            case AnimationPath::Scale:
                t.scale = glm::vec3(v);
                break;
        }
    }
}

// Walks down from the roots so that a parent's matrix is ready before its children need it. The
// recursion ends because ReadNodes has refused loops, and it goes as deep as the tree.
std::vector<glm::mat4> WorldMatrices(const ModelData& model, const std::vector<NodeTransform>& pose) {
    std::vector<glm::mat4> world(model.nodes.size(), glm::mat4(1.0f));
    std::function<void(int, const glm::mat4&)> visit = [&](int node, const glm::mat4& parent) {
        glm::mat4 local =
            static_cast<size_t>(node) < pose.size() ? pose[node].Matrix() : model.nodes[node].transform.Matrix();
        world[node] = parent * local;
        for (int child : model.nodes[node].children) visit(child, world[node]);
    };
    for (int root : model.roots) visit(root, glm::mat4(1.0f));
    return world;
}

// Gives one matrix per joint in the skin's order, which is the numbering that the vertices use. An
// unknown skin gives an empty list.
std::vector<glm::mat4> JointMatrices(const ModelData& model, int skin, const std::vector<glm::mat4>& world,
                                     int meshNode) {
    std::vector<glm::mat4> joints;
    if (skin < 0 || static_cast<size_t>(skin) >= model.skins.size()) return joints;
    const ModelSkin& s = model.skins[skin];
    // Takes the result back into the mesh node's space, so drawing with that node's world matrix
    // does not apply it twice. Without a valid mesh node the matrices stay in model space.
    glm::mat4 toMesh =
        meshNode >= 0 && static_cast<size_t>(meshNode) < world.size() ? glm::inverse(world[meshNode]) : glm::mat4(1.0f);
    for (size_t j = 0; j < s.joints.size(); ++j) {
        glm::mat4 jointWorld = static_cast<size_t>(s.joints[j]) < world.size() ? world[s.joints[j]] : glm::mat4(1.0f);
        // From right to left: a vertex goes from the bind pose into the joint's space, out to
        // where the joint is now, then into mesh space. In the bind pose, with the mesh node at
        // the origin, the product is identity when the bind matrix is the inverse of the joint's
        // world matrix.
        joints.push_back(toMesh * jointWorld * s.inverseBindMatrices[j]);
    }
    return joints;
}

}  // namespace engine
