/*
 * Turns a property name into a pair of functions that read and write up to four numbers on a game
 * object. `AnimationHooks::Find` tries the registered names, then one letter of a registered name,
 * and last a component field such as "Class.field" or "Class.field.x". The properties made in
 * `Init` call `GameObject` directly, so `Init` must run before their names can be found. Component
 * fields pass through JSON with the registry's codecs, and `ShapeOf`, `ToVector` and `FromVector`
 * translate between that JSON and a `glm::vec4`.
 */
#include "engine/animation/animation_hooks.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

namespace {

// Numbers from here up count as true, both for "active" and for flag fields.
constexpr float kFlagThreshold = 0.5f;
// A `glm::vec4` holds no more, and longer arrays are refused.
constexpr size_t kMostNumbers = 4;

/// The number in a value that a letter names: x, y, z, w or r, g, b, a. -1 for anything else.
int ChannelIndex(std::string_view letter) {
    static constexpr std::string_view kXyzw = "xyzw";
    static constexpr std::string_view kRgba = "rgba";
    // The two alphabets share no letter, so their order doesn't matter: "y" and "g" both give 1.
    if (letter.size() != 1) return -1;
    if (auto at = kXyzw.find(letter[0]); at != std::string_view::npos) return static_cast<int>(at);
    if (auto at = kRgba.find(letter[0]); at != std::string_view::npos) return static_cast<int>(at);
    return -1;
}

// Makes a one-number property out of a larger one. Writing reads the whole value, changes one
// number and writes it all back, so the others are kept: with position (1, 2, 3), setting
// "position.y" to 5 writes (1, 5, 3). The functions share ownership of `whole`, which therefore
// lives as long as they do. The caller must make sure that `index` is below its size.
std::shared_ptr<const AnimatedProperty> Channel(const std::shared_ptr<const AnimatedProperty>& whole, int index) {
    auto property = std::make_shared<AnimatedProperty>();
    property->size = 1;
    property->stepped = whole->stepped;
    property->angles = whole->angles;
    property->get = [whole, index](GameObject& object) { return glm::vec4(whole->get(object)[index]); };
    property->set = [whole, index](GameObject& object, glm::vec4 value) {
        glm::vec4 current = whole->get(object);
        current[index] = value.x;
        whole->set(object, current);
    };
    return property;
}

// Component fields, read and written through their registered codecs.

enum class FieldKind { Number, Whole, Flag, Vector, Colour };
struct FieldShape {
    FieldKind kind = FieldKind::Number;
    int size = 1;
};

// Finds the kind from the JSON value itself. Whole numbers are tested before numbers in general,
// because `is_number` is true for both: 3 is Whole and 3.5 is Number. [1, 2] is a Vector of 2, and
// text starting with "#" is a Colour. Empty or longer arrays and other text give false and leave
// `shape` as it was.
bool ShapeOf(const Json& value, FieldShape* shape) {
    if (value.is_boolean()) {
        *shape = {FieldKind::Flag, 1};
    } else if (value.is_number_integer()) {
        *shape = {FieldKind::Whole, 1};
    } else if (value.is_number()) {
        *shape = {FieldKind::Number, 1};
    } else if (value.is_array() && !value.empty() && value.size() <= kMostNumbers &&
               std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        *shape = {FieldKind::Vector, static_cast<int>(value.size())};
    } else if (value.is_string() && !value.get<std::string>().empty() && value.get<std::string>()[0] == '#') {
        *shape = {FieldKind::Colour, 4};
    } else {
        return false;
    }
    return true;
}

// Expects the shape that `ShapeOf` gave for this same value. A flag or single number fills all
// four places, while a short vector leaves the rest at 0.
glm::vec4 ToVector(const Json& value, const FieldShape& shape) {
    switch (shape.kind) {
        case FieldKind::Flag:
            return glm::vec4(value.get<bool>() ? 1.0f : 0.0f);
        case FieldKind::Whole:
        case FieldKind::Number:
            return glm::vec4(value.get<float>());
        case FieldKind::Vector: {
            glm::vec4 result(0);
            for (int i = 0; i < shape.size; ++i) result[i] = value[i].get<float>();
            return result;
        }
        case FieldKind::Colour:
            return Color::Hex(value.get<std::string>()).vec();
    }
    return glm::vec4(0);
}

Json FromVector(const glm::vec4& value, const FieldShape& shape) {
    switch (shape.kind) {
        case FieldKind::Flag:
            return value.x >= kFlagThreshold;
        case FieldKind::Whole:
            return static_cast<int>(std::lround(value.x));
        case FieldKind::Number:
            return value.x;
        case FieldKind::Vector:
        case FieldKind::Colour: {
            Json result = Json::array();
            for (int i = 0; i < shape.size; ++i) result.push_back(value[i]);
            return result;
        }
    }
    return nullptr;
}

/// A field reader's surroundings when an animation writes a field: no template, no references.
class PlainContext final : public FieldContext {
public:
    explicit PlainContext(Assets& assets) : assets_(assets) {}
    // The exception passes through the property's `set` to whoever called it.
    [[noreturn]] void Fail(const std::string& what) const override { throw std::runtime_error(what); }
    // No template is being built whose end a step could wait for, so it runs at once.
    void Defer(std::function<void()> step) override { step(); }
    GameObject* FindReference(std::string_view) const override { return nullptr; }
    Assets& assets() const override { return assets_; }

private:
    Assets& assets_;
};

// Gives the first living component that the class accepts, or null. The properties search again at
// every read and write instead of keeping a pointer, so a component destroyed in between can't be
// reached through them.
Component* FindComponent(GameObject& object, const ClassInfo& info) {
    for (auto& component : object.components()) {
        if (component->IsAlive() && info.isInstance(*component)) return component.get();
    }
    return nullptr;
}

// Copied into the property's functions. The two pointers lead to the registry's class data, which
// must outlive the property.
struct FieldAccess {
    const ClassInfo* info;
    const ClassInfo::Field* field;
    int channel;  // -1: the whole value
};

// Builds the functions for a component field or for one number of it. `size` and `stepped` are
// stored as given; the functions work out the field's shape afresh at each call.
std::shared_ptr<const AnimatedProperty> FieldProperty(const FieldAccess& access, int size, bool stepped) {
    auto property = std::make_shared<AnimatedProperty>();
    property->size = size;
    property->stepped = stepped;
    property->get = [access](GameObject& object) {
        Component* component = FindComponent(object, *access.info);
        Json value;
        FieldShape shape;
        // A missing component, a failing codec or a value of another kind reads as zeros instead
        // of an error.
        if (!component || !access.field->write(*component, value) || !ShapeOf(value, &shape)) return glm::vec4(0);
        glm::vec4 whole = ToVector(value, shape);
        return access.channel < 0 ? whole : glm::vec4(whole[access.channel]);
    };
    property->set = [access](GameObject& object, glm::vec4 value) {
        Component* component = FindComponent(object, *access.info);
        Json current;
        FieldShape shape;
        // The present value is needed even when all of it is replaced, because its shape decides
        // what JSON the field gets back.
        if (!component || !access.field->write(*component, current) || !ShapeOf(current, &shape)) return;
        glm::vec4 whole = value;
        if (access.channel >= 0) {
            whole = ToVector(current, shape);
            // Changes one number of the present value: with [1, 2] and channel 1, writing 5 stores
            // [1, 5].
            whole[access.channel] = value.x;
        }
        PlainContext context(object.scene().run().assets);
        access.field->read(*component, FromVector(whole, shape), context);
    };
    return property;
}

// Gives at least one part, and empty parts where separators touch: "A.b.x" gives three, "A." gives
// "A" and an empty one. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Resolves "Class.field" or "Class.field.letter" step by step, and at the first step that fails
// writes the reason to `error` and returns null.
std::shared_ptr<const AnimatedProperty> FindField(std::string_view name, const Registry& registry, GameObject* object,
                                                  std::string* error) {
    std::vector<std::string_view> parts = Split(name, '.');
    auto fail = [&](const std::string& why) {
        *error = why;
        return nullptr;
    };
    if (parts.size() < 2 || parts.size() > 3) return fail("unknown property '" + std::string(name) + "'");
    FieldAccess access{registry.Find(parts[0]), nullptr, -1};
    if (!access.info) return fail("unknown class '" + std::string(parts[0]) + "'");
    access.field = access.info->FindField(parts[1]);
    if (!access.field) return fail(std::string(parts[0]) + " has no field '" + std::string(parts[1]) + "'");
    if (parts.size() == 3) {
        access.channel = ChannelIndex(parts[2]);
        if (access.channel < 0) return fail("'" + std::string(parts[2]) + "' is not x, y, z, w, r, g, b or a");
    }
    // Without an object there is no value to take a shape from, so a whole field gets size 0,
    // meaning not known, and nothing is marked as stepped.
    if (!object) return FieldProperty(access, access.channel < 0 ? 0 : 1, false);
    Component* component = FindComponent(*object, *access.info);
    if (!component) return fail(object->Path() + " has no " + std::string(parts[0]));
    Json value;
    FieldShape shape;
    if (!access.field->write(*component, value) || !ShapeOf(value, &shape))
        return fail(std::string(name) + " is not a number, a flag, a vector or a colour");
    // A field holding [1, 2] has size 2, so ".z" with index 2 is refused. For a whole field the
    // channel is -1 and passes.
    if (access.channel >= shape.size) return fail(std::string(name) + ": the field has fewer numbers");
    // A flag is marked as stepped; a whole number isn't, and is rounded when written.
    return FieldProperty(access, access.channel < 0 ? shape.size : 1, shape.kind == FieldKind::Flag);
}

// Wraps a getter and setter pair of `GameObject`. The fourth number reads as 0 and is dropped on
// writing.
AnimatedProperty Vector3(glm::vec3 (GameObject::*get)() const, void (GameObject::*set)(glm::vec3), bool angles) {
    return {.size = 3,
            .angles = angles,
            .get = [get](GameObject& object) { return glm::vec4((object.*get)(), 0); },
            .set = [set](GameObject& object, glm::vec4 value) { (object.*set)(glm::vec3(value)); }};
}

}  // namespace

