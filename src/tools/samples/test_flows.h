#pragma once
/// Two samples of the maker's tool scenes. `TestFlows` fills a collection view with coloured cards, a group of
/// neighbours sharing each colour of a repeating list; `TintedSampleCell` is its card, painted in its item's colour.
/// `TestCompression` is the empty sample that a new tool starts from.
///
///     {"name": "Flows", "TestFlows": {"m_coverFlow": "@Flow", "m_numberOfCells": 12, "m_groupSizes": 2,
///                                     "m_colourData": ["#F88816", "#1495B4", "#4CC26B"]}}
///
/// The view's cell template, when the scene sets none, is the "TintedSampleCell" template.

#include <string>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/collection/quad_cell.h"
#include "ui/collection/ui_collection_view.h"

class TestFlows : public engine::Component {
public:
    static constexpr const char* kCellKey = "TintedSampleCell";

    engine::Ref<UICollectionView> m_coverFlow;
    std::vector<engine::Color> m_colourData;
    int m_numberOfCells = 10;
    int m_groupSizes = 10;

    static void Describe(engine::ClassBuilder<TestFlows>& c);
    void Start() override;
};

/// A quad cell under its own template name: the colour goes to the card's material, looked up once.
class TintedSampleCell : public QuadCell {
public:
    static void Describe(engine::ClassBuilder<TintedSampleCell>& c);
    std::string NibName() const override { return "TintedSampleCell"; }
};

class TestCompression : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<TestCompression>& c);
};
