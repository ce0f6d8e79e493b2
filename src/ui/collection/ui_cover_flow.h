#pragma once
/// A ready-made cover flow: a collection view of coloured, numbered cards (`UICellCover`), coloured from a list that
/// repeats, a group of neighbours sharing each colour.
///
///     {"name": "CoverFlow", "UICoverFlow": {"m_coverFlow": "@Flow", "m_numberOfCells": 12, "m_groupSizes": 1,
///                                           "m_colourData": ["#F88816", "#1495B4", "#4CC26B"]}, ...}

#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/handle.h"
#include "ui/collection/ui_collection_view.h"
#include "ui/view/ui_view.h"

class UICoverFlow : public UIView {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    /// The template key of the cards.
    static constexpr const char* kCellKey = "UICellCover";

    engine::Ref<UICollectionView> m_coverFlow;
    std::vector<engine::Color> m_colourData;
    int m_numberOfCells = 10;
    /// How many neighbours share one colour.
    int m_groupSizes = 1;
    Direction direction = Direction::Horizontal;

    static void Describe(engine::ClassBuilder<UICoverFlow>& c);

    /// The colour of item `i`: the list's colours in turn, each for a group of neighbours.
    engine::Color ColourOf(int i) const { return GroupColour(m_colourData, m_groupSizes, i); }
    /// The same for any list and group size; a quad cell's own colour when the list is empty.
    static engine::Color GroupColour(const std::vector<engine::Color>& colours, int groupSize, int i);

    void Awake() override;
    void Start() override;
};

std::span<const engine::EnumEntry<UICoverFlow::Direction>> EnumNames(UICoverFlow::Direction);
