/*
 * Fills a registry with the component classes that can be created by name. Some engine classes are
 * added one by one under the text given here, and the rest come through the Register function of
 * each module. The programs call it on an empty registry before they build the host that receives
 * it.
 */
#include "main/classes.h"

#include "app/app_classes.h"
#include "app/resources/texture_util.h"
#include "app/shell/app_scene_base.h"
#include "app/sound/sound_classes.h"
#include "engine/animation/animation_classes.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas_widgets.h"
#include "engine/physics/physics_classes.h"
#include "engine/render/world.h"
#include "games/climb/climb_ui_classes.h"
#include "games/game_classes.h"
#include "host/desktop_ads.h"
#include "host/desktop_share.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/app_center/app_center_classes.h"
#include "platform/comment/ui_comment.h"
#include "platform/share/share.h"
#include "platform/speech/tts.h"
#include "screens/screen_classes.h"
#include "tools/tool_classes.h"
#include "ui/collection/collection_classes.h"
#include "ui/layout/layout_classes.h"
#include "ui/lists/list_classes.h"
#include "ui/ui_classes.h"

namespace ladder {

// The order carries the rule that bases come first: engine classes, then the app's, then screens,
// games and platform services. A module whose classes derive from another's must stay below it.
void RegisterClasses(engine::Registry& registry) {
    using namespace engine;
    RegisterCanvasWidgets(registry);
    RegisterPhysics(registry);
    RegisterAnimation(registry);
    registry.Add<AudioSource>("AudioSource");
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<WorldRenderer>("WorldRenderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    // The one name in this list that differs from its class: a template has to say "Model", not
    // "ModelInstance".
    registry.Add<ModelInstance>("Model");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<TextMesh>("TextMesh");
    registry.Add<ParticleSystem>("ParticleSystem");
    RegisterAppClasses(registry);
    RegisterShellClasses(registry);
    RegisterSoundClasses(registry);
    RegisterTextureClasses(registry);
    RegisterUiLayoutClasses(registry);
    RegisterUiClasses(registry);
    RegisterUiListClasses(registry);
    RegisterUiCollectionClasses(registry);
    RegisterScreenClasses(registry);
    RegisterClimbUiClasses(registry);
    RegisterGameClasses(registry);
    RegisterAdClasses(registry);
    RegisterAppCenterClasses(registry);
    RegisterShareClasses(registry);
    RegisterSpeechClasses(registry);
    RegisterCommentClasses(registry);
    RegisterToolClasses(registry);
    // The host's ad and share classes follow the platform's, which are registered above.
    host::RegisterDesktopAdClasses(registry);
    host::RegisterDesktopShareClasses(registry);
}

}  // namespace ladder
