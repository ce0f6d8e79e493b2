/*
 * Answers the UI's questions about the root by looking it up afresh on each call, so no root
 * pointer is kept here. Canvas and camera come from ScriptBase, world and root controller from
 * AppSceneBase, with null or a zero size when that root is absent. The pop-up list is the one
 * thing stored here.
 */
#include "ui/view/ui_root.h"

#include "app/core/script_base.h"
#include "app/shell/app_scene_base.h"
#include "engine/scene/run.h"

namespace {
/// The root's pop-up list and layout request, kept for the run until the root reads them.
struct RootState {
    std::vector<engine::Ref<UIViewPop>> listPopup;
};

RootState& State() {
    return engine::Run::Current().Main<RootState>();
}
}  // namespace

namespace UIRoot {

bool Exists() {
    return ScriptBase::Root() != nullptr;
}

engine::GameObject* MainCanvas() {
    ScriptBase* root = ScriptBase::Root();
    return root ? root->MainCanvasObject() : nullptr;
}

glm::vec2 SizeCanvas() {
    ScriptBase* root = ScriptBase::Root();
    return root ? root->sizeCanvas : glm::vec2(0);
}

engine::Camera* MainCamera() {
    ScriptBase* root = ScriptBase::Root();
    return root ? root->mainCamera.Get() : nullptr;
}

engine::GameObject* MainWorld() {
    AppSceneBase* root = AppSceneBase::main();
    return root ? root->objMainWorld.Get() : nullptr;
}

UIViewController* RootViewController() {
    AppSceneBase* root = AppSceneBase::main();
    return root ? root->rootViewController : nullptr;
}

std::vector<engine::Ref<UIViewPop>>& ListPopup() {
    return State().listPopup;
}

// Requests made before the flag is cleared merge into one, since this only sets a bool.
void RequestLayout() {
    isNeedLayout() = true;
}

bool& isNeedLayout() {
    return AppSceneUtil::isNeedLayout();
}

}  // namespace UIRoot
