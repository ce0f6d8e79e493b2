/*
 * Runs the tap-ladder scene: it borrows the main camera and light, places the ladder, and turns
 * keys and pointer gestures into the game's two moves. Awake saves the camera's state before
 * changing it, and OnDestroy puts it back. Each frame fits the field of view and then reads the
 * input, passing moves to the game view and not straight to the hands. A separate component on the
 * camera follows the height of the two hands once both exist.
 */
#include "games/ladder/game_ladder.h"

#include <cmath>

#include "app/core/common.h"
#include "app/core/script_base.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "engine/input/input.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/smooth_damp.h"
#include "games/frame/game_data.h"
#include "games/frame/ui_game_base.h"
#include "games/frame/ui_game_ladder.h"
#include "games/ladder/ui_hand.h"
#include "screens/level/level_manager.h"
#include "ui/view/ui_view_controller.h"

namespace {
constexpr const char* kLadderKey = "UILadder";
constexpr glm::vec3 kCameraPosition{0, -2.5f, -2.5f};
constexpr glm::vec3 kCameraAngles{-60, 0, 0};
constexpr float kSwipeShare = 5;
constexpr float kHeightShare = 0.6f;
}  // namespace

void GameLadder::Describe(engine::ClassBuilder<GameLadder>& c) {
    c.Base<GameBase>();
    c.Field("fieldOfViewPortrait", &GameLadder::fieldOfViewPortrait);
    c.Field("fieldOfViewLandscape", &GameLadder::fieldOfViewLandscape);
    c.Field("minSwipeDis", &GameLadder::minSwipeDis);
    c.Field("tapTime", &GameLadder::tapTime);
    c.Handler("Tap", &GameLadder::Tap);
    c.Handler("Swipe", &GameLadder::Swipe);
}

void GameLadder::Awake() {
    GameBase::Awake();
    SetMain(this);
    // The scene brings its own sun, placed for a camera that looks up at the rungs from below.
    if (AppSceneBase* root = AppSceneBase::main(); root && root->lightMain) {
        root->lightMain->object().SetActive(false);
    }
    if (engine::Camera* cam = mainCam()) {
        // The camera is shared with the rest of the app, so its state is kept before the lines
        // below overwrite it; saving later would make OnDestroy restore the game's own pose.
        cameraPositionBefore_ = cam->object().position();
        cameraRotationBefore_ = cam->object().rotation();
        cameraFieldOfViewBefore_ = cam->fieldOfView;
        cam->object().SetPosition(kCameraPosition);
        cam->object().SetLocalEulerAngles(kCameraAngles);
        // The camera must be placed first, because the component takes its base height and depth
        // from the position in its Awake. OnDestroy does not remove it, so a later game finds it
        // on the camera and adds no second one.
        if (!cam->object().GetComponent<GameCameraControl>()) cam->object().AddComponent<GameCameraControl>();
    }
    // A swipe must cross more than a fifth of the screen's width: 216 pixels on a screen 1080
    // wide. This replaces any value the template gave.
    minSwipeDis = static_cast<float>(run().screen.width) / kSwipeShare;
    maxHeight = static_cast<float>(run().screen.height) * kHeightShare;
    // Start places the ladder from this template, so it has to be loaded by then.
    LoadPrefab();
}

void GameLadder::Start() {
    GameBase::Start();
    UpdateLevel(LevelManager::main().gameLevel());
    LayOut();
}

void GameLadder::OnDestroy() {
    GameBase::OnDestroy();
    if (AppSceneBase* root = AppSceneBase::main(); root && root->lightMain) root->lightMain->object().SetActive(true);
    if (engine::Camera* cam = mainCam()) {
        cam->object().SetPosition(cameraPositionBefore_);
        cam->object().SetRotation(cameraRotationBefore_);
        // Update overwrites the field of view while the game runs, so it needs restoring as much
        // as the pose does.
        cam->fieldOfView = cameraFieldOfViewBefore_;
    }
}

void GameLadder::LayOut() {
    GameBase::LayOut();
}

void GameLadder::LoadPrefab() {
    uiLadderPrefab = PrefabCache::main().LoadByKey(kLadderKey);
}

void GameLadder::UpdateLevel(int /*level*/) {
    if (!uiLadderPrefab) return;
    engine::GameObject& ladder = uiLadderPrefab->Instantiate(&object());
    ladder.SetLocalScale({1, 1, 1});
    ladder.SetLocalPosition({0, 0, 0});
    // The world position is set after the local one and overrides it, putting the ladder at the
    // world's origin even if its parent stands elsewhere.
    ladder.SetPosition({0, 0, 0});
    UIViewController::ClonePrefabRectTransform(uiLadderPrefab, &ladder);
}

void GameLadder::Tap() {
    // Going through the view gives a gesture the same effect as the bar's button, including the
    // change from ready to play panel.
    if (UIGameLadder* view = UIGameLadder::main()) view->OnClickBtnTap();
}

void GameLadder::Swipe() {
    if (UIGameLadder* view = UIGameLadder::main()) view->OnClickBtnSwitchHand();
}

void GameLadder::Update() {
    FitFieldOfView();
    OnGestureDetect();
}

