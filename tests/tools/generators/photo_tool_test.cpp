// The photo tool: each photo's box is its own object's, the photo shows the object alone, and the scene is left as
// it was.

#include "tools/generators/photo_tool.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/world.h"
#include "support/app_run.h"

using ladder::testing::AppRun;

namespace {

/// An object with no mesh of its own and one box-shaped child at `at`.
engine::GameObject& BoxHolder(engine::Scene& scene, const char* name, glm::vec3 at, glm::vec3 size) {
    engine::GameObject& holder = scene.Create(name);
    engine::GameObject& child = scene.Create("Box", &holder);
    child.SetPosition(at);
    child.AddComponent<engine::MeshRenderer>()->mesh = std::make_shared<engine::Mesh>(engine::MeshData::Box(size));
    return holder;
}

engine::GameObject* FindNamed(engine::Scene& scene, const std::string& name) {
    engine::GameObject* found = nullptr;
    scene.Walk([&](engine::GameObject& object) {
        if (!found && object.IsAlive() && object.name == name) found = &object;
    });
    return found;
}

bool SameColour(const uint8_t* a, const uint8_t* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

}  // namespace

TEST(PhotoTool, EachPhotoBoxesItsOwnObjectOnly) {
    AppRun app({.scene = "TestCompression"});
    app.Frame();
    PhotoTool* tool = PhotoTool::instance();
    ASSERT_NE(tool, nullptr);
    engine::GameObject& near = BoxHolder(app.run().scene, "Near", {1, 2, 3}, {2, 2, 2});
    engine::GameObject& far = BoxHolder(app.run().scene, "Far", {-20, 0, 40}, {4, 1, 1});
    PhotoTool::Box a = tool->ClacBounds(&near);
    PhotoTool::Box b = tool->ClacBounds(&far);
    EXPECT_EQ(a.center, glm::vec3(1, 2, 3));
    EXPECT_EQ(a.size, glm::vec3(2, 2, 2));
    EXPECT_EQ(b.center, glm::vec3(-20, 0, 40));
    EXPECT_EQ(b.size, glm::vec3(4, 1, 1));
    EXPECT_EQ(tool->ClacBounds(nullptr).size, glm::vec3(0));
}

TEST(PhotoTool, APhotoShowsTheObjectAloneAndPutsEverythingBack) {
    AppRun app({.scene = "TestCompression"});
    app.Frame();
    engine::GameObject* rung = FindNamed(app.run().scene, "Rung");
    ASSERT_NE(rung, nullptr);
    int layer = rung->layer;
    auto photo = PhotoTool::instance()->TakePhotoTexture2D(rung);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), PhotoTool::PHOTO_SIZE);
    EXPECT_EQ(photo->height(), PhotoTool::PHOTO_SIZE);
    // The middle shows the rung; a corner the plain clear colour.
    EXPECT_FALSE(SameColour(photo->pixels.Pixel(250, 250), photo->pixels.Pixel(0, 0)));
    EXPECT_EQ(rung->layer, layer);
    app.Frame();
    EXPECT_EQ(FindNamed(app.run().scene, PhotoTool::CAMERA_NAME), nullptr);
    EXPECT_TRUE(std::filesystem::exists(app.run().dataFolder() / PhotoTool::PHOTO_FILE));
    EXPECT_EQ(PhotoTool::instance()->TakePhotoTexture2D(nullptr), nullptr);
}
