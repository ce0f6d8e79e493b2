#pragma once
/// The classes that templates may name: how to make each, its fields, its handlers and its messages. A class
/// describes itself once, in one place:
///
///     static void Describe(ClassBuilder<UIButton>& c) {
///         c.Base<UIView>();
///         c.Field("keyText", &UIButton::keyText);
///         c.Handler("OnClickBtn", &UIButton::OnClickBtn);        // a button in a template may bind to it
///         c.Message("OnAdDidFinish", &UIButton::OnAdDidFinish); // the Android side may send it by name
///     }
///     registry.Add<UIButton>("UIButton");   // bases first
///
/// Field types: bool, int, float, double, std::string, glm::vec2/3/4, Color, enums with `EnumNames`, handles to
/// objects and components (`"@Path/To/Child"` in a template), vectors of these, and any type with a `FieldCodec`.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

using Json = nlohmann::ordered_json;
class Assets;

/// What a field reader knows about where it is: for error messages, references and assets.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// Raises a TemplateError naming the file and the spot.
    [[noreturn]] virtual void Fail(const std::string& what) const = 0;
    /// Resolves "@Path" (relative to the template's root) once the whole tree is built.
    virtual void Defer(std::function<void()> step) = 0;
    virtual GameObject* FindReference(std::string_view reference) const = 0;
    virtual Assets& assets() const = 0;
};

/// Reads a field from a template and writes it for inspection (`find` in the drive). Specialise it for new types:
/// `static void Read(const Json&, T&, FieldContext&)` and `static bool Write(const T&, Json&)` (false: not shown).
template <class T, class Enable = void>
struct FieldCodec;

template <class E>
struct EnumEntry {
    const char* name;
    E value;
};

#define ENGINE_SIMPLE_CODEC(T)                            \
    template <>                                           \
    struct FieldCodec<T> {                                \
        static void Read(const Json&, T&, FieldContext&); \
        static bool Write(const T&, Json&);               \
    };
ENGINE_SIMPLE_CODEC(bool)
ENGINE_SIMPLE_CODEC(int)
ENGINE_SIMPLE_CODEC(float)
ENGINE_SIMPLE_CODEC(double)
ENGINE_SIMPLE_CODEC(std::string)
ENGINE_SIMPLE_CODEC(glm::vec2)
ENGINE_SIMPLE_CODEC(glm::vec3)
ENGINE_SIMPLE_CODEC(glm::vec4)
#undef ENGINE_SIMPLE_CODEC

namespace detail {
int ReadEnum(const Json& value, std::span<const std::pair<const char*, int>> names, FieldContext& context);
void WriteEnumName(const char* name, Json& out);
std::string ReadReference(const Json& value, FieldContext& context);
/// The registered name of a class, or its C++ name.
std::string ClassName(const std::type_info& type);
void ReadArray(const Json& value, FieldContext& context, const std::function<void(const Json&)>& item);
/// Writes a list: `item(i, json)` fills element i and returns false when it cannot be shown.
bool WriteArray(Json& out, size_t count, const std::function<bool(size_t, Json&)>& item);
}  // namespace detail

/// Enums name their values for templates through a function found beside them:
///     inline std::span<const EnumEntry<TextAnchor>> EnumNames(TextAnchor) { static constexpr ... }
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::vector<std::pair<const char*, int>> Table() {
        std::vector<std::pair<const char*, int>> table;
        for (auto& entry : EnumNames(E{})) table.emplace_back(entry.name, static_cast<int>(entry.value));
        return table;
    }
    static void Read(const Json& value, E& field, FieldContext& context) {
        field = static_cast<E>(detail::ReadEnum(value, Table(), context));
    }
    static bool Write(const E& field, Json& out) {
        for (auto& entry : EnumNames(E{})) {
            if (entry.value == field) {
                detail::WriteEnumName(entry.name, out);
                return true;
            }
        }
        return false;
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& value, Ref<T>& field, FieldContext& context) {
        std::string reference = detail::ReadReference(value, context);
        if (reference.empty()) return;
        context.Defer([&field, reference, &context] {
            GameObject* target = context.FindReference(reference);
            if (!target) context.Fail("no object at '" + reference + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                field = Ref<GameObject>(target);
            } else {
                T* component = target->GetComponent<T>();
                if (!component) context.Fail("'" + reference + "' has no " + detail::ClassName(typeid(T)));
                field = Ref<T>(component);
            }
        });
    }
    static bool Write(const Ref<T>&, Json&) { return false; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& value, std::vector<T>& field, FieldContext& context) {
        field.clear();
        // Elements must not move once a deferred reference points at them: size the vector first.
        size_t count = 0;
        detail::ReadArray(value, context, [&](const Json&) { ++count; });
        field.resize(count);
        size_t index = 0;
        detail::ReadArray(value, context,
                          [&](const Json& item) { FieldCodec<T>::Read(item, field[index++], context); });
    }
    static bool Write(const std::vector<T>& field, Json& out) {
        return detail::WriteArray(out, field.size(),
                                  [&](size_t i, Json& item) { return FieldCodec<T>::Write(field[i], item); });
    }
};

