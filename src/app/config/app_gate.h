#pragma once
/// Two facts about the installed app that configuration, layout and screens read before the store check has run:
/// whether this is the pad edition, and whether the store-review gate has opened. The store check itself (which opens
/// the gate by storing "app_check_finished") lives with the version checkers.
///
///     std::string file = AppGate::appForPad() ? "config_android_hd" : "config_android";
///     if (!AppGate::appCheckHasFinished()) hideShop();

class AppGate {
public:
    static constexpr const char* STRING_KEY_APP_CHECK_FINISHED = "app_check_finished";

    /// The package names a pad edition (".pad", ".ipad"); on Windows-store builds also an app name with "hd"; in the
    /// editor and the screenshot tool also a landscape screen.
    static bool appForPad();
    /// Open in the editor and on "taptap"; closed on the desktop player; otherwise the stored flag.
    static bool appCheckHasFinished();
};
