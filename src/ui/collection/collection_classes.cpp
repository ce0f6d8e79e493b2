/*
 * Enters the collection view's component classes in a registry in one call, each under its own
 * class name as a string.
 */
#include "ui/collection/collection_classes.h"

#include "engine/scene/registry.h"
#include "ui/collection/cell_pool_service.h"
#include "ui/collection/flow_layouts.h"
#include "ui/collection/quad_cell.h"
#include "ui/collection/ui_collection_view.h"
#include "ui/collection/ui_cover_flow.h"

void RegisterUiCollectionClasses(engine::Registry& registry) {
    registry.Add<iCollectionViewCell>("iCollectionViewCell");
    registry.Add<QuadCell>("QuadCell");
    registry.Add<UICellCover>("UICellCover");
    registry.Add<CellPoolService>("CellPoolService");
    registry.Add<CollectionViewLayout>("CollectionViewLayout");
    registry.Add<CarouselFlowLayout>("CarouselFlowLayout");
    // CoverFlowLayout goes in ahead of DepthFlowLayout, whose Describe names it as its base, just
    // as CollectionViewLayout precedes the layouts built on it.
    registry.Add<CoverFlowLayout>("CoverFlowLayout");
    registry.Add<DepthFlowLayout>("DepthFlowLayout");
    registry.Add<MessyPaperFlowLayout>("MessyPaperFlowLayout");
    registry.Add<UICollectionView>("UICollectionView");
    registry.Add<UICoverFlow>("UICoverFlow");
}
