/*
 * Turns the JSON text of an animator controller into a checked object graph in which states and
 * parameters are referred to by index. Load looks in the run's cache, reads the resource and hands
 * the text to Parse, which lets a Parser fill a new controller section by section. The order of
 * sections matters, because names are resolved against what has already been read. The first
 * mistake throws an AnimationError carrying the file and the place in it; Load logs that and keeps
 * a null result. Evaluate is the playback side and relies on the key rules that parsing enforces.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "a trigger";
        case ParameterType::Bool:
            return "a bool";
        case ParameterType::Int:
            return "an int";
        case ParameterType::Float:
            return "a float";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new type is not handled.
    return "";
}

namespace {

constexpr std::string_view kModelPrefix = "model:";
constexpr std::string_view kAnyState = "any";
// Matches the four components of the glm::vec4 that holds a key's value.
constexpr size_t kMostNumbers = 4;

/// A place in a controller file, for messages.
class Spot {
public:
    // Keeps a pointer to the file name, not a copy, so the string must outlive the spot. Parse
    // passes the controller's own `file`, which lives through the whole reading.
    Spot(const std::string& file, std::string where) : file_(&file), where_(std::move(where)) {}
    // Does not return, so code after a failed check can rely on the checked fact, and functions
    // may end in Fail without returning a value. The root has an empty place and is shown as "/".
    [[noreturn]] void Fail(const std::string& what) const {
        throw AnimationError(*file_ + ": at " + (where_.empty() ? "/" : where_) + ": " + what);
    }
    // Makes a longer copy and leaves this spot as it was: At("states").At(2).At("clip") from the
    // root gives "/states/2/clip".
    Spot At(std::string_view key) const { return Spot(*file_, where_ + "/" + std::string(key)); }
    Spot At(size_t index) const { return At(std::to_string(index)); }

private:
    const std::string* file_;
    std::string where_;
};

// Refuses anything but an object, then any key outside `allowed`, pointing at that key. It doesn't
// ask for keys that are absent; callers test those with contains. `what` completes the sentence
// "expected ...".
void Keys(const Json& value, const Spot& spot, std::initializer_list<std::string_view> allowed, const char* what) {
    if (!value.is_object()) spot.Fail(std::string("expected ") + what);
    for (auto& [key, item] : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            spot.At(key).Fail("unknown key '" + key + "'");
        }
    }
}

float Number(const Json& value, const Spot& spot) {
    if (!value.is_number()) spot.Fail("expected a number");
    return value.get<float>();
}

// Zero passes. Since negative input is refused, a field such as exitTime can use a value below 0
// to mean that it was not given.
float Seconds(const Json& value, const Spot& spot) {
    float number = Number(value, spot);
    if (number < 0) spot.Fail("expected a number of 0 or more");
    return number;
}

bool Flag(const Json& value, const Spot& spot) {
    if (!value.is_boolean()) spot.Fail("expected true or false");
    return value.get<bool>();
}

// An empty string is refused too, so fields that may be empty, a curve's path and an event's text,
// check for a string themselves instead of calling this.
std::string Text(const Json& value, const Spot& spot) {
    if (!value.is_string() || value.get<std::string>().empty()) spot.Fail("expected a text");
    return value.get<std::string>();
}

// Reads a key's value and reports through `size` how many numbers it had. A single number fills
// all four components, so 0.8 becomes (0.8, 0.8, 0.8, 0.8) with size 1; [1, 2] becomes (1, 2, 0,
// 0) with size 2. A flag counts as 1 or 0.
glm::vec4 KeyValue(const Json& value, const Spot& spot, int* size) {
    *size = 1;
    if (value.is_boolean()) return glm::vec4(value.get<bool>() ? 1.0f : 0.0f);
    if (value.is_number()) return glm::vec4(value.get<float>());
    if (value.is_array() && !value.empty() && value.size() <= kMostNumbers) {
        glm::vec4 result(0);
        for (size_t i = 0; i < value.size(); ++i) result[static_cast<int>(i)] = Number(value[i], spot.At(i));
        *size = static_cast<int>(value.size());
        return result;
    }
    spot.Fail("expected a number, a flag or a list of up to four numbers");
}

Ease EaseNamed(const Json& value, const Spot& spot) {
    std::string name = Text(value, spot);
    // The Ease{} argument only selects the overload by its type. Names must match exactly,
    // including case.
    for (auto& entry : EnumNames(Ease{})) {
        if (name == entry.name) return entry.value;
    }
    spot.Fail("unknown ease '" + name + "'");
}

/// One reading of a controller file.
class Parser {
public:
    Parser(Run& run, AnimatorController& controller) : run_(run), controller_(controller) {}

    void Read(const Json& json, const Spot& root);

private:
    void Parameters(const Json& value, const Spot& spot);
    std::shared_ptr<const AnimationClip> Clip(const Json& value, const Spot& spot);
    AnimationCurve Curve(const Json& value, const Spot& spot);
    AnimationEvent Event(const Json& value, const Spot& spot);
    void States(const Json& value, const Spot& spot);
    AnimatorState State(const Json& value, const Spot& spot);
    void Transitions(const Json& value, const Spot& spot);
    AnimatorCondition Condition(const Json& value, const Spot& spot);
    int StateNamed(const Json& value, const Spot& spot);
    int ParameterNamed(const Json& value, const Spot& spot, ParameterType type);

    Run& run_;
    AnimatorController& controller_;
    // Named clips, needed only while reading. States that use one share its pointer, so the clip
    // outlives this map; a clip no state names is still checked, then dropped.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

// Fixes the reading order whatever the order in the file: states look up parameters and clips,
// while transitions and the default look up states. Moving a section ahead of what it refers to
// would make valid names fail.
void Parser::Read(const Json& json, const Spot& root) {
    Keys(json, root, {"parameters", "clips", "states", "transitions", "default"},
         "a controller {\"parameters\", \"clips\", \"states\", \"transitions\", \"default\"}");
    // The contains test has to come first, because operator[] on a const JSON object must not be
    // given an absent key.
    if (json.contains("parameters")) Parameters(json["parameters"], root.At("parameters"));
    if (json.contains("clips")) {
        Spot spot = root.At("clips");
        if (!json["clips"].is_object()) spot.Fail("expected {\"Name\": clip, ...}");
        for (auto& [name, clip] : json["clips"].items()) clips_[name] = Clip(clip, spot.At(name));
    }
    if (!json.contains("states")) root.Fail("a controller needs \"states\"");
    States(json["states"], root.At("states"));
    if (json.contains("transitions")) Transitions(json["transitions"], root.At("transitions"));
    // Without a "default" the index stays 0, the first state, which exists because States refuses
    // an empty list.
    if (json.contains("default")) controller_.defaultState = StateNamed(json["default"], root.At("default"));
}

// Accepts a short form, where the JSON value itself tells the type, and an object form that names
// it. No check for a second parameter of the same name is needed, as a parsed JSON object holds
// each key once.
void Parser::Parameters(const Json& value, const Spot& spot) {
    if (!value.is_object()) spot.Fail("expected {\"Name\": \"trigger\" or a default value, ...}");
    for (auto& [name, declared] : value.items()) {
        Spot at = spot.At(name);
        AnimatorParameter parameter{name};
        // Points at the JSON that holds the default, or is null when there is none; defaultValue
        // then stays 0.
        const Json* initial = &declared;
        if (declared.is_object()) {
            Keys(declared, at, {"type", "default"}, "{\"type\", \"default\"}");
            if (!declared.contains("type")) at.Fail("expected a \"type\"");
            std::string type = Text(declared["type"], at.At("type"));
            if (type == "trigger") {
                parameter.type = ParameterType::Trigger;
            } else if (type == "bool") {
                parameter.type = ParameterType::Bool;
            } else if (type == "int") {
                parameter.type = ParameterType::Int;
            } else if (type == "float") {
                parameter.type = ParameterType::Float;
            } else {
                at.At("type").Fail("unknown type '" + type + "': expected trigger, bool, int or float");
            }
            initial = declared.contains("default") ? &declared["default"] : nullptr;
        } else if (declared.is_string()) {
            if (declared.get<std::string>() != "trigger") at.Fail("expected \"trigger\" or a default value");
            initial = nullptr;
        } else if (declared.is_boolean()) {
            parameter.type = ParameterType::Bool;
        } else if (declared.is_number_integer()) {
            // Tested before is_number, which is true for whole numbers as well. This makes 0 an
            // int and 1.0 a float.
            parameter.type = ParameterType::Int;
        } else if (declared.is_number()) {
            parameter.type = ParameterType::Float;
        } else {
            at.Fail("expected \"trigger\" or a default value");
        }
        if (initial) {
            // A trigger fits no default, so {"type": "trigger", "default": ...} is an error. A
            // float accepts a whole number such as 1, but an int refuses 1.0, because JSON parsing
            // already made that a floating-point value.
            bool fits = parameter.type == ParameterType::Bool    ? initial->is_boolean()
                        : parameter.type == ParameterType::Int   ? initial->is_number_integer()
                        : parameter.type == ParameterType::Float ? initial->is_number()
                                                                 : false;
            if (!fits) at.Fail(std::string("not a default for ") + TypeName(parameter.type));
            // Defaults of all types share one double, with a bool stored as 1 or 0.
            parameter.defaultValue = initial->is_boolean() ? (initial->get<bool>() ? 1 : 0) : initial->get<double>();
        }
        controller_.parameters.push_back(std::move(parameter));
    }
}

// Reads both the named clips and those written inside a state. `last` follows the latest key or
// event time and becomes the length when none is given: keys up to 0.3 and an event at 0.5 make a
// clip of 0.5 seconds.
std::shared_ptr<const AnimationClip> Parser::Clip(const Json& value, const Spot& spot) {
    Keys(value, spot, {"length", "loop", "curves", "events"}, "a clip {\"curves\", \"events\", \"length\", \"loop\"}");
    auto clip = std::make_shared<AnimationClip>();
    float last = 0;
    if (value.contains("curves")) {
        Spot at = spot.At("curves");
        if (!value["curves"].is_array()) at.Fail("expected a list of curves");
        for (size_t i = 0; i < value["curves"].size(); ++i) {
            clip->curves.push_back(Curve(value["curves"][i], at.At(i)));
            // Taking the back is enough because Curve refuses an empty key list and key times
            // rise. Events may come in any order, so each of them is compared below.
            last = std::max(last, clip->curves.back().keys.back().time);
        }
    }
    if (value.contains("events")) {
        Spot at = spot.At("events");
        if (!value["events"].is_array()) at.Fail("expected a list of events");
        for (size_t i = 0; i < value["events"].size(); ++i) {
            clip->events.push_back(Event(value["events"][i], at.At(i)));
            last = std::max(last, clip->events.back().time);
        }
    }
    // A given length may be shorter than the curves, whose later keys are still accepted; events
    // past the end are refused next.
    clip->length = value.contains("length") ? Seconds(value["length"], spot.At("length")) : last;
    // Runs before the sort, while an event's index is still its place in the file, so that the
    // message points at the right entry.
    for (size_t i = 0; i < clip->events.size(); ++i) {
        if (clip->events[i].time > clip->length) spot.At("events").At(i).Fail("the event is after the clip's end");
    }
    // Stable, so events at the same time keep their file order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (value.contains("loop")) clip->loop = Flag(value["loop"], spot.At("loop"));
    return clip;
}

AnimationCurve Parser::Curve(const Json& value, const Spot& spot) {
    Keys(value, spot, {"path", "property", "ease", "stepped", "keys"}, "a curve {\"property\", \"keys\"}");
    AnimationCurve curve;
    if (value.contains("path")) {
        if (!value["path"].is_string()) spot.At("path").Fail("expected a text");
        curve.path = value["path"].get<std::string>();
    }
    if (!value.contains("property")) spot.Fail("a curve needs a \"property\"");
    curve.property = Text(value["property"], spot.At("property"));
    std::string error;
    // Looks the property up while loading, so that a wrong name is reported with its place in the
    // file. The curve keeps only the name; the result serves here for its stepping and size.
    auto property = AnimationHooks::Of(run_).Find(curve.property, run_.registry(), nullptr, &error);
    if (!property) spot.At("property").Fail(error);
    if (value.contains("ease")) curve.ease = EaseNamed(value["ease"], spot.At("ease"));
    if (value.contains("stepped")) curve.stepped = Flag(value["stepped"], spot.At("stepped"));
    // A property that is stepped by nature stays so, even if the file says "stepped": false.
    curve.stepped = curve.stepped || property->stepped;
    Spot at = spot.At("keys");
    if (!value.contains("keys")) spot.Fail("a curve needs \"keys\"");
    const Json& keys = value["keys"];
    if (!keys.is_array() || keys.empty()) at.Fail("expected a list of [time, value]");
    for (size_t i = 0; i < keys.size(); ++i) {
        Spot keySpot = at.At(i);
        if (!keys[i].is_array() || keys[i].size() != 2) keySpot.Fail("expected [time, value]");
        AnimationKey key;
        key.time = Seconds(keys[i][0], keySpot.At(0));
        // Equal times are refused as well. Evaluate divides by the gap between neighbouring keys,
        // which must therefore not be zero. The comparison is made on floats, after any rounding.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time) keySpot.At(0).Fail("key times must rise");
        int size = 1;
        key.value = KeyValue(keys[i][1], keySpot.At(1), &size);
        // The first key decides how many numbers the rest must have.
        if (i == 0) curve.valueSize = size;
        if (size != curve.valueSize)
            keySpot.At(1).Fail("expected " + std::to_string(curve.valueSize) + " numbers, as in the first key");
        curve.keys.push_back(key);
    }
    // A single number is accepted for any property, since KeyValue has spread it. With a property
    // size of 3, keys of one or three numbers pass and keys of two fail. A size of 0 or less turns
    // the check off.
    if (property->size > 0 && curve.valueSize != 1 && curve.valueSize != property->size)
        at.Fail("'" + curve.property + "' takes " + std::to_string(property->size) + " numbers");
    return curve;
}

AnimationEvent Parser::Event(const Json& value, const Spot& spot) {
    Keys(value, spot, {"time", "name", "text"}, "an event {\"time\", \"name\", \"text\"}");
    AnimationEvent event;
    if (!value.contains("time") || !value.contains("name")) spot.Fail("an event needs a \"time\" and a \"name\"");
    event.time = Seconds(value["time"], spot.At("time"));
    event.name = Text(value["name"], spot.At("name"));
    if (value.contains("text")) {
        if (!value["text"].is_string()) spot.At("text").Fail("expected a text");
        event.text = value["text"].get<std::string>();
    }
    return event;
}

void Parser::States(const Json& value, const Spot& spot) {
    if (!value.is_array() || value.empty()) spot.Fail("expected a list of states");
    for (size_t i = 0; i < value.size(); ++i) {
        AnimatorState state = State(value[i], spot.At(i));
        // FindState returns the first match, so a second state of the same name could never be
        // reached by name. The check comes before the push so that the state does not find itself.
        if (controller_.FindState(state.name) >= 0) spot.At(i).Fail("a second state '" + state.name + "'");
        controller_.states.push_back(std::move(state));
    }
}

AnimatorState Parser::State(const Json& value, const Spot& spot) {
    Keys(value, spot, {"name", "clip", "loop", "speed", "speedParameter", "length"},
         "a state {\"name\", \"clip\", \"loop\", \"speed\", \"speedParameter\", \"length\"}");
    AnimatorState state;
    if (!value.contains("name")) spot.Fail("a state needs a \"name\"");
    state.name = Text(value["name"], spot.At("name"));
    if (value.contains("clip")) {
        const Json& clip = value["clip"];
        Spot at = spot.At("clip");
        if (clip.is_string()) {
            std::string name = Text(clip, at);
            // The prefix is tested before the map, so "model:Wave" means the model's clip "Wave"
            // even if "clips" has an entry with that full name. Whether the model has such a clip
            // is not checked here.
            if (name.starts_with(kModelPrefix)) {
                state.modelClip = name.substr(kModelPrefix.size());
                if (state.modelClip.empty()) at.Fail("expected \"model:ClipName\"");
            } else {
                auto found = clips_.find(name);
                if (found == clips_.end()) at.Fail("no clip '" + name + "'");
                state.clip = found->second;
            }
        } else {
            state.clip = Clip(clip, at);
        }
    }
    // The state's own "loop" wins over the clip's. With neither, as for a model's clip without the
    // key, it is false.
    state.loop = value.contains("loop") ? Flag(value["loop"], spot.At("loop")) : state.clip && state.clip->loop;
    // Read with Number rather than Seconds, so zero and negative speeds are accepted.
    if (value.contains("speed")) state.speed = Number(value["speed"], spot.At("speed"));
    if (value.contains("speedParameter"))
        state.speedParameter = ParameterNamed(value["speedParameter"], spot.At("speedParameter"), ParameterType::Float);
    if (value.contains("length")) {
        state.length = Seconds(value["length"], spot.At("length"));
        // Seconds lets 0 through, but a state's length must be above it.
        if (state.length <= 0) spot.At("length").Fail("expected more than 0 seconds");
    }
    return state;
}

void Parser::Transitions(const Json& value, const Spot& spot) {
    if (!value.is_array()) spot.Fail("expected a list of transitions");
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& item = value[i];
        Spot at = spot.At(i);
        Keys(item, at, {"from", "to", "when", "exitTime", "duration", "toSelf"},
             "a transition {\"from\", \"to\", \"when\", \"exitTime\", \"duration\", \"toSelf\"}");
        if (!item.contains("from") || !item.contains("to")) at.Fail("a transition needs \"from\" and \"to\"");
        AnimatorTransition transition;
        // In "from" the word "any" is reserved and is never looked up as a state; in "to" it is an
        // ordinary state name.
        bool fromAny = item["from"].is_string() && item["from"].get<std::string>() == kAnyState;
        transition.from = fromAny ? -1 : StateNamed(item["from"], at.At("from"));
        transition.to = StateNamed(item["to"], at.At("to"));
        if (item.contains("when")) {
            Spot when = at.At("when");
            if (!item["when"].is_array()) when.Fail("expected a list of conditions");
            for (size_t c = 0; c < item["when"].size(); ++c)
                transition.conditions.push_back(Condition(item["when"][c], when.At(c)));
        }
        if (item.contains("exitTime")) transition.exitTime = Seconds(item["exitTime"], at.At("exitTime"));
        if (item.contains("duration")) transition.duration = Seconds(item["duration"], at.At("duration"));
        if (item.contains("toSelf")) transition.toSelf = Flag(item["toSelf"], at.At("toSelf"));
        // An exitTime below 0 can only be the untouched default of -1, so this catches a
        // transition with nothing to say when it is taken.
        if (transition.conditions.empty() && transition.exitTime < 0)
            at.Fail("a transition needs conditions (\"when\") or an \"exitTime\"");
        // Taken before the push, so it is the new transition's place. Lists store indexes, which
        // stay valid as the vector grows. Transitions from "any", "Idle" and "Open", in that
        // order, put 0 in anyTransitions, 1 in Idle's list and 2 in Open's.
        int index = static_cast<int>(controller_.transitions.size());
        controller_.transitions.push_back(std::move(transition));
        if (fromAny) {
            controller_.anyTransitions.push_back(index);
        } else {
            // `transition` has been moved from, so its `from` is read from the stored copy.
            // StateNamed has already made sure that the index exists.
            controller_.states[controller_.transitions.back().from].transitions.push_back(index);
        }
    }
}

// Reads a bare name or an object. The first kind of key found picks the branch, and Keys then
// refuses other kinds, so {"trigger": "A", "bool": "B"} is an error. A bare name keeps the default
// test, IsSet.
AnimatorCondition Parser::Condition(const Json& value, const Spot& spot) {
    using Test = AnimatorCondition::Test;
    AnimatorCondition condition;
    if (value.is_string()) {
        condition.parameter = ParameterNamed(value, spot, ParameterType::Trigger);
        return condition;
    }
    if (!value.is_object())
        spot.Fail("expected a parameter's name or {\"trigger\" | \"bool\" | \"int\" | \"float\": name}");
    if (value.contains("trigger")) {
        Keys(value, spot, {"trigger"}, "{\"trigger\": name}");
        condition.parameter = ParameterNamed(value["trigger"], spot.At("trigger"), ParameterType::Trigger);
    } else if (value.contains("bool")) {
        Keys(value, spot, {"bool", "equals"}, "{\"bool\": name, \"equals\": flag}");
        condition.parameter = ParameterNamed(value["bool"], spot.At("bool"), ParameterType::Bool);
        // Leaving out "equals" means true; the short circuit keeps an absent key from being read.
        bool wanted = !value.contains("equals") || Flag(value["equals"], spot.At("equals"));
        condition.test = wanted ? Test::IsSet : Test::IsClear;
    } else {
        bool whole = value.contains("int");
        if (!whole && !value.contains("float")) spot.Fail("expected \"trigger\", \"bool\", \"int\" or \"float\"");
        const char* kind = whole ? "int" : "float";
        if (whole) {
            Keys(value, spot, {"int", "equals", "notEquals", "greater", "less"}, "{\"int\": name, test: number}");
        } else {
            // Floats have no equality tests: "equals" here is reported as an unknown key.
            Keys(value, spot, {"float", "greater", "less"}, "{\"float\": name, \"greater\" | \"less\": number}");
        }
        condition.parameter =
            ParameterNamed(value[kind], spot.At(kind), whole ? ParameterType::Int : ParameterType::Float);
        static constexpr std::pair<const char*, Test> kTests[] = {
            {"equals", Test::Equals}, {"notEquals", Test::NotEquals}, {"greater", Test::Greater}, {"less", Test::Less}};
        // Exactly one test is allowed: {"int": "Type", "greater": 1, "less": 5} counts two and
        // fails, as does an object with none.
        int found = 0;
        for (auto& [name, test] : kTests) {
            if (!value.contains(name)) continue;
            ++found;
            condition.test = test;
            const Json& threshold = value[name];
            if (whole && !threshold.is_number_integer()) spot.At(name).Fail("expected a whole number");
            condition.threshold = Number(threshold, spot.At(name));
            // Read again as a double, because Number rounds to float: 16777217 would become
            // 16777216 and an equality test would look for the wrong value.
            if (whole) condition.threshold = threshold.get<double>();
        }
        if (found != 1) spot.Fail("expected one test: \"equals\", \"notEquals\", \"greater\" or \"less\"");
    }
    return condition;
}

int Parser::StateNamed(const Json& value, const Spot& spot) {
    std::string name = Text(value, spot);
    int index = controller_.FindState(name);
    if (index < 0) spot.Fail("no state '" + name + "'");
    return index;
}

// Finds a parameter and insists on its type, without converting: an int cannot serve where a float
// is asked for. The returned index stays valid, as parameters are only appended.
int Parser::ParameterNamed(const Json& value, const Spot& spot, ParameterType type) {
    std::string name = Text(value, spot);
    int index = controller_.FindParameter(name);
    if (index < 0) spot.Fail("no parameter '" + name + "'");
    ParameterType actual = controller_.parameters[index].type;
    // A bool named alone is a condition that it is true.
    bool fits = actual == type || (type == ParameterType::Trigger && actual == ParameterType::Bool);
    if (!fits) spot.Fail("'" + name + "' is " + TypeName(actual) + ", not " + TypeName(type));
    return index;
}

/// A cache entry: a controller, or nothing for a file that was missing or broken (logged once).
struct LoadedController {
    // Null inside an existing entry means that loading was tried and failed, which differs from
    // having no entry at all.
    std::shared_ptr<const AnimatorController> controller;
};

}  // namespace

// Needs at least one key and strictly rising times, as Parser::Curve ensures.
glm::vec4 AnimationCurve::Evaluate(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. The two returns above rule out both ends, so `next`
    // and the key before it exist. A time exactly on a key makes that key `before`.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& after = *next;
    const AnimationKey& before = *(next - 1);
    if (stepped) return before.value;
    // With keys [0, 0], [0.5, 10], [1, 0] and a linear ease, time 0.75 lies halfway between the
    // last two, giving 10 + (0 - 10) * 0.5 = 5. Eases that leave 0..1 carry the value past its
    // keys.
    float eased = EaseValue(ease, (time - before.time) / (after.time - before.time));
    return before.value + (after.value - before.value) * eased;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(Run& run, std::string_view text, std::string file) {
    auto controller = std::make_shared<AnimatorController>();
    // Set before anything can fail, since both the messages and the spots use it.
    controller->file = std::move(file);
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Rethrown as an AnimationError so that callers handle bad JSON and bad content alike.
        throw AnimationError(controller->file + ": at /: not JSON: " + error.what());
    }
    Parser(run, *controller).Read(json, Spot(controller->file, ""));
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(Run& run, std::string_view path) {
    auto& cache = run.assets.Cache<LoadedController>();
    // The key is the path as it was passed in; the ".json" added below only serves messages.
    if (auto it = cache.find(path); it != cache.end()) return it->second->controller;
    auto entry = std::make_shared<LoadedController>();
    // Stored before reading, so a missing or broken file is remembered as null and later calls
    // return without reading or logging again. The shared entry is filled in afterwards.
    cache.emplace(std::string(path), entry);
    std::string file(path);
    if (!file.ends_with(".json")) file += ".json";
    std::optional<std::string> text = run.assets.ReadResource(path, {".json"});
    if (!text) {
        Log::Error(file, ": no such animator controller");
        return nullptr;
    }
    try {
        // If Parse throws, the assignment does not happen and the cached entry stays null.
        entry->controller = Parse(run, *text, file);
    } catch (const AnimationError& error) {
        Log::Error(error.what());
    }
    return entry->controller;
}

}  // namespace engine
