#pragma once
/// The store certificate page, 750 × 1334: a form of our own with the app's name and its store app id written into
/// its two fields. The store-screenshot tool's version (`CopyRightViewController`, view `UICopyRightHuawei`) fills
/// them from the configuration (the HD edition's for an HD target); the command tool's (`CopyRightViewControllerCmd`,
/// view `UICopyRightHuaweiCmd`) from the job, captures the screen 1 s after its first frame and ends the run.

#include <string>

#include <glm/glm.hpp>

#include "app/core/singleton.h"
#include "tools/pages/shot_page_controller.h"

namespace engine {
class Text;
}
class UIImage;

/// The form's background and where its two fields lie on it.
class UICopyRightBase : public UIView {
public:
    static constexpr int kFormWidth = 750;
    static constexpr int kFormHeight = 1334;
    /// The anchors of the two fields as fractions of the background's size from its lower-left corner: the name at
    /// (555, 1079) and the app id at (322, 1042) of the 750 × 1334 form.
    static constexpr glm::vec2 kNameAnchor{0.74f, 0.8088456f};
    static constexpr glm::vec2 kAppIdAnchor{0.42933333f, 0.78110945f};

    engine::Ref<UIImage> imageBg;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textAppId;

    static void Describe(engine::ClassBuilder<UICopyRightBase>& c);
    void Awake() override;
    void LayOut() override;
    /// "Common/UI/ScreenShot/CopyRight/bg_huawei_" + the Huawei store account + ".png".
    static std::string BackgroundPath();

protected:
    void ShowFields(const std::string& name, const std::string& appId);
};

class UICopyRightHuawei : public UICopyRightBase {
public:
    static void Describe(engine::ClassBuilder<UICopyRightHuawei>& c) { c.Base<UICopyRightBase>(); }
    void Start() override;
};

class UICopyRightHuaweiCmd : public UICopyRightBase {
public:
    static void Describe(engine::ClassBuilder<UICopyRightHuaweiCmd>& c) { c.Base<UICopyRightBase>(); }
    void Start() override;
    void SaveScreen();
};

class CopyRightViewController : public ShotPageController<UICopyRightHuawei>,
                                public Singleton<CopyRightViewController> {
public:
    void Init() { LoadPrefab("UICopyRightHuawei"); }
};

class CopyRightViewControllerCmd : public CmdPageController<UICopyRightHuaweiCmd>,
                                   public Singleton<CopyRightViewControllerCmd> {
public:
    void Init();
};