void GameLadder::FitFieldOfView() {
    // Every frame, as the screen may turn while the game is shown.
    engine::Camera* cam = mainCam();
    bool landscape = run().screen.width > run().screen.height;
    float wanted = landscape ? fieldOfViewLandscape : fieldOfViewPortrait;
    // A value of 0 or less leaves the camera's own field of view. A square screen counts as
    // portrait.
    if (cam && wanted > 0) cam->fieldOfView = wanted;
}

// The margin is given in canvas units and converted to pixels for each axis. If it comes to 50
// pixels on a screen 1000 wide, x of 49 or 951 is near the edge, while 50 and 950 are not.
bool GameLadder::NearEdge(glm::vec2 pointer) const {
    glm::vec2 canvas = ScriptBase::Root() ? ScriptBase::Root()->sizeCanvas : glm::vec2(0);
    float marginX = Common::CanvasToScreenWidth(canvas, kEdgeMargin);
    float marginY = Common::CanvasToScreenHeight(canvas, kEdgeMargin);
    const char* why = nullptr;
    if (pointer.x < marginX) {
        why = "OnGestureDetect return 1";
    } else if (pointer.x > static_cast<float>(run().screen.width) - marginX) {
        why = "OnGestureDetect return 2";
    } else if (pointer.y < marginY) {
        why = "OnGestureDetect return 3";
    } else if (pointer.y > static_cast<float>(run().screen.height) - marginY) {
        why = "OnGestureDetect return 4";
    }
    if (why) engine::Log::Debug(why);
    return why != nullptr;
}

void GameLadder::OnGestureDetect() {
    engine::Input& input = run().system<engine::Input>();
    bool gestures = GameData::main().controlMode() == GameData::ControlMode::Gesture;
    // Space and S are the two moves on a desktop in either control, as the control bar's buttons are in button mode;
    // only a pressed key asks whose it is, as asking walks the screens.
    bool keyDown = input.GetKeyDown("space") || input.GetKeyDown("s");
    // A time scale of 0 means the game is paused, and the keys are ignored. If both go down in one
    // frame, the climb comes before the swap.
    if (keyDown && run().time.timeScale != 0 && UIGameBase::HasTheKeys()) {
        if (input.GetKeyDown("space")) Tap();
        if (input.GetKeyDown("s")) Swipe();
    }
    // The keys are handled above this return, so they work in button control as well.
    if (!gestures) return;
    glm::vec2 pointer = input.pointerPosition();
    // The release is tested as well as the press, so a drag that ends in the margin makes no move.
    if (NearEdge(pointer)) return;
    if (run().time.timeScale == 0) return;
    float now = static_cast<float>(run().time.time);
    if (input.GetPointerDown()) {
        touchPos = {pointer, 0};
        tapTime = now;
    }
    // A press that a panel's button took is the panel's, not a climb.
    if (!input.GetPointerUp() || input.IsPressConsumed()) return;
    // Only the sideways distance counts, in either direction. With a limit of 216, going from x
    // 300 to 700 is 400 and swaps the hands; 500 to 560 is 60 and can only be a tap. Exactly 216
    // is not yet a swipe.
    float distance = std::abs(touchPos.x - pointer.x);
    engine::Log::Debug("stepx= ", distance, " minSwipeDis=", minSwipeDis);
    if (distance > minSwipeDis) {
        Swipe();
    } else if (tapTime != 0 && now - tapTime > kMinTapSeconds) {
        // A tap needs a recorded press, as a tapTime of 0 counts as none, held for longer than
        // kMinTapSeconds. A shorter touch does nothing.
        Tap();
    }
}

void GameCameraControl::Describe(engine::ClassBuilder<GameCameraControl>& c) {
    c.Field("smoothFactor", &GameCameraControl::smoothFactor);
    c.Field("rHand", &GameCameraControl::rHand);
    c.Field("lHand", &GameCameraControl::lHand);
    c.Field("x", &GameCameraControl::x);
    c.Field("y", &GameCameraControl::y);
    c.Field("z", &GameCameraControl::z);
}

void GameCameraControl::Awake() {
    glm::vec3 position = object().position();
    // These become the fixed offset from the hands, so the camera must already stand in its game
    // position. The x is not taken from it but comes from the field.
    y = position.y;
    z = position.z;
    SetMain(this);
}

void GameCameraControl::Update() {
    // The hands may appear later than the camera, so they are looked up each frame until both are
    // found. Following starts on the frame after that.
    if (!rHand || !lHand) {
        UIHand* hands = UIHand::main();
        if (hands && hands->uiHandItemRight) rHand = engine::Ref<engine::GameObject>(&hands->uiHandItemRight->object());
        if (hands && hands->uiHandItemLeft) lHand = engine::Ref<engine::GameObject>(&hands->uiHandItemLeft->object());
        return;
    }
    // Hands at heights 3 and 5 have their middle at 4; with a base y of -2.5 the camera heads for
    // 1.5.
    float middle = (rHand->position().y + lHand->position().y) / 2;
    glm::vec3 target{x, y + middle, z};
    // The velocity is carried from frame to frame, which SmoothDamp needs to ease the motion;
    // resetting it would make the camera lag and jerk.
    object().SetPosition(engine::SmoothDamp(object().position(), target, velocity, smoothFactor, run().time.deltaTime));
}
