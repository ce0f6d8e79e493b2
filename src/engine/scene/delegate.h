#pragma once
/// A callback that knows its owner: when the owning component is destroyed, calling it does nothing. This is the
/// one way to keep a listener in a field, as in `callbackFinish`; no stored lambda holds a bare `this`.
///
///     Delegate<void(bool)> callbackFinish;
///     callbackFinish = Delegate<void(bool)>(this, &Shop::OnVideoDone);   // a member of a component
///     callbackFinish = Delegate<void(bool)>(this, [this](bool ok) { ... });
///     callbackFinish(true);   // dropped if the shop has gone

#include <functional>
#include <memory>

#include "engine/scene/handle.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    /// Bound to an owner with a lifetime (a component or an object).
    template <class Owner, class F>
    requires std::is_invocable_r_v<R, F, Args...> Delegate(const Owner* owner, F call)
        : owner_(owner->Lifetime()), bound_(true), call_(std::move(call)) {}
    template <class Owner, class C>
    requires std::is_base_of_v<C, Owner> Delegate(Owner* owner, R (C::*method)(Args...))
        : owner_(owner->Lifetime()), bound_(true), call_([owner, method](Args... args) {
              return (static_cast<C*>(owner)->*method)(std::forward<Args>(args)...);
          }) {}
    /// Owned by nobody: for free functions and tests.
    static Delegate Unbound(std::function<R(Args...)> call) {
        Delegate delegate;
        delegate.call_ = std::move(call);
        return delegate;
    }

    /// Set, and its owner (if any) still alive.
    explicit operator bool() const { return call_ && (!bound_ || Alive()); }
    /// Calls it when it can; otherwise returns the default value of R.
    R operator()(Args... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        // A copy: the call may replace this delegate or destroy its holder.
        auto call = call_;
        return call(std::forward<Args>(args)...);
    }
    void Reset() {
        call_ = nullptr;
        owner_.reset();
        bound_ = false;
    }

private:
    bool Alive() const {
        auto owner = owner_.lock();
        return owner && owner->alive;
    }
    std::weak_ptr<Life> owner_;
    bool bound_ = false;
    std::function<R(Args...)> call_;
};

}  // namespace engine
