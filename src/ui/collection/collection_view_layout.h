#pragma once
/// The base of a collection view's layouts. A layout decides which data indices have cells (a window round the
/// current index), hands the cells that leave the window back to the pool, takes new ones for the indices that enter
/// it, and places every cell in 3-D from its offset to the current index: at once for a cell that has just come in,
/// by tweens for the others, and by a per-frame follow while the player drags. A concrete layout says only where a
/// cell stands for an offset (`Position`, `EulerAngle`, `Scale`).
///
///     class LineFlowLayout : public CollectionViewLayout {
///         glm::vec3 Position(float indexOffset, int) override { return {indexOffset * 1.2f, 0, 0}; }
///         glm::vec3 EulerAngle(float, int) override { return {0, 0, 0}; }
///         glm::vec3 Scale(float, int) override { return {1, 1, 1}; }
///     };
///
/// Several layouts may sit on one collection view's object; the view uses one at a time (ui_collection_view.h).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "ui/collection/i_collection_view_cell.h"
#include "ui/lists/ui_cell_item_base.h"

/// The cells in use, in no particular order.
using CollectionCells = std::vector<engine::Ref<iCollectionViewCell>>;

class CollectionViewLayout : public engine::Component {
public:
    /// Seconds that a cell takes to move to its new place.
    float m_animTime = 1;
    /// The most cells in use.
    int m_maxCells = 16;
    /// The template name under which cells are taken from the pool.
    std::string NibInUse;
    /// Added to the click listeners of every cell taken into use.
    CollectionEventHandler OnCellClick;
    /// The data index at the centre; fractional while dragging.
    float CurrentIndex = 0;
    /// Asks the view for a pass.
    bool RequiresRelayout = false;
    /// The next pass places every cell at once.
    bool InstantLayout = false;

    static void Describe(engine::ClassBuilder<CollectionViewLayout>& c);

    virtual int TotalCellsNeeded() const { return m_maxCells; }
    /// Whether indices run round the ends of the data.
    virtual bool IndexWrap() const { return false; }
    /// One placement pass over the cells in use; `cells` changes in place.
    virtual void Layout(const UIListItems& data, CollectionCells& cells, bool dragging = false);
    /// A rotation as Euler angles in degrees.
    virtual glm::vec3 EulerAngle(float indexOffset, int cellIndex) = 0;
    /// An offset from the layout object's world position.
    virtual glm::vec3 Position(float indexOffset, int cellIndex) = 0;
    virtual glm::vec3 Scale(float indexOffset, int cellIndex) = 0;
    virtual float Alpha(float /*indexOffset*/, int /*cellIndex*/) { return 1; }
    virtual void PreLayout(const UIListItems& /*data*/, CollectionCells& /*cells*/, bool /*dragging*/) {}
    virtual void PostLayout(const UIListItems& /*data*/, CollectionCells& /*cells*/, bool /*dragging*/) {}

    /// The window and recycling step of a pass.
    void PrepareCells(const UIListItems& data, CollectionCells& cells);
    /// Registers a cell template with the pool under its NibName and takes that name; keeps `onCellClick` if given.
    void RegisterCell(iCollectionViewCell* cell, CollectionEventHandler onCellClick = nullptr);
    static float Sign(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }
    /// Rounds to the nearest whole number, halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    static float RoundToEven(float x);

    /// The first and last unwrapped index of the window round `currentIndex`, and the same wrapped into the data.
    struct Window {
        int start = 0, end = 0;
        int startW = 0, endW = 0;
    };
    Window WindowFor(int count) const;

private:
    void FreeCellsOutside(const Window& window, int count, CollectionCells& cells);
    void FillWindow(const Window& window, const UIListItems& data, CollectionCells& cells);
    void Place(iCollectionViewCell& cell, bool instant, bool dragging);
};
