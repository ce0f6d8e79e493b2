#include "ui/popup/pop_up_manager.h"

#include "app/config/key_tables.h"
#include "app/resources/prefab_cache.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/log.h"
#include "ui/view/ui_root.h"

using engine::GameObject;
using engine::Log;

namespace {
/// A dimming panel's fades. They run on the panel itself, so that a fade ends with its panel and a new fade can
/// stop the one before it.
class PopUpPanel : public engine::Component {
public:
    void Fade(float to, bool destroyAtEnd) {
        StopAllSequences();
        StartSequence(Run(to, destroyAtEnd));
    }
    void DestroyAtEndOfFrame() {
        StopAllSequences();
        StartSequence(End());
    }

private:
    engine::Sequence Run(float to, bool destroyAtEnd) {
        auto* image = object().GetComponent<engine::Image>();
        if (!image) co_return;
        float from = image->color.a;
        for (float t = 0; t < 1;) {
            image->color.a = from + (to - from) * t;
            co_await engine::NextFrame();
            t += run().time.deltaTime / PopUpManager::kFadeSeconds;
        }
        if (destroyAtEnd) co_await End();
    }
    engine::Sequence End() {
        co_await engine::EndOfFrame();
        Destroy(&object());
    }
};

/// Keeps the pop-ups' canvas scaled as the main canvas is, which the root turns with the screen.
class PopUpLayer : public engine::Component {
public:
    void LateUpdate() override { Follow(); }
    void Follow() {
        GameObject* main = UIRoot::MainCanvas();
        auto* from = main ? main->GetComponent<engine::CanvasScaler>() : nullptr;
        auto* to = object().GetComponent<engine::CanvasScaler>();
        if (!from || !to) return;
        to->uiScaleMode = from->uiScaleMode;
        to->referenceResolution = from->referenceResolution;
        to->matchWidthOrHeight = from->matchWidthOrHeight;
        if (auto* canvas = object().GetComponent<engine::Canvas>()) canvas->Fit();
    }
};
}  // namespace

void PopUpManager::Awake() {
    SetMain(this);
}

std::string PopUpManager::PathOfKey(const std::string& key) {
    return ConfigPrefab::main().GetPrefab(key);
}

GameObject& PopUpManager::CreatePanel(GameObject& canvas) {
    GameObject& created = canvas.scene().Create(kPanelName, &canvas);
    created.MakeRect();
    created.SetAnchors({0, 0}, {1, 1});
    created.SetPivot({0.5f, 0.5f});
    created.SetOffsetMin({0, 0});
    created.SetOffsetMax({0, 0});
    created.AddComponent<engine::Image>()->color = engine::Color::Black().WithAlpha(kPanelAlpha);
    created.AddComponent<PopUpPanel>();
    return created;
}

GameObject* PopUpManager::Layer() {
    if (GameObject* live = layer_.Get()) return live;
    GameObject* main = UIRoot::MainCanvas();
    if (!main) return nullptr;
    GameObject& created = main->scene().Create(kLayerName);
    created.layer = main->layer;
    created.MakeRect();
    created.AddComponent<engine::Canvas>()->sortingOrder = kLayerSortingOrder;
    created.AddComponent<engine::CanvasScaler>();
    created.AddComponent<PopUpLayer>()->Follow();
    layer_ = engine::Ref<GameObject>(&created);
    return &created;
}

void PopUpManager::StartOpen(std::string path, std::function<void(UIViewPop*)> opened, OnPopUpCloseDelegate onClose) {
    // The panel goes up at once, so that what it covers cannot be pressed again in the frame before the pop-up
    // comes: a second tap would open a second pop-up over the first.
    GameObject* canvas = Layer();
    if (!canvas) {
        Log::Error("PopUpManager: no main canvas to open '", path, "' on");
        return;
    }
    GameObject& dim = CreatePanel(*canvas);
    StartSequence(Open(std::move(path), engine::Ref<GameObject>(&dim), std::move(opened), std::move(onClose)));
}

engine::Sequence PopUpManager::Open(std::string path, engine::Ref<GameObject> waiting,
                                    std::function<void(UIViewPop*)> opened, OnPopUpCloseDelegate onClose) {
    co_await engine::NextFrame();
    GameObject* dim = waiting.Get();
    // Its panel gone meanwhile (with the pop-ups' canvas), the pop-up has nothing to open over.
    if (!dim) co_return;
    auto prefab = PrefabCache::main().Load(path);
    if (!prefab) prefab = PrefabCache::main().LoadByKey(path);
    if (!prefab) {
        Log::Error("PopUpManager: no pop-up template at '", path, "', by path or by key");
        Destroy(dim);
        co_return;
    }
    GameObject& instance = prefab->Instantiate(dim->parent());
    // Right over its own panel, under any panel asked for in the same frame.
    instance.SetSiblingIndex(dim->GetSiblingIndex() + 1);
    auto* pop = instance.GetComponent<UIViewPop>();
    if (!pop) {
        Log::Error(prefab->file(), ": a pop-up's root needs a UIViewPop");
        Destroy(&instance);
        Destroy(dim);
        co_return;
    }
    currentPanels.emplace_back(dim);
    panel = engine::Ref<GameObject>(dim);
    dim->GetComponent<PopUpPanel>()->Fade(kPanelAlphaEnd, false);
    UIRoot::ListPopup().emplace_back(pop);
    if (opened) opened(pop);
    _onClose = std::move(onClose);
    currentPopups.emplace_back(&instance);
}

void PopUpManager::ShowByKeyLogged(const std::string& key) {
    ShowByKey<UIViewPop>(
        key, engine::Delegate<void(UIViewPop*)>(this, [key](UIViewPop*) { engine::Log::Debug(key, " Open "); }));
}

void PopUpManager::ClosePopup() {
    Log::Debug("ClosePopup 1");
    if (currentPopups.empty()) return;
    engine::Ref<GameObject> top = currentPopups.back();
    currentPopups.pop_back();
    if (!top) return;
    Log::Debug("ClosePopup 2");
    if (auto& list = UIRoot::ListPopup(); !list.empty()) list.pop_back();
    Log::Debug("ClosePopup 3");
    if (!currentPanels.empty()) {
        engine::Ref<GameObject> dim = currentPanels.back();
        currentPanels.pop_back();
        if (GameObject* live = dim.Get()) {
            if (auto* fader = live->GetComponent<PopUpPanel>()) fader->Fade(0, true);
        }
    }
    Log::Debug("ClosePopup 4");
    if (_onClose) {
        // A copy: the callback may open another pop-up and so replace the slot.
        OnPopUpCloseDelegate callback = _onClose;
        callback(top->GetComponent<UIViewPop>());
    }
    Log::Debug("ClosePopup end");
}

void PopUpManager::OnCloseAll() {
    for (auto& dim : currentPanels) {
        if (GameObject* live = dim.Get()) {
            if (auto* fader = live->GetComponent<PopUpPanel>()) fader->DestroyAtEndOfFrame();
        }
    }
    currentPanels.clear();
}

void PopUpManager::ShowPannl(bool isShow) {
    if (GameObject* live = panel.Get()) live->SetActive(isShow);
}
