#pragma once
/// Where other modules plug into animators: the properties that clips may write, by name, and the player of clips
/// that come with a model. One set per run.
///
///     AnimationHooks& hooks = AnimationHooks::Of(run);
///     hooks.AddProperty("fill", {.size = 1,
///                                .get = [](GameObject& o) { return glm::vec4(o.GetComponent<Image>()->fillAmount); },
///                                .set = [](GameObject& o, glm::vec4 v) { o.GetComponent<Image>()->fillAmount = v.x;
///                                }});
///     hooks.SetModelClipPlayer(std::make_shared<SkinnedClipPlayer>());
///
/// Names that work without plugging anything in: "position", "rotation" (local Euler degrees), "scale", "active",
/// "anchoredPosition" and "sizeDelta" of the object; one number of any of them ("position.y", "scale.x"); and every
/// registered number, flag, vector or colour field of a component, as "Class.field" or one number of it
/// ("CanvasGroup.alpha", "Graphic.color.a"). Not here: the animator itself (animator.h).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"

namespace engine {

class Component;
class GameObject;
class Registry;
class Run;

/// A property that animation clips write on an object.
struct AnimatedProperty {
    int size = 1;          // numbers in a value, 1 to 4; 0 while it depends on the component found
    bool stepped = false;  // a flag: it jumps from key to key and is never blended
    bool angles = false;   // degrees: blends take the short way round
    std::function<glm::vec4(GameObject&)> get;
    std::function<void(GameObject&, glm::vec4)> set;
};

/// What a model's clip player is asked to show in a frame.
struct ModelClipPose {
    std::string_view clip;
    float time = 0;  // seconds into the clip, already wrapped for a looping state
    bool loop = false;
    std::string_view fromClip;  // during a cross-fade, the clip being left; empty otherwise
    float fromTime = 0;
    float weight = 1;  // of `clip` against `fromClip`
    /// The caller's slot for the model found last, so that a pose a frame costs no search; the player fills it.
    Ref<Component>* found = nullptr;
};

/// Plays the named clips of a model (a glTF file's animations) on the object that carries the animator. The render
/// side provides one; without it, states whose clip is "model:Name" keep time but show nothing.
class ModelClipPlayer {
public:
    virtual ~ModelClipPlayer() = default;
    /// The clip's length in seconds, or a negative number when the object's model has no clip of that name.
    virtual float Length(GameObject& object, std::string_view clip) = 0;
    virtual void Pose(GameObject& object, const ModelClipPose& pose) = 0;
};

class AnimationHooks {
public:
    static AnimationHooks& Of(Run& run);
    /// Adds the object's own properties; the run calls it when it makes the hooks.
    void Init();

    void AddProperty(std::string name, AnimatedProperty property);
    /// The property of that name. For a component field the object, when given, decides its size. Null, with
    /// `error` saying why, when the name means nothing.
    std::shared_ptr<const AnimatedProperty> Find(std::string_view name, const Registry& registry, GameObject* object,
                                                 std::string* error) const;

    void SetModelClipPlayer(std::shared_ptr<ModelClipPlayer> player) { player_ = std::move(player); }
    ModelClipPlayer* modelClipPlayer() const { return player_.get(); }

private:
    std::map<std::string, std::shared_ptr<const AnimatedProperty>, std::less<>> properties_;
    std::shared_ptr<ModelClipPlayer> player_;
};

}  // namespace engine
