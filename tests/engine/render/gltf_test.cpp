/*
 * Builds a small skinned, animated glTF asset in memory and feeds it to the loader, checking the
 * conversion into left-handed space, the sampling of an animation and the errors given for damaged
 * input. The StripFile constructor packs arrays into one binary buffer and writes a buffer view
 * for each; Json wraps those views in a document that refers to them by number, and Glb or Gltf
 * packages the result. The order of the Put calls is therefore tied to the accessor indices in
 * Json, and changing one means changing the other.
 */
#include "engine/render/gltf.h"

#include <cstring>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// A two-joint skinned strip, as a right-handed exporter writes it: root joint at the origin, tip joint at
// (0, 1, 0.5), an animation that turns the tip 90 degrees about x, and a base colour.
struct StripFile {
    std::vector<uint8_t> bin;
    std::string views;

    template <class T>
    void Put(const std::vector<T>& values) {
        // Taken before the append, and a multiple of four because the previous Put padded the
        // buffer. With the constructor's arrays the views start at 0, 48, 80, 144, 156, 284 and
        // 292, and the buffer ends at 324.
        size_t offset = bin.size();
        const auto* raw = reinterpret_cast<const uint8_t*>(values.data());
        bin.insert(bin.end(), raw, raw + values.size() * sizeof(T));
        while (bin.size() % 4) bin.push_back(0);
        // The length leaves out the padding, so a view covers just its own values.
        views += std::string(views.empty() ? "" : ",") + R"({"buffer":0,"byteOffset":)" + std::to_string(offset) +
                 R"(,"byteLength":)" + std::to_string(values.size() * sizeof(T)) + "}";
    }

    // The nth call becomes buffer view n, counted from 0, which Json's accessors rely on.
    StripFile() {
        Put(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1});                 // positions
        // Four indices per vertex: the two lower vertices follow joint 0 and the two upper ones
        // joint 1, with the full weight in the first slot.
        Put(std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});  // joints
        Put(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});     // weights
        Put(std::vector<uint16_t>{0, 1, 2, 2, 1, 3});
        // Column by column, so the translation is in the last four numbers of each matrix. The
        // second one moves by (0, -1, -0.5), undoing the tip joint's place at (0, 1, 0.5).
        Put(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0,     1,  // inverse bind matrices
                               1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, -0.5f, 1});
        Put(std::vector<float>{0, 1});                                        // key times
        // No turn at the first key, then 90 degrees about x: the half angle is 45 degrees, whose
        // sine and cosine are both 0.7071.
        Put(std::vector<float>{0, 0, 0, 1, 0.70710678f, 0, 0, 0.70710678f});  // rotations x, y, z, w
    }

    // The caller passes the whole buffer entry, since a GLB gives just a length there while a text
    // file adds a uri. Counts and component types must agree with what the constructor packed:
    // 5126 goes with the float arrays and 5123 with the uint16_t ones.
    std::string Json(const std::string& buffer) const {
        return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0,1]}],)"
               R"("nodes":[{"name":"Arm","mesh":0,"skin":0},{"name":"Root","children":[2]},)"
               R"({"name":"Tip","translation":[0,1,0.5]}],)"
               R"("meshes":[{"name":"strip","primitives":[{"attributes":{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2},)"
               R"("indices":3,"material":0}]}],)"
               R"("materials":[{"name":"skin","pbrMetallicRoughness":{"baseColorFactor":[0.8,0.5,0.2,1]}}],)"
               R"("skins":[{"joints":[1,2],"inverseBindMatrices":4}],)"
               R"("animations":[{"name":"Wave","channels":[{"sampler":0,"target":{"node":2,"path":"rotation"}}],)"
               R"("samplers":[{"input":5,"output":6}]}],)"
               R"("accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3"},)"
               R"({"bufferView":1,"componentType":5123,"count":4,"type":"VEC4"},)"
               R"({"bufferView":2,"componentType":5126,"count":4,"type":"VEC4"},)"
               R"({"bufferView":3,"componentType":5123,"count":6,"type":"SCALAR"},)"
               R"({"bufferView":4,"componentType":5126,"count":2,"type":"MAT4"},)"
               R"({"bufferView":5,"componentType":5126,"count":2,"type":"SCALAR"},)"
               R"({"bufferView":6,"componentType":5126,"count":2,"type":"VEC4"}],)"
               R"("bufferViews":[)" +
               views + R"(],"buffers":[)" + buffer + "]}";
    }

    // Lowest byte first whatever the host's byte order: 2 becomes 02 00 00 00.
    static void PutU32(std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }

    // Replaces the first match of edit in the JSON, if one is given. The text must occur there,
    // because replacing at npos throws std::out_of_range.
    std::vector<uint8_t> Glb(const std::string& edit = "", const std::string& with = "") const {
        std::string json = Json(R"({"byteLength":)" + std::to_string(bin.size()) + "}");
        // Done before the padding and the lengths are worked out, so the container stays well
        // formed and the loader gets as far as the spoiled JSON.
        if (!edit.empty()) json.replace(json.find(edit), edit.size(), with);
        while (json.size() % 4) json += ' ';
        std::vector<uint8_t> out;
        PutU32(out, 0x46546C67);
        PutU32(out, 2);
        // The total counts the 12-byte header, the 8-byte head of each chunk and both bodies. The
        // JSON was padded with spaces to a multiple of four; Put already did the same for the
        // buffer.
        PutU32(out, static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        PutU32(out, static_cast<uint32_t>(json.size()));
        PutU32(out, 0x4E4F534A);
        out.insert(out.end(), json.begin(), json.end());
        PutU32(out, static_cast<uint32_t>(bin.size()));
        PutU32(out, 0x004E4942);
        out.insert(out.end(), bin.begin(), bin.end());
        return out;
    }

    // The uri goes in unescaped, so it must not hold quotes or backslashes.
    std::string Gltf(const std::string& uri) const {
        return Json(R"({"byteLength":)" + std::to_string(bin.size()) + R"(,"uri":")" + uri + R"("})");
    }

    std::string DataUri() const {
        static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text = "data:application/octet-stream;base64,";
        for (size_t i = 0; i < bin.size(); i += 3) {
            // Three bytes make a 24-bit group that is read as four 6-bit digits; bytes past the
            // end count as zero.
            uint32_t n =
                bin[i] << 16 | (i + 1 < bin.size() ? bin[i + 1] << 8 : 0) | (i + 2 < bin.size() ? bin[i + 2] : 0);
            // A group with r bytes left gives r + 1 digits and fills up with '='. One leftover
            // byte gives two digits and two '='.
            for (size_t k = 0; k < 4; ++k) text += i + k <= bin.size() ? digits[(n >> (18 - 6 * k)) & 63] : '=';
        }
        return text;
    }
};

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

