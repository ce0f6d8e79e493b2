#pragma once
/// This app's home view: the logo at the top, the side bar and the centre bar with the Play button, over a meadow
/// of trees and drifting clouds in the main world.
///
/// Not the world itself: the backdrop objects belong to the root's main world and go when it is cleared.
///
///     {"name": "UIHomeLadder", "UIHomeLadder": {"objLogo": "@Logo", "TextName": "@Logo/Name"}}

#include <string>

#include "engine/scene/handle.h"
#include "screens/home/ui_home_base.h"
#include "ui/touch/ui_touch_event.h"

class UIHomeLadder : public UIHomeBase {
public:
    static constexpr const char* kKeyTrees = "Trees";
    static constexpr const char* kKeyCloud = "Cloud";
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<engine::GameObject> objLogo;
    /// Where the scene light shines from while the home view is shown. The camera looks up at the sky, so the
    /// light comes from behind it and below, and the trees and clouds show their lit sides; it is put back when the
    /// view goes.
    glm::vec3 lightEuler{-30, -30, 0};
    /// The name that the logo's own lettering spells; while there is one, the name text stays hidden, whatever the
    /// language, so that the name is not shown twice.
    std::string logoLettering;

    static void Describe(engine::ClassBuilder<UIHomeLadder>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;
    void OnDestroy() override;

    /// The camera's view of the meadow, and the trees and clouds when the main world has none yet.
    void LoadBackdrop();
    /// Presses on the view that no button takes (the logo) are only logged.
    void OnUITouchEvent(UITouchEvent* ui, engine::PointerEventData& event, int status);

private:
    glm::quat lightRotation_{1, 0, 0, 0};
    bool lightTurned_ = false;
};
