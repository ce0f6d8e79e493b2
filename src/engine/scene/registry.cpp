/*
 * Converts component fields between JSON and C++ values, and keeps the table of classes through
 * which templates, handlers and messages are looked up by name. A codec's Read checks the JSON and
 * reports a mismatch through the FieldContext, while Write returns whether there is a value to
 * keep. Lookups of fields, handlers and messages start at a class and climb its `base` links, so a
 * derived class comes before its bases. A handler binding is resolved against the registry when it
 * is read, and Invoke later uses the stored class to find a live component on the object or above
 * it.
 */
#include "engine/scene/registry.h"

#include <cstdio>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "engine/scene/color.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace engine {

// Falls back to the raw type name when demangling fails. The demangler allocates its result with
// malloc, hence the free, which accepts null. Only a leading "engine::" is cut, so "engine::Image"
// gives "Image".
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    if (result.rfind("engine::", 0) == 0) result = result.substr(8);
    return result;
}

namespace {
// The codecs convert the value right after this call, so they count on Fail not returning, as is
// the case for the template spots, which throw.
void Expect(bool ok, const char* what, FieldContext& context) {
    if (!ok) context.Fail(std::string("expected ") + what);
}

// A single number fills every axis: 2 read as three axes gives (2, 2, 2). Otherwise the list must
// have exactly N entries, all of them numbers.
template <int N>
glm::vec<N, float> ReadVector(const Json& value, FieldContext& context) {
    if (value.is_number() && N >= 2) {
        return glm::vec<N, float>(value.get<float>());
    }
    Expect(value.is_array() && value.size() == N &&
               std::all_of(value.begin(), value.end(), [](auto& v) { return v.is_number(); }),
           N == 2   ? "[x, y]"
           : N == 3 ? "[x, y, z]"
                    : "[x, y, z, w]",
           context);
    glm::vec<N, float> result(0);
    for (int i = 0; i < N; ++i) result[i] = value[i].template get<float>();
    return result;
}

template <int N>
void WriteVector(const glm::vec<N, float>& field, Json& out) {
    out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(field[i]);
}
}  // namespace

void FieldCodec<bool>::Read(const Json& value, bool& field, FieldContext& context) {
    Expect(value.is_boolean(), "true or false", context);
    field = value.get<bool>();
}
// The true tells Registry::WriteFields to keep the value; a codec that returns false has its field
// left out.
bool FieldCodec<bool>::Write(const bool& field, Json& out) {
    out = field;
    return true;
}

void FieldCodec<int>::Read(const Json& value, int& field, FieldContext& context) {
    Expect(value.is_number_integer(), "a whole number", context);
    field = value.get<int>();
}
bool FieldCodec<int>::Write(const int& field, Json& out) {
    out = field;
    return true;
}

// Whole numbers are accepted as well, so a template may write 1 for 1.0.
void FieldCodec<float>::Read(const Json& value, float& field, FieldContext& context) {
    Expect(value.is_number(), "a number", context);
    field = value.get<float>();
}
bool FieldCodec<float>::Write(const float& field, Json& out) {
    out = field;
    return true;
}

void FieldCodec<double>::Read(const Json& value, double& field, FieldContext& context) {
    Expect(value.is_number(), "a number", context);
    field = value.get<double>();
}
bool FieldCodec<double>::Write(const double& field, Json& out) {
    out = field;
    return true;
}

void FieldCodec<std::string>::Read(const Json& value, std::string& field, FieldContext& context) {
    Expect(value.is_string(), "a text", context);
    field = value.get<std::string>();
}
bool FieldCodec<std::string>::Write(const std::string& field, Json& out) {
    out = field;
    return true;
}

