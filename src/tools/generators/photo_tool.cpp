/*
 * Photographs one object into a square texture and saves a copy in the data folder.
 * TakePhotoTexture2D moves the object to the photo layer, measures it with ClacBounds, aims a
 * temporary camera at it and lets CaptureCamera draw and read back the picture. The measuring
 * methods share the members pMax, pMin and center, so one measurement must finish before the next
 * begins.
 */
#include "tools/generators/photo_tool.h"

#include <algorithm>

#include "app/resources/texture_util.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"

void PhotoTool::Describe(engine::ClassBuilder<PhotoTool>& /*c*/) {}

void PhotoTool::Awake() {
    SetMain(this);
}

std::shared_ptr<engine::Texture2D> PhotoTool::TakePhotoTexture2D(engine::GameObject* obj) {
    if (!obj) return nullptr;
    int layer = obj->layer;
    // The camera's mask holds just this layer's bit, so objects on other layers stay out of the
    // photo.
    ChangeObjLayer(*obj, PHOTO_LAYER);
    Box box = ClacBounds(obj);

    engine::GameObject& holder = obj->scene().Create(CAMERA_NAME);
    // The camera backs off along -z by the box's own depth extent plus a fixed distance, so a deep
    // object does not reach it.
    holder.SetPosition(box.center - glm::vec3(0, 0, box.extents().z + CAMERA_DISTANCE));
    auto* camera = holder.AddComponent<engine::Camera>();
    camera->cullingMask = 1 << PHOTO_LAYER;
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->orthographic = true;
    // The photo is square, so the larger extent covers both directions.
    camera->orthographicSize = std::max(box.extents().x, box.extents().y);
    auto photo = CaptureCamera(*camera, engine::Rect{0, 0, PHOTO_SIZE, PHOTO_SIZE});

    obj->scene().Destroy(&holder);
    ChangeObjLayer(*obj, layer);
    return photo;
}

std::shared_ptr<engine::Sprite> PhotoTool::TakePhotoSprite(engine::GameObject* obj) {
    // The whole photo, centred, at the sprites' usual 100 pixels a unit.
    return TextureUtil::CreateSpriteFromTex(TakePhotoTexture2D(obj));
}

std::shared_ptr<engine::Texture2D> PhotoTool::CaptureCamera(engine::Camera& camera, engine::Rect rect) {
    auto target = std::make_shared<engine::RenderTexture>(static_cast<int>(rect.width), static_cast<int>(rect.height));
    camera.targetTexture = target;
    run().EnsureSystem<engine::Graphics>().Draw();
    // The target is attached for this one Draw and then released, before its pixels are read.
    camera.targetTexture = nullptr;
    auto photo = target->ReadToTexture("Photo");
    if (!photo || photo->width() == 0) {
        engine::Log::Warn("PhotoTool: nothing could be drawn for the photo");
        return nullptr;
    }
    std::string path = (run().dataFolder() / PHOTO_FILE).generic_string();
    // The saved copy has no alpha channel, and a failed save does not cost the caller the photo,
    // which is returned either way.
    if (TextureUtil::SaveTextureToFile(*photo, path, false)) engine::Log::Debug("截屏了一张照片: ", path);
    return photo;
}

bool PhotoTool::WorldBounds(const engine::GameObject& obj, engine::BoundingBox& box) {
    auto* renderer = obj.GetComponent<engine::MeshRenderer>();
    // A false result leaves `box` untouched; objects without a drawable mesh add nothing to the
    // bounds, but their children are still visited.
    if (!renderer || !renderer->mesh || renderer->mesh->Bounds().empty) return false;
    box = renderer->mesh->Bounds().Transformed(obj.localToWorld());
    return true;
}

PhotoTool::Box PhotoTool::ClacBounds(engine::GameObject* obj) {
    pMax = pMin = center = glm::vec3(0);
    if (!obj) return {};
    engine::BoundingBox own;
    if (WorldBounds(*obj, own)) {
        pMax = own.max;
        pMin = own.min;
        center = own.Center();
    }
    for (const auto& child : obj->children()) RecursionClacBounds(*child);
    ClacCenter(pMax, pMin, center);
    Box box{center, pMax - pMin};
    engine::Log::Debug("size>", box.size.x, ",", box.size.y, ",", box.size.z);
    return box;
}

void PhotoTool::RecursionClacBounds(engine::GameObject& obj) {
    engine::BoundingBox bounds;
    if (WorldBounds(obj, bounds)) {
        // Both corners at zero mean that nothing has been measured yet. The first box then
        // replaces them: a child from 2 to 3 gives 2 to 3, not 0 to 3 stretched from the origin.
        if (pMax == glm::vec3(0) && pMin == glm::vec3(0)) {
            pMax = bounds.max;
            pMin = bounds.min;
        }
        pMax = glm::max(pMax, bounds.max);
        pMin = glm::min(pMin, bounds.min);
    }
    for (const auto& child : obj.children()) RecursionClacBounds(*child);
}

void PhotoTool::ClacCenter(glm::vec3 /*max*/, glm::vec3 /*min*/, glm::vec3& centre) {
    // The midpoint comes from the members, not the unnamed parameters: corners at 2 and 6 give 4.
    centre = (pMax + pMin) * 0.5f;
    engine::Log::Debug("center>", centre.x, ",", centre.y, ",", centre.z);
}

void PhotoTool::ChangeObjLayer(engine::GameObject& obj, int layer) {
    obj.layer = layer;
    for (const auto& child : obj.children()) ChangeObjLayer(*child, layer);
}
