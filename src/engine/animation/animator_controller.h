#pragma once
/// Animator controllers: the JSON files that say what an `Animator` plays. Loaded through the run's resources by path
/// ("App/Anim/HandController" finds HandController.json), checked whole, and cached for the run. A broken file is one
/// error that names the file and the spot ("App/Anim/Hand.json: at /states/2/clip: no clip 'Wave'"), logged once.
///
///     {
///       "parameters": {"Pressed": "trigger", "Open": false, "Type": 0, "Speed": 1.0,
///                      "Side": {"type": "int", "default": 1}},
///       "default": "Idle",
///       "clips": {
///         "Pop": {"length": 0.3, "curves": [
///           {"property": "scale", "ease": "OutBack", "keys": [[0, 0.8], [0.3, 1]]},
///           {"path": "Card/Glow", "property": "Graphic.color.a", "keys": [[0, 0], [0.3, 1]]}
///         ], "events": [{"time": 0.3, "name": "OnPopped", "text": "open"}]}
///       },
///       "states": [
///         {"name": "Idle", "clip": {"loop": true, "curves": [
///           {"property": "position.y", "keys": [[0, 0], [0.5, 10], [1, 0]]}]}},
///         {"name": "Open", "clip": "Pop"},
///         {"name": "Wave", "clip": "model:Wave", "loop": true, "speedParameter": "Speed"}
///       ],
///       "transitions": [
///         {"from": "any", "to": "Open", "when": ["Pressed"]},
///         {"from": "Idle", "to": "Wave", "when": [{"int": "Type", "greater": 1}], "duration": 0.2},
///         {"from": "Open", "to": "Idle", "when": [{"bool": "Open", "equals": false}], "exitTime": 1}
///       ]
///     }
///
/// Parameters: "trigger", a flag (a bool), a whole number (an int), a number with a point (a float), or
/// {"type", "default"}. A clip's curves write a property (animation_hooks.h) of the animator's object or of the child
/// at "path"; keys are [time, value] with rising times, a value being a number (spread over a vector property), a flag
/// or a list of numbers; between keys the curve follows its "ease" (Linear unless given), or holds with "stepped".
/// A clip lasts to its last key or event unless "length" says otherwise, and may "loop". A state plays an inline
/// clip, a named one from "clips", a model's clip ("model:Name"), or nothing. Conditions: a trigger or bool by name,
/// {"trigger": T}, {"bool": B, "equals": flag}, {"int": I, "equals" | "notEquals" | "greater" | "less": n},
/// {"float": F, "greater" | "less": x}. "exitTime" is a fraction of the state's clip (1: its end); "duration" is
/// seconds of cross-fade. Transitions from "any" are tried first, then the state's own, each in file order; one from
/// "any" does not restart the state it leads to unless it says "toSelf": true. Unknown keys are errors.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"

namespace engine {

class Run;

class AnimationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ParameterType { Trigger, Bool, Int, Float };
/// "a trigger", "a bool", "an int" or "a float", for messages.
const char* TypeName(ParameterType type);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    double defaultValue = 0;
};

struct AnimationKey {
    float time = 0;
    glm::vec4 value{0};
};

struct AnimationCurve {
    std::string path;  // empty: the animator's own object
    std::string property;
    int valueSize = 1;  // numbers written in each key
    Ease ease = Ease::Linear;
    bool stepped = false;
    std::vector<AnimationKey> keys;

    /// The value at `time`: the first key's before it, the last key's after it.
    glm::vec4 Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;
};

struct AnimationClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null for a model's clip or an empty state
    std::string modelClip;                      // the name after "model:"
    bool loop = false;
    float length = 1;  // of a model's clip whose player does not know it
    float speed = 1;
    int speedParameter = -1;       // a float parameter that multiplies the speed
    std::vector<int> transitions;  // its own, in file order
};

struct AnimatorCondition {
    enum class Test { IsSet, IsClear, Equals, NotEquals, Greater, Less };
    int parameter = 0;
    Test test = Test::IsSet;
    double threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // below 0: at any time
    float duration = 0;
    bool toSelf = false;
};

class AnimatorController {
public:
    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyTransitions;
    int defaultState = 0;

    /// -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    /// The controller at a resource path, cached for the run. Null when it is missing or broken: that is logged as
    /// an error once.
    static std::shared_ptr<const AnimatorController> Load(Run& run, std::string_view path);
    /// Reads a controller from text; `file` names it in messages. Throws AnimationError.
    static std::shared_ptr<const AnimatorController> Parse(Run& run, std::string_view text, std::string file);
};

}  // namespace engine
