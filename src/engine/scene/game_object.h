#pragma once
/// A scene object: a name, a layer, an active flag, a place in the tree, a transform, and its components.
/// Canvas objects also carry a rectangle anchored in their parent's (see RectTransform below).
///
///     GameObject& panel = scene.Create("Panel", &canvasObject);
///     panel.AddComponent<Image>()->color = Color::Hex("#FFF8EC");
///     panel.rect()->SetAnchors({0, 0}, {1, 1});
///
/// Objects are made and destroyed through the Scene. A destroyed object leaves the tree at once; its memory lives on
/// until the end of the frame, so code that still holds a plain pointer in the same frame may read `IsAlive()`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/handle.h"

namespace engine {

class Component;
class Scene;

/// Euler angles in degrees, applied z, then x, then y.
glm::quat EulerToQuat(glm::vec3 degrees);

/// The rectangle of a canvas object, anchored in its parent's rectangle. Sizes and positions are in the parent's
/// local units; y points up. `anchoredPosition` is the offset of the pivot from the anchor reference point.
struct RectTransform {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
};

/// An axis-aligned rectangle: its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
};

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    int layer = 0;

    Scene& scene() const { return scene_; }
    const LifeToken& Lifetime() const { return life_; }
    bool IsAlive() const { return life_->alive; }

    // Activity. An object is active in the hierarchy when it and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The tree.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    /// Moves the object under another parent (nullptr: a root). With `keepWorld` its world position, rotation and
    /// scale stay; otherwise its local values do.
    void SetParent(GameObject* parent, bool keepWorld = false);
    /// Places a tree that is still being built under this object. When this object is in the scene, the tree joins
    /// it and its creation hooks run.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a path of names separated by '/', or nullptr.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    /// The slash-separated names from the root, for messages.
    std::string Path() const;

    // The transform. Euler angles are degrees, applied z, x, y.
    glm::vec3 localPosition() const;
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalEulerAngles(glm::vec3 degrees);
    void SetLocalScale(glm::vec3 scale);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 world);
    void SetRotation(glm::quat world);
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // The canvas rectangle. `rect()` is nullptr for objects that are not canvas objects.
    bool isRect() const { return rect_.has_value(); }
    const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    void MakeRect();
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    /// Offsets of the rectangle's corners from its anchors: lower left and upper right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    /// The rectangle in the object's own local units, relative to its pivot.
    Rect localRect() const;
    /// The rectangle in world units; for canvas objects those are screen pixels. Rotation is ignored.
    Rect worldRect() const;

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Calls the registered message handler of that name on every component of this object.
    /// Returns whether any component took it.
    bool SendMessage(std::string_view method, const std::string& text = {});

    /// Calls `visit` on this object and every descendant in tree order. The walk copes with objects that are destroyed
    /// meanwhile: they and what is under them are skipped.
    template <class Visit>
    void Walk(Visit&& visit, bool includeInactive = true);

private:
    friend class Scene;
    friend class Component;
    void MarkDirty() const;
    void UpdateMatrix() const;
    glm::vec2 ParentRectSize(Rect* parentLocal) const;
    void PropagateActive(bool parentActive);
    void Detach();

    Scene& scene_;
    LifeToken life_;
    bool attached_ = false;  // part of the scene's tree, not a tree still being built
    bool dying_ = false;     // its destruction has begun
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    std::optional<RectTransform> rect_;

    mutable bool dirty_ = true;
    mutable glm::mat4 localToWorld_{1};
    mutable glm::vec3 rectLocalPosition_{0, 0, 0};
    mutable Rect localRect_;
};

template <class T>
T* GameObject::GetComponent() const {
    for (auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && found->IsAlive()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class Visit>
void GameObject::Walk(Visit&& visit, bool includeInactive) {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
    visit(*this);
    std::vector<GameObject*> snapshot;
    snapshot.reserve(children_.size());
    for (auto& child : children_) snapshot.push_back(child.get());
    for (GameObject* child : snapshot) child->Walk(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    const_cast<GameObject*>(this)->Walk(
        [&](GameObject& object) {
            if (!result) result = object.GetComponent<T>();
        },
        includeInactive);
    return result;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    const_cast<GameObject*>(this)->Walk(
        [&](GameObject& object) {
            for (auto& component : object.components_) {
                if (auto* found = dynamic_cast<T*>(component.get()); found && found->IsAlive()) result.push_back(found);
            }
        },
        includeInactive);
    return result;
}

}  // namespace engine
