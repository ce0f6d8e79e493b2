#pragma once
/// The climb's sky: a two-colour gradient whose colours change, over three seconds, each time the ladder grows, and
/// whose horizon height follows the combo (a long combo fills the sky with its top colour).
///
/// Not the drawing: the camera draws its sky material (`Camera::skybox`), which this makes for the scene.
///
///     {"SkyboxController": {"cam": "@CameraRig/Shake/Camera", "skies": "App/Climb/skies"}}
///     skybox->SetHeight(comboCounter);
///     skybox->ChangeRandomSkybox();

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/world.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class SkyboxController : public engine::Component {
public:
    static constexpr float kStartHeight = 60;
    static constexpr float kChangeSeconds = 3;
    static constexpr float kMinHeight = -5;
    static constexpr float kHeightAtNoCombo = 70;
    static constexpr float kHeightPerCombo = 5;

    /// One colour set of the sky.
    struct Sky {
        std::string name;
        engine::Color top;
        engine::Color bottom;
    };

    /// The camera whose sky this is.
    engine::Ref<engine::Camera> cam;
    /// The colour sets' table, {"name", "top", "bottom"} each.
    std::string skies = "App/Climb/skies";
    std::vector<Sky> skyboxs;
    /// The sky material in use, made for this scene.
    std::shared_ptr<engine::Material> skyboxMain;
    float height = kStartHeight;
    float velocity = 0;
    float smoothFactor = 2.5f;

    static void Describe(engine::ClassBuilder<SkyboxController>& c);
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetHeight(int combo);
    void ChangeRandomSkybox();
    void ChangeSkybox(const Sky& sky, float time);

private:
    void LoadSkies();
    engine::Tween topTween_, bottomTween_;
};
