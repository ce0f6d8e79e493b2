#pragma once
/// The base of every pop-up view: a view template opened over everything by the pop-up manager, with a dimming
/// panel behind it. It plays the pop-up sounds, fires the template's `onOpen` and `onClose` events, springs closed
/// when its object has an animator with a "Close" state, and takes the back key while it is open.
///
/// Not the opening itself: PopUpManager (pop_up_manager.h) does that one frame after it is asked.
///
///     class UILanguage : public UIViewPop { ... };
///     PopUpManager::main()->Show<UILanguage>("Common/Prefab/Setting/UILanguage");
///     ...
///     Close();   // leaves the manager's stack at once; the object goes now, or 0.5 s later with an animator

#include "engine/animation/animator.h"
#include "engine/canvas/widget_event.h"
#include "engine/scene/sequence.h"
#include "ui/view/back_key.h"
#include "ui/view/ui_view.h"

class UIViewPop : public UIView, public IBackKeyHandler {
public:
    static constexpr const char* kSoundOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* kSoundClose = "AppCommon/Audio/PopUp/PopupClose";
    static constexpr const char* kStateClose = "Close";
    static constexpr double kCloseSeconds = 0.5;

    engine::WidgetEvent<> onOpen;
    engine::WidgetEvent<> onClose;

    static void Describe(engine::ClassBuilder<UIViewPop>& c);
    void Awake() override;
    void Start() override;

    /// Closes this pop-up: the sound, `onClose`, the manager closes its top pop-up, then the object goes. A second
    /// call while it closes does nothing, so a second tap cannot close the pop-up below it.
    void Close();
    /// Waits out the "Close" animation, then `DoClose`.
    virtual engine::Sequence DestroyPopup();
    void DoClose();
    bool isClosing() const { return closing_; }

    /// The back key closes the pop-up; one that is already closing leaves the key to what is below.
    bool OnKeyBack() override;

protected:
    static void PlaySound(const char* path);

private:
    engine::Ref<engine::Animator> animator;
    bool closing_ = false;
};
