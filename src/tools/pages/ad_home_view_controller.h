#pragma once
/// The store feature graphic: a wide banner of the game with its title. The store-screenshot tool's version
/// (`AdHomeViewController`, view `UIAdHomeController`) shows the app's name beside two content boxes; the command
/// tool's (`AdHomeViewControllerCmd`, view `UIAdHome`) places the job's title, size and colour on the job's
/// background, captures the screen 1 s after its first frame and ends the run.

#include <string>

#include "app/core/singleton.h"
#include "tools/pages/shot_page_controller.h"
#include "tools/screenshot/ui_shot_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UIImage;
class UIText;

class UIAdHomeController : public UIShotBase {
public:
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::GameObject> objGameBox;
    engine::Ref<engine::GameObject> objMath;
    engine::Ref<engine::Image> imageTitle;
    engine::Ref<engine::Text> textTitle;

    static void Describe(engine::ClassBuilder<UIAdHomeController>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
};

class UIAdHome : public UIView {
public:
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;

    static void Describe(engine::ClassBuilder<UIAdHome>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    /// The page shows the job's title whatever the language.
    void UpdateLanguage() override {}
    void SaveScreen();
};

class AdHomeViewController : public ShotPageController<UIAdHomeController>, public Singleton<AdHomeViewController> {
public:
    void Init() { LoadPrefab(GetPrefabName()); }
    void LayOutView() override;
    /// "UIAdHome" + the game type.
    std::string GetPrefabName() const;
};

class AdHomeViewControllerCmd : public CmdPageController<UIAdHome>, public Singleton<AdHomeViewControllerCmd> {
public:
    void Init() { LoadPrefab("UIAdHome"); }
    void LayOutView() override;
};