// Both packagings hold the same asset, so one set of expectations must fit either.
TEST(Gltf, SkinnedModelLoadsIntoLeftHandedSpace) {
    StripFile file;
    for (bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "glb" : "gltf with an embedded buffer");
        ModelLoad load = binary ? LoadGltfFromMemory(file.Glb(), "strip.glb")
                                : LoadGltfFromMemory(Bytes(file.Gltf(file.DataUri())), "strip.gltf");
        ASSERT_TRUE(load.Ok()) << load.error;
        const ModelData& model = load.model;
        ASSERT_EQ(model.skins.size(), 1u);
        EXPECT_EQ(model.skins[0].joints, (std::vector<int>{1, 2}));
        EXPECT_EQ(model.nodes[2].parent, 1);
        EXPECT_EQ(model.roots, (std::vector<int>{0, 1}));
        EXPECT_TRUE(Near(model.nodes[2].transform.translation, {0, 1, -0.5f})) << "z is negated";

        const ModelPrimitive& strip = model.meshes.at(0).primitives.at(0);
        EXPECT_TRUE(Near(strip.data.positions[3], {1, 1, -1}));
        // Negating z mirrors the triangles, so two corners of each are swapped to keep the same
        // side in front: 2, 1, 3 becomes 2, 3, 1.
        EXPECT_EQ(strip.data.indices, (std::vector<uint32_t>{0, 2, 1, 2, 3, 1})) << "winding turned back";
        EXPECT_TRUE(strip.data.Skinned());
        // The file's linear factor, in the display's space: sRGB's 0.906, 0.735, 0.485.
        EXPECT_NEAR(strip.baseColor.r, 0.9063f, 1e-3f);
        EXPECT_NEAR(strip.baseColor.g, 0.7354f, 1e-3f);
        EXPECT_NEAR(strip.baseColor.b, 0.4845f, 1e-3f);
        // Compared exactly, since alpha must skip the sRGB curve that turns green's 0.5 into
        // 0.7354.
        EXPECT_EQ(strip.baseColor.a, 1) << "alpha is not a colour";
        EXPECT_EQ(strip.data.normals.size(), 4u) << "made when the file has none";

        std::vector<NodeTransform> pose = RestPose(model);
        // At rest a joint's world matrix cancels its inverse bind matrix. That needs both to be
        // mirrored: with just the nodes converted, the tip would leave points 1 too low in z.
        for (const glm::mat4& joint : JointMatrices(model, 0, WorldMatrices(model, pose), 0)) {
            EXPECT_TRUE(Near(joint * glm::vec4(1, 2, 3, 1), {1, 2, 3})) << "the rest pose is the bind pose";
        }
    }
}

