#pragma once
/// A row of 3-D cells in the world, one for each data item near the current index, arranged by an exchangeable
/// layout (flow_layouts.h). The current index steps left or right, jumps to a tapped cell, or follows a drag; cells
/// glide to their new places and are pooled by template name as the window of shown indices moves.
///
///     view->Init(iCollectionViewCell::Template(PrefabCache::main().LoadByKey("UICellCover")));
///     view->SetData(items);            // UIListItems: QuadCell::QuadCellData values, say
///     view->StepRight();
///     view->SetLayout(carousel);       // another layout on the view's object
///
/// The view reads no input by itself: whoever shows it calls `MouseDrag` (or `TouchDrag`) and `KeyboardInput` each
/// frame, after the cells have had their clicks (in a late update), so that a drag ended over a cell is no tap.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "ui/collection/collection_view_layout.h"
#include "ui/collection/i_collection_view_cell.h"
#include "ui/lists/ui_cell_item_base.h"

class UICollectionView : public engine::Component {
public:
    enum class DragState { None = 0, Starting = 1, Dragging = 2 };

    /// The layers of the objects on which a drag may start.
    engine::LayerMask m_inputDragLayer;
    /// The camera for a mouse drag's hit test; the main camera when none.
    engine::Ref<engine::Camera> m_inputCamera;
    /// The cell template, set by Init.
    engine::Ref<iCollectionViewCell> m_cell;
    engine::Ref<CollectionViewLayout> m_layout;
    /// A tapped cell becomes the current one.
    bool m_tapSelectEnabled = true;
    bool m_dragEnabled = true;
    /// Index change per screen width of drag.
    float m_dragSpeed = 1;
    /// The drag, in screen fractions, before the cells begin to follow it.
    float m_minDragAmount = 0.05f;
    /// The largest drag step in one frame, in screen fractions.
    float m_maxDragAmount = 0.2f;
    engine::Ref<engine::GameObject> m_dragPlane;
    DragState m_dragState = DragState::None;
    glm::vec2 m_lastScreenPos{0, 0};
    glm::vec2 m_totalDrag{0, 0};
    /// A layout pass is due.
    bool Dirty = false;
    engine::Ref<CollectionViewLayout> m_prevLayout;
    CollectionCells m_cells;

    static void Describe(engine::ClassBuilder<UICollectionView>& c);

    /// Takes the cell template and registers it with every layout on the view's object.
    void Init(iCollectionViewCell* cell);
    const UIListItems& Data() const { return m_data; }
    /// Shows these items; the next pass places every cell at once.
    void SetData(UIListItems data);
    void Relayout() { Dirty = true; }
    /// Makes another layout the active one, at the same current index.
    void SetLayout(CollectionViewLayout* layout);
    void StepLeft();
    void StepRight();
    void OnCellClickEvent(engine::Component* sender, const CollectionEventArgs& arguments);
    void StopDrag();
    /// The arrow keys step left and right.
    void KeyboardInput();
    /// A drag with the mouse's left button.
    void MouseDrag();
    /// A drag with one finger; a second finger ends it.
    void TouchDrag();

    void Update() override;

private:
    int Count() const { return static_cast<int>(m_data.size()); }
    bool CanDrag() const { return m_layout && !m_data.empty(); }
    bool HitsDragLayer(const engine::Camera* camera, glm::vec2 screenPos) const;
    void BeginDrag(glm::vec2 screenPos);
    void DragTo(glm::vec2 screenPos);

    UIListItems m_data;
};

std::span<const engine::EnumEntry<UICollectionView::DragState>> EnumNames(UICollectionView::DragState);
