/*
 * Turns the JSON of a template into a tree of game objects, checking it on the way. Load finds and
 * caches a file, and Parse reads its text and makes a trial build, so a template that cannot be
 * built fails before it is handed out. BuildNode makes one object and ApplyNode applies its keys
 * in the order written, recursing for children and going through BuildFile for nested templates.
 * The files of one build share a BuildState, whose deferred steps the outermost BuildFile runs
 * last. Spot carries the place in the file along, so that a failure can name it.
 */
#include "engine/scene/prefab.h"

#include <deque>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

namespace {

// The outermost file has depth 0 and a nested one is one deeper than the file that names it. A
// file at depth 15 may still nest another, one at depth 16 may not, which bounds the recursion
// independently of the list that Load keeps.
constexpr int kMaxNesting = 16;

// Gives an anchor name its two corners as fractions of the parent's rectangle, with y growing
// upwards: "top" puts both at (0.5, 1), while "top-stretch" runs from (0, 1) to (1, 1).
struct Anchors {
    const char* name;
    glm::vec4 value;  // min x, min y, max x, max y
};
constexpr Anchors kAnchorNames[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"stretch", {0, 0, 1, 1}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"top-stretch", {0, 1, 1, 1}},
    {"bottom-stretch", {0, 0, 1, 0}},
    {"middle-stretch", {0, 0.5f, 1, 0.5f}},
    {"left-stretch", {0, 0, 0, 1}},
    {"right-stretch", {1, 0, 1, 1}},
    {"center-stretch", {0.5f, 0, 0.5f, 1}},
};

struct BuildState;

/// One build of a template file: its root, and the state shared with the whole build.
struct Build {
    Run& run;
    // Only a reference, and deferred steps may still need its file name for a message after
    // BuildNode has returned. For a nested template it is the entry in Load's cache that keeps it
    // alive until then.
    const Prefab& prefab;
    // Not owned. BuildNode sets it to the first object of the file before that object's keys
    // apply, so references have a place to start from.
    GameObject* root = nullptr;
    BuildState* state;
    int depth;
};

/// A place in a template, for messages and references.
class Spot : public FieldContext {
public:
    Spot(Build& build, std::string where) : build_(&build), where_(std::move(where)) {}
    // Gives messages such as "UIAlert.prefab: at /children/0/rect/size: expected [x, y]". It has
    // to leave by throwing: the callers go straight on to use the value that they have just
    // checked.
    [[noreturn]] void Fail(const std::string& what) const override {
        throw TemplateError(build_->prefab.file() + ": at " + (where_.empty() ? "/" : where_) + ": " + what);
    }
    void Defer(std::function<void()> step) override;
    // "@" and "@." give the root, and "@Card/Title" looks up "Card/Title" from it. Text without
    // the "@" gives null. The root is that of the file in which the reference is written, because
    // each nested file has a Build of its own.
    GameObject* FindReference(std::string_view reference) const override {
        if (reference.empty() || reference[0] != '@') return nullptr;
        reference.remove_prefix(1);
        if (reference.empty() || reference == ".") return build_->root;
        return build_->root ? build_->root->Find(reference) : nullptr;
    }
    Assets& assets() const override { return build_->run.assets; }
    const std::string& where() const { return where_; }
    Spot& At(std::string_view key) const;

private:
    Build* build_;
    std::string where_;
};

// Owned by the outermost BuildFile and gone when that returns. Spots point to builds and callers
// hold references to spots while more are added, so both lists are deques: adding at the end of a
// deque leaves references to its elements valid, which a vector would not.
struct BuildState {
    std::deque<Build> builds;
    std::deque<Spot> spots;
    std::vector<std::function<void()>> deferred;
};

// Puts off work that needs objects not built yet, such as finding a sibling that comes later in
// the file. Steps run in the order in which they were added, across all nested files.
void Spot::Defer(std::function<void()> step) {
    build_->state->deferred.push_back(std::move(step));
}
// Makes the spot one key or list index deeper. It is stored in the shared state rather than
// returned by value, so a deferred step can still refer to it once the caller has returned.
Spot& Spot::At(std::string_view key) const {
    return build_->state->spots.emplace_back(*build_, where_ + "/" + std::string(key));
}

// The capital is what separates classes from the object's own keys, so a class whose name begins
// otherwise cannot be placed from a template.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

// Goes through the field codec, so these keys accept what a component's vector field accepts,
// including one number for all axes: "size": 100 gives (100, 100).
template <int N>
glm::vec<N, float> Vector(const Json& value, Spot& spot) {
    glm::vec<N, float> result{};
    FieldCodec<glm::vec<N, float>>::Read(value, result, spot);
    return result;
}

