/*
 * Turns steps, taps and drags into one number, the layout's CurrentIndex, and lets the layout
 * place the cells around it. The input methods change the index and set Dirty; Update then runs
 * one layout pass for all changes since the last. A drag goes from None through Starting to
 * Dragging and can leave the index fractional until StopDrag rounds it. Init has to supply the
 * cell template before SetLayout can register it with another layout.
 */
#include "ui/collection/ui_collection_view.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/run.h"

std::span<const engine::EnumEntry<UICollectionView::DragState>> EnumNames(UICollectionView::DragState) {
    using S = UICollectionView::DragState;
    // Static, because the returned span points into the table, which has to outlive the call.
    static constexpr engine::EnumEntry<S> names[] = {
        {"None", S::None}, {"Starting", S::Starting}, {"Dragging", S::Dragging}};
    return names;
}

void UICollectionView::Describe(engine::ClassBuilder<UICollectionView>& c) {
    c.Field("m_inputDragLayer", &UICollectionView::m_inputDragLayer);
    c.Field("m_inputCamera", &UICollectionView::m_inputCamera);
    c.Field("m_layout", &UICollectionView::m_layout);
    c.Field("m_tapSelectEnabled", &UICollectionView::m_tapSelectEnabled);
    c.Field("m_dragEnabled", &UICollectionView::m_dragEnabled);
    c.Field("m_dragSpeed", &UICollectionView::m_dragSpeed);
    c.Field("m_minDragAmount", &UICollectionView::m_minDragAmount);
    c.Field("m_maxDragAmount", &UICollectionView::m_maxDragAmount);
    c.Field("m_dragPlane", &UICollectionView::m_dragPlane);
    c.Field("m_dragState", &UICollectionView::m_dragState);
    c.Field("Dirty", &UICollectionView::Dirty);
}

void UICollectionView::Init(iCollectionViewCell* cell) {
    m_cell = engine::Ref<iCollectionViewCell>(cell);
    // Equal handles here keep the next Update from taking the initial layout for an exchanged one.
    m_prevLayout = m_layout;
    CollectionEventHandler onClick(this, &UICollectionView::OnCellClickEvent);
    if (m_layout) m_layout->RegisterCell(cell, onClick);
    for (auto& component : object().components()) {
        auto* layout = dynamic_cast<CollectionViewLayout*>(component.get());
        // The active layout was registered above, apart from this loop, since it need not sit on
        // this object.
        if (layout && layout->IsAlive() && layout != m_layout.Get()) layout->RegisterCell(cell, onClick);
    }
    m_cells.clear();
}

void UICollectionView::SetData(UIListItems data) {
    m_data = std::move(data);
    // Cells still in use show the new items, not what they were given before.
    for (auto& cell : m_cells) {
        if (cell) cell->Data.reset();
    }
    Dirty = true;
    if (m_layout) m_layout->InstantLayout = true;
}

void UICollectionView::SetLayout(CollectionViewLayout* layout) {
    if (!layout) return;
    layout->RegisterCell(m_cell.Get(), CollectionEventHandler(this, &UICollectionView::OnCellClickEvent));
    if (m_layout) layout->CurrentIndex = m_layout->CurrentIndex;
    m_prevLayout = m_layout;
    m_layout = engine::Ref<CollectionViewLayout>(layout);
    Dirty = true;
    layout->InstantLayout = true;
}

void UICollectionView::StepLeft() {
    if (!m_layout) return;
    // With 5 items, a step from 0 goes to 4 in a wrapping layout; otherwise the call returns
    // without asking for a pass.
    if (m_layout->CurrentIndex > 0) {
        m_layout->CurrentIndex -= 1;
    } else if (m_layout->IndexWrap()) {
        m_layout->CurrentIndex = static_cast<float>(Count() - 1);
    } else {
        return;
    }
    Dirty = true;
}

void UICollectionView::StepRight() {
    if (!m_layout) return;
    if (m_layout->CurrentIndex < static_cast<float>(Count() - 1)) {
        m_layout->CurrentIndex += 1;
    } else if (m_layout->IndexWrap()) {
        m_layout->CurrentIndex = 0;
    } else {
        return;
    }
    Dirty = true;
}

void UICollectionView::OnCellClickEvent(engine::Component* sender, const CollectionEventArgs&) {
    if (!m_tapSelectEnabled || m_dragState == DragState::Dragging) return;
    auto* cell = dynamic_cast<iCollectionViewCell*>(sender);
    if (!cell || !m_layout) return;
    // StopDrag rounds and writes CurrentIndex itself, so the tapped index has to be set after it.
    // It also ends a press still in Starting, which counts as a tap.
    StopDrag();
    m_layout->CurrentIndex = static_cast<float>(cell->Index);
    Dirty = true;
}

