#pragma once
/// The language chooser: a pop-up card with one row per language. A tap switches the app's language at once (every
/// open view shows its texts anew), stores the choice for the next start and closes the chooser.
///
/// Not the settings list that opens it (ui_setting_controller_base.h).
///
///     PopUpManager::main()->Show<UILanguage>("Common/Prefab/Setting/UILanguage", {},
///         OnPopUpCloseDelegate(this, [this](UIViewPop*) { OnUILanguageDidClose(); }));

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/popup/ui_view_pop.h"
#include "ui/view/pop_view_controller.h"

namespace engine {
class Image;
}
class UILanguage;

using OnUILanguageDidCloseDelegate = engine::Delegate<void(UILanguage* ui)>;

/// The chooser's list; its rows' clicks go to the chooser above it.
class UILanguageList : public UITableViewControllerBase {
public:
    static constexpr const char* kItemTemplatePath = "Common/Prefab/Setting/UILanguageCellItem";

    static void Describe(engine::ClassBuilder<UILanguageList>& c) { c.Base<UITableViewControllerBase>(); }
    void Awake() override;
    void OnCellItemDidClick(UICellItemBase* item) override;
};

class UILanguage : public UIViewPop {
public:
    static constexpr int kHeightCell = 160;
    /// The list frame's side against the view's shorter side.
    static constexpr float kContentShare = 0.8f;

    engine::Ref<engine::Image> imageBoard;
    /// A full-screen background, when the template has one; it covers the canvas.
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UILanguageList> list;
    OnUILanguageDidCloseDelegate callbackClose;

    static void Describe(engine::ClassBuilder<UILanguage>& c);
    void Start() override;
    void LayOut() override;

    /// The languages offered, as row records: the title in its own language and the language number as the tag.
    static UIListItems LanguageRecords();
    /// Switches to the row's language, stores it, tells the opener and closes.
    void OnCellItemDidClick(UICellItemBase* item);
    void OnClickBtnBack();
};

/// The chooser as a screen of its own; no screen of the app opens it this way.
class LanguageViewController : public PopViewController, public Singleton<LanguageViewController> {
public:
    static constexpr const char* kPrefabPath = "Common/Prefab/Setting/UILanguage";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UILanguage> ui;

    void Init();
    void ViewDidLoad() override;
};
