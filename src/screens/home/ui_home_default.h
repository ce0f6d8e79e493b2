#pragma once
/// The framework's fallback home, used when no home template exists for the app type: the app name slides in from
/// the top and the Play button from the bottom, then Play bobs; Play opens the place list or the level list.
///
///     {"name": "UIHomeDefault", "UIHomeDefault": {"btnPlay": "@BtnPlay", "imageBgName": "@NameBg"}}

#include <glm/glm.hpp>

#include "engine/canvas/button.h"
#include "engine/scene/handle.h"
#include "screens/home/ui_home_base.h"

class UIHomeDefault : public UIHomeBase {
public:
    static constexpr float kTimeAction = 0.3f;
    /// Each leg of the bob takes this many slide times.
    static constexpr float kBobLegs = 4;
    static constexpr float kNameHeightLandscape = 1.5f;
    static constexpr float kNameHeightPortrait = 2.0f;

    engine::Ref<engine::Button> btnPlay;
    float timeAction = kTimeAction;
    bool isActionFinish = false;

    struct NameRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    static void Describe(engine::ClassBuilder<UIHomeDefault>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    NameRect GetPosOfImageName() const;
    glm::vec2 GetPosOfBtnPlay() const;
    void RunActionImageName();
    void RunActionBtnPlay();
    void RunActionUpDown();

    void OnClickBtnPlay();
};