void FieldCodec<glm::vec2>::Read(const Json& value, glm::vec2& field, FieldContext& context) {
    field = ReadVector<2>(value, context);
}
bool FieldCodec<glm::vec2>::Write(const glm::vec2& field, Json& out) {
    WriteVector<2>(field, out);
    return true;
}
void FieldCodec<glm::vec3>::Read(const Json& value, glm::vec3& field, FieldContext& context) {
    field = ReadVector<3>(value, context);
}
bool FieldCodec<glm::vec3>::Write(const glm::vec3& field, Json& out) {
    WriteVector<3>(field, out);
    return true;
}
void FieldCodec<glm::vec4>::Read(const Json& value, glm::vec4& field, FieldContext& context) {
    field = ReadVector<4>(value, context);
}
bool FieldCodec<glm::vec4>::Write(const glm::vec4& field, Json& out) {
    WriteVector<4>(field, out);
    return true;
}

// The "#" is optional and alpha is 255 when only six digits are given: "#FF8000" gives 255, 128,
// 0, 255. A wrong length or a pair that does not parse gives black instead of an error.
Color Color::Hex(std::string_view text) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return Black();
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        char pair[3] = {text[i * 2], text[i * 2 + 1], 0};
        char* end = nullptr;
        channels[i] = static_cast<unsigned>(std::strtoul(pair, &end, 16));
        if (end != pair + 2) return Black();
    }
    return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

// `t` is not clamped, so values outside 0 to 1 run past the end colours: from 0 to 1 at 1.5 gives
// 1.5.
Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Accepts "#" text, three numbers with alpha taken as 1, or whatever a four-part vector accepts.
// By that last form a single number sets alpha too: 0.5 gives 0.5 in all four channels.
void FieldCodec<Color>::Read(const Json& value, Color& field, FieldContext& context) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Checked in full here because Color::Hex turns bad text into black, which would hide a
        // typing mistake in a template.
        bool valid = text.size() >= 7 && text[0] == '#' && (text.size() == 7 || text.size() == 9) &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        Expect(valid, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", context);
        field = Color::Hex(text);
        return;
    }
    if (value.is_array() && value.size() == 3) {
        glm::vec3 rgb = ReadVector<3>(value, context);
        field = {rgb.r, rgb.g, rgb.b, 1};
        return;
    }
    glm::vec4 rgba = ReadVector<4>(value, context);
    field = {rgba.r, rgba.g, rgba.b, rgba.a};
}

// Writes eight digits, a form that Read accepts. Channels are clamped to 0 to 1 and rounded to a
// byte, so 0.5 becomes 80 in hexadecimal, and a brighter channel such as 1.5 comes back as 1.
bool FieldCodec<Color>::Write(const Color& field, Json& out) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    // Holds the "#", eight digits and the closing zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(field.r), byte(field.g), byte(field.b), byte(field.a));
    out = text;
    return true;
}

namespace detail {
// A whole number is taken as it stands, without a look at the names. Text must match a name
// exactly, including case, and a failure lists the names to choose from.
int ReadEnum(const Json& value, std::span<const std::pair<const char*, int>> names, FieldContext& context) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) {
        for (auto& [name, number] : names) {
            if (value.get<std::string>() == name) return number;
        }
    }
    std::string choices;
    for (auto& [name, number] : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
    context.Fail("expected one of " + choices);
    return 0;
}

// Prefers the registered name, which may differ from the C++ one. It also works with no current
// run or for an unregistered type, where it gives the demangled name.
std::string ClassName(const std::type_info& type) {
    if (Run::HasCurrent()) {
        if (const ClassInfo* info = Run::Current().registry().Find(std::type_index(type))) return info->name;
    }
    return DemangledName(type);
}

void WriteEnumName(const char* name, Json& out) {
    out = name;
}

// JSON null means no reference and gives an empty string, while an empty text is an error. The "@"
// stays in the result, because FindReference expects it.
std::string ReadReference(const Json& value, FieldContext& context) {
    if (value.is_null()) return {};
    Expect(value.is_string() && !value.get<std::string>().empty() && value.get<std::string>()[0] == '@',
           "a reference \"@Path/To/Object\"", context);
    return value.get<std::string>();
}

