#pragma once
/// Templates: `.prefab` files, JSON written for people. An object names itself, says where it sits, lists its
/// components by class, and holds its children; a child may be another template.
///
///     {
///       "name": "UIAlert", "rect": {"anchor": "stretch"},
///       "UIViewAlert": {"textTitle": "@Card/Title", "btnYes": "@Card/BtnYes"},
///       "children": [
///         {"name": "Card", "rect": {"size": [800, 520]}, "Image": {"sprite": "Common/UI/card", "slice": true},
///          "children": [
///            {"name": "Title", "rect": {"anchor": "top-stretch", "size": [0, 120], "pos": [0, -80]},
///             "Text": {"text": "Hello", "fontSize": 56}},
///            {"prefab": "Common/Prefab/Widget/UIButtonYes", "name": "BtnYes", "pos": [180, -200],
///             "Button": {"onClick": "UIViewAlert.OnClickBtnYes"}}
///          ]}
///       ]
///     }
///
/// Object keys: "name", "active", "layer", "pos" ([x, y] or [x, y, z]; for canvas objects the anchored position),
/// "rot" (Euler degrees), "scale" (a number or [x, y, z]), "rect" ({"anchor", "pivot", "size", "pos", "offset"}),
/// "children", "prefab" (a nested template; the other keys then change its root), and "set" ({"Path/In/It": {...}}:
/// changes to objects inside a nested template). Every key that begins with a capital names a component class; a
/// list of objects there adds several. A reference "@Path/To/Child" is relative to the file's root object; "@" is the
/// root itself.
///
/// Loading checks everything: an unknown class, field, handler, reference or nested template is a TemplateError that
/// names the file and the spot. A loaded template can be inspected and runs no hooks; `Instantiate` builds it and
/// runs the creation hooks.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Run;
using Json = nlohmann::ordered_json;

/// The layer of canvas objects: what templates call "UI", and what code that builds a canvas puts its objects on.
constexpr int kUiLayer = 5;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Prefab {
public:
    /// Loads a template by resource path ("Common/Prefab/NaviBar/UINaviBar"), cached for the run.
    static std::shared_ptr<const Prefab> Load(Run& run, std::string_view path);
    /// Reads a template from text; `file` names it in messages.
    static std::shared_ptr<const Prefab> Parse(Run& run, std::string_view text, std::string file);

    const std::string& file() const { return file_; }
    std::string name() const;
    const Json& json() const { return *json_; }
    /// The component classes of the root object, in order.
    std::vector<std::string> RootClasses() const;

    /// Builds the tree under `parent` (a root when null) and runs its creation hooks.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// Builds the tree without placing it in the scene: no hooks run.
    std::unique_ptr<GameObject> Build() const;

    Prefab(Run& run, std::shared_ptr<Json> json, std::string file);

private:
    Run& run_;
    std::shared_ptr<Json> json_;
    std::string file_;
};

}  // namespace engine
