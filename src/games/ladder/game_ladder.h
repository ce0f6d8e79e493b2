#pragma once
/// The tap-ladder game's scene root: it poses the app's main camera behind and below the hands, places the ladder
/// and, in gesture control, turns taps and swipes on the screen (and Space and S) into the game's two moves.
/// `GameCameraControl` keeps the camera at the hands' middle height.
///
/// Not the hands (ui_hand.h), the ladder (ui_ladder.h) nor the panels round it (the game view, UIGameLadder).
///
///     GameLadder::main()->Tap();     // as a tap on the screen
///     GameLadder::main()->Swipe();   // as a swipe

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "games/frame/game_base.h"

class UIHandItem;

class GameLadder : public GameBase, public SceneMain<GameLadder> {
public:
    /// Presses within this many canvas units of a screen edge are the panels', not the game's.
    static constexpr float kEdgeMargin = 160;
    static constexpr float kMinTapSeconds = 0.1f;

    /// The main camera's vertical field of view while the scene is shown, by orientation; 0 leaves it as it is.
    float fieldOfViewPortrait = 0;
    float fieldOfViewLandscape = 0;
    std::shared_ptr<const engine::Prefab> uiLadderPrefab;
    glm::vec3 touchPos{0};
    float minSwipeDis = 0;
    float maxHeight = 0;
    float tapTime = 0;

    static void Describe(engine::ClassBuilder<GameLadder>& c);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LayOut() override;
    void UpdateLevel(int level) override;

    void Tap();
    void Swipe();
    void LoadPrefab();
    void OnGestureDetect();

private:
    bool NearEdge(glm::vec2 pointer) const;
    void FitFieldOfView();
    /// Where the main camera stood before this scene posed it; the screens after the game get it back.
    glm::vec3 cameraPositionBefore_{0};
    glm::quat cameraRotationBefore_{1, 0, 0, 0};
    float cameraFieldOfViewBefore_ = 0;
};

class GameCameraControl : public engine::Component, public SceneMain<GameCameraControl> {
public:
    glm::vec3 velocity{0};
    float smoothFactor = 0;
    engine::Ref<engine::GameObject> rHand;
    engine::Ref<engine::GameObject> lHand;
    float x = 0, z = 0, y = 0;

    static void Describe(engine::ClassBuilder<GameCameraControl>& c);
    void Awake() override;
    void Update() override;
};
