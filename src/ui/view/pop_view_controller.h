#pragma once
/// A controller shown over another controller's object and closed with a word to whoever opened it. Settings,
/// sharing, more apps and the game screen are built on it; it can also be pushed on a navigation stack.
///
/// Not a pop-up (ui/popup): it has no dimming panel and is not laid out with the navigation stack's controllers.
///
///     SettingViewController::main().Show(nullptr, this);   // over the root controller; `this` hears of the close
///     ...
///     Close();   // tells the delegate, then the object goes

#include <memory>

#include "engine/scene/handle.h"
#include "ui/view/ui_view_controller.h"

class PopViewController;

class IPopViewControllerDelegate {
public:
    virtual ~IPopViewControllerDelegate() = default;
    virtual void OnPopViewControllerDidClose(PopViewController* controller) = 0;
};

class PopViewController : public UIViewController {
public:
    IPopViewControllerDelegate* iDelegate = nullptr;

    /// Shows this controller stretched over `parent`'s object (null: the root controller), above its content.
    void Show(UIViewController* parent, IPopViewControllerDelegate* delegate);
    void Close();

private:
    // A delegate that is a component may be destroyed before the close; then it is not told.
    std::weak_ptr<engine::Life> delegateLife_;
    bool delegateIsComponent_ = false;
};