TEST(Gltf, AnimationSamplesBetweenKeys) {
    ModelLoad load = LoadGltfFromMemory(StripFile().Glb(), "strip.glb");
    ASSERT_TRUE(load.Ok()) << load.error;
    const ModelAnimation& wave = load.model.animations.at(load.model.FindAnimation("Wave"));
    EXPECT_FLOAT_EQ(wave.duration, 1.0f);
    // Sampling starts from the rest pose because the animation drives the tip's rotation alone;
    // its translation has to come from here.
    std::vector<NodeTransform> pose = RestPose(load.model);
    SampleAnimation(wave, 0.5f, pose);
    // 45 degrees about x in the file's space; mirrored, the tip's up turns towards -z.
    glm::vec3 up = pose[2].rotation * glm::vec3(0, 1, 0);
    EXPECT_TRUE(Near(up, {0, 0.70710678f, -0.70710678f})) << up.x << " " << up.y << " " << up.z;
    // Far past the one second the animation lasts, so this tells holding from looping or
    // extrapolating.
    SampleAnimation(wave, 7.0f, pose);
    EXPECT_TRUE(Near(pose[2].rotation * glm::vec3(0, 1, 0), {0, 0, -1})) << "held at the last key";

    std::vector<glm::mat4> world = WorldMatrices(load.model, pose);
    std::vector<glm::mat4> joints = JointMatrices(load.model, 0, world, 0);
    // The strip's third vertex after mirroring. Relative to the tip at (0, 1, -0.5) it is (0, 0,
    // -0.5); the quarter turn makes that (0, -0.5, 0), and adding the tip back gives (0, 0.5,
    // -0.5).
    glm::vec3 topCorner = joints[1] * glm::vec4(0, 1, -1, 1);
    EXPECT_TRUE(Near(topCorner, {0, 0.5f, -0.5f}))
        << "turned a quarter about the tip: " << topCorner.y << " " << topCorner.z;
}

TEST(Gltf, DamagedFilesGiveNamedErrors) {
    StripFile file;
    std::vector<uint8_t> whole = file.Glb();
    // Tries each proper prefix, from no bytes to one byte short of the whole. Every one must fail
    // with a message that starts with the file's name.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        ModelLoad load = LoadGltfFromMemory(part, "hand.glb");
        ASSERT_FALSE(load.Ok()) << "cut at " << cut;
        ASSERT_EQ(load.error.rfind("hand.glb: ", 0), 0u) << load.error;
    }
    struct Case {
        const char* edit;
        const char* with;
        const char* says;
    };
    // Each entry spoils one fact about the asset. For example, a count of 5 needs 60 bytes from a
    // 48-byte view, node 7 does not exist among three nodes, and accessor 3 holds the integer
    // indices, which cannot serve as key times.
    const Case cases[] = {
        {R"("count":4,"type":"VEC3")", R"("count":4000000000,"type":"VEC3")", "absurd count"},
        {R"("count":4,"type":"VEC3")", R"("count":5,"type":"VEC3")", "reaches past"},
        {R"("bufferView":3,)", R"("bufferView":99,)", "bufferView"},
        {R"("children":[2])", R"("children":[2,1])", "already has a parent"},
        {R"({"name":"Tip",)", R"({"name":"Tip","children":[1],)", "loop"},
        {R"("joints":[1,2])", R"("joints":[1,7])", "missing joint"},
        {R"("mesh":0,)", R"("mesh":3,)", "missing mesh"},
        {R"("translation":[0,1,0.5])", R"("translation":[0,1])", "translation needs 3"},
        {R"("input":5)", R"("input":3)", "must be made of floats"},
    };
    for (const Case& c : cases) {
        ModelLoad load = LoadGltfFromMemory(file.Glb(c.edit, c.with), "hand.glb");
        EXPECT_NE(load.error.find(c.says), std::string::npos) << c.with << " gave: " << load.error;
        EXPECT_EQ(load.error.rfind("hand.glb: ", 0), 0u) << load.error;
    }
    std::string json = file.Gltf(file.DataUri());
    ModelLoad cutText = LoadGltfFromMemory(Bytes(json.substr(0, json.size() / 2)), "hand.gltf");
    EXPECT_EQ(cutText.error.rfind("hand.gltf: ", 0), 0u) << cutText.error;
    ModelLoad outside = LoadGltfFromMemory(Bytes(file.Gltf("../../../etc/passwd")), "hand.gltf");
    EXPECT_NE(outside.error.find("is not read"), std::string::npos)
        << "nothing outside the file is opened: " << outside.error;
    // The message carries the last part of the path, without its folders.
    EXPECT_EQ(LoadGltf("/no/such/hand.glb").error, "hand.glb: the file cannot be opened");
}

}  // namespace
}  // namespace engine::testing
