/*
 * Supplies page composers with localized titles, textures, grid positions and a finish callback,
 * and re-lays out a screenshot scene when the screen size changes. Init must run before the title
 * getters, which return an empty string while no texts are loaded. The resize view works apart
 * from this, comparing the screen with its stored size on every Update.
 */
#include "tools/screenshot/shot_base.h"

#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"
#include "app/shell/app_scene_base.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"

void ShotBase::Describe(engine::ClassBuilder<ShotBase>& c) {
    c.Field("objSpriteBg", &ShotBase::objSpriteBg);
    c.Field("mainCamera", &ShotBase::mainCamera);
}

void ShotBase::Init() {
    listBgPic.clear();
    // Only forgets the placed objects; ClearAllChild is what destroys them.
    listItem.clear();
    listPage.clear();
    int lan = Language::main().GetLanguage();
    language = std::make_unique<LanguageInternal>();
    language->Init(kLanguageGame);
    language->SetLanguage(lan);
    if (FileUtil::FileIsExistAsset(kLanguageShot)) {
        languageShot = std::make_unique<LanguageInternal>();
        languageShot->Init(kLanguageShot);
        languageShot->SetLanguage(lan);
    }
}

std::string ShotBase::GetTitle(int idx) {
    LanguageInternal* texts = languageShot ? languageShot.get() : language.get();
    if (!texts) return "";
    // Set again on each call, so a language switched after Init still takes effect.
    texts->SetLanguage(Language::main().GetLanguage());
    return texts->GetString("SCREENSHOT_TITLE_" + std::to_string(idx));
}

std::string ShotBase::GetTitleAdHome() const {
    return language ? language->GetString("APP_NAME") : "";
}

std::shared_ptr<engine::Texture2D> ShotBase::LoadTex(const std::string& pic) {
    if (FileUtil::FileIsExistAsset(pic)) return LoadTexture::LoadFromAsset(pic);
    return LoadTexture::LoadFromResource(pic);
}

void ShotBase::ClearAllChild() {
    for (auto& item : listItem) {
        if (item) Destroy(item);
    }
    listItem.clear();
}

// Row 0 lies at rc.y, and row and col must not be zero. For a 400 x 200 rect at the origin with 2
// rows and 4 columns, cell (1, 2) gives (250, 150).
glm::vec2 ShotBase::GetPositionOfRect(engine::Rect rc, int row, int col, int row_i, int col_j) {
    constexpr float kCellCentre = 0.5f;
    return {rc.x + (rc.width / static_cast<float>(col)) * (static_cast<float>(col_j) + kCellCentre),
            rc.y + (rc.height / static_cast<float>(row)) * (static_cast<float>(row_i) + kCellCentre)};
}

void ShotBase::OnShotPageFinish(const ShotItemInfo& info) {
    if (callbackShotPageFinish) callbackShotPageFinish(info);
}

void UIEditroScreenShot::Awake() {
    UIView::Awake();
    SetMain(this);
    screenWidth_ = run().screen.width;
    screenHeight_ = run().screen.height;
}

void UIEditroScreenShot::Update() {
    const engine::Screen& screen = run().screen;
    if (screen.width == screenWidth_ && screen.height == screenHeight_) return;
    // Stored before the layout, so one change triggers one pass.
    screenWidth_ = screen.width;
    screenHeight_ = screen.height;
    engine::Log::Debug("UIEditroScreenShot isScreenDidChange");
    if (AppSceneBase* root = AppSceneBase::main()) root->OnResize();
    LayOut();
}
