/*
 * Builds its own canvas with a text label at the start, then counts frames and elapsed time on
 * each update. When the measuring window is over, the average becomes the displayed rate and both
 * counters start again. The canvas is a separate object, so it is removed explicitly when the
 * component is destroyed.
 */
#include "app/util/show_fps.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {
constexpr float kLabelSize = 200;
constexpr float kLabelLeftOfCentre = 40;
constexpr float kFontSizePhone = 40;
constexpr float kFontSizeDesktop = 20;
constexpr int kOnTop = 1000;
}  // namespace

void ShowFPS::Describe(engine::ClassBuilder<ShowFPS>& c) {
    c.Field("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta);
}

void ShowFPS::Start() {
    timePassed = 0;
    engine::GameObject& canvasObject = run().scene.Create("ShowFPS");
    canvasObject.MakeRect();
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOnTop;
    canvasObject.AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    engine::GameObject& labelObject = run().scene.Create("Label", &canvasObject);
    labelObject.MakeRect();
    labelObject.SetAnchors({0, 1}, {0, 1});
    labelObject.SetPivot({0, 1});
    labelObject.SetSizeDelta({kLabelSize, kLabelSize});
    // On a screen 1080 wide, x is 540 - 40 = 500.
    labelObject.SetAnchoredPosition({static_cast<float>(run().screen.width / 2) - kLabelLeftOfCentre, 0});
    auto* text = labelObject.AddComponent<engine::Text>();
    text->color = engine::Color::Bytes(255, 0, 0);
    bool phone = run().profile.IsAndroid() || run().profile.IsIOS();
    text->fontSize = phone ? kFontSizePhone : kFontSizeDesktop;
    // Despite its name, the handle holds the canvas object; `Update` searches its children for the
    // text, and destroying it takes the label along.
    label_ = engine::Ref<engine::GameObject>(&canvasObject);
}

void ShowFPS::Update() {
    ++m_FrameCount;
    timePassed += run().time.deltaTime;
    if (timePassed > fpsMeasuringDelta) {
        // An average over the window: 121 frames in about 2.017 s give 60. Until the first window
        // ends the label shows 0.
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }
    if (label_) {
        if (auto* text = label_->GetComponentInChildren<engine::Text>()) text->SetText("FPS: " + std::to_string(m_FPS));
    }
}

void ShowFPS::OnDestroy() {
    if (label_) Destroy(label_);
}
