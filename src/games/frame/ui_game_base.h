#pragma once
/// The base view of every game screen: the back key and back button, the music and share buttons, the interstitial
/// cadence, the game's per-place language table and the banner height handed over by the ad kit.
///
/// Not the game screen's controller (game_view_controller.h) nor a scene in the world (game_base.h).
///
///     class UIGameLadder : public UIGameBase {
///         void UpdateLevel(int level) override {
///             UIGameBase::UpdateLevel(level);   // language table, ad listener, the main world cleared
///             ...
///         }
///     };

#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "engine/scene/handle.h"
#include "platform/ads/ad_kit_common.h"
#include "screens/parent_gate/ui_parent_gate.h"
#include "screens/share/ui_share.h"
#include "ui/view/back_key.h"
#include "ui/view/ui_view.h"

class LanguageInternal;
class UIGameAppCenter;
struct ItemInfo;

class UIGameBase : public UIView, public IBackKeyHandler {
public:
    static constexpr int GAME_AD_INSERT_SHOW_STEP = 1;
    static constexpr const char* STR_KEYNAME_VIEWALERT_USER_GUIDE = "keyname_viewalert_user_guide";
    static constexpr const char* STR_KEYNAME_VIEWALERT_GAME_FINISH = "keyname_viewalert_game_finish";
    static constexpr const char* STR_KEYNAME_VIEWALERT_GOLD = "keyname_viewalert_gold";
    static constexpr const char* STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL = "keyname_viewalert_advideo_fail";
    static constexpr const char* kKeyGameAppCenter = "UIGameAppCenter";

    engine::Ref<engine::Button> btnShare;
    engine::Ref<engine::Button> btnMusic;

    /// The game's per-place language table, loaded at each (re)start; null before.
    static LanguageInternal* languageGame();
    /// Whether the game takes the keyboard now: nothing is drawn over the game view (no pop-up, picker, gate or
    /// other screen that the back key would reach first), or there is no screen at all, as in a game played alone.
    static bool HasTheKeys();
    static int& gameMode();

    static void Describe(engine::ClassBuilder<UIGameBase>& c);

    void OnDestroy() override;
    /// The back key acts as the back button.
    bool OnKeyBack() override;

    void Init();
    virtual void OnUIShareDidClick(const ItemInfo& item);
    /// The common (re)start of every game: language table, ad listener, the main world cleared.
    virtual void UpdateLevel(int level);
    virtual void UpdatePlaceLevel(int /*level*/) {}
    virtual void PreLoadDataForWeb() {}
    /// The back key and back button: pops the game screen.
    virtual void OnClickBtnBack();
    virtual void OnGameAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str);

    /// Loads the game's language table of the current place.
    void UpdateLanguageGame();
    void ShowAdInsert(int step, bool isAlwasy);
    void OnGameWinBase() { ShowAdInsert(1, false); }
    void OnGameWinBase2(bool isAlwasyShowAd) { ShowAdInsert(1, isAlwasyShowAd); }
    void OnGameFailBase() {}
    void OnClickBtnMusic();
    void UpdateBtnMusic();
    /// In a kids' app the share picker opens only behind the parental gate.
    void OnClickBtnShare();
    void ShowShare();
    void OnAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str);
    /// Tells the player that no video could be shown: one OK button, no answer to wait for.
    void ShowAdVideoFailAlert();
    void LayoutChildBase();
    /// Adds the game app-centre panel (template key "UIGameAppCenter") under this view; null without a template.
    UIGameAppCenter* ShowGameAppCenter();
    /// Opens the parental gate; `callbackClose` runs only once it is passed.
    UIParentGate* ShowParentGate(OnUIParentGateDidCloseDelegate callbackClose);
    void PlaySoundFromResource(const std::string& file);

private:
    /// The picker's listener: the view's own `OnUIShareDidClick`.
    OnUIShareDidClickDelegate ShareListener();
};