// Turns the object into a canvas object, then applies the keys in file order. The order matters:
// an anchor that stretches an axis clears the size on it, so a size meant for that axis has to
// come after the anchor.
void ApplyRect(GameObject& object, const Json& rect, Spot& spot) {
    if (!rect.is_object()) spot.Fail("expected {\"anchor\", \"pivot\", \"size\", \"offset\"}");
    object.MakeRect();
    for (auto& [key, value] : rect.items()) {
        Spot& at = spot.At(key);
        if (key == "anchor") {
            glm::vec4 anchors;
            if (value.is_string()) {
                std::string anchor = value.get<std::string>();
                auto* found = std::find_if(std::begin(kAnchorNames), std::end(kAnchorNames),
                                           [&](auto& a) { return anchor == a.name; });
                if (found == std::end(kAnchorNames)) at.Fail("unknown anchor '" + anchor + "'");
                anchors = found->value;
            } else if (value.is_array() && value.size() == 2) {
                // Two numbers are a single point, so both corners coincide and neither axis
                // stretches.
                glm::vec2 point = Vector<2>(value, at);
                anchors = {point, point};
            } else {
                anchors = Vector<4>(value, at);
            }
            object.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
            // A stretched side has no size of its own unless the template gives one.
            glm::vec2 size = object.rect()->sizeDelta;
            // An axis stretches when its two anchors differ. For "top-stretch", x runs from 0 to 1
            // and its size becomes 0, while y is 1 at both ends and keeps its size.
            if (anchors.x != anchors.z) size.x = 0;
            if (anchors.y != anchors.w) size.y = 0;
            object.SetSizeDelta(size);
        } else if (key == "pivot") {
            object.SetPivot(Vector<2>(value, at));
        } else if (key == "size") {
            object.SetSizeDelta(Vector<2>(value, at));
        } else if (key == "pos") {
            object.SetAnchoredPosition(Vector<2>(value, at));
        } else if (key == "offset") {
            glm::vec4 inset = Vector<4>(value, at);  // left, bottom, right, top
            // Insets count inwards from each edge, so the upper corner is negated: [10, 20, 30,
            // 40] gives a minimum of (10, 20) and a maximum of (-30, -40).
            object.SetOffsetMin({inset.x, inset.y});
            object.SetOffsetMax({-inset.z, -inset.w});
        } else {
            at.Fail("unknown key; a rect has \"anchor\", \"pivot\", \"size\", \"pos\" and \"offset\"");
        }
    }
}

// Adds a component, or with `reuse` changes one that the object has, and then reads the fields
// into it. Only the fields named in the template are touched, so a reused component keeps its
// other values.
void ApplyComponent(GameObject& object, const std::string& className, const Json& fields, Spot& spot, bool reuse) {
    const Registry& registry = Run::Current().registry();
    const ClassInfo* info = registry.Find(className);
    if (!info) spot.Fail("unknown class '" + className + "'");
    if (!fields.is_object()) spot.Fail("expected the fields of " + className + " as {...}");
    Component* component = nullptr;
    if (reuse) {
        // On a nested template's object, a class that it has already is changed, not added again.
        for (auto& existing : object.components()) {
            const ClassInfo* existingInfo = registry.ClassOf(*existing);
            // A subclass matches too, so naming a base class changes the derived component that
            // the nested template placed. The first match wins.
            if (existingInfo && existingInfo->IsA(*info)) {
                component = existing.get();
                break;
            }
        }
    }
    if (!component) {
        // A class without a creator can still be named to change an existing component, which is
        // why this is checked only when a new one is needed.
        if (!info->create) spot.Fail(className + " cannot be placed: it is only a base");
        auto made = info->create();
        component = made.get();
        object.Attach(std::move(made));
    }
    for (auto& [key, value] : fields.items()) {
        // Looked up from the class that the template names, not from the actual class of a reused
        // component, so fields that only the subclass has are unknown here.
        const ClassInfo::Field* field = info->FindField(key);
        Spot& at = spot.At(key);
        if (!field) at.Fail(className + " has no field '" + key + "'");
        field->read(*component, value, at);
    }
}

// A list adds a new component for each entry, even on a nested template's object. Only the single
// {...} form can change an existing one.
void ApplyComponents(GameObject& object, const std::string& key, const Json& value, Spot& spot, bool reuse) {
    if (value.is_array()) {
        int index = 0;
        for (auto& each : value) ApplyComponent(object, key, each, spot.At(std::to_string(index++)), false);
    } else {
        ApplyComponent(object, key, value, spot, reuse);
    }
}

GameObject& BuildNode(Build& build, const Json& node, Spot& spot, GameObject* parent,
                      std::unique_ptr<GameObject>* rootOut);

