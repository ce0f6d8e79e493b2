#pragma once
/// Turns an animator bool off again when a clip's event says so (`{"name": "ResetBool", "text": "ComboXPopup"}`), so
/// that a flag that the game only ever sets on plays its clip once each time it is set.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class AnimatorBoolReset : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<AnimatorBoolReset>& c);
    void ResetBool(const std::string& parameter);
};
