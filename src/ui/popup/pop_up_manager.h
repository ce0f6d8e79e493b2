#pragma once
/// Opens pop-ups one frame after they are asked for, each over a dimming panel of its own that covers the screen
/// from the moment of asking, and keeps both in stacks; closing always takes the top one. Pop-ups open on a canvas
/// of their own that is drawn, hit and asked for the back key above every screen's canvas (a game may put its own
/// canvas over the main one), and is scaled as the main canvas is, so a pop-up always shows over the screen it was
/// opened from. It also keeps the root scene's list of open pop-ups, which the root lays out and refreshes on a
/// language change. It lives on the root scene object.
///
/// Not the pop-ups themselves (ui_view_pop.h). There is one close-callback slot: the callback of the latest `Show`
/// hears of every close until another `Show` replaces it.
///
///     PopUpManager::main()->Show<UILanguage>(
///         "Common/Prefab/Setting/UILanguage",
///         engine::Delegate<void(UILanguage*)>(this, [](UILanguage* ui) { ui->UpdateItem(); }),
///         OnPopUpCloseDelegate(this, [this](UIViewPop*) { ReloadList(); }));
///
/// A template that loads neither by path nor by template key is logged as an error and opens nothing.

#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "ui/popup/ui_view_pop.h"

using OnPopUpCloseDelegate = engine::Delegate<void(UIViewPop*)>;

class PopUpManager : public engine::Component, public SceneMain<PopUpManager> {
public:
    static constexpr const char* kPanelName = "Panel";
    static constexpr float kPanelAlpha = 0.5f;
    /// Where the panel's fade-in heads; it stops a frame short of it.
    static constexpr float kPanelAlphaEnd = 0.859375f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr const char* kLayerName = "PopUpCanvas";
    /// Above any screen's canvas, below what the host draws over the whole app.
    static constexpr int kLayerSortingOrder = 1000;

    /// The open pop-ups' objects and their panels, the top last.
    std::vector<engine::Ref<engine::GameObject>> currentPopups;
    std::vector<engine::Ref<engine::GameObject>> currentPanels;
    OnPopUpCloseDelegate _onClose;
    /// The panel made last.
    engine::Ref<engine::GameObject> panel;

    /// The newest manager becomes the run's.
    void Awake() override;
    void Init() {}

    /// Opens the template at `path` (or, when no template is there, the template key `path`) on the next frame.
    /// `onOpen` gets the instance's T; `onClose` takes the close-callback slot. Every pop-up gets a panel, whatever
    /// `darkenBackground` says.
    template <class T = UIViewPop>
    void Show(const std::string& path, engine::Delegate<void(T*)> onOpen = {}, const OnPopUpCloseDelegate& onClose = {},
              bool darkenBackground = true) {
        (void)darkenBackground;
        StartOpen(
            path,
            [onOpen](UIViewPop* pop) {
                if (T* wanted = pop->object().GetComponent<T>(); wanted && onOpen) onOpen(wanted);
            },
            onClose);
    }
    template <class T = UIViewPop>
    void ShowByKey(const std::string& key, engine::Delegate<void(T*)> onOpen = {},
                   const OnPopUpCloseDelegate& onClose = {}, bool darkenBackground = true) {
        Show<T>(PathOfKey(key), std::move(onOpen), onClose, darkenBackground);
    }

    /// Opens the template of a key, as the game's panels do: its opening is logged as the key and " Open ".
    void ShowByKeyLogged(const std::string& key);

    /// Closes the top pop-up: off both stacks and the root's list, its panel fades out, the slot's callback hears
    /// of it. The pop-up's object is left to the pop-up.
    void ClosePopup();
    /// The last step of every pop-up's close.
    void OnClose() {}
    /// Removes every panel (at the end of the frame); the pop-ups are the caller's.
    void OnCloseAll();
    void ShowPannl(bool isShow);

private:
    static std::string PathOfKey(const std::string& key);
    /// Puts up the panel now and opens the template over it on the next frame.
    void StartOpen(std::string path, std::function<void(UIViewPop*)> opened, OnPopUpCloseDelegate onClose);
    engine::Sequence Open(std::string path, engine::Ref<engine::GameObject> waiting,
                          std::function<void(UIViewPop*)> opened, OnPopUpCloseDelegate onClose);
    engine::GameObject& CreatePanel(engine::GameObject& canvas);
    /// The pop-ups' canvas, made when the first pop-up opens.
    engine::GameObject* Layer();

    engine::Ref<engine::GameObject> layer_;
};
