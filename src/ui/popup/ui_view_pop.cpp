/*
 * Runs a pop-up from its opening sound to the destruction of its object. The template's handler
 * and the back key both lead to Close, which fires onClose, has the manager take its top entry
 * off, and then destroys the object at once or after the closing animation.
 */
#include "ui/popup/ui_view_pop.h"

#include "app/sound/audio_play.h"
#include "ui/popup/pop_up_manager.h"

void UIViewPop::Describe(engine::ClassBuilder<UIViewPop>& c) {
    c.Base<UIView>();
    c.Field("onOpen", &UIViewPop::onOpen);
    c.Field("onClose", &UIViewPop::onClose);
    c.Handler("Close", &UIViewPop::Close);
}

void UIViewPop::PlaySound(const char* path) {
    if (AudioPlay* player = AudioPlay::main()) player->PlayFile(path);
}

void UIViewPop::Awake() {
    UIView::Awake();
    animator = object().GetComponent<engine::Animator>();
}

void UIViewPop::Start() {
    UIView::Start();
    PlaySound(kSoundOpen);
    onOpen.Invoke(*this);
}

void UIViewPop::Close() {
    if (closing_) return;
    closing_ = true;
    PlaySound(kSoundClose);
    onClose.Invoke(*this);
    // An onClose listener may have destroyed this pop-up. The manager's close callback may do so
    // too, hence the second check after that call.
    if (!IsAlive()) return;
    if (PopUpManager* manager = PopUpManager::main()) manager->ClosePopup();
    if (!IsAlive()) return;
    if (engine::Animator* live = animator.Get()) {
        live->Play(kStateClose);
        StartSequence(DestroyPopup());
    } else {
        DoClose();
    }
}

engine::Sequence UIViewPop::DestroyPopup() {
    co_await engine::Seconds(kCloseSeconds);
    DoClose();
}

void UIViewPop::DoClose() {
    if (PopUpManager* manager = PopUpManager::main()) manager->OnClose();
    Destroy(&object());
}

bool UIViewPop::OnKeyBack() {
    // A release while it closes is still this pop-up's: nothing below it moves until it has gone.
    if (closing_) return true;
    Close();
    return true;
}