void UICollectionView::StopDrag() {
    m_dragState = DragState::None;
    m_totalDrag = {0, 0};
    m_lastScreenPos = {0, 0};
    Dirty = true;
    if (!m_layout) return;
    int count = Count();
    float index = CollectionViewLayout::RoundToEven(m_layout->CurrentIndex);
    if (count == 0) {
        index = 0;
    } else if (m_layout->IndexWrap()) {
        // Rounding can reach the count itself: with 10 items, 9.6 becomes 10 and then 0.
        if (index < 0) index += static_cast<float>(count);
        if (index >= static_cast<float>(count)) index -= static_cast<float>(count);
    } else {
        // A drag past the end comes back here: with 10 items, 10.3 rounds to 10 and is clamped to
        // 9. The empty list is handled first because its upper limit would be -1, below the lower
        // one, which clamp does not allow.
        index = std::clamp(index, 0.0f, static_cast<float>(count - 1));
    }
    m_layout->CurrentIndex = index;
}

void UICollectionView::KeyboardInput() {
    auto& input = run().system<engine::Input>();
    if (input.GetKeyDown("right")) StepRight();
    if (input.GetKeyDown("left")) StepLeft();
}

bool UICollectionView::HitsDragLayer(const engine::Camera* camera, glm::vec2 screenPos) const {
    if (!camera) return false;
    engine::Ray ray = camera->ScreenPointToRay(screenPos);
    return engine::Physics::Of(run()).Raycast(ray.origin, ray.direction, engine::Physics::kNoLimit, m_inputDragLayer);
}

void UICollectionView::BeginDrag(glm::vec2 screenPos) {
    m_dragState = DragState::Starting;
    m_totalDrag = {0, 0};
    m_lastScreenPos = screenPos;
}

void UICollectionView::DragTo(glm::vec2 screenPos) {
    const engine::Screen& screen = run().screen;
    // Last minus current, so moving the pointer to the left raises the index. From x 600 to 500 on
    // a screen 1000 wide gives 0.1, which adds 0.1 to the index at speed 1.
    glm::vec2 d = (m_lastScreenPos - screenPos) / glm::vec2(screen.width, screen.height);
    d = glm::clamp(d, glm::vec2(-m_maxDragAmount), glm::vec2(m_maxDragAmount));
    if (m_dragState == DragState::Starting) {
        // Absolute steps add up on each axis, so movement back and forth counts too. With a
        // minimum of 0.05, two steps of 0.03 reach Dragging; that distance is not applied to the
        // index, which first moves on a later call.
        m_totalDrag += glm::abs(d);
        if (m_totalDrag.x >= m_minDragAmount || m_totalDrag.y >= m_minDragAmount) m_dragState = DragState::Dragging;
    } else if (m_dragState == DragState::Dragging) {
        float index = m_layout->CurrentIndex + d.x * m_dragSpeed;
        if (m_layout->IndexWrap()) {
            float count = static_cast<float>(Count());
            // fmod keeps the sign of its first operand, so a negative result is raised by the
            // count: with 10 items, -0.25 becomes 9.75. The count is not 0 here because both
            // callers check CanDrag first, which also ensures a layout.
            index = std::fmod(index, count);
            if (index < 0) index += count;
        }
        m_layout->CurrentIndex = index;
        Dirty = true;
    }
    m_lastScreenPos = screenPos;
}

void UICollectionView::MouseDrag() {
    if (!CanDrag()) return;
    auto& input = run().system<engine::Input>();
    glm::vec2 position = input.pointerPosition();
    if (m_dragState == DragState::None) {
        engine::Camera* camera = m_inputCamera ? m_inputCamera.Get() : iCollectionViewCell::PointerCamera(run());
        if (input.GetPointerDown(0) && !input.IsPressConsumed() && HitsDragLayer(camera, position)) {
            BeginDrag(position);
        }
        return;
    }
    if (input.GetPointer(0)) {
        DragTo(position);
    } else {
        StopDrag();
    }
}

void UICollectionView::TouchDrag() {
    if (!CanDrag()) return;
    auto& input = run().system<engine::Input>();
    if (input.touchCount() > 1) {
        if (m_dragState != DragState::None) StopDrag();
        return;
    }
    if (input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (m_dragState == DragState::None) {
        // A finger starts a drag in its Began phase alone; one that slides onto the layer later
        // does not.
        if (touch.phase == engine::TouchPhase::Began && !input.IsPressConsumed(touch.fingerId) &&
            HitsDragLayer(iCollectionViewCell::PointerCamera(run()), touch.position)) {
            BeginDrag(touch.position);
        }
        return;
    }
    if (touch.phase == engine::TouchPhase::Moved) DragTo(touch.position);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) StopDrag();
}

void UICollectionView::Update() {
    if (m_layout != m_prevLayout) {
        // The layout was exchanged directly: the new one carries on from where the old one stood.
        if (m_layout && m_prevLayout) m_layout->CurrentIndex = m_prevLayout->CurrentIndex;
        if (m_layout) m_layout->InstantLayout = true;
        Dirty = true;
        m_prevLayout = m_layout;
    }
    // RequiresRelayout lets the layout ask for further passes after Dirty is cleared.
    if (m_layout && (Dirty || m_layout->RequiresRelayout)) {
        // Clean first: a pass that fails (a cell name that the pool does not know) is reported once, not every frame.
        Dirty = false;
        m_layout->Layout(m_data, m_cells, m_dragState == DragState::Dragging);
    }
}
