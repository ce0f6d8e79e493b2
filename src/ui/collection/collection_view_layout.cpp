/*
 * Runs a placement pass: picks the window of data indices round CurrentIndex, recycles cells
 * through the pool, then moves the cells to where the concrete layout puts their offsets. Layout
 * calls PrepareCells first, since PreLayout and the offsets work on the cells of the new window.
 * Index, Snap and FlowIndexOffset on a cell hand state from step to step, and its motion_ keeps
 * tweens and velocities between passes. The pass ends by clearing RequiresRelayout and
 * InstantLayout, so a request made inside PreLayout or PostLayout does not outlive it.
 */
#include "ui/collection/collection_view_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/run.h"
#include "engine/scene/smooth_damp.h"
#include "ui/collection/cell_pool_service.h"

namespace {

/// Closer than this, two places, turns or sizes are the same and nothing moves.
constexpr float kSameSquared = 1e-10f;
constexpr float kSameTurn = 1e-6f;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// Comparing squared lengths spares a square root: 1e-10 stands for a distance of 0.00001.
bool Same(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < kSameSquared;
}

bool SameTurn(glm::quat a, glm::quat b) {
    return 1 - std::abs(glm::dot(a, b)) < kSameTurn;
}

/// The angle from `from` to `to` the short way round, in -180 .. 180.
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference: from 350 to 10 it gives -340, which one added turn
    // makes 20.
    float d = std::fmod(to - from, kFullTurn);
    if (d > kHalfTurn) d -= kFullTurn;
    if (d < -kHalfTurn) d += kFullTurn;
    return d;
}

}  // namespace

void CollectionViewLayout::Describe(engine::ClassBuilder<CollectionViewLayout>& c) {
    c.Field("m_animTime", &CollectionViewLayout::m_animTime);
    c.Field("m_maxCells", &CollectionViewLayout::m_maxCells);
    c.Field("NibInUse", &CollectionViewLayout::NibInUse);
    c.Field("CurrentIndex", &CollectionViewLayout::CurrentIndex);
    c.Field("RequiresRelayout", &CollectionViewLayout::RequiresRelayout);
    c.Field("InstantLayout", &CollectionViewLayout::InstantLayout);
}

