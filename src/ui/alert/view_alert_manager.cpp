/*
 * Opens an alert through the pop-up manager and passes its answer to the listener of the latest
 * request. A request's key name, listener and No-button choice are kept in fields, which the
 * opening step and the answer read later. The listener stays in place after an answer.
 */
#include "ui/alert/view_alert_manager.h"

#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "ui/popup/pop_up_manager.h"

using engine::Log;

void ViewAlertManager::Init() {
    uiPrefab = PrefabCache::main().Load(kPrefab);
}

void ViewAlertManager::ShowFull(const std::string& title, const std::string& msg, const std::string& yes,
                                const std::string& no, bool isShowBtnNo, const std::string& name,
                                OnUIViewAlertFinishedDelegate answer) {
    callback = std::move(answer);
    keyName = name;
    _isShowBtnNo = isShowBtnNo;
    Show(title, msg, yes, no);
}

// Called directly, it reuses the key name, listener and No-button choice left by the last
// ShowFull.
void ViewAlertManager::Show(const std::string& title, const std::string& msg, const std::string& yes,
                            const std::string& no) {
    PopUpManager* manager = PopUpManager::main();
    if (!manager) {
        Log::Error("ViewAlertManager: no pop-up manager to open the alert '", title, "'");
        return;
    }
    // The manager lives for the run, so its steps need no owner.
    auto opened = engine::Delegate<void(UIViewAlert*)>::Unbound([this, title, msg, yes, no](UIViewAlert* alert) {
        Log::Debug("UIViewAlert Open ");
        ui = engine::Ref<UIViewAlert>(alert);
        alert->keyName = keyName;
        alert->SetText(title, msg, yes, no);
        alert->ShowBtnNo(_isShowBtnNo);
        // The alert calls back into the manager, not the listener itself, so the listener is
        // looked up when the answer comes.
        alert->callback = OnUIViewAlertFinishedDelegate::Unbound(
            [this](UIViewAlert* answered, bool isYes) { OnUIViewAlertFinished(answered, isYes); });
    });
    auto closed = OnPopUpCloseDelegate::Unbound([](UIViewPop*) { Log::Debug("UIViewAlert Close "); });
    manager->Show<UIViewAlert>(kPrefab, opened, closed);
}

void ViewAlertManager::ShowBtnNo(bool isShow) {
    if (UIViewAlert* alert = ui.Get()) alert->ShowBtnNo(isShow);
}

void ViewAlertManager::Hide() {
    // Closing this way gives the listener no answer.
    if (UIViewAlert* alert = ui.Get()) alert->Close();
    ui = nullptr;
}

void ViewAlertManager::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    if (callback) callback(alert, isYes);
}
