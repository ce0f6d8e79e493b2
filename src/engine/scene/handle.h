#pragma once
/// Handles: the scene owns its objects and components; everyone else holds a `Ref`, which turns null when its target
/// is destroyed. Using a null handle throws `NullHandleError`, which the frame loop logs with the component's name.
///
///     Ref<Button> button = object->GetComponent<Button>();
///     if (button) button->interactable = false;   // test first where the target may be gone
///     button->SetText("Play");                     // or let a dead target throw

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Shared between a target and its handles; cleared when the target is destroyed.
struct Life {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

/// The readable C++ name of a type, for messages.
std::string DemangledName(const std::type_info& type);

class NullHandleError : public std::runtime_error {
public:
    explicit NullHandleError(const std::type_info& type);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Lifetime() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.Get()), life_(other.Get() ? other.Lifetime() : nullptr) {}

    /// The target, or nullptr when there is none or it has been destroyed.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    /// The same target seen as another class of the hierarchy, or a null handle.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    const LifeToken& Lifetime() const { return life_; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw NullHandleError(typeid(T));
        return *target;
    }

    T* target_ = nullptr;
    LifeToken life_;
};

}  // namespace engine