void ReadArray(const Json& value, FieldContext& context, const std::function<void(const Json&)>& item) {
    Expect(value.is_array(), "a list", context);
    for (auto& element : value) item(element);
}

// Stops at the first element that cannot be written and returns false. By then `out` holds the
// elements before it, so the caller must drop it, as WriteFields does.
bool WriteArray(Json& out, size_t count, const std::function<bool(size_t, Json&)>& item) {
    out = Json::array();
    for (size_t i = 0; i < count; ++i) {
        Json element;
        if (!item(i, element)) return false;
        out.push_back(std::move(element));
    }
    return true;
}
}  // namespace detail

// Takes "Class.Handler", or an object that adds a target. Class and handler are both looked up
// now, so a misspelt name fails while the template loads and not when the button is pressed.
void FieldCodec<HandlerBinding>::Read(const Json& value, HandlerBinding& field, FieldContext& context) {
    if (value.is_object()) {
        Expect(value.contains("handler") && value.contains("target") && value.size() == 2,
               "a handler {\"handler\": \"Class.Handler\", \"target\": \"@Path\"}", context);
        Read(value.at("handler"), field, context);
        field.hasTarget = true;
        FieldCodec<Ref<GameObject>>::Read(value.at("target"), field.target, context);
        return;
    }
    Expect(value.is_string(), "a handler \"Class.Handler\"", context);
    std::string text = value.get<std::string>();
    if (text.empty()) {
        field = {};
        return;
    }
    // Splits at the first dot, with text needed on both sides: "UIViewAlert.OnClickBtnYes" gives
    // the class "UIViewAlert" and the handler "OnClickBtnYes".
    auto dot = text.find('.');
    Expect(dot != std::string::npos && dot > 0 && dot + 1 < text.size(), "a handler \"Class.Handler\"", context);
    field.className = text.substr(0, dot);
    field.handler = text.substr(dot + 1);
    field.info = Run::Current().registry().Find(field.className);
    if (!field.info) context.Fail("unknown class '" + field.className + "'");
    if (!field.info->FindHandler(field.handler))
        context.Fail(field.className + " has no handler '" + field.handler + "'");
}

// An empty binding is written as an empty text, which Read turns back into an empty binding.
bool FieldCodec<HandlerBinding>::Write(const HandlerBinding& field, Json& out) {
    out = field.Empty() ? std::string() : field.Text();
    return true;
}

namespace {
// One slot for the run, holding the object whose binding is being invoked. It is null outside
// Invoke.
struct HandlerSender {
    GameObject* object = nullptr;
};
}  // namespace

// Meaningful only while a handler runs. A handler that needs the sender later has to keep it
// itself.
GameObject* HandlerBinding::Sender() {
    return Run::HasCurrent() ? Run::Current().Main<HandlerSender>().object : nullptr;
}

// Starts at the target if there is one, else at the sender, and climbs the parents to the first
// live component of the class. Returns true when a handler was called. An empty binding returns
// false silently; a target that is gone or a missing class is logged as well.
bool HandlerBinding::Invoke(GameObject& from) const {
    if (!info) return false;
    const Registry& registry = from.scene().run().registry();
    // A handler may fire another binding; each call sees its own sender.
    struct Scope {
        Scope(HandlerSender& slot, GameObject* object) : slot(slot), before(slot.object) { slot.object = object; }
        ~Scope() { slot.object = before; }
        HandlerSender& slot;
        GameObject* before;
    } scope(from.scene().run().Main<HandlerSender>(), &from);
    GameObject* start = &from;
    if (hasTarget) {
        start = target.Get();
        if (!start) {
            Log::Error("the object that ", Text(), " points at is gone");
            return false;
        }
    }
    // The starting object itself counts, so a component beside the sender is found before one on a
    // parent.
    for (GameObject* object = start; object; object = object->parent()) {
        for (auto& component : object->components()) {
            if (!component->IsAlive()) continue;
            const ClassInfo* actual = registry.ClassOf(*component);
            // Subclasses of the named class qualify. The handler is then looked up from the named
            // class and used without a null check, since Read has refused bindings whose handler
            // does not exist.
            if (!actual || !actual->IsA(*info)) continue;
            (*info->FindHandler(handler))(*component);
            // Leaves at once, so the loop does not go on over a component list that the handler
            // may have changed.
            return true;
        }
    }
    Log::Error(from.Path(), ": no ", className, " above it to take ", handler);
    return false;
}

