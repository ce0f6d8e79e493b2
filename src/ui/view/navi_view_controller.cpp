/*
 * Shows the top of a stack of controllers in a "Content" object, with a navigation bar beside it.
 * Push, Replace and Pop change the stack and end in UpdateController, which takes down the page
 * shown, builds the top one and refreshes the bar. The back button and the back key both reach Pop
 * through the bar's callback. The stack holds plain pointers, so the controllers must outlive
 * their stay in it.
 */
#include "ui/view/navi_view_controller.h"

#include "app/config/color_config.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::GameObject;
using engine::Log;

namespace {
// The stack size from which there is a page to go back to: with one page the back button is
// hidden, with two it shows.
constexpr size_t kStackWithBack = 2;
}

void UINaviBar::Describe(engine::ClassBuilder<UINaviBar>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UINaviBar::imageBg);
    c.Field("textTitle", &UINaviBar::textTitle);
    c.Field("btnBack", &UINaviBar::btnBack);
    c.Handler("OnClickBtnBack", &UINaviBar::OnClickBtnBack);
}

void UINaviBar::Awake() {
    // OnKeyBack is reached only through this dispatcher, which has to be in the run.
    BackKey::Install(run());
}

void UINaviBar::ShowTitle(bool isShow) {
    if (textTitle) textTitle->object().SetActive(isShow);
}

void UINaviBar::UpdateTitle(const std::string& title) {
    if (!textTitle) return;
    textTitle->SetText(title);
    textTitle->SetColor(ColorConfig::main().GetColor(kKeyColorTitle));
}

void UINaviBar::HideBtnBack(bool isHide) {
    if (btnBack) btnBack->object().SetActive(!isHide);
}

void UINaviBar::OnClickBtnBack() {
    if (callbackBackClick) callbackBackClick(this);
}

bool UINaviBar::OnKeyBack() {
    // False passes the key on to the handler below, as on the first page, where the button is
    // hidden. The check covers a hidden bar too, since a button under an inactive parent is not
    // active in the hierarchy.
    if (!btnBack || !btnBack->object().activeInHierarchy()) return false;
    OnClickBtnBack();
    return true;
}

void NaviViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    Log::Debug("NaviViewController:ViewDidLoad");
    // Dereferenced unchecked: the controller's object must exist before this runs.
    GameObject& controllerObject = *objController;
    // Created before the bar, so the bar comes later in tree order and is drawn over the page.
    // Within one canvas the bar is therefore also offered the back key before handlers inside the
    // page.
    GameObject& content = controllerObject.scene().Create("Content", &controllerObject);
    content.MakeRect();
    content.SetAnchors({0, 0}, {1, 1});
    content.SetOffsetMin({0, 0});
    content.SetOffsetMax({0, 0});
    objContent = engine::Ref<GameObject>(&content);

    uiNaviBarPrefab = PrefabCache::main().Load(UINaviBar::kPrefabApp);
    if (!uiNaviBarPrefab) uiNaviBarPrefab = PrefabCache::main().Load(UINaviBar::kPrefabCommon);
    // If the template or its UINaviBar is missing, the pages still show; the other methods check
    // for the bar before using it.
    if (uiNaviBarPrefab) {
        GameObject& barObject = uiNaviBarPrefab->Instantiate(&controllerObject);
        if (auto* bar = barObject.GetComponent<UINaviBar>()) {
            uiNaviBar = engine::Ref<UINaviBar>(bar);
            bar->callbackBackClick =
                OnUINaviBarClickBackDelegate(bar, [this](UINaviBar* b) { OnUINaviBarClickBack(b); });
        } else {
            Log::Error(uiNaviBarPrefab->file(), ": its root has no UINaviBar");
        }
        ClonePrefabRectTransform(uiNaviBarPrefab, &barObject);
    } else {
        Log::Error("no navigation bar template at ", UINaviBar::kPrefabCommon);
    }
    // Comes last because it needs both Content and the bar. It shows a page that was pushed before
    // the view was loaded.
    UpdateController();
}

void NaviViewController::LayOutView() {
    UIViewController::LayOutView();
    if (GameObject* content = objContent.Get(); content && content->parent()) {
        content->SetAnchors({0, 0}, {1, 1});
        content->SetOffsetMin({0, 0});
        content->SetOffsetMax({0, 0});
    }
    // After Content has been stretched, so that the page is laid out in the new frame.
    if (rootController) rootController->LayOutView();
}

void NaviViewController::UpdateLanguage() {
    UIViewController::UpdateLanguage();
    if (UINaviBar* bar = uiNaviBar.Get()) bar->UpdateLanguage();
}

// The type and the back pointer are set before UpdateController builds the page, so they are in
// place while it loads.
void NaviViewController::Append(UIViewController* controller) {
    listController.push_back(controller);
    controller->type = Type::NAVIBAR;
    controller->naviController = this;
}

void NaviViewController::Push(UIViewController* controller) {
    if (!controller) return;
    Append(controller);
    UpdateController();
}

// With A and B stacked, replacing by C gives A and C, and the back button stays. The old page's
// object goes in UpdateController, through rootController. On an empty stack this acts as Push.
void NaviViewController::Replace(UIViewController* controller) {
    if (!controller) return;
    if (!listController.empty()) listController.pop_back();
    Append(controller);
    UpdateController();
}

// With A and B stacked, B's object is destroyed and A's page is built anew.
void NaviViewController::Pop() {
    if (listController.empty()) return;
    if (rootController) rootController->DestroyObjController();
    rootController = nullptr;
    listController.pop_back();
    UpdateController();
}

// Takes down only the page's object; the stack keeps its entry, so UpdateController can build the
// page again.
void NaviViewController::DestroyController() {
    if (rootController) rootController->DestroyObjController();
    rootController = nullptr;
}

void NaviViewController::UpdateController() {
    if (listController.empty()) return;
    DestroyController();
    UIViewController* top = listController.back();
    // Before ViewDidLoad there is no Content: the page then just waits on the stack and
    // rootController stays null.
    if (GameObject* content = objContent.Get()) {
        top->SetViewParent(content);
        rootController = top;
    }
    if (UINaviBar* bar = uiNaviBar.Get()) {
        bar->HideBtnBack(listController.size() < kStackWithBack);
        bar->UpdateTitle(top->title);
    }
}

void NaviViewController::HideNavibar(bool isHide) {
    if (UINaviBar* bar = uiNaviBar.Get()) bar->object().SetActive(!isHide);
}

void NaviViewController::ShowTitle(bool isShow) {
    if (UINaviBar* bar = uiNaviBar.Get()) bar->ShowTitle(isShow);
}

void NaviViewController::UpdateTitle(const std::string& title) {
    if (UINaviBar* bar = uiNaviBar.Get()) bar->UpdateTitle(title);
}

void NaviViewController::OnUINaviBarClickBack(UINaviBar* /*bar*/) {
    Pop();
}
