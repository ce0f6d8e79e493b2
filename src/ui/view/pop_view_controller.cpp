/*
 * Opens a controller over a parent's object, remembers whom to tell, and on closing tells that
 * delegate before destroying the object.
 */
#include "ui/view/pop_view_controller.h"

#include "engine/scene/component.h"
#include "ui/view/ui_root.h"

void PopViewController::Show(UIViewController* parent, IPopViewControllerDelegate* delegate) {
    iDelegate = delegate;
    auto* component = dynamic_cast<engine::Component*>(delegate);
    delegateIsComponent_ = component != nullptr;
    delegateLife_ = component ? component->Lifetime() : nullptr;
    if (!parent) parent = UIRoot::RootViewController();
    SetViewParent(parent ? parent->objController.Get() : nullptr);
}

void PopViewController::Close() {
    // A delegate that is no component has no lifetime to check here, so it must outlive the close.
    bool delegateAlive = !delegateIsComponent_ || (!delegateLife_.expired() && delegateLife_.lock()->alive);
    if (iDelegate && delegateAlive) iDelegate->OnPopViewControllerDidClose(this);
    DestroyObjController();
}
