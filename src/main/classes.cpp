#include "main/classes.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace ladder {

void RegisterClasses(engine::Registry& registry) {
    using namespace engine;
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Graphic>("Graphic");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Mask>("Mask");
    registry.Add<Text>("Text");
    registry.Add<Button>("Button");
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace ladder