// `nested` says that the object came out of another template: it allows "set" and lets a class key
// change an existing component. Keys apply in file order, so "rect" turns a later "pos" into an
// anchored position.
void ApplyNode(Build& build, GameObject& object, const Json& node, Spot& spot, bool nested) {
    for (auto& [key, value] : node.items()) {
        Spot& at = spot.At(key);
        if (key == "prefab") {
            // BuildNode has dealt with it before the object existed.
            continue;
        } else if (key == "name") {
            if (!value.is_string()) at.Fail("expected a text");
            object.name = value.get<std::string>();
        } else if (key == "active") {
            if (!value.is_boolean()) at.Fail("expected true or false");
            object.SetActive(value.get<bool>());
        } else if (key == "layer") {
            if (value == "UI") {
                object.layer = kUiLayer;
            } else {
                if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 31) {
                    at.Fail("expected a layer from 0 to 31 or \"UI\"");
                }
                object.layer = value.get<int>();
            }
        } else if (key == "pos") {
            glm::vec3 position =
                value.is_array() && value.size() == 2 ? glm::vec3(Vector<2>(value, at), 0) : Vector<3>(value, at);
            if (object.isRect()) {
                // The anchored position covers only x and y. The local position is read back after
                // it is set, so that z can be written without disturbing the x and y that it led
                // to.
                object.SetAnchoredPosition(glm::vec2(position));
                glm::vec3 local = object.localPosition();
                object.SetLocalPosition({local.x, local.y, position.z});
            } else {
                object.SetLocalPosition(position);
            }
        } else if (key == "rot") {
            object.SetLocalEulerAngles(Vector<3>(value, at));
        } else if (key == "scale") {
            object.SetLocalScale(value.is_number() ? glm::vec3(value.get<float>()) : Vector<3>(value, at));
        } else if (key == "rect") {
            ApplyRect(object, value, at);
        } else if (key == "children") {
            if (!value.is_array()) at.Fail("expected a list of objects");
            int index = 0;
            for (auto& child : value) BuildNode(build, child, at.At(std::to_string(index++)), &object, nullptr);
        } else if (key == "set") {
            if (!nested) at.Fail("\"set\" changes objects inside a nested template; this object is not one");
            if (!value.is_object()) at.Fail("expected {\"Path/In/Template\": {...}}");
            for (auto& [path, changes] : value.items()) {
                GameObject* target = object.Find(path);
                Spot& pathSpot = at.At(path);
                if (!target) pathSpot.Fail("the nested template has no object '" + path + "'");
                if (!changes.is_object()) pathSpot.Fail("expected {...}");
                // The outer build is passed on, so a reference written inside "set" starts from
                // the root of the file that holds the "set", not from the nested template's root.
                ApplyNode(build, *target, changes, pathSpot, true);
            }
        } else if (IsComponentKey(key)) {
            ApplyComponents(object, key, value, at, nested);
        } else {
            at.Fail("unknown key '" + key + "'");
        }
    }
}

std::unique_ptr<GameObject> BuildFile(Run& run, const Prefab& prefab, Build* outer);

// Makes the object, hands over its ownership and then applies its keys. With a parent the parent
// owns it; without one `rootOut` must be given and receives it.
GameObject& BuildNode(Build& build, const Json& node, Spot& spot, GameObject* parent,
                      std::unique_ptr<GameObject>* rootOut) {
    if (!node.is_object()) spot.Fail("expected an object {...}");
    std::unique_ptr<GameObject> made;
    bool nested = node.contains("prefab");
    if (nested) {
        Spot& at = spot.At("prefab");
        const Json& path = node["prefab"];
        if (!path.is_string()) at.Fail("expected the path of a template");
        if (build.depth >= kMaxNesting) at.Fail("templates nest too deep (a template inside itself?)");
        std::shared_ptr<const Prefab> inner;
        try {
            inner = Prefab::Load(build.run, path.get<std::string>());
        } catch (const TemplateError& error) {
            // Wraps the inner message, so the text leads from the outer file and spot down to the
            // place that is wrong.
            at.Fail(std::string("in the nested template: ") + error.what());
        }
        made = BuildFile(build.run, *inner, &build);
    } else {
        made = std::make_unique<GameObject>(build.run.scene, "GameObject");
        // Children of a canvas object become canvas objects without a "rect" key of their own. A
        // nested root stays what its own file made it.
        if (parent && parent->isRect()) made->MakeRect();
    }
    GameObject* object = made.get();
    if (!build.root) build.root = object;
    // Placed under its parent before its keys apply, so that its rectangle is laid out in its parent's.
    if (parent) {
        parent->AddChild(std::move(made));
    } else {
        *rootOut = std::move(made);
    }
    ApplyNode(build, *object, node, spot, nested);
    return *object;
}

