/*
 * Checks the mesh that MeshTexture builds from its points, and that touches meet the same shape.
 * The first test follows size, texture and points into the mesh data and shows that added points
 * wait for Draw. The second shoots rays from the camera through chosen points, before and after a
 * Draw and after touch is switched off, so the collider is tested along with the picture.
 */
#include "ui/mesh/mesh_texture.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "support/kit_views.h"
#include "ui/ui_app.h"
#include "ui/view/ui_root.h"

namespace ladder::testing {
namespace {

// Four bytes per pixel, all 255. The tests use the texture for its size, so the content doesn't
// matter.
std::shared_ptr<engine::Texture2D> Blank(int width, int height) {
    engine::Bitmap image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255)};
    return engine::Texture2D::FromBitmap(std::move(image));
}

/// The size of each quad of the mesh, from its corners.
std::vector<glm::vec2> QuadSizes(const engine::Mesh& mesh) {
    std::vector<glm::vec2> sizes;
    const auto& p = mesh.Data().positions;
    // Four vertices make a quad, with the first and the last at opposite corners, so their
    // difference is its width and height.
    for (size_t a = 0; a + 3 < p.size(); a += 4) sizes.push_back(glm::vec2(p[a + 3] - p[a]));
    return sizes;
}

TEST(MeshTexture, DrawsAQuadTheTexturesSizeAtEveryPoint) {
    UiApp ui;
    engine::GameObject& object = ui.run().scene.Create("Stars", UIRoot::MainWorld());
    auto* view = object.AddComponent<MeshTexture>();
    EXPECT_EQ(view->listPoint, std::vector<glm::vec3>{glm::vec3(0)}) << "a new view holds its origin";
    view->UpdateSize(2, 2);
    const engine::MeshData& data = view->GetMesh()->Data();
    EXPECT_EQ(data.positions, (std::vector<glm::vec3>{{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(data.uvs, (std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Both triangles share the edge between vertices 1 and 2 and wind the same way, so the quad
    // faces one side as a whole.
    EXPECT_EQ(data.indices, (std::vector<uint32_t>{2, 1, 0, 2, 3, 1}));

    auto texture = Blank(300, 150);
    view->UpdateTexture(texture);
    EXPECT_EQ(view->GetTexMain(), texture);
    EXPECT_NE(view->GetMaterial()->GetTexture(MeshTexture::kMainTex), nullptr);
    view->AddPoint({4, 0, 0});
    view->AddPoint({-4, 2, 0});
    EXPECT_EQ(view->GetMesh()->Data().positions.size(), 4u) << "points show at the next Draw";
    view->Draw();
    EXPECT_EQ(view->GetMesh()->Data().positions.size(), 12u);
    EXPECT_EQ(view->GetMesh()->Data().indices.size(), 18u);
    // 300 × 150 pixels become 3 × 1.5 units, that is 100 pixels to a unit.
    EXPECT_EQ(QuadSizes(*view->GetMesh()), std::vector<glm::vec2>(3, glm::vec2(3, 1.5f)));
    // The first corner of the second quad: the point (4, 0) less half the size, 4 - 1.5 and 0 -
    // 0.75.
    EXPECT_EQ(view->GetMesh()->Data().positions[4], glm::vec3(2.5f, -0.75f, 0));
}

TEST(MeshTexture, ATouchFindsTheQuadsWhileTouchIsOnAndTheColliderFollowsEachDraw) {
    UiApp ui;
    MeshTexture* coins = ShowKitMeshTexture();
    ASSERT_NE(coins, nullptr);
    ui.app->Frame();
    engine::Camera& camera = *UIRoot::MainCamera();
    // Goes from the view's own space to the world, to the screen and back out as a ray, the way a
    // real touch would arrive.
    auto touches = [&](glm::vec3 local) {
        glm::vec3 world = glm::vec3(coins->object().localToWorld() * glm::vec4(local, 1));
        engine::Ray ray = camera.ScreenPointToRay(glm::vec2(camera.WorldToScreenPoint(world)));
        engine::RaycastHit hit;
        bool met = engine::Physics::Of(ui.run()).Raycast(ray.origin, ray.direction, engine::Physics::kNoLimit,
                                                         engine::kAllLayers, &hit);
        // The hit must be on this object and within 0.01 of the point, so something else in the
        // ray's path doesn't count. The first condition keeps the hit from being read when nothing
        // was met.
        return met && hit.object() == &coins->object() && glm::distance(hit.point, world) < 0.01f;
    };
    for (glm::vec3 point : coins->listPoint) EXPECT_TRUE(touches(point)) << point.x;
    glm::vec3 above{0, 4, 0};
    EXPECT_FALSE(touches(above));
    coins->AddPoint(above);
    // The new point can be touched after Draw, which brings the collider up to date together with
    // the mesh.
    coins->Draw();
    EXPECT_TRUE(touches(above));

    coins->EnableTouch(false);
    EXPECT_FALSE(coins->touchEnabled());
    // Switching touch off takes the collider away altogether, which is why the ray below meets
    // nothing where it did a moment ago.
    EXPECT_EQ(coins->object().GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_FALSE(touches(above));
    EXPECT_EQ(ui.Errors(), 0);
}

}  // namespace
}  // namespace ladder::testing
