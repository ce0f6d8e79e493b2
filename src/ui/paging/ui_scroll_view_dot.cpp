/*
 * Makes one dot object per page from a template and swaps the dots' pictures as the selection
 * moves. SetTotal rebuilds the row and selects the first dot; after that UpdateItem moves the
 * highlight. The stored selection is what lets a repeated call return early, so it has to be reset
 * whenever the dots are replaced.
 */
#include "ui/paging/ui_scroll_view_dot.h"

#include "app/resources/prefab_cache.h"
#include "app/resources/texture_cache.h"
#include "engine/scene/log.h"

void UIDot::Describe(engine::ClassBuilder<UIDot>& c) {
    c.Base<UIView>();
    c.Field("image", &UIDot::image);
}

void UIDot::UpdateItem(bool isSel) {
    // Stored before the picture is looked up, so isSelected is right even when there is no image
    // or texture.
    isSel_ = isSel;
    engine::Image* picture = image.Get();
    if (!picture) return;
    auto texture = TextureCache::main().Load(isSel ? IMAGE_DOT_SEL : IMAGE_DOT_UNSEL);
    if (!texture) return;
    picture->SetSprite(engine::Sprite::Whole(texture));
}

void UIScrollViewDot::Describe(engine::ClassBuilder<UIScrollViewDot>& c) {
    c.Base<UIView>();
    c.Field("indexSel", &UIScrollViewDot::indexSel);
}

void UIScrollViewDot::Awake() {
    UIView::Awake();
    Init();
}

void UIScrollViewDot::Init() {
    // Both Awake and SetTotal come here, in either order. Without this guard, an Awake that runs
    // after SetTotal would empty the list of the dots just made.
    if (inited_) return;
    inited_ = true;
    indexSel = -1;
    listItem.clear();
    uiDotPrefab = PrefabCache::main().Load<UIDot>(UIDot::PREFAB_UIDOT);
    if (!uiDotPrefab) engine::Log::Warn("UIScrollViewDot: no dot template at ", UIDot::PREFAB_UIDOT);
}

void UIScrollViewDot::SetTotal(int count) {
    Init();
    ClearAllItem();
    for (int i = 0; i < count; ++i) AddItem();
    UpdateItem(0);
}

void UIScrollViewDot::AddItem() {
    if (!uiDotPrefab) return;
    engine::GameObject& instance = uiDotPrefab->Instantiate(&object());
    auto* dot = instance.GetComponent<UIDot>();
    instance.SetLocalScale({1, 1, 1});
    // The count before this dot is added, so the first dot gets index 0.
    dot->index = GetCount();
    float h = object().localRect().height;
    instance.SetSizeDelta({h, h});
    dot->UpdateItem(false);
    listItem.emplace_back(dot);
}

void UIScrollViewDot::ClearAllItem() {
    for (auto& ref : listItem) {
        if (UIDot* dot = ref.Get()) dot->object().scene().Destroy(&dot->object());
    }
    listItem.clear();
    // The dots that showed the selection are gone: the next UpdateItem highlights whatever it is given.
    indexSel = -1;
}

void UIScrollViewDot::UpdateItem(int selected) {
    if (selected == indexSel) return;
    indexSel = selected;
    if (selected >= GetCount()) return;
    for (auto& ref : listItem) {
        // A negative index matches no dot and so turns all of them plain.
        if (UIDot* dot = ref.Get()) dot->UpdateItem(dot->index == selected);
    }
}

UIDot* UIScrollViewDot::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return listItem[static_cast<size_t>(index)].Get();
}
