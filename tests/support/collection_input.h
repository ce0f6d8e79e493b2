#pragma once
/// Plays a collection view as a player would: it hands the frame's pointer (or finger) and arrow keys to the view's
/// drag and key handlers, and the digit keys 1, 2, 3 ... make the first, second, third ... layout on the view's
/// object the active one. It runs in the late update, after the cells have taken their clicks, as the view asks.
///
///     {"name": "Scene", "CollectionInput": {"view": "@CoverFlow/Flow"}, "children": [...]}
///
/// The overlay folder `tests/support/overlays/collection` holds a scene that shows the ready-made cover flow with it:
///     ladder-drive --overlay tests/support/overlays/collection --scene CollectionFlow

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "ui/collection/ui_collection_view.h"

namespace ladder::testing {

class CollectionInput : public engine::Component {
public:
    engine::Ref<UICollectionView> view;
    /// Drags with one finger (TouchDrag) instead of the mouse (MouseDrag).
    bool touch = false;

    static void Describe(engine::ClassBuilder<CollectionInput>& c);
    void LateUpdate() override;

    /// The layouts on the view's object, in the order they sit there.
    std::vector<CollectionViewLayout*> Layouts() const;
};

/// The classes that the support's own scenes name.
void RegisterSupportClasses(engine::Registry& registry);

}  // namespace ladder::testing
