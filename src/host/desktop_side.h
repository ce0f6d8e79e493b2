#pragma once
/// The desktop's answers to the calls meant for the Android side. Each service that the app reaches there adds its
/// answers here; a class or method with no answer is an error, as it would be on a phone without that class.

#include "engine/native/native_value.h"

namespace host {

class DesktopSide : public engine::NativeSide {
public:
    engine::NativeValue Call(const engine::NativeCall& call) override;
    void Release(const engine::NativeObject&) override {}
};

}  // namespace host
