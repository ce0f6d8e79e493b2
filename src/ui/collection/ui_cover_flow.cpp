/*
 * Feeds a collection view with a set number of coloured cards. Awake hands the view its cell
 * template, and Start then builds the items and passes them on; they carry a colour alone, as a
 * card takes its number from its own index. Without a view both steps are skipped, while the
 * LayOut calls still run.
 */
#include "ui/collection/ui_cover_flow.h"

#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "ui/collection/quad_cell.h"

std::span<const engine::EnumEntry<UICoverFlow::Direction>> EnumNames(UICoverFlow::Direction) {
    using D = UICoverFlow::Direction;
    static constexpr engine::EnumEntry<D> names[] = {{"Horizontal", D::Horizontal}, {"Vertical", D::Vertical}};
    return names;
}

void UICoverFlow::Describe(engine::ClassBuilder<UICoverFlow>& c) {
    c.Base<UIView>();
    c.Field("m_coverFlow", &UICoverFlow::m_coverFlow);
    c.Field("m_colourData", &UICoverFlow::m_colourData);
    c.Field("m_numberOfCells", &UICoverFlow::m_numberOfCells);
    c.Field("m_groupSizes", &UICoverFlow::m_groupSizes);
    c.Field("direction", &UICoverFlow::direction);
}

engine::Color UICoverFlow::GroupColour(const std::vector<engine::Color>& colours, int groupSize, int i) {
    if (colours.empty()) return QuadCell::QuadCellData{}.m_color;
    // A group size of 0 or less would divide by nothing: every item then takes the first colour.
    int group = groupSize > 0 ? i / groupSize : 0;
    // With 3 colours and groups of 2, item 5 is in group 2 and gets the third colour; item 6 is in
    // group 3, which wraps to the first.
    return colours[static_cast<size_t>(group) % colours.size()];
}

void UICoverFlow::Awake() {
    UIView::Awake();
    auto prefab = PrefabCache::main().LoadByKey(kCellKey);
    if (m_coverFlow) m_coverFlow->Init(iCollectionViewCell::Template(prefab));
    bool noCell = !m_coverFlow || !m_coverFlow->m_cell;
    engine::Log::Debug(noCell ? "m_coverFlow.m_cell==null" : "m_coverFlow.m_cell not null");
    LayOut();
}

void UICoverFlow::Start() {
    UIView::Start();
    if (m_coverFlow) {
        UIListItems items;
        // A count of 0 or less gives an empty list, which still replaces the view's items.
        for (int i = 0; i < m_numberOfCells; ++i) items.emplace_back(QuadCell::QuadCellData{ColourOf(i)});
        m_coverFlow->SetData(std::move(items));
    }
    LayOut();
}
