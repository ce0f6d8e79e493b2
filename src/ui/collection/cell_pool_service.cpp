/*
 * Hands out collection cells by template name, reusing a free one before making another.
 * Registering fills the template map, and CreateCell reads it and keeps the cells it makes in a
 * pool per name. A cell becomes free when it is made inactive, not by a call to the pool.
 */
#include "ui/collection/cell_pool_service.h"

#include <fmt/format.h>

#include "ui/collection/i_collection_view_cell.h"

void CellPoolService::RegisterCell(iCollectionViewCell* cellTemplate) {
    if (cellTemplate) RegisterCellForNib(cellTemplate, cellTemplate->NibName());
}

void CellPoolService::RegisterCellForNib(iCollectionViewCell* cellTemplate, std::string_view nib) {
    // Replaces the template only; cells already pooled under the name are still handed out.
    m_nibs[std::string(nib)] = engine::Ref<iCollectionViewCell>(cellTemplate);
}

iCollectionViewCell* CellPoolService::CreateCell(std::string_view nib, engine::GameObject* owner) {
    auto found = m_nibs.find(nib);
    // A template that has since been destroyed counts as unregistered.
    if (found == m_nibs.end() || !found->second) {
        throw CellPoolError(fmt::format("No Prefab registered for {0}", nib));
    }
    auto& pool = m_pools[std::string(nib)];
    // Cells that went with their layout's object are gone from the pool too.
    std::erase_if(pool, [](const engine::Ref<iCollectionViewCell>& cell) { return !cell; });
    for (auto& cell : pool) {
        if (!cell->IsActive) {
            cell->SetActive(true, owner);
            return cell.Get();
        }
    }
    iCollectionViewCell* cell = found->second->CreateCell();
    if (!cell) return nullptr;
    cell->SetActive(true, owner);
    pool.emplace_back(cell);
    return cell;
}
