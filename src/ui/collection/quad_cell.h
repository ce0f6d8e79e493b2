#pragma once
/// Sample cells of the collection view: `QuadCell`, a card painted in its item's colour, and `UICellCover`, the same
/// card with its index written on it.
///
///     UIListItems items;
///     items.emplace_back(QuadCell::QuadCellData{engine::Color::Hex("#F88816")});
///     view->SetData(items);
///
/// The card's colour goes to the first mesh renderer under the cell, on a material of its own.

#include <string>

#include "engine/render/material.h"
#include "engine/render/world.h"
#include "engine/scene/color.h"
#include "engine/scene/handle.h"
#include "ui/collection/i_collection_view_cell.h"

class QuadCell : public iCollectionViewCell {
public:
    /// The item of a quad cell: its colour.
    struct QuadCellData {
        engine::Color m_color = engine::Color::White();
        engine::Color MainColor() const { return m_color; }
    };

    int index = -1;
    int indexPre = -1;

    static void Describe(engine::ClassBuilder<QuadCell>& c);

    std::string NibName() const override { return "QuadCell"; }
    void SetData(const std::any& data) override;
    /// Shows `index` when it has changed; nothing here.
    virtual void UpdateItem() {}

    void Update() override;

protected:
    engine::Material* m_material = nullptr;
    engine::Ref<engine::MeshRenderer> m_renderer;
};

class UICellCover : public QuadCell {
public:
    engine::Ref<engine::TextMesh> textTitle;
    /// Drawn under the title, a little behind it, so that the number stands out on any colour.
    engine::Ref<engine::TextMesh> textShadow;

    static void Describe(engine::ClassBuilder<UICellCover>& c);

    std::string NibName() const override { return "UICellCover"; }
    void UpdateItem() override;
};
