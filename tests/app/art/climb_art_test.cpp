// The climb's baked art, read back as the game reads it: the names the scene codes against, the clips the animators
// play, the hand's two materials, and rungs whose catch areas sit where the hands close (x = +-0.47, sphere 0.2).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/gltf.h"
#include "engine/storage/image_io.h"

namespace {

namespace fs = std::filesystem;

// The hand's sphere spans 0.27 to 0.67 on the right and the mirror of that on the left, so a rung
// that must miss a hand has to stop short of 0.27 on that side.
constexpr float kGripX = 0.47f;
constexpr float kGripRadius = 0.2f;
// Seconds the moving rung must stand still on each side during one pass of a clip.
constexpr float kMinRest = 0.8f;

// Reads the built assets, not those of the source tree, so the art must have been baked into the
// build folder before these tests run.
fs::path Resources() {
    return fs::path(LADDER_BUILD_DIR) / "Assets" / "Resources";
}

// A failed load is recorded with its error, but the model is still returned and the test goes on.
// An EXPECT is needed here because ASSERT cannot be used in a function that returns a value.
engine::ModelData Load(const std::string& name) {
    engine::ModelLoad load = engine::LoadGltf((Resources() / "App/Model/Climb" / (name + ".glb")).string());
    EXPECT_TRUE(load.Ok()) << load.error;
    return load.model;
}

// Gives one name per primitive, repeats included; the caller only asks whether a name is among
// them.
std::vector<std::string> MaterialNames(const engine::ModelData& model) {
    std::vector<std::string> names;
    for (const auto& mesh : model.meshes)
        for (const auto& primitive : mesh.primitives) names.push_back(primitive.materialName);
    return names;
}

TEST(ClimbArt, ModelsHaveTheirClipsAndMaterials) {
    struct Case {
        std::string model;
        std::vector<std::string> clips;
        std::vector<std::string> materials;
    };
    // An empty list asks for no clips or no particular materials; such a model must still load and
    // hold at least one mesh. Extra clips and materials in a model are accepted.
    const std::vector<Case> cases = {
        {"hand_right",
         {"Idle", "OpenAndClose", "DidntCatch", "FallDownHand", "FallTopHand", "FinishDownHand", "FinishTopHand"},
         {"Skin", "Shirt"}},
        {"rung_moving", {"Move0", "Move1", "Move2"}, {}},
        {"rung_long", {}, {"Wood"}},
        {"rung_left", {}, {}},
        {"rung_right", {}, {}},
        {"rung_left_swing", {"Swing0", "Swing1"}, {}},
        {"rung_right_swing", {"Swing0", "Swing1"}, {}},
        {"rung_both_swing", {"Swing0", "Swing1"}, {}},
        {"rail", {}, {"Wood"}},
        {"meadow", {}, {}},
        {"tree_a", {}, {}},
        {"tree_b", {}, {}},
        {"cloud_a", {}, {}},
        {"cloud_b", {}, {}},
        {"cloud_c", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        engine::ModelData model = Load(c.model);
        EXPECT_FALSE(model.meshes.empty());
        for (const std::string& clip : c.clips) {
            int index = model.FindAnimation(clip);
            // The search gives a negative index for an unknown clip, so the test must stop here,
            // before the index is used on the next line.
            ASSERT_GE(index, 0) << clip;
            // The lower bound on the length, in seconds, catches a clip that is present by name
            // but holds next to no motion.
            EXPECT_GT(model.animations[index].duration, 0.2f) << clip;
        }
        std::vector<std::string> materials = MaterialNames(model);
        for (const std::string& material : c.materials)
            EXPECT_NE(std::find(materials.begin(), materials.end(), material), materials.end()) << material;
    }
}

TEST(ClimbArt, HandClipsThatReturnToIdleEndInItsFirstPose) {
    engine::ModelData hand = Load("hand_right");
    ASSERT_GE(hand.FindAnimation("Idle"), 0);
    // Each pose starts from the same rest pose before it is sampled, so a node that a clip leaves
    // alone compares as equal.
    std::vector<engine::NodeTransform> idle = engine::RestPose(hand);
    engine::SampleAnimation(hand.animations[hand.FindAnimation("Idle")], 0, idle);
    // Idle is checked against itself as well, which shows that it loops. The falling and finishing
    // clips are left out since they need not come back to this pose.
    for (const char* clip : {"Idle", "OpenAndClose", "DidntCatch"}) {
        SCOPED_TRACE(clip);
        const engine::ModelAnimation& animation = hand.animations[hand.FindAnimation(clip)];
        std::vector<engine::NodeTransform> end = engine::RestPose(hand);
        engine::SampleAnimation(animation, animation.duration, end);
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // 0.998 allows about 7 degrees. Its sign is dropped because q and -q are the same
        // rotation. Translation and scale are not compared.
        for (size_t node = 0; node < end.size(); ++node) {
            // Loose enough for Idle's own sway; far tighter than any real pose change.
            EXPECT_GT(std::abs(glm::dot(end[node].rotation, idle[node].rotation)), 0.998f) << hand.nodes[node].name;
        }
    }
}

// The x extent of a rung model's vertices, in the engine's space (the rung nodes sit at their model's origin).
std::pair<float, float> ExtentX(const engine::ModelData& model) {
    // The start values lie far outside any model, so the first vertex replaces both. A model
    // without vertices returns them unchanged, with low above high.
    float low = 1e9f, high = -1e9f;
    for (const auto& mesh : model.meshes)
        for (const auto& primitive : mesh.primitives)
            for (const glm::vec3& p : primitive.data.positions) low = std::min(low, p.x), high = std::max(high, p.x);
    return {low, high};
}

/// A rung spanning x from `low` to `high` reaches the closing point of each hand that may catch it, and keeps clear
/// of the other hand's sphere.
void ExpectReach(float low, float high, bool left, bool right) {
    // Comparing with the flag checks both directions: a rung that may be caught on the left must
    // reach -0.47, and one that may not must fall short of it.
    EXPECT_EQ(low <= -kGripX, left);
    EXPECT_EQ(high >= kGripX, right);
    // Falling short of the closing point is not enough, as the hand catches with a sphere. A left
    // rung from -0.9 to 0.1 passes; one that ended at 0.3 would stop before 0.47 but still touch
    // the right sphere, which begins at 0.27.
    if (!right) {
        EXPECT_LT(high, kGripX - kGripRadius);
    }
    if (!left) {
        EXPECT_GT(low, -kGripX + kGripRadius);
    }
}

TEST(ClimbArt, RungsReachTheHandsThatMayCatchThemAndNoOther) {
    struct Case {
        std::string model;
        bool left, right;
    };
    for (const Case& c :
         {Case{"rung_long", true, true}, Case{"rung_left", true, false}, Case{"rung_right", false, true}}) {
        SCOPED_TRACE(c.model);
        auto [low, high] = ExtentX(Load(c.model));
        ExpectReach(low, high, c.left, c.right);
    }
}

TEST(ClimbArt, MovingRungRestsOnEachSideLongEnoughAndLoops) {
    engine::ModelData rung = Load("rung_moving");
    int bar = rung.FindNode("Bar");
    ASSERT_GE(bar, 0);
    // A node without a mesh has a negative mesh index, which must not be used to pick the bar's
    // vertices below.
    ASSERT_GE(rung.nodes[bar].mesh, 0);
    // Half the bar's length, taken as the largest distance of a vertex from the node's origin
    // along x.
    float half = 0;
    for (const auto& primitive : rung.meshes[rung.nodes[bar].mesh].primitives)
        for (const glm::vec3& p : primitive.data.positions) half = std::max(half, std::abs(p.x));
    // The rest pose parks the bar on one of its sides, and the absolute value makes it irrelevant
    // which. With side 0.5 and half 0.4 the bar covers 0.1 to 0.9: 0.47 lies inside, and its near
    // end stays clear of the other sphere, which ends at -0.27.
    float side = std::abs(engine::RestPose(rung)[bar].translation.x);
    // Resting on a side, the bar covers that hand's closing point and keeps clear of the other hand's sphere.
    EXPECT_LT(side - half, kGripX);
    EXPECT_GT(side + half, kGripX);
    EXPECT_LT(half - side, kGripX - kGripRadius);
    for (const char* clip : {"Move0", "Move1", "Move2"}) {
        SCOPED_TRACE(clip);
        const engine::ModelAnimation& animation = rung.animations[rung.FindAnimation(clip)];
        constexpr int kSteps = 600;
        float step = animation.duration / kSteps, onLeft = 0, onRight = 0;
        std::vector<glm::vec3> ends;
        for (int k = 0; k <= kSteps; ++k) {
            // The pose is built anew for each sample, so nothing carries over from the sample
            // before.
            std::vector<engine::NodeTransform> pose = engine::RestPose(rung);
            engine::SampleAnimation(animation, k * step, pose);
            float x = pose[bar].translation.x;
            if (k == 0 || k == kSteps) ends.push_back(pose[bar].translation);
            // The last sample falls on the moment the clip starts over. It serves the loop check
            // alone; counting it as resting time would add one step more than the clip lasts.
            if (k == kSteps) continue;
            // Each sample within a thousandth of the side adds one step of time. In a clip of 3
            // seconds a step is 0.005, so about 160 such samples make up the 0.8 seconds asked
            // for.
            onLeft += std::abs(x + side) < 1e-3f ? step : 0;
            onRight += std::abs(x - side) < 1e-3f ? step : 0;
        }
        EXPECT_GE(onLeft, kMinRest);
        EXPECT_GE(onRight, kMinRest);
        // Equal first and last positions let the clip repeat without the bar jumping.
        EXPECT_NEAR(glm::distance(ends.front(), ends.back()), 0, 1e-4f);
    }
}

TEST(ClimbArt, SwingingRungsKeepToTheirSidesAndStayInTheHandsGrip) {
    struct Case {
        std::string model;
        bool left, right;
    };
    // At the point where a hand closes, a swing moves the bar less than this: the hand still wraps it.
    constexpr float kMostDrift = 0.06f;
    for (const Case& c : {Case{"rung_left_swing", true, false}, Case{"rung_right_swing", false, true},
                          Case{"rung_both_swing", true, true}}) {
        SCOPED_TRACE(c.model);
        engine::ModelData rung = Load(c.model);
        // The matrices of the unmoved rung are the reference that the drift is measured against.
        std::vector<glm::mat4> rest = engine::WorldMatrices(rung, engine::RestPose(rung));
        for (const engine::ModelAnimation& swing : rung.animations) {
            SCOPED_TRACE(swing.name);
            float low = 1e9f, high = -1e9f, drift = 0;
            // The first sample is kept in one and every later sample overwrites the other, which
            // therefore ends up holding the pose at the end of the swing.
            std::vector<glm::mat4> first, last;
            for (int k = 0; k <= 40; ++k) {
                std::vector<engine::NodeTransform> pose = engine::RestPose(rung);
                engine::SampleAnimation(swing, swing.duration * static_cast<float>(k) / 40, pose);
                std::vector<glm::mat4> world = engine::WorldMatrices(rung, pose);
                (k == 0 ? first : last) = world;
                for (size_t node = 0; node < rung.nodes.size(); ++node) {
                    // Nodes that carry no mesh have no bar to hold, so they count towards neither
                    // the extent nor the drift.
                    if (rung.nodes[node].mesh < 0) continue;
                    for (const auto& primitive : rung.meshes[rung.nodes[node].mesh].primitives) {
                        for (const glm::vec3& p : primitive.data.positions) {
                            float x = glm::vec3(world[node] * glm::vec4(p, 1)).x;
                            // The extent grows over all samples of the swing, so the reach is
                            // judged by the farthest points the bar ever gets to, not by its rest
                            // pose.
                            low = std::min(low, x), high = std::max(high, x);
                        }
                    }
                    // The hand is chosen by the side on which the node rests. In a model with a
                    // bar on each side, each bar is thus measured at its own hand.
                    glm::vec3 grip{glm::vec3(rest[node][3]).x < 0 ? -kGripX : kGripX, 0, 0};
                    // Takes the grip point into the bar's own space at rest, then lets the swung
                    // bar carry it along. In the rest pose it lands back on the grip and the drift
                    // is 0; a bar shifted by 0.03 gives 0.03.
                    glm::vec4 local = glm::inverse(rest[node]) * glm::vec4(grip, 1);
                    drift = std::max(drift, glm::distance(glm::vec3(world[node] * local), grip));
                }
            }
            ExpectReach(low, high, c.left, c.right);
            // The lower bound fails a clip that does not drive the bar at all, which would pass
            // every other check here.
            EXPECT_GT(drift, 0.01f) << "it moves";
            EXPECT_LT(drift, kMostDrift);
            // Column 1 of a matrix is the node's y axis in the world. If it points the same way at
            // both ends, the swing starts over without a visible snap in its tilt.
            for (size_t node = 0; node < first.size(); ++node)
                EXPECT_NEAR(glm::distance(first[node][1], last[node][1]), 0, 1e-4f) << "loops without a seam";
        }
    }
}

TEST(ClimbArt, PicturesSoundsSkiesAndSkinsAreThere) {
    std::vector<std::string> pictures = {
        "App/UI/Climb/heart",      "App/UI/Climb/heart_broken", "App/UI/Climb/crown",      "App/UI/Climb/combo_bar",
        "App/UI/Climb/tuto_hand",  "App/UI/Climb/key_space",    "App/UI/Climb/key_s",      "App/UI/Climb/card_bg",
        "App/UI/Climb/apply_left", "App/UI/Climb/apply_right",  "App/UI/Climb/apply_both", "App/UI/Climb/dust",
        "App/UI/Climb/wind",       "App/UI/Home/Logo"};
    for (const char* icon : {"pause", "play", "sound", "mute", "vibrate", "no_vibrate", "shop", "home", "replay",
                             "video", "tap", "swipe", "buttons", "gestures"})
        pictures.push_back(std::string("App/UI/Climb/icon_") + icon);
    // Each shirt number needs two pictures: the texture the model wears and the one the shop
    // shows.
    for (int k = 0; k < 8; ++k) {
        pictures.push_back("App/Model/Climb/Shirt/shirt_" + std::to_string(k));
        pictures.push_back("App/UI/Climb/Shop/shirt_" + std::to_string(k));
    }
    for (const std::string& picture : pictures) {
        std::ifstream file(Resources() / (picture + ".png"), std::ios::binary);
        // A missing file yields no bytes and throws nothing, so absence and damage are both left
        // to the decoding check, whose error names the picture.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        engine::ImageDecodeResult decoded = engine::DecodeImage(bytes, picture);
        EXPECT_TRUE(decoded) << decoded.error;
    }
    for (const char* sound :
         {"catch.wav", "reach.wav", "fall.wav", "combo.wav", "gameover.wav", "coin.wav", "highlight.wav", "click1.wav",
          "click2.wav", "back.wav", "combo_lost.wav", "tune_climb.ogg"})
        EXPECT_TRUE(fs::is_regular_file(Resources() / "App/Audio" / sound)) << sound;

    std::ifstream file(Resources() / "App/Climb/skies.json");
    // With exceptions off, a missing or malformed file gives a discarded value. That is no array,
    // so the assertion below ends the test before the loop.
    nlohmann::json skies = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(skies.is_array());
    std::vector<std::string> names;
    for (const auto& sky : skies) {
        names.push_back(sky.at("name").get<std::string>());
        // Checks the length of each colour's text, not its characters. A key that is absent makes
        // at() throw, which also fails the test.
        for (const char* key : {"top", "bottom"}) EXPECT_EQ(sky.at(key).get<std::string>().size(), 7u) << key;
    }
    // The order counts as well as the names, since the lists are compared element by element.
    EXPECT_EQ(names, (std::vector<std::string>{"morning", "noon", "sunset", "dusk", "aurora"}));

    std::ifstream skinsFile(Resources() / "App/Climb/skins.json");
    nlohmann::json skins = nlohmann::json::parse(skinsFile, nullptr, false);
    ASSERT_TRUE(skins.is_array());
    // Only a lower bound, so skins can be added without touching this test.
    EXPECT_GE(skins.size(), 6u);
    for (const auto& skin : skins) {
        for (const char* key : {"swatch", "color"}) EXPECT_EQ(skin.at(key).get<std::string>().size(), 7u) << key;
    }
}

}  // namespace
