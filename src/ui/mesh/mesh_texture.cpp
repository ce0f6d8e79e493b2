/*
 * Keeps a list of points and turns it into a single mesh of textured quads. Awake ties the
 * renderer and this view to one shared mesh, so the data that Draw puts into it shows without
 * assigning the mesh again. Adding a point changes only the list; Draw, or a change of picture or
 * size, which calls it, rebuilds the quads. The touch collider uses the same mesh.
 */
#include "ui/mesh/mesh_texture.h"

#include "engine/render/texture.h"
#include "engine/scene/log.h"

using engine::Log;

namespace {
constexpr int kCorners = 4;
constexpr int kIndicesPerQuad = 6;
// In the same order as the corners from GetverticeOfPoint; changing one without the other would
// flip or twist the picture.
constexpr std::array<glm::vec2, kCorners> kCornerUvs = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1),
                                                        glm::vec2(1, 1)};
}  // namespace

void MeshTexture::Describe(engine::ClassBuilder<MeshTexture>& c) {
    c.Base<UIView>();
    c.Field("width", &MeshTexture::width);
    c.Field("height", &MeshTexture::height);
}

// Makes a new material on each call, so setting a picture on one view leaves the others alone.
std::shared_ptr<engine::Material> MeshTexture::MakeMaterial() {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    material->blend = engine::BlendMode::Alpha;
    material->doubleSided = true;
    material->fog = false;
    return material;
}

void MeshTexture::Awake() {
    UIView::Awake();
    listPoint.clear();
    auto* renderer = object().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = object().AddComponent<engine::MeshRenderer>();
    meshRender = engine::Ref<engine::MeshRenderer>(renderer);
    // A mesh already on the renderer is taken over, and the first Draw replaces its data.
    if (!renderer->mesh) renderer->mesh = std::make_shared<engine::Mesh>(engine::MeshData{});
    mesh = renderer->mesh;
    matDefault = MakeMaterial();
    renderer->material = matDefault;
    // Not drawn yet: the quad for this point appears with the first Draw.
    AddPoint({0, 0, 0});
}

void MeshTexture::Start() {
    UIView::Start();
}

void MeshTexture::AddPoint(glm::vec3 point) {
    listPoint.push_back(point);
}

void MeshTexture::UpdateTexture(std::shared_ptr<engine::Texture2D> texture) {
    texMain = std::move(texture);
    engine::MeshRenderer* renderer = meshRender.Get();
    if (!renderer) return;
    if (!renderer->material) renderer->material = MakeMaterial();
    // Clearing the picture leaves the quads and their size as they are.
    if (!texMain) {
        renderer->material->SetTexture(kMainTex, nullptr);
        return;
    }
    renderer->material->SetTexture(kMainTex, std::make_shared<engine::Texture>(texMain->pixels));
    // A picture of 256 by 128 pixels makes quads of 2.56 by 1.28 units. This replaces an earlier
    // UpdateSize, so a size of one's own is set after the picture.
    width = texMain->width() / kPixelsPerUnit;
    height = texMain->height() / kPixelsPerUnit;
    Draw();
}

void MeshTexture::UpdateSize(float w, float h) {
    width = w;
    height = h;
    Draw();
}

void MeshTexture::UpdateMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::MeshRenderer* renderer = meshRender.Get()) renderer->material = std::move(material);
}

engine::Material* MeshTexture::GetMaterial() const {
    engine::MeshRenderer* renderer = meshRender.Get();
    return renderer ? renderer->material.get() : nullptr;
}

void MeshTexture::EnableTouch(bool enable) {
    if (enable) {
        // Enabling twice keeps the one collider.
        if (meshCollider) return;
        auto* collider = object().AddComponent<engine::MeshCollider>();
        collider->sharedMesh = mesh;
        meshCollider = engine::Ref<engine::MeshCollider>(collider);
        return;
    }
    if (engine::MeshCollider* collider = meshCollider.Get()) object().scene().Destroy(collider);
    meshCollider = nullptr;
}

// The point is the quad's centre: at (1.5, 0) with a size of 2 by 2, x runs from 0.5 to 2.5 and y
// from -1 to 1.
std::array<glm::vec3, 4> MeshTexture::GetverticeOfPoint(glm::vec2 point) const {
    float halfW = width / 2, halfH = height / 2;
    return {glm::vec3(point.x - halfW, point.y - halfH, 0), glm::vec3(point.x + halfW, point.y - halfH, 0),
            glm::vec3(point.x - halfW, point.y + halfH, 0), glm::vec3(point.x + halfW, point.y + halfH, 0)};
}

void MeshTexture::Draw() {
    if (!mesh) return;
    engine::MeshData data;
    vertices.clear();
    triangles.clear();
    data.uvs.reserve(listPoint.size() * kCorners);
    triangles.reserve(listPoint.size() * kIndicesPerQuad);
    for (size_t i = 0; i < listPoint.size(); ++i) {
        // Index of the quad's first vertex. Point 2 starts at vertex 8, and its triangles are 10,
        // 9, 8 and 10, 11, 9, which share the edge from 9 to 10.
        auto a = static_cast<uint32_t>(i * kCorners);
        for (glm::vec3 corner : GetverticeOfPoint(listPoint[i])) vertices.push_back(corner);
        data.uvs.insert(data.uvs.end(), kCornerUvs.begin(), kCornerUvs.end());
        // Clockwise as seen from in front, so the quads face a camera looking along +z.
        triangles.insert(triangles.end(), {a + 2, a + 1, a, a + 2, a + 3, a + 1});
    }
    data.positions = vertices;
    data.indices = triangles;
    Log::Debug("MeshTexture Draw points=", listPoint.size(), " indices=", triangles.size());
    mesh->SetData(std::move(data));
    if (engine::MeshCollider* collider = meshCollider.Get()) collider->sharedMesh = mesh;
}
