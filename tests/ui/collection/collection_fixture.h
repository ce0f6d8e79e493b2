#pragma once
/// The ready-made cover flow in a scene of its own (tests/support/overlays/collection), played by AppRun with the
/// support's input player, and helpers to build layouts beside it and to find where its cards are on the screen.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/resources/prefab_cache.h"
#include "engine/render/world.h"
#include "engine/scene/run.h"
#include "support/app_run.h"
#include "support/collection_input.h"
#include "ui/collection/cell_pool_service.h"
#include "ui/collection/flow_layouts.h"
#include "ui/collection/quad_cell.h"
#include "ui/collection/ui_collection_view.h"
#include "ui/collection/ui_cover_flow.h"

namespace ladder::testing {

inline UIListItems QuadItems(int count) {
    UIListItems items;
    for (int i = 0; i < count; ++i) items.emplace_back(QuadCell::QuadCellData{});
    return items;
}

inline std::set<int> IndicesOf(const CollectionCells& cells) {
    std::set<int> indices;
    for (auto& cell : cells) indices.insert(cell->Index);
    return indices;
}

inline std::set<int> Span(int first, int last) {
    std::set<int> indices;
    for (int i = first; i <= last; ++i) indices.insert(i);
    return indices;
}

class CollectionScene : public ::testing::Test {
protected:
    void Start(int width = 1080, int height = 1920, bool touch = false) {
        AppRunOptions options;
        options.overlays = {std::filesystem::path(LADDER_SOURCE_DIR) / "tests/support/overlays/collection"};
        options.scene = "CollectionFlow";
        options.width = width, options.height = height;
        options.registerMore = RegisterSupportClasses;
        app = std::make_unique<AppRun>(options);
        app->Wait(0.1);
        view = run().scene.FindObject("Flow")->GetComponent<UICollectionView>();
        input = run().scene.FindObject("CollectionFlow")->GetComponent<CollectionInput>();
        input->touch = touch;
        app->Wait(1);
    }
    void SetUp() override { Start(); }

    engine::Run& run() { return app->run(); }
    float Current() { return view->m_layout->CurrentIndex; }
    /// The cell in use that shows an index, or null.
    iCollectionViewCell* CellOf(int index) {
        for (auto& cell : view->m_cells) {
            if (cell && cell->Index == index) return cell.Get();
        }
        return nullptr;
    }
    /// Where a card's middle is on the screen, in pixels from the bottom left.
    glm::vec2 ScreenOf(int index) {
        iCollectionViewCell* cell = CellOf(index);
        if (!cell) throw std::runtime_error("no cell shows " + std::to_string(index));
        return glm::vec2(engine::Camera::Find(run())->WorldToScreenPoint(cell->object().position()));
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 12) {
        app->Down(from.x, from.y);
        for (int step = 1; step <= steps; ++step) {
            glm::vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
            app->Move(at.x, at.y);
        }
        app->Up(to.x, to.y);
    }
    void Tap(glm::vec2 at) {
        app->Down(at.x, at.y);
        app->Up(at.x, at.y);
    }
    /// A layout of class T on an object of its own, with the cover flow's card registered.
    template <class T>
    T& NewLayout(int maxCells) {
        engine::GameObject& holder = run().scene.Create("Layout");
        T* layout = holder.AddComponent<T>();
        layout->m_maxCells = maxCells;
        layout->RegisterCell(CardTemplate());
        return *layout;
    }
    static iCollectionViewCell* CardTemplate() {
        return iCollectionViewCell::Template(PrefabCache::main().LoadByKey(UICoverFlow::kCellKey));
    }

    std::unique_ptr<AppRun> app;
    UICollectionView* view = nullptr;
    CollectionInput* input = nullptr;
};

}  // namespace ladder::testing
