/*
 * Runs a view's life on screen: repeated layout, language refresh, key lookup, binding to a
 * controller and size queries. A full layout goes through the child views first, then runs the
 * layout rules of the subtree, and a delayed pass runs those rules again. A language refresh
 * shares one numbered walk per run, so that nested views are not refreshed twice. Loops that call
 * into layout or language code first copy their targets into references that can be rechecked,
 * because such a call may destroy or move objects.
 */
#include "ui/view/ui_view.h"

#include <vector>

#include "app/config/app_gate.h"
#include "app/config/color_config.h"
#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "ui/layout/lay_out_base.h"
#include "ui/view/back_key.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_view_controller.h"
#include "ui/widgets/ui_image.h"

using engine::GameObject;
using engine::Log;

namespace {
constexpr float kLayOutRepeat = 0.1f;
constexpr float kStartRepeatFirst = 0.1f;
constexpr float kStartRepeatSecond = 0.2f;
constexpr float kFinishDelayDefault = 0.1f;
constexpr float kPixelsPerUnit = 100;

/// The language walks of this run: nested walks refresh a view only once per outermost walk.
struct LanguageWalk {
    int depth = 0;
    uint64_t walk = 0;
};
}  // namespace

void UIView::Describe(engine::ClassBuilder<UIView>& c) {
    c.Field("keyText", &UIView::_keyText);
    c.Field("keyColor", &UIView::keyColor);
    c.Field("keyImage", &UIView::keyImage);
    c.Field("keyImage2", &UIView::keyImage2);
    c.Field("keyImageH", &UIView::keyImageH);
    c.Field("keyImageH2", &UIView::keyImageH2);
    c.Field("index", &UIView::index);
    c.Field("id", &UIView::id);
    c.Field("keyId", &UIView::keyId);
    c.Field("isHideWhenAppstoreCheck", &UIView::isHideWhenAppstoreCheck);
}

void UIView::Awake() {
    BackKey::Install(run());
}

void UIView::Start() {
    // The check is made only here: a view hidden by it stays hidden until other code activates it.
    if (isHideWhenAppstoreCheck && !AppGate::appCheckHasFinished()) object().SetActive(false);
    LayOut();
    // By method, so that the most derived layout runs.
    Invoke(&UIView::LayOut, kStartRepeatFirst);
    // For a start at 0 s the full passes come at about 0, 0.1 and 0.2 s, and the last delayed rule
    // pass at about 0.3 s.
    Invoke(&UIView::LayOut, kStartRepeatSecond);
}

void UIView::LayOut() {
    Log::Debug("UIView LayOut enter");
    std::vector<engine::Ref<GameObject>> children;
    for (auto& child : object().children()) children.emplace_back(child.get());
    for (auto& child : children) {
        GameObject* each = child.Get();
        if (!each || each == &object()) continue;
        // Only direct children are asked, so a child object without a view ends the descent there.
        // Rules further down are still reached by the subtree search in LayOutInternal.
        if (auto* view = each->GetComponent<UIView>()) view->LayOut();
        Log::Debug("UIView uiChild LayOut child");
        // A child's layout may have destroyed this view, and nothing below may touch it then.
        if (!IsAlive()) return;
    }
    LayOutInternal();
    ScheduleLayOutInternal();
}

void UIView::ScheduleLayOutInternal() {
    if (!IsAlive()) return;
    // Passes asked for in the same frame fall due together; one of them is enough.
    double due = run().time.time + kLayOutRepeat;
    // Two passes in a frame at 2.0 s both give 2.1 s, and the second returns here. The exact
    // comparison works because both sums use the same frame time and constant. IsInvoking makes
    // sure that the earlier request is still pending.
    if (due == layOutInternalDue_ && IsInvoking(&UIView::LayOutInternal)) return;
    layOutInternalDue_ = due;
    Invoke(&UIView::LayOutInternal, kLayOutRepeat);
}

void UIView::LayOutInternal() {
    LayOutObj(&object());
    std::vector<engine::Ref<LayOutBase>> rules;
    for (LayOutBase* rule : object().GetComponentsInChildren<LayOutBase>(true)) rules.emplace_back(rule);
    // Rules are resolved again just before they run, so one destroyed by an earlier rule is
    // skipped.
    for (auto& rule : rules) {
        if (LayOutBase* live = rule.Get()) live->LayOut();
    }
}

void UIView::LayOutObj(GameObject* obj) {
    if (!obj) return;
    std::vector<engine::Ref<LayOutBase>> rules;
    for (auto& component : obj->components()) {
        if (auto* rule = dynamic_cast<LayOutBase*>(component.get()); rule && rule->IsAlive()) rules.emplace_back(rule);
    }
    for (auto& rule : rules) {
        if (LayOutBase* live = rule.Get()) live->LayOut();
    }
}

void UIView::UpdateLanguage() {
    UpdateLanguageBelow(object());
}

void UIView::UpdateLanguageBelow(GameObject& root, const char* traceEachName) {
    // A nested view whose refresh is the base one would walk its subtree again, once for every view above it. Texts
    // come out the same after one refresh, so each view is refreshed once per outermost walk.
    auto& state = engine::Run::Current().Main<LanguageWalk>();
    // Only the outermost walk takes a new number; nested ones reuse it. The first number is 1, so
    // a new view, whose mark is 0, is never taken for one already refreshed.
    if (state.depth == 0) ++state.walk;
    uint64_t walk = state.walk;
    std::vector<engine::Ref<UIView>> views;
    for (UIView* view : root.GetComponentsInChildren<UIView>(true)) {
        if (&view->object() != &root) views.emplace_back(view);
    }
    // Lowers the depth on every way out of the function. A depth left above zero would keep later
    // walks on the old number, and their views would be skipped.
    struct Nested {
        explicit Nested(LanguageWalk& s) : state(s) { ++state.depth; }
        ~Nested() { --state.depth; }
        LanguageWalk& state;
    } nested(state);
    for (auto& ref : views) {
        UIView* view = ref.Get();
        // With B inside A and C inside B, walk 5 from A lists B and C. Refreshing B already marks
        // C with 5, so C is skipped when its turn comes here.
        if (!view || view->languageWalk_ == walk) continue;
        view->languageWalk_ = walk;
        if (traceEachName) Log::Debug(traceEachName, view->object().name);
        view->UpdateLanguage();
    }
}

