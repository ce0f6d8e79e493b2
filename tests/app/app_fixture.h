#pragma once
/// A run of the app's foundation over a scratch folder shaped like Assets (Resources/, StreamingAssets/), with an
/// Android side that records its calls and answers what a test sets. Log lines of warning level and above are kept.
///
///     AppFixture app;
///     app.Resource("ConfigData/Color/Color.json", R"({"Ink": "36,50,74"})");
///     app.android->Answer("com.quorvat.common.CommonUtils", "getAppVersion", "2.0.0");
///     EXPECT_EQ(ColorConfig::main().GetColor("Ink"), ...);

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/native.h"
#include "engine/native/recording_side.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"
#include "main/classes.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

struct AppFixtureOptions {
    engine::Platform platform = engine::Platform::Android;
    bool editor = false;
    std::string locale = "en_US";
    int width = 1080, height = 1920;
    /// Writes the smallest valid configuration first (`WriteConfig`).
    bool config = true;
};

class AppFixture {
public:
    explicit AppFixture(AppFixtureOptions options = {});
    ~AppFixture();

    /// Writes a file under Resources/ (the packaged resources) and returns its full path.
    std::filesystem::path Resource(std::string_view path, std::string_view content) const;
    /// Writes a file under StreamingAssets/.
    std::filesystem::path Streaming(std::string_view path, std::string_view content) const;
    /// A plain file elsewhere in the scratch folder.
    std::filesystem::path Plain(std::string_view path, std::string_view content) const;
    /// Writes the smallest valid configuration: common, channel and platform files.
    void WriteConfig(std::string_view commonExtra = "", std::string_view channel = "xiaomi") const;
    /// Steps the run's clocks on by `seconds` of unscaled time.
    void Advance(double seconds);

    engine::Run& run() { return *run_; }
    const std::filesystem::path& folder() const { return scratch_.path(); }
    std::shared_ptr<engine::RecordingSide> android;
    /// Warnings and errors logged since the fixture began.
    std::vector<std::string> warnings;

private:
    ScratchFolder scratch_;
    engine::Registry registry_;
    std::unique_ptr<engine::Run> run_;
};

inline AppFixture::AppFixture(AppFixtureOptions options) {
    RegisterClasses(registry_);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Warning) warnings.push_back(line);
    });
    std::filesystem::create_directories(scratch_.path() / "Resources");
    std::filesystem::create_directories(scratch_.path() / "StreamingAssets");
    engine::RunOptions runOptions{.registry = &registry_,
                                  .assets = {{scratch_.path() / "Resources"}, {scratch_.path() / "StreamingAssets"}},
                                  .profile = {options.platform, options.editor},
                                  .dataFolder = scratch_.path() / "data",
                                  .locale = options.locale};
    run_ = std::make_unique<engine::Run>(std::move(runOptions));
    run_->screen.width = options.width;
    run_->screen.height = options.height;
    if (options.config) WriteConfig();
    android = std::make_shared<engine::RecordingSide>();
    run_->AddSystem<engine::Native>(*run_).SetSide(android);
}

inline AppFixture::~AppFixture() {
    run_.reset();
    engine::Log::SetSink(nullptr);
}

inline std::filesystem::path AppFixture::Resource(std::string_view path, std::string_view content) const {
    return scratch_.Write(std::filesystem::path("Resources") / path, content);
}

inline std::filesystem::path AppFixture::Streaming(std::string_view path, std::string_view content) const {
    return scratch_.Write(std::filesystem::path("StreamingAssets") / path, content);
}

inline std::filesystem::path AppFixture::Plain(std::string_view path, std::string_view content) const {
    return scratch_.Write(path, content);
}

inline void AppFixture::WriteConfig(std::string_view commonExtra, std::string_view channel) const {
    std::string extra = commonExtra.empty() ? "" : std::string(commonExtra) + ", ";
    Resource("ConfigData/config/config_common.json", "{" + extra + R"("APP_TYPE": "Ladder", "SHARE_APP_URL": ""})");
    Streaming("GameData/common/channel.json", R"({"channel_android": ")" + std::string(channel) + R"("})");
    Resource("ConfigData/config/config_android.json", R"({"APPID": {"xiaomi": "123"}, "SHARE": {"platform": []}})");
}

inline void AppFixture::Advance(double seconds) {
    run_->time.Advance(seconds);
}

}  // namespace ladder::testing
