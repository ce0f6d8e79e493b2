#pragma once
/// A world view that draws one picture at each of a list of points: a quad per point, all in one mesh on the view's
/// object, so a trail of stars or footprints is one draw. The mesh can be made touchable, so that a ray from a
/// touch (CameraUtil::GetWorldPositionByRay) finds it.
///
/// Not a sprite (UISprite shows one picture) and not a particle system: the points stay where they are put.
///
///     {"name": "Stars", "MeshRenderer": {}, "MeshTexture": {}}
///     stars->UpdateTexture(TextureCache::main().Load("App/UI/star"));   // quads the picture's size, 100 px a unit
///     stars->AddPoint({1.5f, 0, 0});
///     stars->Draw();
///
/// A new view holds one point, at its origin. Points are in the object's units; only x and y are used.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture2d.h"
#include "engine/render/world.h"
#include "ui/view/ui_view.h"

class MeshTexture : public UIView {
public:
    /// The shader that the view's material stands for: an unlit picture, blended by its alpha.
    static constexpr const char* kShader = "Custom/MeshTexture";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr float kPixelsPerUnit = 100;

    engine::Ref<engine::MeshRenderer> meshRender;
    std::vector<glm::vec3> listPoint;
    /// The size of each quad in world units.
    float width = 2;
    float height = 2;
    std::shared_ptr<engine::Material> matDefault;

    static void Describe(engine::ClassBuilder<MeshTexture>& c);
    void Awake() override;
    void Start() override;

    /// Drawn at the next Draw.
    void AddPoint(glm::vec3 point);
    /// Shows the picture on every quad and makes each quad its size (100 pixels a unit); none clears it.
    void UpdateTexture(std::shared_ptr<engine::Texture2D> texture);
    void UpdateSize(float w, float h);
    void UpdateMaterial(std::shared_ptr<engine::Material> material);
    engine::Material* GetMaterial() const;
    const std::shared_ptr<engine::Texture2D>& GetTexMain() const { return texMain; }
    /// Adds a mesh collider that follows the mesh, or removes it at once.
    void EnableTouch(bool enable);
    bool touchEnabled() const { return meshCollider.Get() != nullptr; }
    /// The corners of the quad around a point: bottom left, bottom right, top left, top right.
    std::array<glm::vec3, 4> GetverticeOfPoint(glm::vec2 point) const;
    /// Builds the mesh anew from the points.
    void Draw();
    const engine::Mesh* GetMesh() const { return mesh.get(); }

private:
    static std::shared_ptr<engine::Material> MakeMaterial();

    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
    engine::Ref<engine::MeshCollider> meshCollider;
    std::shared_ptr<engine::Texture2D> texMain;
};
