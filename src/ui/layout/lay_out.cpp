/*
 * Keeps a list of object handles and puts the live ones at the centres of equal cells in a
 * rectangle. LayOutItem reads row, col and rect when called, so set them first and call it again
 * after a change.
 */
#include "ui/layout/lay_out.h"

#include <algorithm>

#include "engine/render/world.h"
#include "engine/scene/scene.h"

using engine::GameObject;

void LayOut::ReplaceItem(int idx, GameObject& obj) {
    if (idx < 0 || idx >= count()) return;
    listItem_[idx] = engine::Ref<GameObject>(&obj);
}

GameObject* LayOut::GetItem(int idx) const {
    if (idx < 0 || idx >= count()) return nullptr;
    return listItem_[idx].Get();
}

void LayOut::DestroyAllItem() {
    for (auto& item : listItem_) {
        if (item) item->scene().Destroy(item.Get());
    }
    listItem_.clear();
}

glm::vec2 LayOut::CellSize() const {
    return {rect.width / std::max(col, 1), rect.height / std::max(row, 1)};
}

// With rect {-300, -200, 600, 400}, 2 rows and 3 columns, a cell is 200 by 200 and cell (0, 0) has
// its centre at (-200, -100).
glm::vec2 LayOut::GetItemPostion(int i_row, int j_col) const {
    glm::vec2 cell = CellSize();
    return {rect.x + cell.x * j_col + cell.x / 2, rect.y + cell.y * i_row + cell.y / 2};
}

void LayOut::LayOutItem() {
    if (listItem_.empty() || row <= 0 || col <= 0) return;
    glm::vec2 cell = CellSize();
    int i = 0;
    for (int j = 0; j < row; ++j) {
        for (int k = 0; k < col && i < count(); ++k, ++i) {
            GameObject* item = listItem_[i].Get();
            // The loop still advances, so a dead item leaves its cell empty.
            if (!item) continue;
            if (item->isRect()) item->SetAnchoredPosition(GetItemPostion(j, k));
            auto* renderer = item->GetComponent<engine::SpriteRenderer>();
            if (!isAutoFitSize || !renderer || !renderer->sprite) continue;
            glm::vec2 sprite =
                glm::vec2(renderer->sprite->width, renderer->sprite->height) / renderer->sprite->pixelsPerUnit;
            if (sprite.x == 0 || sprite.y == 0) continue;
            // The smaller ratio keeps the proportions and fits both sides: at ratio 1, a 4 by 2
            // sprite in a 200 by 200 cell gets 50, not 100.
            float s = std::min(cell.x * itemScaleRatio / sprite.x, cell.y * itemScaleRatio / sprite.y);
            item->SetLocalScale({s, s, item->localScale().z});
        }
    }
}
