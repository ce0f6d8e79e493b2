#pragma once
/// Takes a photo of one object alone: the object and its descendants move to the photo layer for a moment, a
/// temporary orthographic camera in front of their bounding box draws only that layer into a 500 × 500 picture,
/// and everything goes back as it was. The picture is also written as "Screenshot.png" in the app's data folder.
///
///     std::shared_ptr<engine::Texture2D> photo = PhotoTool::instance()->TakePhotoTexture2D(&model);
///
/// The box covers the meshes of the object and its descendants, in world units; an object without any gives an empty
/// box at the origin.

#include <memory>

#include <glm/glm.hpp>

#include "app/core/singleton.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"

class PhotoTool : public engine::Component, public SceneMain<PhotoTool> {
public:
    /// The layer the photo camera sees; no scene object of the app uses it.
    static constexpr int PHOTO_LAYER = 30;
    static constexpr const char* PHOTO_LAYER_NAME = "PhotoLayer";
    static constexpr const char* CAMERA_NAME = "CameraPhoto";
    static constexpr int PHOTO_SIZE = 500;
    /// How far in front of the box the camera stands.
    static constexpr float CAMERA_DISTANCE = 10;
    static constexpr const char* PHOTO_FILE = "Screenshot.png";

    struct Box {
        glm::vec3 center{0};
        glm::vec3 size{0};
        glm::vec3 extents() const { return size * 0.5f; }
    };

    glm::vec3 pMax{0}, pMin{0}, center{0};

    static PhotoTool* instance() { return main(); }
    static void Describe(engine::ClassBuilder<PhotoTool>& c);
    void Awake() override;

    /// Null for no object, or when nothing can be drawn here.
    std::shared_ptr<engine::Texture2D> TakePhotoTexture2D(engine::GameObject* obj);
    std::shared_ptr<engine::Sprite> TakePhotoSprite(engine::GameObject* obj);
    std::shared_ptr<engine::Texture2D> CaptureCamera(engine::Camera& camera, engine::Rect rect);
    Box ClacBounds(engine::GameObject* obj);
    void RecursionClacBounds(engine::GameObject& obj);
    void ClacCenter(glm::vec3 max, glm::vec3 min, glm::vec3& centre);
    static void ChangeObjLayer(engine::GameObject& obj, int layer);

private:
    /// The world box of the object's own mesh, if it has one.
    static bool WorldBounds(const engine::GameObject& obj, engine::BoundingBox& box);
};
