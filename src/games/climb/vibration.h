#pragma once
/// The phone's vibration, through the Android side (`com.quorvat.common.CommonUtils.vibrate`, milliseconds); the
/// desktop answers with a log line. The climb canvas's vibration button sets the switch; while it is off, `Vibrate`
/// calls nothing.
///
///     Vibration::enabled() = ClimbPrefs::GetBool("Vibrate");
///     Vibration::Vibrate(35);

class Vibration {
public:
    static constexpr const char* kClass = "com.quorvat.common.CommonUtils";
    static constexpr const char* kMethod = "vibrate";

    static void Vibrate(int ms);
    /// The switch, for this run; on until the canvas says otherwise.
    static bool& enabled();
};
