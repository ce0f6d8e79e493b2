#pragma once
/// A frame-rate label for developers: counts frames and shows "FPS: n" in red at the top of the screen, measured over
/// `fpsMeasuringDelta` seconds. Added by `ScriptBase::ShowFPS`.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace engine {
class Text;
}

class ShowFPS : public engine::Component {
public:
    float fpsMeasuringDelta = 2;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;

    static void Describe(engine::ClassBuilder<ShowFPS>& c);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> label_;
};
