/*
 * Loads a table of two-colour skies and drives one material that the camera draws. Awake makes the
 * material and fills the list, so both are ready when Start hands the material over and applies
 * the first sky at once. After that, colours move by tween while the horizon height is eased in
 * Update towards a target that SetHeight merely stores.
 */
#include "games/climb/skybox_controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/scene/smooth_damp.h"

namespace {
constexpr const char* kTop = "_top";
constexpr const char* kBottom = "_bottom";
constexpr const char* kHeight = "_height";
}  // namespace

void SkyboxController::Describe(engine::ClassBuilder<SkyboxController>& c) {
    c.Field("cam", &SkyboxController::cam);
    c.Field("skies", &SkyboxController::skies);
    c.Field("height", &SkyboxController::height);
}

void SkyboxController::Awake() {
    skyboxMain = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    LoadSkies();
}

void SkyboxController::LoadSkies() {
    auto text = run().assets.ReadResource(skies, {".json"});
    if (!text) {
        engine::Log::Warn("SkyboxController: no skies table '", skies, "'");
        return;
    }
    // With exceptions off, malformed JSON gives a discarded value, which is no array and so ends
    // in the warning below.
    auto table = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!table.is_array()) {
        engine::Log::Warn("SkyboxController: ", skies, ".json is not a list of skies");
        return;
    }
    for (const auto& entry : table) {
        // A missing "top" falls back to null and skips the entry; a number there would make the
        // string read below throw.
        if (!entry.is_object() || !entry.value("top", nlohmann::ordered_json()).is_string()) continue;
        skyboxs.push_back({entry.value("name", std::string()), engine::Color::Hex(entry.value("top", std::string())),
                           engine::Color::Hex(entry.value("bottom", std::string()))});
    }
}

void SkyboxController::Start() {
    if (cam) cam->skybox = skyboxMain;
    if (!skyboxs.empty()) ChangeSkybox(skyboxs.front(), 0);
    height = kStartHeight;
    skyboxMain->SetFloat(kHeight, kStartHeight);
}

void SkyboxController::Update() {
    float current = skyboxMain->GetFloat(kHeight, kStartHeight);
    skyboxMain->SetFloat(kHeight, engine::SmoothDamp(current, height, velocity, smoothFactor, run().time.deltaTime));
}

void SkyboxController::SetHeight(int combo) {
    // Combos 0 to 2 all give 60, since 70 and 65 are clamped; combo 3 gives 55, and from 15 on it
    // stays at -5.
    height = std::clamp(kHeightAtNoCombo - kHeightPerCombo * static_cast<float>(combo), kMinHeight, kStartHeight);
}

void SkyboxController::ChangeRandomSkybox() {
    if (skyboxs.empty()) return;
    ChangeSkybox(skyboxs[run().random.Range(0, static_cast<int>(skyboxs.size()))], kChangeSeconds);
}

void SkyboxController::ChangeSkybox(const Sky& sky, float time) {
    std::shared_ptr<engine::Material> material = skyboxMain;
    // A tween still running would keep overwriting the new colours, even in the immediate case.
    // The new tweens read their start from the material, so an interrupted change carries on from
    // the blend on screen.
    topTween_.Kill();
    bottomTween_.Kill();
    if (time <= 0) {
        material->SetColor(kTop, sky.top.vec());
        material->SetColor(kBottom, sky.bottom.vec());
        return;
    }
    topTween_ = engine::Tweens::To<glm::vec4>(
        *this, [material] { return material->GetColor(kTop); },
        [material](glm::vec4 value) { material->SetColor(kTop, value); }, sky.top.vec(), time);
    bottomTween_ = engine::Tweens::To<glm::vec4>(
        *this, [material] { return material->GetColor(kBottom); },
        [material](glm::vec4 value) { material->SetColor(kBottom, value); }, sky.bottom.vec(), time);
}