// Negative numbers follow the same rule, as floor goes down: -2.5 has the odd -3 below it, so the
// result is -2.
float CollectionViewLayout::RoundToEven(float x) {
    float down = std::floor(x);
    float rest = x - down;
    if (rest < 0.5f) return down;
    if (rest > 0.5f) return down + 1;
    return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

// Only cells taken from the pool afterwards get the new template and handler; those in use keep
// theirs until they are freed.
void CollectionViewLayout::RegisterCell(iCollectionViewCell* cell, CollectionEventHandler onCellClick) {
    if (!cell) return;
    if (CellPoolService* pool = CellPoolService::Instance()) pool->RegisterCell(cell);
    NibInUse = cell->NibName();
    if (onCellClick) OnCellClick = std::move(onCellClick);
}

// With 16 cells needed and no wrap, 100 items at index 40 give 32 .. 48, both ends included, and
// at index 3 they give 0 .. 16. With wrap, 20 items at index 2 give -6 .. 10, which wraps to 14 ..
// 10.
CollectionViewLayout::Window CollectionViewLayout::WindowFor(int count) const {
    int n = std::min(TotalCellsNeeded(), count);
    int c = static_cast<int>(RoundToEven(CurrentIndex));
    int h = n / 2;
    Window w;
    // Centred on the current index, unless a list that does not wrap would run off one of its ends.
    if (!IndexWrap() && c - h < 0) {
        w.start = 0, w.end = n;
    } else if (!IndexWrap() && c + h >= count) {
        w.start = count - n, w.end = count;
    } else {
        w.start = c - h, w.end = c + h;
    }
    w.startW = w.start < 0 ? w.start + count : w.start;
    w.endW = w.end >= count ? w.end - count : w.end;
    // Here w.end is one past the data, so the wrapped pair is set afresh: 100 items at index 95
    // give 83 .. 99. With few items startW is negative: 10 items give -7 .. 9.
    if (!IndexWrap() && w.end >= count) {
        w.endW = count - 1;
        w.startW = count - 1 - m_maxCells;
    }
    return w;
}

void CollectionViewLayout::PrepareCells(const UIListItems& data, CollectionCells& cells) {
    // Empty references go first, because the later steps dereference every cell.
    std::erase_if(cells, [](const engine::Ref<iCollectionViewCell>& cell) { return !cell; });
    int count = static_cast<int>(data.size());
    if (count == 0) {
        // No data, no window: every cell goes back to the pool.
        for (auto& cell : cells) cell->SetActive(false, nullptr);
        cells.clear();
        return;
    }
    Window window = WindowFor(count);
    // This must come before FillWindow, which sets Snap on the cells it adds; a cell thus snaps
    // only in the pass that brought it in.
    for (auto& cell : cells) cell->Snap = false;
    FreeCellsOutside(window, count, cells);
    FillWindow(window, data, cells);
}

void CollectionViewLayout::FreeCellsOutside(const Window& w, int count, CollectionCells& cells) {
    auto outside = [&](int index) {
        // A cell whose index the data no longer has goes whatever the window says.
        if (index < 0 || index >= count) return true;
        if (w.startW < w.endW) return index < w.startW || index > w.endW;
        // The window runs across the ends of the data, so the unused indices lie between them: 14
        // .. 10 of 20 items frees 11, 12 and 13.
        if (w.startW > w.endW) return index > w.endW && index < w.startW;
        // The ends meet: a window that runs all the way round the data keeps every cell, one of a single index
        // keeps only that one.
        return w.end - w.start + 1 < count && index != w.startW;
    };
    std::erase_if(cells, [&](const engine::Ref<iCollectionViewCell>& cell) {
        // The index has to be tested before the cell is freed, since freeing sets it to 0.
        if (!outside(cell->Index)) return false;
        cell->SetActive(false, nullptr);
        return true;
    });
}

void CollectionViewLayout::FillWindow(const Window& w, const UIListItems& data, CollectionCells& cells) {
    int count = static_cast<int>(data.size());
    // A wrapping list walks the unwrapped ends, which ascend even where the wrapped pair runs
    // backwards.
    int first = IndexWrap() ? w.start : w.startW;
    int last = IndexWrap() ? w.end : w.endW;
    for (int i = first; i <= last; ++i) {
        int k = i < 0 ? i + count : (i >= count ? i - count : i);
        // The window may reach further below 0 than the data is long: such places get no cell.
        if (k < 0 || k >= count) continue;
        // One walk can reach the same k twice, as 0 .. 16 does with 16 items; finding the cell
        // just added keeps it from getting a second one.
        auto kept = std::find_if(cells.begin(), cells.end(), [k](auto& cell) { return cell->Index == k; });
        if (kept != cells.end()) {
            // A kept cell whose Data has been emptied is filled again without a trip through the
            // pool.
            if (!(*kept)->Data.has_value()) (*kept)->SetData(data[static_cast<size_t>(k)]);
            continue;
        }
        CellPoolService* pool = CellPoolService::Instance();
        iCollectionViewCell* cell = pool ? pool->CreateCell(NibInUse, &object()) : nullptr;
        if (!cell) return;
        cell->object().SetLocalPosition({0, 0, 0});
        // Index is set ahead of SetData, so that an override of SetData can read it.
        cell->Index = k;
        cell->Snap = true;
        cell->SetData(data[static_cast<size_t>(k)]);
        cell->OnClickEvent.Add(OnCellClick);
        cells.emplace_back(cell);
    }
}

void CollectionViewLayout::Layout(const UIListItems& data, CollectionCells& cells, bool dragging) {
    PrepareCells(data, cells);
    PreLayout(data, cells, false);
    int count = static_cast<int>(data.size());
    int half = count / 2;
    for (auto& ref : cells) {
        iCollectionViewCell& cell = *ref;
        bool instant = InstantLayout || cell.Snap;
        float o = static_cast<float>(cell.Index) - CurrentIndex;
        if (IndexWrap()) {
            // The shorter way round counts: item 19 of 20 seen from index 1 is 18 away, more than
            // the half of 10, and so stands at -2.
            if (o > static_cast<float>(half)) o -= static_cast<float>(count);
            if (o < -static_cast<float>(half)) o += static_cast<float>(count);
            // A cell that jumped across the ends of the data would fly over all the others.
            if (std::abs(cell.FlowIndexOffset - o) > static_cast<float>(half)) instant = true;
        }
        cell.FlowIndexOffset = o;
        Place(cell, instant, dragging);
    }
    PostLayout(data, cells, false);
    RequiresRelayout = false;
    InstantLayout = false;
}

void CollectionViewLayout::Place(iCollectionViewCell& cell, bool instant, bool dragging) {
    float o = cell.FlowIndexOffset;
    glm::vec3 position = Position(o, cell.Index) + object().position();
    glm::vec3 euler = EulerAngle(o, cell.Index);
    glm::vec3 scale = Scale(o, cell.Index);
    engine::GameObject& target = cell.object();
    auto& motion = cell.motion_;
    // A tween still running would go on writing the same transform, so it ends before the cell is
    // set or follows the drag.
    if (instant || dragging) engine::Tweens::Kill(target);
    if (instant) {
        if (!Same(target.position(), position)) target.SetPosition(position);
        if (!SameTurn(target.localRotation(), engine::EulerToQuat(euler))) target.SetLocalEulerAngles(euler);
        if (!Same(target.localScale(), scale)) target.SetLocalScale(scale);
        motion = {};
        return;
    }
    if (dragging) {
        float dt = static_cast<float>(run().time.deltaTime);
        target.SetPosition(engine::SmoothDamp(target.position(), position, motion.velocity, m_animTime, dt));
        glm::vec3 now = target.localEulerAngles();
        // The goal is set relative to the present angle, so that the follow takes the short way:
        // from 350 to 10 it aims at 370.
        glm::vec3 toward =
            now + glm::vec3(DeltaAngle(now.x, euler.x), DeltaAngle(now.y, euler.y), DeltaAngle(now.z, euler.z));
        target.SetLocalEulerAngles(engine::SmoothDamp(now, toward, motion.angularVelocity, m_animTime, dt));
        target.SetLocalScale(engine::SmoothDamp(target.localScale(), scale, motion.scaleVelocity, m_animTime, dt));
        return;
    }
    // A new tween of a kind replaces the one still running, so two never pull the cell two ways.
    if (!Same(target.position(), position)) {
        motion.move.Kill();
        motion.move = engine::Tweens::Move(cell, target, position, m_animTime);
    }
    if (!SameTurn(target.localRotation(), engine::EulerToQuat(euler))) {
        motion.rotate.Kill();
        motion.rotate = engine::Tweens::LocalRotate(cell, target, euler, m_animTime);
    }
    if (!Same(target.localScale(), scale)) {
        motion.scale.Kill();
        motion.scale = engine::Tweens::Scale(cell, target, scale, m_animTime);
    }
}
