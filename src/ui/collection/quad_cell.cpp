/*
 * Paints a cell in its item's colour and refreshes its content when the index changes. SetData
 * handles the colour; Update copies the base class's Index and calls the virtual UpdateItem, where
 * UICellCover writes the number.
 */
#include "ui/collection/quad_cell.h"

void QuadCell::Describe(engine::ClassBuilder<QuadCell>& c) {
    c.Base<iCollectionViewCell>();
    c.Field("index", &QuadCell::index);
    c.Field("indexPre", &QuadCell::indexPre);
}

void QuadCell::Update() {
    iCollectionViewCell::Update();
    index = Index;
    // indexPre starts at -1, so the first index from 0 up counts as a change.
    if (index != indexPre) UpdateItem();
    indexPre = index;
}

void QuadCell::SetData(const std::any& data) {
    iCollectionViewCell::SetData(data);
    if (!m_renderer) {
        m_renderer = engine::Ref<engine::MeshRenderer>(object().GetComponentInChildren<engine::MeshRenderer>(true));
        m_material = m_renderer ? &m_renderer->OwnMaterial() : nullptr;
    }
    // The pointer form gives null for another type instead of throwing, so such an item leaves the
    // colour as it was.
    const auto* item = std::any_cast<QuadCellData>(&data);
    if (item && m_renderer && m_material) m_material->SetColor("_Color", item->MainColor().vec());
}

void UICellCover::Describe(engine::ClassBuilder<UICellCover>& c) {
    c.Base<QuadCell>();
    c.Field("textTitle", &UICellCover::textTitle);
    c.Field("textShadow", &UICellCover::textShadow);
}

void UICellCover::UpdateItem() {
    std::string number = std::to_string(index);
    if (textTitle) textTitle->text = number;
    if (textShadow) textShadow->text = number;
}
