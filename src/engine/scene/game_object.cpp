/*
 * Keeps one node of the scene tree: its links, active state, components, transform and optional
 * anchored rectangle. Setters store local values and mark the subtree dirty; world getters rebuild
 * matrices on demand, parents first. Once the object is attached, changes of parent, activity and
 * component state go through the Scene, while a tree still being built is linked directly.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"
#include "engine/scene/scene.h"

namespace engine {

// Ref passes the type it was declared with, so the message names the handle's class, which may be
// a base of the destroyed object's own.
NullHandleError::NullHandleError(const std::type_info& type)
    : std::runtime_error("used a handle to a destroyed " + DemangledName(type)) {}

GameObject::GameObject(Scene& scene, std::string name)
    : name(std::move(name)), scene_(scene), life_(std::make_shared<Life>()) {}

GameObject::~GameObject() {
    // Cleared first, so that a Ref to this object already reads null while the destructors below
    // run.
    life_->alive = false;
    // Components before children: a component's destructor may still look at its object's children.
    components_.clear();
    children_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!attached_) return;
    // A root counts as having an active parent. Before attachment, only the object's own flag is
    // recorded.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through its hierarchy state, so when that is
    // unchanged nothing below needs a visit.
    if (now == activeInHierarchy_) return;
    if (now) {
        scene_.Activate(*this);
    } else {
        scene_.Deactivate(*this);
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // Refusing itself and its own descendants as parent keeps the tree free of cycles, on which
    // the upward loops here would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values must be read before the move, because afterwards they would be computed through
    // the new parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    scene_.Move(*this, parent);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
        // Divides by the parent's size and restores its sign: world scale 6 under a parent scale
        // of -2 gives 6 / 2 * -1 = -3. A parent axis of 0 gives 0, not infinity.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    // An attached parent leaves the linking to the scene, so the new tree really joins it;
    // otherwise the pointers are simply set here.
    if (attached_) return scene_.Adopt(std::move(child), this);
    GameObject& placed = *child;
    placed.parent_ = this;
    children_.push_back(std::move(child));
    placed.MarkDirty();
    return placed;
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    int current = GetSiblingIndex();
    // Not in the list means nothing to reorder; it also keeps the clamp below from meeting an
    // empty list, where its upper bound would be -1.
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The index is the final place, counted after removal: moving A to 2 in [A, B, C, D] gives [B,
    // C, A, D]. The local pointer owns the object between erase and insert.
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    // Any index past the end will do, since SetSiblingIndex clamps it.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// An empty path returns this object. At each level the first child with the name is taken, with no
// return to a later namesake if the rest of the path fails.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = parent_; object; object = object->parent_) {
        if (object == ancestor) return true;
    }
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

// The transform.

glm::vec3 GameObject::localPosition() const {
    if (!rect_) return localPosition_;
    // A rectangle's position follows from its anchors and its parent's size, so it has to be
    // brought up to date before it is read.
    UpdateMatrix();
    return rectLocalPosition_;
}

glm::vec3 GameObject::localEulerAngles() const {
    // Euler angles apply z, then x, then y: the rotation is Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(localRotation_);
    // glm indexes by column, then row, so m[2][1] is -sin(x). The clamp stops a rounding error
    // past 1 from making asin return NaN.
    float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y, z;
    if (std::abs(m[2][1]) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart,
        // so the whole turn is given to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float degrees) { return degrees < 0 ? degrees + 360.0f : degrees; };
    // Each angle is wrapped from negative values, so -30 reads as 330. Angles may differ from
    // those set while meaning the same rotation: (100, 0, 0) reads back as (80, 180, 180).
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::quat EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void GameObject::SetLocalPosition(glm::vec3 position) {
    if (rect_) {
        UpdateMatrix();
        // Only the anchored offset may change, so the move is applied as a difference: from local
        // x 10 to 25 adds 15. Depth has no anchor and is stored directly.
        glm::vec3 delta = position - rectLocalPosition_;
        rect_->anchoredPosition += glm::vec2(delta);
        localPosition_.z = position.z;
    } else {
        localPosition_ = position;
    }
    MarkDirty();
}

void GameObject::SetLocalRotation(glm::quat rotation) {
    // The conversion to a matrix expects a unit quaternion.
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void GameObject::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

void GameObject::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 GameObject::position() const {
    return glm::vec3(localToWorld()[3]);
}

glm::quat GameObject::rotation() const {
    glm::quat result = localRotation_;
    for (const GameObject* object = parent_; object; object = object->parent_) result = object->localRotation_ * result;
    return result;
}

// Multiplies scales axis by axis and ignores rotations, so it is only approximate when a rotated
// object sits under an unevenly scaled parent.
glm::vec3 GameObject::lossyScale() const {
    glm::vec3 result = localScale_;
    for (const GameObject* object = parent_; object; object = object->parent_) result *= object->localScale_;
    return result;
}

void GameObject::SetPosition(glm::vec3 world) {
    glm::vec3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    SetLocalPosition(local);
}

void GameObject::SetRotation(glm::quat world) {
    glm::quat parentRotation = parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(glm::inverse(parentRotation) * world);
}

const glm::mat4& GameObject::localToWorld() const {
    UpdateMatrix();
    return localToWorld_;
}

glm::vec3 GameObject::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 GameObject::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

void GameObject::MarkDirty() const {
    // Below a dirty object everything is dirty already, so the walk stops there.
    if (dirty_) return;
    dirty_ = true;
    for (auto& child : children_) child->MarkDirty();
}

glm::vec2 GameObject::ParentRectSize(Rect* parentLocal) const {
    if (parent_ && parent_->rect_) {
        // Bringing the parent up to date first makes its rectangle valid to copy. Without a parent
        // rectangle the size is zero, so anchors have no effect and the size is just sizeDelta.
        parent_->UpdateMatrix();
        *parentLocal = parent_->localRect_;
        return parentLocal->Size();
    }
    *parentLocal = Rect{};
    return {0, 0};
}

void GameObject::UpdateMatrix() const {
    if (!dirty_) return;
    glm::vec3 local = localPosition_;
    if (rect_) {
        Rect parentRect;
        glm::vec2 parentSize = ParentRectSize(&parentRect);
        // Example: in an 800x600 parent with a centred pivot, anchors and pivot (1, 1), sizeDelta
        // (100, 50) and anchoredPosition (-10, -10) give size 100x50, reference (400, 300) and
        // local position (390, 290).
        glm::vec2 size = parentSize * (rect_->anchorMax - rect_->anchorMin) + rect_->sizeDelta;
        localRect_ = Rect{-rect_->pivot.x * size.x, -rect_->pivot.y * size.y, size.x, size.y};
        glm::vec2 anchorPoint = rect_->anchorMin + (rect_->anchorMax - rect_->anchorMin) * rect_->pivot;
        glm::vec2 reference = parentRect.Min() + parentSize * anchorPoint;
        rectLocalPosition_ = glm::vec3(reference + rect_->anchoredPosition, localPosition_.z);
        local = rectLocalPosition_;
    }
    glm::mat4 matrix =
        glm::translate(glm::mat4(1), local) * glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    // Asking the parent for its matrix also cleans it, so a clean object never has a dirty
    // ancestor. MarkDirty relies on this when it stops early.
    localToWorld_ = parent_ ? parent_->localToWorld() * matrix : matrix;
    dirty_ = false;
}

// The canvas rectangle.

void GameObject::MakeRect() {
    if (!rect_) rect_.emplace();
    MarkDirty();
}

// MakeRect marks the subtree dirty before the fields are written, which works because nothing
// rebuilds the matrix in between. The other rectangle setters do the same.
void GameObject::SetAnchors(glm::vec2 min, glm::vec2 max) {
    MakeRect();
    rect_->anchorMin = min;
    rect_->anchorMax = max;
}

void GameObject::SetPivot(glm::vec2 pivot) {
    // The anchored position stays, so the rectangle moves round its new pivot.
    MakeRect();
    rect_->pivot = pivot;
}

void GameObject::SetAnchoredPosition(glm::vec2 position) {
    MakeRect();
    rect_->anchoredPosition = position;
}

void GameObject::SetSizeDelta(glm::vec2 size) {
    MakeRect();
    rect_->sizeDelta = size;
}

glm::vec2 GameObject::offsetMin() const {
    if (!rect_) return {};
    return rect_->anchoredPosition - rect_->sizeDelta * rect_->pivot;
}

glm::vec2 GameObject::offsetMax() const {
    if (!rect_) return {};
    return rect_->anchoredPosition + rect_->sizeDelta * (glm::vec2(1) - rect_->pivot);
}

void GameObject::SetOffsetMin(glm::vec2 offset) {
    MakeRect();
    // The opposite corner must be read before sizeDelta changes. With size 100, pivot 0.5 and
    // position 0, a new minimum of -80 keeps the maximum at 50: size 130, position -15.
    glm::vec2 max = offsetMax();
    rect_->sizeDelta = max - offset;
    rect_->anchoredPosition = offset + rect_->sizeDelta * rect_->pivot;
}

void GameObject::SetOffsetMax(glm::vec2 offset) {
    MakeRect();
    glm::vec2 min = offsetMin();
    rect_->sizeDelta = offset - min;
    rect_->anchoredPosition = min + rect_->sizeDelta * rect_->pivot;
}

Rect GameObject::localRect() const {
    if (!rect_) return {};
    UpdateMatrix();
    return localRect_;
}

Rect GameObject::worldRect() const {
    Rect local = localRect();
    glm::vec3 a = TransformPoint({local.x, local.y, 0});
    glm::vec3 b = TransformPoint({local.x + local.width, local.y + local.height, 0});
    // A negative scale can swap the corners, so they are sorted to keep width and height from
    // going negative.
    glm::vec2 min = glm::min(glm::vec2(a), glm::vec2(b));
    glm::vec2 max = glm::max(glm::vec2(a), glm::vec2(b));
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

// Components.

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the hooks run, and Awaken comes before Enable.
    raw->object_ = this;
    components_.push_back(std::move(component));
    if (attached_ && activeInHierarchy_) {
        scene_.Awaken(*raw);
        scene_.Enable(*raw);
    }
}

bool GameObject::SendMessage(std::string_view method, const std::string& text) {
    bool taken = false;
    const Registry& registry = scene_.run().registry();
    // A handler may add components and so reallocate the list; iterating over a copy avoids that,
    // and newcomers don't get this message.
    std::vector<Component*> snapshot;
    for (auto& component : components_) snapshot.push_back(component.get());
    for (Component* component : snapshot) {
        if (!component->IsAlive()) continue;
        if (auto* message = registry.FindMessage(*component, method)) {
            // Set before the call, so a handler that throws still counts as having taken the
            // message.
            taken = true;
            try {
                (*message)(*component, text);
            } catch (const std::exception& error) {
                Log::Error(component->Describe(), " ", method, ": ", error.what());
            }
        }
    }
    return taken;
}

}  // namespace engine
