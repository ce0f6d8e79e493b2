#pragma once
/// The game screen: it loads, once, the game view chosen by the app type ("UIGame" + type + subtype), and every time
/// it is shown instantiates that view, binds it, sizes the main world for it and may offer the rate prompt.
///
/// Not the game view (ui_game_base.h) nor the game's door for other screens (game_manager.h).
///
///     naviController->Push(&GameViewController::main());
///     if (UIGameBase* game = GameViewController::gameBase()) game->UpdateLevel(level);

#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/alert/ui_view_alert.h"
#include "ui/view/pop_view_controller.h"

class UIAdBanner;
class UIGameBase;

class GameViewController : public PopViewController, public Singleton<GameViewController> {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_COMMENT = "STR_KEYNAME_VIEWALERT_COMMENT";
    static constexpr const char* dirRootPrefab = "AppCommon/Prefab/Game";
    std::string dirRootPrefabApp = "App/Prefab/Game";

    /// The loaded game view template (its root carries a UIGameBase).
    std::shared_ptr<const engine::Prefab> gameBasePrefab;
    /// The house-ad banner's template, when it is enabled, and its live copy while the game screen shows.
    std::shared_ptr<const engine::Prefab> uiAdBannerPrefab;
    engine::Ref<UIAdBanner> uiAdBanner;

    /// The rate prompt led to the store page in this run.
    static bool& isShowComment();
    static std::string gameType();
    /// The live game view, or null before the first one is instantiated and after it has gone. Callers test it
    /// for null; the template's component is never handed out, since a call on it would act on no scene at all.
    static UIGameBase* gameBase();

    void Init();
    static std::string GetGamePrefabName();
    void LoadGame();
    /// The house-ad banner shows only in the editor, and on iOS while the store review runs; never on Android.
    bool EnableUIAdBanner() const;
    void LoadUIAdBanner();
    void DestroyUIAdBanner();
    /// Places a new house-ad banner over the main canvas, when it is enabled.
    void ShowUIAdBanner();

    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;

    void GotoGame(const std::string& name);
    void ShowUserComment();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
};
