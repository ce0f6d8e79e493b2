/*
 * Takes a controller through being shown and hidden, and builds its view from a template.
 * SetViewParent makes the object if needed, which sets the canvas size and calls ViewDidLoad, and
 * only then places it under the parent. Derived classes build their view inside ViewDidLoad
 * through CreateView, which needs the object to exist already. DestroyObjController ends the
 * showing, and the controller itself stays ready for the next one.
 */
#include "ui/view/ui_view_controller.h"

#include <map>
#include <optional>
#include <typeinfo>

#include "app/core/script_base.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_view.h"

using engine::GameObject;
using engine::Log;

namespace {
/// The offsets of a template's root, read once per template: building a template just to read them is not free.
struct TemplateOffsets {
    struct Entry {
        std::weak_ptr<const engine::Prefab> prefab;
        std::optional<std::pair<glm::vec2, glm::vec2>> offsets;  // min, max; none for a root without a rectangle
    };
    std::map<const engine::Prefab*, Entry> entries;

    std::optional<std::pair<glm::vec2, glm::vec2>> Of(const std::shared_ptr<const engine::Prefab>& prefab) {
        auto it = entries.find(prefab.get());
        // Entries are keyed by address, which a new template may reuse after the old one is freed.
        // The expired weak pointer exposes that, and the offsets are read again.
        if (it != entries.end() && !it->second.prefab.expired()) return it->second.offsets;
        std::unique_ptr<GameObject> root = prefab->Build();
        Entry entry{prefab, std::nullopt};
        if (root->isRect()) entry.offsets = std::make_pair(root->offsetMin(), root->offsetMax());
        // A root without a rectangle is stored too, so it is not built again just to find no
        // offsets.
        entries[prefab.get()] = entry;
        return entry.offsets;
    }
};
}  // namespace

void UIViewController::Stretch(GameObject& object) {
    object.SetAnchors({0, 0}, {1, 1});
    object.SetOffsetMin({0, 0});
    object.SetOffsetMax({0, 0});
}

UIViewController::UIViewController() {
    Log::Debug("new UIViewController");
}

void UIViewController::SetViewParent(GameObject* parent) {
    // A controller that already has an object is only moved; ViewDidLoad does not run again.
    if (!objController) CreateObjController();
    GameObject* object = objController.Get();
    // ViewDidLoad runs derived code that may have hidden the controller again, so the object is
    // checked once more.
    if (!object) return;
    object->SetParent(parent, true);
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition({0, 0, 0});
    object->SetOffsetMin({0, 0});
    object->SetOffsetMax({0, 0});
}

void UIViewController::CreateObjController() {
    engine::Run& run = engine::Run::Current();
    // The dynamic type names the object after the derived controller class.
    GameObject& object = run.scene.Create(engine::DemangledName(typeid(*this)));
    object.MakeRect();
    Stretch(object);
    objController = engine::Ref<GameObject>(&object);
    auto* script = object.AddComponent<ScriptController>();
    script->controller = this;
    scriptController = engine::Ref<ScriptController>(script);
    // The size is set before ViewDidLoad so that derived code can read it there. This also calls
    // the virtual LayOutView, so overrides must cope with a view that is not built yet.
    UpdateCanvasSize(UIRoot::SizeCanvas());
    ViewDidLoad();
}

void UIViewController::DestroyObjController() {
    Log::Debug("UIViewController.DestroyObjController");
    // Runs while the object and its views still exist, so an override can still reach them.
    ViewDidUnLoad();
    if (GameObject* object = objController.Get()) object->scene().Destroy(object);
    objController = nullptr;
}

void UIViewController::ViewDidLoad() {
    Log::Debug("UIViewController:ViewDidLoad");
    isActive = true;
    // Derived classes call this base first, so an override of UpdateLanguage runs here before
    // their view is built.
    UpdateLanguage();
}

void UIViewController::ViewDidUnLoad() {
    isActive = false;
}

void UIViewController::LayOutView() {
    GameObject* object = objController.Get();
    // Without a parent there is nothing to stretch over; SetViewParent resets the offsets once
    // there is one.
    if (object && object->parent()) Stretch(*object);
}

void UIViewController::UpdateCanvasSize(glm::vec2 size) {
    sizeCanvas = size;
    LayOutView();
}

void UIViewController::UpdateLanguage() {
    Log::Debug(" UpdateLanguage enter");
    Log::Debug(" UpdateLanguage 2");
    if (GameObject* object = objController.Get()) UIView::UpdateLanguageBelow(*object, " UpdateLanguage child.name=");
}

void UIViewController::AddView(UIView* view) {
    if (view && objController) view->object().SetParent(objController.Get(), true);
}

void UIViewController::UpdateName(const std::string& value) {
    name = value;
    // The new name reaches only the present object; the next one made starts with the class name
    // again.
    if (GameObject* object = objController.Get()) object->name = value;
}

engine::Camera* UIViewController::mainCam() const {
    return UIRoot::MainCamera();
}

void UIViewController::ClonePrefabRectTransform(const std::shared_ptr<const engine::Prefab>& prefab,
                                                GameObject* instance) {
    if (!prefab || !instance) return;
    auto offsets = engine::Run::Current().Main<TemplateOffsets>().Of(prefab);
    // A template root without a rectangle leaves the instance's offsets as they are.
    if (!offsets) return;
    instance->SetOffsetMax(offsets->second);
    instance->SetOffsetMin(offsets->first);
}

void UIViewController::ClonePrefabRectTransform(const GameObject* prefabRoot, GameObject* instance) {
    if (!prefabRoot || !instance || !prefabRoot->isRect()) return;
    instance->SetOffsetMax(prefabRoot->offsetMax());
    instance->SetOffsetMin(prefabRoot->offsetMin());
}

std::shared_ptr<const engine::Prefab> UIViewController::LoadViewPrefab(const std::string& folderAndName) {
    if (auto prefab = PrefabCache::main().Load("App/Prefab/" + folderAndName)) return prefab;
    return PrefabCache::main().Load("Common/Prefab/" + folderAndName);
}

std::shared_ptr<const engine::Prefab> UIViewController::LoadViewPrefabByKey(const std::string& key) {
    return PrefabCache::main().LoadByKey(key);
}

UIView* UIViewController::InstantiateView(const std::shared_ptr<const engine::Prefab>& prefab, bool hideNaviBar,
                                          bool (*isWanted)(UIView*)) {
    std::string who = engine::DemangledName(typeid(*this));
    if (!prefab) {
        Log::Error(who, ": its view template did not load");
        return nullptr;
    }
    // Comes after the template check, so a missing template leaves the bar as it was.
    if (naviController && hideNaviBar) naviController->HideNavibar(true);
    GameObject& instance = prefab->Instantiate(objController.Get());
    auto* view = instance.GetComponent<UIView>();
    if (!view || !isWanted(view)) {
        Log::Error(prefab->file(), ": its root has no view that ", who, " can use");
        // An instance without a usable view is removed, or it would stay under the controller's
        // object.
        instance.scene().Destroy(&instance);
        return nullptr;
    }
    view->SetController(this);
    // The margins are copied last, after SetController has set the parent they are measured
    // against.
    ClonePrefabRectTransform(prefab, &instance);
    return view;
}
