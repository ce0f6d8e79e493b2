#include "main/classes.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/render/world.h"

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
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<WorldRenderer>("WorldRenderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Add<ModelInstance>("Model");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<TextMesh>("TextMesh");
    registry.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace ladder
