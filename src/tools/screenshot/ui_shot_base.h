#pragma once
/// The base view of the pages that exist only to be captured by the store-screenshot tool (the icon and the
/// feature graphic): a view that knows the capture target its controller was given.

#include "tools/screenshot/screen_shot_info.h"
#include "ui/view/ui_view.h"

class UIShotBase : public UIView {
public:
    static void Describe(engine::ClassBuilder<UIShotBase>& c) { c.Base<UIView>(); }

    /// Whether the page is drawn for the HD edition; false without a controller or target.
    bool IsHdShot() const;
};
