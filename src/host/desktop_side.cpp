/*
 * Receives the calls that the app makes to its Android side and looks each one up by class and
 * method in a table of functions. The constructor fills that table, first with the app information
 * and file answers here and then with those of the ads, browser, media, share and database parts.
 * Objects handed out by an answer are let go through a second table, keyed by class alone. The
 * picture answers share the size of the last decoded picture, so the order of those calls matters.
 */
#include "host/desktop_side.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/image_io.h"
#include "host/desktop_ads.h"
#include "host/desktop_browser.h"
#include "host/desktop_media.h"
#include "host/desktop_share.h"
#include "host/desktop_sql.h"

namespace host {

namespace {
constexpr const char* kCommonUtils = "com.quorvat.common.CommonUtils";
constexpr const char* kScreenUtil = "com.quorvat.common.ScreenUtil";
constexpr const char* kMainActivity = "com.quorvat.korrun.MainActivity";
constexpr const char* kFileUtil = "com.quorvat.common.FileUtil";
constexpr const char* kNativeSpeech = "com.quorvat.tts.TTSBaidu";
}  // namespace

engine::NativeValue Notice(const engine::NativeCall& call) {
    engine::Log::Debug("Android side: ", call.Text());
    return {};
}

// The returned reference points into the call's own arguments and must not be kept after the call
// ends.
const engine::NativeValue& Argument(const engine::NativeCall& call, size_t index) {
    if (index >= call.args.size())
        throw engine::NativeError(call.Text() + ": missing argument " + std::to_string(index));
    return call.args[index];
}

const std::string& TextArgument(const engine::NativeCall& call, size_t index) {
    return Argument(call, index).AsString();
}

// Registration order decides ties: a later part that registers the same class and method replaces
// the earlier answer. The answers added by the first two calls capture this object's address, so
// it must not be copied or moved while they are in use.
DesktopSide::DesktopSide(engine::Run& run) : run_(run) {
    AddAppInformation();
    AddFiles();
    AddDesktopAds(run_, *this);
    AddBrowserAnswers(run_, answers_);
    AddDesktopMedia(run_, answers_);
    AddDesktopShare(run_, *this);
    AddDesktopSql(run_, *this);
}

void DesktopSide::Add(const std::string& className, const std::string& method, Answer answer) {
    answers_[{className, method}] = std::move(answer);
}

void DesktopSide::AddRelease(const std::string& className, Releaser releaser) {
    releasers_[className] = std::move(releaser);
}

void DesktopSide::Release(const engine::NativeObject& object) {
    auto it = releasers_.find(object.className);
    // A class without a releaser is normal and is passed over silently, unlike a call without an
    // answer.
    if (it != releasers_.end()) it->second(object);
}

engine::NativeValue DesktopSide::Call(const engine::NativeCall& call) {
    auto it = answers_.find({call.className, call.member});
    if (it != answers_.end()) return it->second(call);
    // Reached only when the lookup failed, so the scan of the whole table costs ordinary calls
    // nothing. It separates a misspelt method of a known class from a class that has no answers at
    // all.
    bool knownClass =
        std::any_of(answers_.begin(), answers_.end(), [&](auto& entry) { return entry.first.first == call.className; });
    if (knownClass) throw engine::NativeError("unknown method " + call.className + "." + call.member);
    throw engine::NativeError("unknown class " + call.className);
}

// Reads the file anew on each call and caches nothing. A missing file gives the fallback silently,
// while a file that is there but lacks the text gives it with a warning.
std::string DesktopSide::AppInfo(const std::string& key, const std::string& fallback) {
    auto file = run_.assets.FindStreaming("app_info.json");
    if (!file) return fallback;
    auto text = engine::ReadFile(*file);
    // Parsing is told not to throw: broken or empty text yields a value that is not an object,
    // which the next check turns into the fallback.
    auto json = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    // The order matters: the key may be looked up only once the value is known to be an object,
    // and a number or null under that key is refused as well.
    if (!json.is_object() || !json.contains(key) || !json[key].is_string()) {
        engine::Log::Warn(file->string(), ": no text '", key, "'");
        return fallback;
    }
    return json[key].get<std::string>();
}

void DesktopSide::AddAppInformation() {
    answers_[{kCommonUtils, "getAppName"}] = [this](auto&) {
        return engine::NativeValue(AppInfo("name", "Sky Ladder"));
    };
    answers_[{kCommonUtils, "getAppVersion"}] = [this](auto&) {
        return engine::NativeValue(AppInfo("version", "1.0.0"));
    };
    answers_[{kCommonUtils, "getPackage"}] = [this](auto&) {
        return engine::NativeValue(AppInfo("package", "com.quorvat.ladder"));
    };
    answers_[{kCommonUtils, "getChannelName"}] = [this](auto&) {
        return engine::NativeValue(AppInfo("channel", "xiaomi"));
    };
    answers_[{kCommonUtils, "getCachePath"}] = [this](auto&) {
        // The caller appends "/AppCache".
        std::filesystem::path cache = run_.dataFolder() / "cache";
        std::error_code error;
        // Takes an error code so that a folder that cannot be made does not throw; the path is
        // returned in either case.
        std::filesystem::create_directories(cache, error);
        return engine::NativeValue(cache.string());
    };
    for (const char* notice : {"OnPrivacyFinish", "SetIpInChina", "setOrientation"}) {
        answers_[{kCommonUtils, notice}] = Notice;
    }
    answers_[{kMainActivity, "korrunStartUpFinish"}] = Notice;
    // A desktop has no native speech; the learn mode speaks through the web speech service instead.
    answers_[{kNativeSpeech, "speakText"}] = Notice;
    // A desktop cannot shake: the climb's catches and falls say so in the log instead.
    answers_[{kCommonUtils, "vibrate"}] = [](const engine::NativeCall& call) {
        // A call without a duration is logged as 0 ms instead of failing.
        int ms = call.args.empty() ? 0 : call.args[0].AsInt();
        engine::Log::Debug("Android side: vibrate ", ms, " ms");
        return engine::NativeValue();
    };
    // A desktop window has no status bar or navigation bar.
    answers_[{kScreenUtil, "getTopBarHeight"}] = [](auto&) { return engine::NativeValue(int32_t{0}); };
    answers_[{kScreenUtil, "getBottomNavigationBarHeight"}] = [](auto&) { return engine::NativeValue(int32_t{0}); };
}

// The size is stored only after a successful decode, so a picture that fails leaves the previous
// one's size in place. The error reaches the app as a NativeError.
std::vector<uint8_t> DesktopSide::DecodeToPixels(const std::vector<uint8_t>& bytes, const std::string& name) {
    engine::ImageDecodeResult decoded = engine::DecodeImage(bytes, name);
    if (!decoded) throw engine::NativeError(decoded.error);
    lastWidth_ = decoded.image.width;
    lastHeight_ = decoded.image.height;
    return std::move(decoded.image.rgba);
}

void DesktopSide::AddFiles() {
    // Gives nothing both when the asset is not found and when it cannot be read, so the callers
    // below treat the two alike. A missing path argument still throws.
    auto readAsset = [this](const engine::NativeCall& call) -> std::optional<std::vector<uint8_t>> {
        auto file = run_.assets.FindStreaming(TextArgument(call, 0));
        if (!file) return std::nullopt;
        auto text = engine::ReadFile(*file);
        if (!text) return std::nullopt;
        return std::vector<uint8_t>(text->begin(), text->end());
    };
    answers_[{kFileUtil, "FileIsExistAsset"}] = [this](auto& call) {
        return engine::NativeValue(run_.assets.FindStreaming(TextArgument(call, 0)).has_value());
    };
    answers_[{kFileUtil, "ReadDataAsset"}] = [readAsset](auto& call) {
        auto bytes = readAsset(call);
        // A missing asset is an empty value, not an error, and so differs from a file that exists
        // with no bytes in it.
        return bytes ? engine::NativeValue(std::move(*bytes)) : engine::NativeValue();
    };
    answers_[{kFileUtil, "ReadRGBDataAsset"}] = [this, readAsset](auto& call) {
        auto bytes = readAsset(call);
        if (!bytes) return engine::NativeValue();
        // The asset's path doubles as the picture's name for the decoder.
        return engine::NativeValue(DecodeToPixels(*bytes, TextArgument(call, 0)));
    };
    answers_[{kFileUtil, "ReadRGBDataFromByte"}] = [this](auto& call) {
        if (call.args.empty()) throw engine::NativeError(call.Text() + ": missing argument 0");
        return engine::NativeValue(DecodeToPixels(call.args[0].AsBytes(), "picture bytes"));
    };
    // Width and height are those of the latest successful decode from either source, and 0 before
    // the first. The app has to ask for them before it decodes another picture: after decoding A
    // and then B, both answers describe B.
    answers_[{kFileUtil, "GetRGBDataWidth"}] = [this](auto&) { return engine::NativeValue(int32_t{lastWidth_}); };
    answers_[{kFileUtil, "GetRGBDataHeight"}] = [this](auto&) { return engine::NativeValue(int32_t{lastHeight_}); };
}

}  // namespace host
