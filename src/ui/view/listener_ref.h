#pragma once
/// A listener held by an interface pointer, as views keep their `iDelegate`: when the listener is a component that
/// has been destroyed since, `Get` answers null, so a view never calls into a listener that is gone. A listener that
/// is not a component (a controller, which lives for the run) is kept as it is.
///
///     ListenerRef<ISegmentDelegate> listener;
///     listener.Set(this);
///     if (ISegmentDelegate* to = listener.Get()) to->SegmentDidClick(segment, item);

#include <memory>

#include "engine/scene/component.h"

template <class Interface>
class ListenerRef {
public:
    void Set(Interface* listener) {
        listener_ = listener;
        auto* component = dynamic_cast<engine::Component*>(listener);
        isComponent_ = component != nullptr;
        life_ = component ? component->Lifetime() : nullptr;
    }
    Interface* Get() const {
        if (!isComponent_) return listener_;
        auto life = life_.lock();
        return life && life->alive ? listener_ : nullptr;
    }

private:
    Interface* listener_ = nullptr;
    std::weak_ptr<engine::Life> life_;
    bool isComponent_ = false;
};
