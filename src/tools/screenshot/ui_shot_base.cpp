/*
 * Looks up the view's capture information on each call and reads its HD flag.
 */
#include "tools/screenshot/ui_shot_base.h"

#include "tools/pages/shot_page_controller.h"

bool UIShotBase::IsHdShot() const {
    const ScreenShotInfo* info = ShotPageInfo::Of(*this);
    return info && info->isHd;
}
