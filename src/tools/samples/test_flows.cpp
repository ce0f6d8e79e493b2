/*
 * Fills a collection view with sample cards, each coloured by its index through GroupColour.
 */
#include "tools/samples/test_flows.h"

#include "app/resources/prefab_cache.h"
#include "ui/collection/ui_cover_flow.h"

void TestFlows::Describe(engine::ClassBuilder<TestFlows>& c) {
    c.Field("m_coverFlow", &TestFlows::m_coverFlow);
    c.Field("m_colourData", &TestFlows::m_colourData);
    c.Field("m_numberOfCells", &TestFlows::m_numberOfCells);
    c.Field("m_groupSizes", &TestFlows::m_groupSizes);
}

void TestFlows::Start() {
    if (!m_coverFlow) return;
    // Gives the view its template before SetData hands it the items.
    if (!m_coverFlow->m_cell) m_coverFlow->Init(iCollectionViewCell::Template(PrefabCache::main().LoadByKey(kCellKey)));
    UIListItems items;
    for (int i = 0; i < m_numberOfCells; ++i)
        items.emplace_back(QuadCell::QuadCellData{UICoverFlow::GroupColour(m_colourData, m_groupSizes, i)});
    // With a count of zero or less the loop adds nothing and an empty list is set.
    m_coverFlow->SetData(std::move(items));
}

void TintedSampleCell::Describe(engine::ClassBuilder<TintedSampleCell>& c) {
    c.Base<QuadCell>();
}

void TestCompression::Describe(engine::ClassBuilder<TestCompression>& /*c*/) {}