// Builds one file's tree without a parent. With `outer` it joins that build's state and leaves the
// deferred steps to the outermost call; without it, it creates the state and runs them.
std::unique_ptr<GameObject> BuildFile(Run& run, const Prefab& prefab, Build* outer) {
    BuildState* state = outer ? outer->state : nullptr;
    std::unique_ptr<BuildState> own;
    if (!state) {
        own = std::make_unique<BuildState>();
        state = own.get();
    }
    Build& build = state->builds.emplace_back(Build{run, prefab, nullptr, state, outer ? outer->depth + 1 : 0});
    Spot& spot = state->spots.emplace_back(build, "");
    std::unique_ptr<GameObject> root;
    BuildNode(build, prefab.json(), spot, nullptr, &root);
    if (own) {
        // References and bindings resolve once the whole tree stands, nested templates included.
        for (size_t i = 0; i < state->deferred.size(); ++i) state->deferred[i]();
    }
    return root;
}

// Kept in the run rather than in a call, because a nested template is loaded by a separate Load
// call that must see the paths of those around it.
struct LoadingTemplates {
    std::vector<std::string> paths;
};

}  // namespace

// Checks nothing itself. Parse is what makes sure that the JSON is an object and can be built.
Prefab::Prefab(Run& run, std::shared_ptr<Json> json, std::string file)
    : run_(run), json_(std::move(json)), file_(std::move(file)) {}

// Bad JSON comes back as a discarded value instead of nlohmann's exception, so it is reported as a
// TemplateError too. The tree of the trial build is dropped at once.
std::shared_ptr<const Prefab> Prefab::Parse(Run& run, std::string_view text, std::string file) {
    auto json = std::make_shared<Json>(Json::parse(text, nullptr, false));
    if (json->is_discarded()) throw TemplateError(file + ": not valid JSON");
    if (!json->is_object()) throw TemplateError(file + ": a template is one object {...}");
    auto prefab = std::make_shared<Prefab>(run, json, std::move(file));
    // A trial build checks classes, fields, references and nested templates now, not when a player opens the screen.
    prefab->Build();
    return prefab;
}

std::shared_ptr<const Prefab> Prefab::Load(Run& run, std::string_view path) {
    auto& cache = run.assets.Cache<const Prefab>();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = run.assets.FindResource(path, {".prefab"});
    if (!file) throw TemplateError(std::string(path) + ": no such template");
    auto text = ReadFile(*file);
    if (!text) throw TemplateError(file->string() + ": cannot be read");
    // The templates being loaded now, outermost first: one that appears again nests itself.
    auto& loading = run.Main<LoadingTemplates>().paths;
    // A template enters the cache only after its trial build, so one that is still loading gets
    // past the lookup above and is caught here. If A nests B and B nests A, the second request for
    // A fails.
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        throw TemplateError(std::string(path) + ".prefab nests itself");
    }
    loading.emplace_back(path);
    std::shared_ptr<const Prefab> prefab;
    try {
        prefab = Parse(run, *text, std::string(path) + ".prefab");
    } catch (...) {
        // Without this, a later attempt to load the same path would be reported as nesting itself.
        // A failed template is not cached either, so that attempt reads the file again.
        loading.pop_back();
        throw;
    }
    loading.pop_back();
    cache.emplace(std::string(path), prefab);
    return prefab;
}

// Falls back to the file name: "Common/Prefab/UIAlert.prefab" gives "UIAlert". The folders are cut
// first, so a dot in a folder name does no harm.
std::string Prefab::name() const {
    auto it = json_->find("name");
    if (it != json_->end() && it->is_string()) return it->get<std::string>();
    std::string stem = file_;
    if (auto slash = stem.rfind('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
    if (auto dot = stem.rfind('.'); dot != std::string::npos) stem = stem.substr(0, dot);
    return stem;
}

// Lists only the keys written in this file. A root that is itself a nested template does not show
// the classes it gets from there, and a class given as a list appears once.
std::vector<std::string> Prefab::RootClasses() const {
    std::vector<std::string> classes;
    for (auto& [key, value] : json_->items()) {
        if (IsComponentKey(key)) classes.push_back(key);
    }
    return classes;
}

// Each call makes a new tree, which the caller owns.
std::unique_ptr<GameObject> Prefab::Build() const {
    auto root = BuildFile(run_, *this, nullptr);
    if (!json_->contains("name")) root->name = name();
    return root;
}

// The parent or the scene takes ownership of the tree, and the caller gets only a reference.
GameObject& Prefab::Instantiate(GameObject* parent) const {
    auto tree = Build();
    if (parent) return parent->AddChild(std::move(tree));
    return run_.scene.Adopt(std::move(tree), nullptr);
}

}  // namespace engine