// A field of a derived class hides one of the same name in its base. Null means that no class in
// the chain has it.
const ClassInfo::Field* ClassInfo::FindField(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->base) {
        for (auto& field : info->fields) {
            if (field.name == name) return &field;
        }
    }
    return nullptr;
}

const std::function<void(Component&)>* ClassInfo::FindHandler(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->base) {
        if (auto it = info->handlers.find(name); it != info->handlers.end()) return &it->second;
    }
    return nullptr;
}

// Compares addresses, so both must come from the same registry. A class counts as being itself.
bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* info = this; info; info = info->base) {
        if (info == &other) return true;
    }
    return false;
}

// Refuses a name that is taken. The maps and the `base` links hold plain pointers, so each
// ClassInfo gets its own allocation: growing `classes_` moves the owners but not the objects.
ClassInfo& Registry::NewClass(std::string name, std::type_index type) {
    if (byName_.contains(name)) throw std::logic_error("the class " + name + " is registered twice");
    auto info = std::make_unique<ClassInfo>();
    info->name = std::move(name);
    info->type = type;
    ClassInfo& result = *info;
    byName_[result.name] = &result;
    byType_[type] = &result;
    classes_.push_back(std::move(info));
    return result;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Looks up the actual type of the object, not the declared one. Null means that no registered
// class fits.
const ClassInfo* Registry::ClassOf(const Component& component) const {
    if (const ClassInfo* exact = Find(typeid(component))) return exact;
    // An unregistered subclass: its nearest registered base is the deepest class that it is an instance of.
    const ClassInfo* best = nullptr;
    // Below any real depth, so that a class without a base, at depth 0, can still be chosen. If A
    // has no base and B derives from A, an instance of both gives B at depth 1. Among equal depths
    // the one registered first stays.
    int bestDepth = -1;
    for (auto& info : classes_) {
        if (!info->isInstance(component)) continue;
        int depth = 0;
        for (const ClassInfo* base = info->base; base; base = base->base) ++depth;
        if (depth > bestDepth) best = info.get(), bestDepth = depth;
    }
    return best;
}

// Starts from the component's actual class, so a message handled by both a class and its base goes
// to the derived one.
const std::function<void(Component&, const std::string&)>* Registry::FindMessage(const Component& component,
                                                                                 std::string_view method) const {
    for (const ClassInfo* info = ClassOf(component); info; info = info->base) {
        if (auto it = info->messages.find(method); it != info->messages.end()) return &it->second;
    }
    return nullptr;
}

// Gives an empty object for a component whose class is not known. Fields whose codec returns false
// are left out.
void Registry::WriteFields(const Component& component, Json& out) const {
    out = Json::object();
    std::vector<const ClassInfo*> chain;
    // Each class goes in front of the one before, so base fields are written first. When a derived
    // class has a field of the same name, its value therefore replaces the base's.
    for (const ClassInfo* info = ClassOf(component); info; info = info->base) chain.insert(chain.begin(), info);
    for (const ClassInfo* info : chain) {
        for (auto& field : info->fields) {
            Json value;
            if (field.write(component, value)) out[field.name] = std::move(value);
        }
    }
}

// Lists the classes in the order of registration. The registry keeps ownership of them.
std::vector<const ClassInfo*> Registry::Classes() const {
    std::vector<const ClassInfo*> result;
    for (auto& info : classes_) result.push_back(info.get());
    return result;
}

}  // namespace engine
