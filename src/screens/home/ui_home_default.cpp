/*
 * Places the app name and the Play button by arithmetic on the view's size, then animates both
 * into those places. GetPosOfImageName gives the name plate's rectangle and GetPosOfBtnPlay builds
 * on it, so the plate must have its size before Play is placed. Start therefore lays out first and
 * starts the slides afterwards. When Play's slide ends, the endless bob begins and isActionFinish
 * lets clicks through.
 */
#include "screens/home/ui_home_default.h"

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "engine/animation/tween_sequence.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/log.h"
#include "screens/guanka/guanka_view_controller.h"
#include "screens/level/level_manager.h"
#include "screens/place/place_view_controller.h"
#include "ui/view/navi_view_controller.h"
#include "ui/widgets/ui_text.h"

void UIHomeDefault::Describe(engine::ClassBuilder<UIHomeDefault>& c) {
    c.Base<UIHomeBase>();
    c.Field("btnPlay", &UIHomeDefault::btnPlay);
    c.Field("timeAction", &UIHomeDefault::timeAction);
    c.Field("isActionFinish", &UIHomeDefault::isActionFinish);
    c.Handler("OnClickBtnPlay", &UIHomeDefault::OnClickBtnPlay);
}

void UIHomeDefault::Awake() {
    UIHomeBase::Awake();
    if (TextName) TextName->SetText(Common::GetAppNameDisplay());
    timeAction = kTimeAction;
    isActionFinish = false;
}

void UIHomeDefault::Start() {
    UIHomeBase::Start();
    isActionFinish = false;
    LayOut();
    OnUIDidFinish(0);
    RunActionImageName();
    RunActionBtnPlay();
}

// Takes the plate's size from the text's width plus half a font size on each side. With font size
// 80 and a text 600 wide, the plate is 680 wide, and 160 high in portrait or 120 in landscape.
// Without TextName the font size counts as 0 and the plate has no size.
UIHomeDefault::NameRect UIHomeDefault::GetPosOfImageName() const {
    engine::Rect view = object().localRect();
    NameRect r;
    float f = TextName ? TextName->fontSize() : 0;
    int half = static_cast<int>(f) / 2;
    std::string name = TextName ? TextName->text() : std::string();
    r.width = Common::GetStringLength(name, AppString::STR_FONT_NAME, f) + 2 * half;
    if (Device::isLandscape()) {
        r.height = kNameHeightLandscape * f;
    } else {
        r.height = kNameHeightPortrait * f;
        // A name too wide for portrait gets a plate for two lines. In a view 1080 wide, a text of
        // 1000 at font size 80 gives a width of 1080; 1160 does not fit, so the plate becomes 620
        // wide and 320 high.
        if (2 * half + r.width > view.width) {
            r.width = r.width * 0.5f + 2 * half;
            r.height *= 2;
        }
    }
    r.x = 0;
    // The middle of the space between the view's centre and the top bar: (960 - 160) / 2 = 400 in
    // a view 1920 high.
    r.y = (view.height * 0.5f - topBarHeight) * 0.5f;
    return r;
}

// Halfway between the plate's lower edge and the view's bottom. With the plate at 400 and 160 high
// in a view of 1920, that is (400 - 80 - 960) / 2 = -320. The height is read from the plate object
// itself, which is why LayOut sizes the plate before it calls this.
glm::vec2 UIHomeDefault::GetPosOfBtnPlay() const {
    float viewHeight = object().localRect().height;
    float nameY = GetPosOfImageName().y;
    float nameHeight = imageBgName ? imageBgName->object().localRect().height : 0;
    return {0, (nameY - nameHeight * 0.5f - viewHeight * 0.5f) * 0.5f};
}

void UIHomeDefault::LayOut() {
    UIHomeBase::LayOut();
    if (imageBgName) {
        NameRect r = GetPosOfImageName();
        imageBgName->object().SetSizeDelta({r.width, r.height});
        imageBgName->object().SetAnchoredPosition({r.x, r.y});
    }
    if (btnPlay) btnPlay->object().SetAnchoredPosition(GetPosOfBtnPlay());
    UIHomeBase::LayOut();
}

void UIHomeDefault::RunActionImageName() {
    if (!imageBgName) return;
    engine::GameObject& plate = imageBgName->object();
    float h = object().localRect().height;
    NameRect r = GetPosOfImageName();
    // Starts a full plate height above the top edge, so that the slide begins out of sight.
    plate.SetAnchoredPosition({0, h * 0.5f + plate.localRect().height});
    engine::Tweens::AnchorMove(*this, plate, {r.x, r.y}, timeAction);
}

void UIHomeDefault::RunActionBtnPlay() {
    if (!btnPlay) return;
    engine::GameObject& play = btnPlay->object();
    float h = object().localRect().height;
    play.SetAnchoredPosition({0, -h * 0.5f - play.localRect().height});
    engine::Tweens::AnchorMove(*this, play, GetPosOfBtnPlay(), timeAction).OnComplete([this] {
        RunActionUpDown();
        isActionFinish = true;
    });
}

void UIHomeDefault::RunActionUpDown() {
    if (!btnPlay) return;
    engine::GameObject& play = btnPlay->object();
    glm::vec2 p = GetPosOfBtnPlay();
    float d = play.localRect().height / 10;
    float leg = kBobLegs * timeAction;
    // The targets are fixed offsets from the resting place, not from the current one, so the
    // endless loop does not drift. A button 200 high moves 20 up and 20 down, and each leg takes 4
    // × 0.3 = 1.2.
    auto to = [&](float dy) { return engine::Tweens::AnchorMove(*this, play, {p.x, p.y + dy}, leg); };
    engine::Tweens::NewSequence(*this).Append(to(d)).Append(to(0)).Append(to(-d)).Append(to(0)).SetLoops(-1);
}

void UIHomeDefault::OnClickBtnPlay() {
    UIViewController* owner = controller();
    // Clicks during the slide are dropped.
    if (!isActionFinish || !owner || !owner->naviController) return;
    if (LevelManager::main().placeTotal() > 1) {
        owner->naviController->Push(&PlaceViewController::main());
    } else {
        owner->naviController->Push(&GuankaViewController::main());
    }
}
