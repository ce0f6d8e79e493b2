#pragma once
/// The app icon page, 1024 × 1024, with the HD badge for the pad edition: the store-screenshot tool's version
/// (`IconViewController`, view `UIIconController`) reports itself ready to be captured; the command tool's
/// (`IconViewControllerCmd`, view `UIIcon`) takes its background, size and badge from the job, captures the screen
/// 1 s after its first frame and ends the run.

#include <string>

#include "app/core/singleton.h"
#include "tools/pages/shot_page_controller.h"
#include "tools/screenshot/ui_shot_base.h"

namespace engine {
class Image;
}
class UIImage;

class UIIconController : public UIShotBase {
public:
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Image> imageHD;
    engine::Ref<engine::Image> imageBoard;

    static void Describe(engine::ClassBuilder<UIIconController>& c);
    void Awake() override;
    void Start() override;
};

class UIIcon : public UIView {
public:
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageHD;
    engine::Ref<UIImage> imageBoard;

    static void Describe(engine::ClassBuilder<UIIcon>& c);
    void Awake() override;
    void Start() override;
    void SaveScreen();
};

class IconViewController : public ShotPageController<UIIconController>, public Singleton<IconViewController> {
public:
    void Init() { LoadPrefab(GetPrefabName()); }
    /// "UIIcon" + the game type.
    std::string GetPrefabName() const;
};

class IconViewControllerCmd : public CmdPageController<UIIcon>, public Singleton<IconViewControllerCmd> {
public:
    void Init() { LoadPrefab("UIIcon"); }
};
