/*
 * Carries a cell through its life: built from a template, taken into use, clicked and handed back
 * to the pool. Template records the prefab on the cell it returns, and CreateCell needs that
 * record to make more. SetActive leads to OnCellReuse or OnCellDestroy, and the latter wipes what
 * the last use left behind. Clicks from Update go through OnClick to the listeners of
 * OnClickEvent.
 */
#include "ui/collection/i_collection_view_cell.h"

#include <map>

#include "app/core/script_base.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "ui/collection/cell_pool_service.h"

namespace {

/// The cell templates of this run: each template's tree, built once and kept outside the scene.
struct CellTemplates {
    // Holding the prefab keeps its address from being reused by another one, which the map, keyed
    // by that address, would mistake for it.
    struct Built {
        std::shared_ptr<const engine::Prefab> prefab;
        std::unique_ptr<engine::GameObject> tree;
    };
    std::map<const engine::Prefab*, Built> built;
};

}  // namespace

engine::Camera* iCollectionViewCell::PointerCamera(engine::Run& run) {
    if (ScriptBase* root = ScriptBase::Root(); root && root->mainCamera) return root->mainCamera.Get();
    return engine::Camera::Find(run);
}

bool CollectionEvent::HasListeners() const {
    for (auto& handler : handlers_) {
        if (handler) return true;
    }
    return false;
}

void CollectionEvent::Raise(engine::Component* sender, const CollectionEventArgs& arguments) const {
    // A copy: a listener may clear the event, or free the cell, while it is told.
    std::vector<CollectionEventHandler> listeners = handlers_;
    // A listener that clears the event does not silence those after it in this round.
    for (auto& handler : listeners) handler(sender, arguments);
}

void iCollectionViewCell::Describe(engine::ClassBuilder<iCollectionViewCell>& c) {
    c.Field("Index", &iCollectionViewCell::Index);
    c.Field("Snap", &iCollectionViewCell::Snap);
    c.Field("FlowIndexOffset", &iCollectionViewCell::FlowIndexOffset);
    c.Field("IsActive", &iCollectionViewCell::IsActive);
}

iCollectionViewCell* iCollectionViewCell::Template(const std::shared_ptr<const engine::Prefab>& prefab) {
    if (!prefab) return nullptr;
    auto& templates = engine::Run::Current().Main<CellTemplates>().built;
    auto it = templates.find(prefab.get());
    if (it == templates.end())
        it = templates.emplace(prefab.get(), CellTemplates::Built{prefab, prefab->Build()}).first;
    auto* cell = it->second.tree->GetComponent<iCollectionViewCell>();
    if (cell) cell->source_ = prefab;
    return cell;
}

// The new cell is made from the prefab, not copied from this object, so changes made to this cell
// do not carry over.
iCollectionViewCell* iCollectionViewCell::CreateCell() const {
    if (!source_) {
        // The qualifier is needed because this class's own static Describe hides the one it
        // inherits.
        engine::Log::Error("iCollectionViewCell CreateCell: ", Component::Describe(), " came from no template");
        return nullptr;
    }
    auto* cell = source_->Instantiate().GetComponent<iCollectionViewCell>();
    if (cell) cell->source_ = source_;
    return cell;
}

void iCollectionViewCell::SetActive(bool active, engine::GameObject* owner) {
    if (active) {
        // The cell moves under its owner before it is shown, so it does not appear under the
        // pool's object.
        if (owner) object().SetParent(owner);
        OnCellReuse();
    } else {
        OnCellDestroy();
    }
}

void iCollectionViewCell::OnCellReuse() {
    IsActive = true;
    object().SetActive(true);
}

// An override should call this one too: the layout adds its click handler each time it takes a
// cell, so listeners left here would be told twice. Without a pool the cell stays under its
// parent, hidden.
void iCollectionViewCell::OnCellDestroy() {
    IsActive = false;
    Data.reset();
    OnClickEvent.Clear();
    Index = 0;
    FlowIndexOffset = 0;
    engine::Tweens::Kill(object());
    motion_ = {};
    if (CellPoolService* pool = CellPoolService::Instance()) object().SetParent(&pool->object());
    object().SetActive(false);
}

void iCollectionViewCell::OnClick() {
    if (OnClickEvent.HasListeners()) OnClickEvent.Raise(this, CollectionEventArgs{});
}

void iCollectionViewCell::Update() {
    // Pressed and released over the cell's collider: a click, as a button on the canvas would take it. A press that
    // the canvas took is not a press on the world.
    auto& input = run().system<engine::Input>();
    if (input.GetPointerDown()) pressed_ = !input.IsPressConsumed() && PointerOver();
    // The exchange comes first, so a release anywhere ends the press, and the ray is cast only for
    // a cell that was pressed.
    if (input.GetPointerUp() && std::exchange(pressed_, false) && PointerOver()) {
        engine::Log::Debug("OnMouseUpAsButton Enter");
        OnClick();
    }
}

bool iCollectionViewCell::PointerOver() const {
    engine::Camera* camera = PointerCamera(run());
    if (!camera) return false;
    auto& input = run().system<engine::Input>();
    engine::Ray ray = camera->ScreenPointToRay(input.pointerPosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Of(run()).Raycast(ray.origin, ray.direction, engine::Physics::kNoLimit, engine::kAllLayers,
                                            &hit)) {
        return false;
    }
    engine::GameObject* over = hit.object();
    // A collider on a child object counts as the cell's own.
    return over && (over == &object() || over->IsChildOf(&object()));
}
