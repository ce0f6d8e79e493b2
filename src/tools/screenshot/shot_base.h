#pragma once
/// What a page composer of the store-screenshot tool stands on: its folders, the pictures and objects it places, the
/// game texts and the screenshot texts, and the report that a page is finished. This app composes no page of its
/// own (it captures the real screens), so nothing here is subclassed yet.
///
/// `UIEditroScreenShot` is the view of a screenshot scene built in the editor: it lays the app out again whenever
/// the screen changes size.

#include <memory>
#include <string>
#include <vector>

#include "app/language/language.h"
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/registry.h"
#include "tools/screenshot/screen_shot_config.h"
#include "tools/screenshot/screen_shot_info.h"
#include "ui/view/ui_view.h"

namespace engine {
class Camera;
}

using OnShotPageFinishDelegate = engine::Delegate<void(const ShotItemInfo&)>;

class ShotBase : public engine::Component {
public:
    static constexpr const char* STR_DIR_ROOT_SCREENSHOT = "GameData/screenshot";
    static constexpr const char* STR_DIR_ROOT_ICON = "GameData/screenshot/icon";
    static constexpr const char* STR_DIR_ROOT_SHADER = "GameData/screenshot/shader";
    static constexpr const char* STR_PIC_BG_ICON = "GameData/screenshot/icon/bg.jpg";
    static constexpr const char* kLanguageGame = "GameData/language/language.csv";
    static constexpr const char* kLanguageShot = "GameData/screenshot/language/language.csv";
    /// The icon's corner radius in pixels of a 1024-pixel icon.
    static constexpr int roundRectRadiusIcon = 156;

    engine::Ref<engine::GameObject> objSpriteBg;
    engine::Ref<engine::Camera> mainCamera;
    int indexShot = 0;
    int totalShot = ScreenShotConfig::kTotalPage;
    std::vector<std::string> listBgPic;
    std::vector<engine::Ref<engine::GameObject>> listItem;
    std::vector<ShotItemInfo> listPage;
    /// The game's texts, and the screenshot texts (the game's when the app has none of its own).
    std::unique_ptr<LanguageInternal> language;
    std::unique_ptr<LanguageInternal> languageShot;
    ScreenShotInfo deviceInfo;
    OnShotPageFinishDelegate callbackShotPageFinish;

    static void Describe(engine::ClassBuilder<ShotBase>& c);
    void Init();
    virtual void ShowPage(int /*idx*/) {}

    /// "SCREENSHOT_TITLE_" + idx, in the app's language.
    std::string GetTitle(int idx);
    std::string GetTitleAdHome() const;
    static std::shared_ptr<engine::Texture2D> LoadTex(const std::string& pic);
    void ClearAllChild();
    /// The centre of cell (row_i, col_j) of `rc` cut into row × col cells.
    static glm::vec2 GetPositionOfRect(engine::Rect rc, int row, int col, int row_i, int col_j);
    void OnShotPageFinish(const ShotItemInfo& info);
};

class UIEditroScreenShot : public UIView, public SceneMain<UIEditroScreenShot> {
public:
    static void Describe(engine::ClassBuilder<UIEditroScreenShot>& c) { c.Base<UIView>(); }
    void Awake() override;
    void Update() override;

private:
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};
