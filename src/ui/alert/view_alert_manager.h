#pragma once
/// Opens alerts for screens and hands each answer back by key name: a screen gives the texts (already localized), a
/// key name and one answer listener; the listener tells its alerts apart by `alert->keyName`. A later request replaces
/// the listener for every alert still open. Not the alert's look, which is its template's.
///
///     ViewAlertManager::main().ShowFull(title, msg, yes, no, true, "STR_KEYNAME_VIEWALERT_EXIT_APP",
///         OnUIViewAlertFinishedDelegate(this, [this](UIViewAlert* alert, bool isYes) {
///             if (alert->keyName == "STR_KEYNAME_VIEWALERT_EXIT_APP" && isYes) Quit();
///         }));

#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/prefab.h"
#include "ui/alert/ui_view_alert.h"

class ViewAlertManager : public Singleton<ViewAlertManager> {
public:
    static constexpr const char* kPrefab = "Common/Prefab/UIKit/UIViewAlert/UIViewAlert";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    /// The alert opened last; it may have gone since.
    engine::Ref<UIViewAlert> ui;
    bool _isShowBtnNo = false;
    OnUIViewAlertFinishedDelegate callback;
    std::string keyName;

    void Init();
    void ShowFull(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no,
                  bool isShowBtnNo, const std::string& name, OnUIViewAlertFinishedDelegate answer);
    void Show(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no);
    void ShowBtnNo(bool isShow);
    void Hide();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
};
