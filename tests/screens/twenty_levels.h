#pragma once
/// One place with twenty levels, laid over the game's files: this game's own places have no levels yet, so a test
/// that opens a level, or the game behind it, brings them.
///
///     ScratchFolder overlay;
///     AppRunOptions options;
///     UseOnePlace(overlay, options);
///     UseTwentyLevels(overlay, options);   // the fallback home's Play opens the twenty levels at once
///     AppRun app(std::move(options));

#include <fstream>
#include <sstream>
#include <string>

#include "screens/guanka/ui_guanka_controller.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

/// The level view of a place with twenty levels.
class TwentyLevels : public UIGuankaController {
public:
    static constexpr int kLevels = 20;
    static void Describe(engine::ClassBuilder<TwentyLevels>& c) { c.Base<UIGuankaController>(); }
    int ItemCount() const override { return kLevels; }
};

/// A file of the game's sources, as it stands.
inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(LADDER_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

/// The app has one place, so that Play opens its levels at once.
inline void UseOnePlace(const ScratchFolder& overlay, AppRunOptions& options) {
    overlay.Write("StreamingAssets/GameRes/place/place_list.json", R"({"places": [{"id": "meadow"}]})");
    options.overlays.push_back(overlay.path());
}

/// The app type's own level template holds the twenty-level view; the edition with the fallback home is laid on.
inline void UseTwentyLevels(const ScratchFolder& overlay, AppRunOptions& options) {
    std::string view = ReadSource("Assets/Resources/Common/Prefab/Guanka/UIGuankaController.prefab");
    overlay.Write("Resources/AppCommon/Prefab/Guanka/UIGuankaPlain.prefab",
                  Replaced(Replaced(view, R"("UIGuankaController": {)", R"("TwentyLevels": {)"),
                           "UIGuankaController.OnClickBtnBack", "TwentyLevels.OnClickBtnBack"));
    options.editions.push_back("default-home");
    options.registerMore = [](engine::Registry& registry) { registry.Add<TwentyLevels>("TwentyLevels"); };
}

}  // namespace ladder::testing
