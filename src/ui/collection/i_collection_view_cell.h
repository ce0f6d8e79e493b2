#pragma once
/// The base of a collection view's cells: 3-D objects that show one data item each and are pooled by template name
/// (`NibName`). A cell in use stands under its layout's object; a free one waits, hidden, under the pool's object.
/// A cell reports a click when the pointer is pressed and released over its collider, or through `OnClick`.
///
///     class PhotoCell : public iCollectionViewCell {
///         std::string NibName() const override { return "PhotoCell"; }
///         void SetData(const std::any& data) override { iCollectionViewCell::SetData(data); ShowPhoto(); }
///     };
///
/// A cell template is the cell on the root of a loaded template, built once outside the scene (`Template`); the pool
/// makes new cells from it with `CreateCell`.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"

namespace engine {
class Camera;
class Run;
}  // namespace engine

/// What a cell's click carries besides its sender: nothing yet.
struct CollectionEventArgs {};
using CollectionEventHandler = engine::Delegate<void(engine::Component* sender, const CollectionEventArgs& arguments)>;

/// Listeners of one event, called in the order they were added.
class CollectionEvent {
public:
    void Add(CollectionEventHandler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void Clear() { handlers_.clear(); }
    bool HasListeners() const;
    void Raise(engine::Component* sender, const CollectionEventArgs& arguments) const;
    int Count() const { return static_cast<int>(handlers_.size()); }

private:
    std::vector<CollectionEventHandler> handlers_;
};

class iCollectionViewCell : public engine::Component {
public:
    CollectionEvent OnClickEvent;
    /// The data index the cell shows.
    int Index = 0;
    /// The next layout pass places the cell at once instead of moving it there.
    bool Snap = false;
    /// The cell's offset from the current index at the last layout pass.
    float FlowIndexOffset = 0;
    /// In use, not free in the pool.
    bool IsActive = false;
    std::any Data;

    static void Describe(engine::ClassBuilder<iCollectionViewCell>& c);

    /// The template name under which the cell is pooled.
    virtual std::string NibName() const = 0;
    virtual void SetData(const std::any& data) { Data = data; }
    virtual void OnCellDestroy();
    virtual void OnCellReuse();

    /// The cell of a template's root, built once for the run outside the scene; null when the root has none.
    static iCollectionViewCell* Template(const std::shared_ptr<const engine::Prefab>& prefab);
    /// A new cell made from this one as template, live in the scene; null when this cell came from no template.
    iCollectionViewCell* CreateCell() const;
    /// In use under `owner` (when given), or free under the pool's object and hidden.
    void SetActive(bool active, engine::GameObject* owner);
    /// Tells the click listeners, if any.
    void OnClick();
    /// The camera through which the player looks at the world: the root's main camera, else the first one enabled.
    static engine::Camera* PointerCamera(engine::Run& run);

    void Update() override;

private:
    friend class CollectionViewLayout;
    /// How the layout moves the cell: its tweens, and the velocities of its follow while dragged.
    struct Motion {
        engine::Tween move, rotate, scale;
        glm::vec3 velocity{0}, angularVelocity{0}, scaleVelocity{0};
    };
    bool PointerOver() const;

    std::shared_ptr<const engine::Prefab> source_;
    Motion motion_;
    bool pressed_ = false;
};
