#pragma once
/// The climb's sky: a two-colour gradient whose colours change, over three seconds, each time the ladder grows, and
/// whose horizon height follows the combo (a long combo fills the sky with its top colour).
///
/// Not the colours themselves: they come from the template's list, or from the skies table.
///
///     skybox->SetHeight(comboCounter);
///     skybox->ChangeRandomSkybox();

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/world.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class SkyboxController : public engine::Component {
public:
    static constexpr float kStartHeight = 60;
    static constexpr float kChangeSeconds = 3;

    /// One colour set of the sky.
    struct Sky {
        engine::Color top;
        engine::Color bottom;
    };

    /// The camera whose sky this is.
    engine::Ref<engine::Camera> cam;
    std::vector<Sky> skyboxs;
    /// The sky in use: its colours and horizon height, as the camera draws them.
    Sky current;
    float currentHeight = kStartHeight;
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
    void Apply();
    void LoadSkies();
    engine::Tween topTween_, bottomTween_;
};