// The result is not cached, so a view moved under another parent finds its new controller on the
// next call.
UIViewController* UIView::controller() const {
    if (_controller) return _controller;
    for (GameObject* above = object().parent(); above; above = above->parent()) {
        for (auto& component : above->components()) {
            auto* view = dynamic_cast<UIView*>(component.get());
            if (view && view->IsAlive() && view->_controller) return view->_controller;
        }
    }
    return nullptr;
}

void UIView::SetController(UIViewController* controller) {
    // Null is ignored, so this cannot unbind a view; AssignController can.
    if (!controller) return;
    _controller = controller;
    // The view goes under whatever object the controller has now, so that object must be made
    // first.
    object().SetParent(controller->objController.Get(), true);
    controller->view = engine::Ref<UIView>(this);
}

void UIView::SetViewParent(GameObject* parent) {
    object().SetParent(parent, true);
    object().SetLocalScale({1, 1, 1});
    object().SetLocalPosition({0, 0, 0});
}

void UIView::SetParent(UIView* view) {
    if (view) SetViewParent(&view->object());
}

void UIView::GetChild() {
    for (auto& child : object().children()) Log::Debug(child->name);
}

engine::Camera* UIView::mainCam() const {
    if (!UIRoot::Exists()) {
        Log::Debug("UIView::AppSceneBase.main==null");
        return nullptr;
    }
    return UIRoot::MainCamera();
}

engine::Rect UIView::GetFrame(const GameObject* rectObject) {
    if (!rectObject || !rectObject->isRect()) return {};
    return rectObject->localRect();
}

engine::Rect UIView::frame() const {
    return GetFrame(&object());
}

engine::Rect UIView::frameParent() const {
    return GetFrame(object().parent());
}

engine::Rect UIView::frameMainWorld() const {
    return GetFrame(UIRoot::MainWorld());
}

bool UIView::visible() const {
    return object().activeSelf();
}

void UIView::SetActive(bool value) {
    object().SetActive(value);
    // Layout runs on hiding as well as on showing.
    LayOut();
}

std::string UIView::GetTextOfKey(const std::string& key) const {
    if (Common::isBlankString(key)) return "";
    return Language::main().GetString(key);
}

engine::Color UIView::GetColorOfKey(const std::string& key) const {
    // A blank key gives black here, while GetKeyColor gives its caller's default, white unless
    // stated.
    if (Common::isBlankString(key)) return engine::Color::Black();
    return ColorConfig::main().GetColor(key);
}

engine::Color UIView::GetKeyColor(engine::Color defaultColor) const {
    if (Common::isBlankString(keyColor)) return defaultColor;
    return GetColorOfKey(keyColor);
}

std::string UIView::GetKeyImage() const {
    if (Common::isBlankString(keyImage)) return "";
    return ImageRes::main().GetImage(keyImage);
}

void UIView::OnUIDidFinish(float delay) {
    Invoke(&UIView::DoUIFinish, delay <= 0 ? kFinishDelayDefault : delay);
}

void UIView::DoUIFinish() {
    // The owner is looked up when the delay ends, so a controller bound after the request is still
    // told.
    UIViewController* owner = controller();
    if (owner && owner->callbackUIFinish) owner->callbackUIFinish();
}

glm::vec2 UIView::GetContentSize() const {
    // A texture of 250 by 100 pixels gives 2.5 by 1, whatever the size of the rectangle.
    if (texture) return {texture->width() / kPixelsPerUnit, texture->height() / kPixelsPerUnit};
    engine::Rect rect = frame();
    return {rect.width, rect.height};
}

glm::vec2 UIView::GetBoundSizeOfObject(const GameObject* obj) {
    if (!obj) return {0, 0};
    const GameObject* drawn = obj;
    // A sprite widget may draw through a separate object, and then that object's bounds are
    // measured. The rectangle fallback below still uses the object passed in.
    if (auto* sprite = obj->GetComponent<UISprite>(); sprite && sprite->objSp) drawn = sprite->objSp.Get();
    if (drawn->GetComponent<engine::WorldRenderer>()) {
        glm::vec3 bounds = Common::GetObjBoundSize(*drawn);
        return {bounds.x, bounds.y};
    }
    if (!obj->isRect()) return {0, 0};
    engine::Rect rect = obj->localRect();
    // Only the object's own scale counts, not its parents': a width of 200 at scale 0.5 gives 100.
    return {rect.width * obj->localScale().x, rect.height * obj->localScale().y};
}

bool UIView::IsCentreAnchored(const GameObject& object) {
    const engine::RectTransform* rect = object.rect();
    return rect && rect->anchorMin == glm::vec2(0.5f) && rect->anchorMax == glm::vec2(0.5f);
}

KeepOffsetsUnlessCentred::~KeepOffsetsUnlessCentred() {
    // The anchors are tested at the end of the scope, so a change made to them within it decides
    // whether the offsets are restored.
    if (!object_.IsAlive() || !object_.isRect() || UIView::IsCentreAnchored(object_)) return;
    object_.SetOffsetMin(min_);
    object_.SetOffsetMax(max_);
}
