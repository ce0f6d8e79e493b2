/*
 * Finds a view's capture target by casting its controller to ShotPageInfo.
 */
#include "tools/pages/shot_page_controller.h"

const ScreenShotInfo* ShotPageInfo::Of(const UIView& view) {
    auto* page = dynamic_cast<ShotPageInfo*>(view.controller());
    return page ? &page->infoScreenShot : nullptr;
}