AnimationHooks& AnimationHooks::Of(Run& run) {
    return run.Main<AnimationHooks>();
}

void AnimationHooks::Init() {
    AddProperty("position", Vector3(&GameObject::localPosition, &GameObject::SetLocalPosition, false));
    // The one property here marked as angles; "rotation.x" and the other letters inherit the mark
    // through `Channel`.
    AddProperty("rotation", Vector3(&GameObject::localEulerAngles, &GameObject::SetLocalEulerAngles, true));
    AddProperty("scale", Vector3(&GameObject::localScale, &GameObject::SetLocalScale, false));
    AddProperty("active",
                {.size = 1,
                 .stepped = true,
                 .get = [](GameObject& object) { return glm::vec4(object.activeSelf() ? 1.0f : 0.0f); },
                 .set = [](GameObject& object, glm::vec4 value) { object.SetActive(value.x >= kFlagThreshold); }});
    // Only canvas objects have a rectangle; on others these do nothing rather than make one.
    AddProperty("anchoredPosition", {.size = 2,
                                     .get =
                                         [](GameObject& object) {
                                             return object.isRect() ? glm::vec4(object.rect()->anchoredPosition, 0, 0)
                                                                    : glm::vec4(0);
                                         },
                                     .set =
                                         [](GameObject& object, glm::vec4 value) {
                                             if (object.isRect()) object.SetAnchoredPosition(glm::vec2(value));
                                         }});
    AddProperty("sizeDelta", {.size = 2,
                              .get =
                                  [](GameObject& object) {
                                      return object.isRect() ? glm::vec4(object.rect()->sizeDelta, 0, 0) : glm::vec4(0);
                                  },
                              .set =
                                  [](GameObject& object, glm::vec4 value) {
                                      if (object.isRect()) object.SetSizeDelta(glm::vec2(value));
                                  }});
}

void AnimationHooks::AddProperty(std::string name, AnimatedProperty property) {
    // A name used before gets the new property. Whoever found the old one keeps it, since
    // properties are shared and not changed after this.
    properties_[std::move(name)] = std::make_shared<const AnimatedProperty>(std::move(property));
}

std::shared_ptr<const AnimatedProperty> AnimationHooks::Find(std::string_view name, const Registry& registry,
                                                             GameObject* object, std::string* error) const {
    // The full name goes first, so a property registered with a dot in its name wins over a letter
    // or a field.
    if (auto it = properties_.find(name); it != properties_.end()) return it->second;
    // Splits at the last dot: "position.x" gives "position" and "x". A letter beyond the size, as
    // in "sizeDelta.z" with index 2 and size 2, falls through to the error at the end.
    if (size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        auto it = properties_.find(name.substr(0, dot));
        int index = ChannelIndex(name.substr(dot + 1));
        if (it != properties_.end() && index >= 0 && index < it->second->size) return Channel(it->second, index);
    }
    // A capital first letter marks a class name, so a misspelt lower-case property is reported as
    // unknown without a search in the registry.
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') return FindField(name, registry, object, error);
    *error = "unknown property '" + std::string(name) + "'";
    return nullptr;
}

}  // namespace engine