/// Reads a field that names a resource by path: blank is none, and a path that does not load fails the template.
/// `load(path, error)` returns the resource or nullptr.
template <class T, class Load>
void ReadResourceField(const Json& value, std::shared_ptr<T>& field, FieldContext& context, Load load) {
    std::string path;
    FieldCodec<std::string>::Read(value, path, context);
    if (path.empty()) {
        field = nullptr;
        return;
    }
    std::string error;
    field = load(path, &error);
    if (!field) context.Fail(error);
}

struct ClassInfo;

/// A binding to a handler by name, "Class.Handler", as buttons hold it. When it fires it calls the handler on the
/// nearest component of that class (or one derived from it) on the given object or above it. Written as
/// {"handler": "Class.Handler", "target": "@Path"} it looks from that object instead: a button on a canvas can then
/// reach a component elsewhere in the scene.
struct HandlerBinding {
    std::string className;
    std::string handler;
    const ClassInfo* info = nullptr;
    Ref<GameObject> target;
    bool hasTarget = false;

    bool Empty() const { return info == nullptr; }
    /// Calls the handler; logs and returns false when there is no such component above `from`.
    bool Invoke(GameObject& from) const;
    std::string Text() const { return className + "." + handler; }
    /// The object whose binding is calling its handler now, so that a handler shared by several buttons knows which
    /// one fired; null outside such a call.
    static GameObject* Sender();
};

template <>
struct FieldCodec<HandlerBinding> {
    static void Read(const Json& value, HandlerBinding& field, FieldContext& context);
    static bool Write(const HandlerBinding& field, Json& out);
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::function<bool(const Component&)> isInstance;

    struct Field {
        std::string name;
        std::function<void(Component&, const Json&, FieldContext&)> read;
        std::function<bool(const Component&, Json&)> write;
    };
    std::vector<Field> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> handlers;
    std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> messages;

    const Field* FindField(std::string_view name) const;
    const std::function<void(Component&)>* FindHandler(std::string_view name) const;
    bool IsA(const ClassInfo& other) const;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info, const class Registry& registry) : info_(info), registry_(registry) {}

    template <class B>
    void Base();

    template <class V>
    void Field(std::string name, V T::*member) {
        info_.fields.push_back(ClassInfo::Field{std::move(name),
                                                [member](Component& c, const Json& value, FieldContext& context) {
                                                    FieldCodec<V>::Read(value, static_cast<T&>(c).*member, context);
                                                },
                                                [member](const Component& c, Json& out) {
                                                    return FieldCodec<V>::Write(static_cast<const T&>(c).*member, out);
                                                }});
    }
    void Handler(std::string name, void (T::*method)()) {
        info_.handlers[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    }
    void Message(std::string name, void (T::*method)(const std::string&)) {
        info_.messages[std::move(name)] = [method](Component& c, const std::string& text) {
            (static_cast<T&>(c).*method)(text);
        };
    }

private:
    ClassInfo& info_;
    const Registry& registry_;
};

class Registry {
public:
    /// Registers a class under a name. Its `static void Describe(ClassBuilder<T>&)` adds fields and handlers; a base
    /// named there must be registered already.
    template <class T>
    void Add(std::string name) {
        ClassInfo& info = NewClass(std::move(name), typeid(T));
        if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::make_unique<T>(); };
        info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        ClassBuilder<T> builder(info, *this);
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    /// The most derived registered class of a component, or nullptr.
    const ClassInfo* ClassOf(const Component& component) const;
    const std::function<void(Component&, const std::string&)>* FindMessage(const Component& component,
                                                                           std::string_view method) const;
    /// Every field that can be shown, base classes first.
    void WriteFields(const Component& component, Json& out) const;
    std::vector<const ClassInfo*> Classes() const;

private:
    ClassInfo& NewClass(std::string name, std::type_index type);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::map<std::string, ClassInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

template <class T>
template <class B>
void ClassBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = registry_.Find(typeid(B));
    if (!info_.base)
        throw std::logic_error(info_.name + ": its base " + DemangledName(typeid(B)) + " is not registered");
}

}  // namespace engine
