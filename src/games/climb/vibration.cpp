/*
 * Keeps the switch in the current run's main state, so a write through the returned reference
 * affects every later call.
 */
#include "games/climb/vibration.h"

#include "app/core/android_call.h"
#include "engine/scene/run.h"

namespace {
struct VibrationState {
    bool enabled = true;
};
}  // namespace

bool& Vibration::enabled() {
    return engine::Run::Current().Main<VibrationState>().enabled;
}

void Vibration::Vibrate(int ms) {
    if (!enabled()) return;
    CallAndroidVoid(kClass, kMethod, ms);
}
