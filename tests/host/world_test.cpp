/*
 * Exercises the engine's 3D side through a running app: cameras, models, particles, drawing into a
 * texture, and an animator playing a model's clips. The fixture's tests start without a game
 * scene, create the objects they need, and let frames or seconds pass before looking again. The
 * animator test instead writes a controller and a main scene into an overlay folder, which must be
 * filled before the app starts. Poses are compared by the angle between two rotations, so no exact
 * bone values are fixed here.
 */
#include "engine/render/world.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/graphics.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using engine::GameObject;

// The 540 by 960 screen is what puts the expected centre at (270, 480) in the camera test; change
// one and the other must follow.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : app({.width = 540, .height = 960, .scene = "None"}) {}
    GameObject& Make(const char* name) { return app.run().scene.Create(name); }
    AppRun app;
};

TEST_F(WorldTest, ACameraMapsTheWorldToTheScreenAndBack) {
    for (bool orthographic : {false, true}) {
        GameObject& eye = Make("Eye");
        eye.SetLocalPosition({1, 2, -10});
        eye.SetLocalEulerAngles({10, 20, 0});
        auto* camera = eye.AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        glm::vec3 point{1.5f, 2.5f, 3};
        glm::vec3 screen = camera->WorldToScreenPoint(point);
        glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(point, back), 0, 1e-3f) << "orthographic " << orthographic;
        engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        // The dot product is the point's distance along the ray, so this is the ray's nearest spot
        // to the point. It holds only for a direction of length one.
        glm::vec3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
        EXPECT_NEAR(glm::distance(along, point), 0, 1e-3f) << "the ray through a point's pixel passes through it";
        // Five units straight ahead lands mid-screen in both projections, and z comes back as that
        // distance of 5, not as a 0 to 1 depth.
        glm::vec3 centre = camera->WorldToScreenPoint(eye.position() + eye.forward() * 5.0f);
        EXPECT_NEAR(centre.x, 270, 0.5f);
        EXPECT_NEAR(centre.y, 480, 0.5f);
        EXPECT_NEAR(centre.z, 5, 1e-3f);
        // The second pass, orthographic, makes its own eye and must not find this camera still in
        // the scene.
        app.run().scene.Destroy(&eye);
    }
}

TEST_F(WorldTest, AModelBuildsItsNodesAndPlaysItsAnimations) {
    GameObject& holder = Make("Hand");
    auto* hand = holder.AddComponent<engine::ModelInstance>();
    std::string error;
    hand->model = engine::LoadModel(app.run(), "App/Model/hand", &error);
    ASSERT_TRUE(hand->model) << error;
    hand->Awake();
    ASSERT_NE(hand->Node("Index3"), nullptr);
    auto renderers = hand->Renderers();
    ASSERT_EQ(renderers.size(), 2u) << "the skin and the sleeve";
    glm::quat rest = hand->Node("Index2")->localRotation();
    EXPECT_TRUE(hand->Play("Grab", false, 0));
    app.Wait(0.5);
    EXPECT_TRUE(hand->Finished());
    // One rotation times the inverse of the other leaves the turn between them; 0.15 radians is
    // roughly 9 degrees. The rest pose was copied before Play, so the animation can't move it.
    EXPECT_GT(glm::angle(rest * glm::inverse(hand->Node("Index2")->localRotation())), 0.15f) << "the finger curled";
    EXPECT_FALSE(hand->Play("Juggle")) << "no such animation";
    EXPECT_EQ(engine::LoadModel(app.run(), "App/Model/nothing", &error), nullptr);
    EXPECT_NE(error.find("nothing"), std::string::npos);
}

TEST_F(WorldTest, ParticlesAreBornMoveAndDie) {
    GameObject& puff = Make("Dust");
    auto* dust = puff.AddComponent<engine::ParticleSystem>();
    dust->looping = false;
    // With no steady rate and no looping, the burst is the sole source of particles, so the count
    // is exactly 12 after one frame. The waits of 0.2 and 1 second outlast the 0.5 second
    // lifetime, hence 0 at the end.
    dust->rateOverTime = 0;
    dust->burstCount = 12;
    dust->startLifetime = 0.5f;
    dust->gravity = {0, -9.8f, 0};
    app.Frame();
    EXPECT_EQ(dust->ParticleCount(), 12);
    std::vector<engine::BillboardParticle> before, after;
    dust->Billboards(before);
    app.Wait(0.2);
    dust->Billboards(after);
    EXPECT_LT(after[0].position.y, before[0].position.y + 0.2f) << "gravity pulls them down";
    app.Wait(1);
    EXPECT_EQ(dust->ParticleCount(), 0);
}

TEST_F(WorldTest, ACameraDrawsIntoAPictureThatCanBeReadBack) {
    GameObject& eye = Make("Eye");
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = engine::Color::Hex("#4CC26B");
    camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 32, 1);
    ASSERT_TRUE(app.run().EnsureSystem<engine::Graphics>().Draw());
    auto picture = camera->targetTexture->ReadToTexture("capture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 64);
    // Nothing else is in the scene, so any pixel inside the 64 by 32 picture shows the background;
    // the tolerance of 2 allows for rounding on the way through the texture.
    const uint8_t* pixel = picture->pixels.Pixel(10, 10);
    EXPECT_NEAR(pixel[0], 0x4C, 2);
    EXPECT_NEAR(pixel[1], 0xC2, 2);
    EXPECT_NEAR(pixel[2], 0x6B, 2);
}

}  // namespace
}  // namespace ladder::testing

namespace ladder::testing {
namespace {

// An animator whose states are the hand model's own clips: a trigger closes the hand round a rung.
TEST(WorldAnimator, PlaysAModelsClipsByState) {
    // Declared before the app, so the folder is still there until the app has been destroyed.
    ScratchFolder overlay;
    overlay.Write("Resources/Test/HandController.json", R"({
        "parameters": {"Catch": "trigger"}, "default": "Open",
        "states": [{"name": "Open", "clip": "model:Open"}, {"name": "Grab", "clip": "model:Grab"}],
        "transitions": [{"from": "Open", "to": "Grab", "when": ["Catch"], "duration": 0.05}]})");
    overlay.Write("Resources/Scenes/Main.prefab", R"({"name": "Main", "children": [
        {"name": "Hand", "Model": {"path": "App/Model/hand"}, "Animator": {"controller": "Test/HandController"}}]})");
    AppRun app({.overlays = {overlay.path()}});
    app.Wait(0.5);
    GameObject* hand = app.run().scene.FindObject("Hand");
    ASSERT_NE(hand, nullptr);
    auto* model = hand->GetComponent<engine::ModelInstance>();
    // Half a second in the default state gives the open pose to compare with. The same wait after
    // the trigger easily covers the 0.05 second transition.
    glm::quat open = model->Node("Index2")->localRotation();
    hand->GetComponent<engine::Animator>()->SetTrigger("Catch");
    app.Wait(0.5);
    EXPECT_EQ(hand->GetComponent<engine::Animator>()->CurrentState(), "Grab");
    EXPECT_GT(glm::angle(open * glm::inverse(model->Node("Index2")->localRotation())), 0.15f);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
