#pragma once
/// The climb scene's manager: applies the first-run switches, starts the game on the first tap, gathers the records
/// at game over and opens or closes the shirt shop.
///
/// Not the canvas (ui_functions.h) nor the climber (player_movement.h).
///
///     GameManager2::main()->GameStart();
///     if (GameManager2::main()->buttonsControl) ...

#include "app/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class LadderGenerator;
class CameraController;
class UIFunctions;
class PlayerMovement;
class SkyboxController;
class ScoreSc;
class ComboSc;
class ShopSystem;
class AudioManager;

class GameManager2 : public engine::Component, public SceneMain<GameManager2> {
public:
    engine::Ref<engine::GameObject> clouds;
    engine::Ref<LadderGenerator> ladderGenerator;
    engine::Ref<CameraController> cam;
    engine::Ref<UIFunctions> canvas;
    engine::Ref<PlayerMovement> plMovement;
    engine::Ref<SkyboxController> skybox;
    engine::Ref<ScoreSc> score;
    engine::Ref<ComboSc> combo;
    engine::Ref<ShopSystem> shop;
    bool buttonsControl = false;
    bool started = false;
    engine::Ref<AudioManager> audioManager;

    static void Describe(engine::ClassBuilder<GameManager2>& c);
    void Awake() override;
    void Start() override;

    void GameStart();
    void GameOver();
    void Shoping(bool isShoping);
};
