/*
 * Offers a choice of two languages in a pop-up and applies the one clicked. UILanguage fills its
 * list in Start; a click goes from the list up to the enclosing UILanguage, which switches the
 * language, stores it, tells the opener and closes. LanguageViewController loads the template in
 * Init and makes the live view from it.
 */
#include "screens/setting/ui_language.h"

#include <algorithm>

#include "app/core/app_constants.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/prefab_cache.h"
#include "app/util/item_info.h"
#include "engine/canvas/canvas.h"
#include "engine/storage/preferences.h"
#include "ui/layout/lay_out_util.h"

namespace {
ItemInfo LanguageRow(const char* title, int language) {
    ItemInfo info;
    info.title = title;
    // The language's number travels in the tag; the click handler reads the choice from the cell's
    // tagValue.
    info.tag = language;
    return info;
}
}  // namespace

void UILanguageList::Awake() {
    UITableViewControllerBase::Awake();
    // A cell template that is already set is kept; the default path only fills the gap.
    if (!cellItemPrefab) cellItemPrefab = CellTemplate::Load(kItemTemplatePath);
    heightCell = UILanguage::kHeightCell;
}

void UILanguageList::OnCellItemDidClick(UICellItemBase* item) {
    // The search starts at the parent and stops at the nearest UILanguage. With none above, the
    // click does nothing.
    for (engine::GameObject* above = object().parent(); above; above = above->parent()) {
        if (auto* chooser = above->GetComponent<UILanguage>()) {
            chooser->OnCellItemDidClick(item);
            return;
        }
    }
}

void UILanguage::Describe(engine::ClassBuilder<UILanguage>& c) {
    c.Base<UIViewPop>();
    c.Field("imageBoard", &UILanguage::imageBoard);
    c.Field("imageBg", &UILanguage::imageBg);
    c.Field("objContent", &UILanguage::objContent);
    c.Field("list", &UILanguage::list);
    c.Handler("OnClickBtnBack", &UILanguage::OnClickBtnBack);
}

UIListItems UILanguage::LanguageRecords() {
    // Each name is written in its own language, so it can be read whatever the current language
    // is.
    return {LanguageRow("中文", SystemLanguage::Chinese), LanguageRow("English", SystemLanguage::English)};
}

void UILanguage::Start() {
    UIViewPop::Start();
    LayOut();
    if (list) {
        // Records and grid shape come before the reload, which builds the cells from them.
        list->listItem = LanguageRecords();
        list->SetGrid(1, kHeightCell);
        list->ReloadGrid(true);
    }
}

void UILanguage::LayOut() {
    UIViewPop::LayOut();
    if (imageBg && imageBg->sprite && imageBg->sprite->texture) {
        glm::vec2 canvas = LayOutUtil::CanvasSize();
        engine::Rect bg = imageBg->object().localRect();
        // The larger ratio makes the background cover the canvas: a 1024 by 1024 picture on a 2048
        // by 1536 canvas gets max(2, 1.5) = 2, and the extra height runs over the edge.
        float s = std::max(canvas.x / bg.width, canvas.y / bg.height);
        imageBg->object().SetLocalScale({s, s, 1});
    }
    if (objContent) {
        engine::Rect rect = object().localRect();
        // The card is a square based on the shorter side, so it fits in both portrait and
        // landscape.
        float side = kContentShare * std::min(rect.width, rect.height);
        objContent->SetSizeDelta({side, side});
    }
}

void UILanguage::OnCellItemDidClick(UICellItemBase* item) {
    // A further click while the pop-up is closing is ignored, so the choice is applied and
    // reported once.
    if (!item || isClosing()) return;
    Language::main().SetLanguage(item->tagValue, true);
    engine::Run::Current().prefs().SetInt(AppString::STR_KEY_LANGUAGE, item->tagValue);
    // Runs after the switch and the store, so the opener already sees the new language.
    // OnClickBtnBack skips this call.
    if (callbackClose) callbackClose(this);
    Close();
}

void UILanguage::OnClickBtnBack() {
    Close();
}

void LanguageViewController::Init() {
    uiPrefab = PrefabCache::main().Load<UILanguage>(kPrefabPath);
}

void LanguageViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    ui = engine::Ref<UILanguage>(CreateView<UILanguage>(uiPrefab));
}
