#include "app/core/common.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/app_info.h"
#include "app/core/root_hooks.h"
#include "app/language/language.h"
#include "app/util/json_util.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/image_io.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"

namespace {

struct CommonState {
    bool isPrivacyFinish = false;
};

constexpr const char* KEY_GAME_GOLD = "KEY_GAME_GOLD";
constexpr const char* KEY_FIRST_USE = "key_app_first_use_";
constexpr const char* KEY_FIRST_USE_SECOND = "key_app_first_use_second_";
constexpr int64_t kSecondsPerDay = 86400;
// Milliseconds from the year 1 to 1970, in the proleptic Gregorian calendar.
constexpr int64_t kMsFromYearOneToUnix = 62135596800000LL;
constexpr float kColorMax = 255.0f;
constexpr const char* kScreenshotName = "Screenshot.png";

engine::Run& run() {
    return engine::Run::Current();
}

engine::Preferences& prefs() {
    return run().prefs();
}

/// Half the screen height as an integer, as every screen/world conversion takes it.
float HalfScreenHeight() {
    int half = run().screen.height / 2;
    return static_cast<float>(half);
}

float ScreenWidth() {
    return static_cast<float>(run().screen.width);
}

float ScreenHeight() {
    return static_cast<float>(run().screen.height);
}

int ParseIntOrZero(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool WritePng(const engine::Bitmap& image, const std::string& savepath) {
    std::filesystem::path path =
        savepath.empty() ? run().dataFolder() / kScreenshotName : std::filesystem::path(savepath);
    std::vector<uint8_t> png = engine::EncodePng(image);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        engine::Log::Warn("Screenshot: cannot write ", path.string());
        return false;
    }
    engine::Log::Debug("截屏了一张图片: ", path.string());
    return true;
}

}  // namespace

bool Common::isMonoPlayer() {
    const engine::Profile& profile = run().profile;
    return profile.editor || profile.IsDesktopPlayer();
}
bool Common::isiOS() {
    return run().profile.IsIOS();
}
bool Common::isAndroid() {
    return run().profile.IsAndroid();
}
bool Common::isWeb() {
    return run().profile.IsWeb();
}
bool Common::isWinUWP() {
    return run().profile.IsWindowsStore();
}
bool Common::isEditor() {
    return run().profile.editor;
}

bool& Common::isPrivacyFinish() {
    return run().Main<CommonState>().isPrivacyFinish;
}

bool Common::GetBool(std::string_view key) {
    return prefs().GetInt(key, 0) != 0;
}

bool Common::GetBool(std::string_view key, bool defaultValue) {
    return prefs().GetInt(key, Bool2Int(defaultValue)) != 0;
}

void Common::SetBool(std::string_view key, bool value) {
    prefs().SetInt(key, Bool2Int(value));
}

int Common::gold() {
    return prefs().GetInt(KEY_GAME_GOLD, 0);
}

void Common::gold(int value) {
    prefs().SetInt(KEY_GAME_GOLD, value);
}

bool Common::GetKeyForFirstRun(std::string_view key) {
    return GetBool(std::string(key) + "_" + GetAppVersion(), true);
}

void Common::SetKeyForFirstRun(std::string_view key, bool value) {
    SetBool(std::string(key) + "_" + GetAppVersion(), value);
}

std::string Common::appKeyName() {
    return Config::main().appKeyName();
}

std::string Common::appType() {
    return Config::main().appKeyType();
}

int Common::String2Int(std::string_view str) {
    return ParseIntOrZero(str);
}

float Common::String2Float(std::string_view str) {
    float value = 0;
    auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    return error == std::errc() && end == str.data() + str.size() ? value : 0.0f;
}

bool Common::JsonDataContainsKey(const Json& data, std::string_view key) {
    return JsonUtil::ContainsKey(data, key);
}

int64_t Common::GetCurrentTimeMs() {
    auto now = run().time.Now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return unixMs + kMsFromYearOneToUnix + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

std::string Common::GetDateString() {
    std::time_t seconds = std::chrono::system_clock::to_time_t(run().time.Now());
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[sizeof "yyyy-MM-dd" + 8] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

int64_t Common::GetCurrentTimeSecond() {
    return GetCurrentTimeMs() / 1000;
}

int Common::GetDayIndexOfUse() {
    std::string version = GetAppVersion();
    if (!GetBool(KEY_FIRST_USE + version)) {
        SetBool(KEY_FIRST_USE + version, true);
        prefs().SetString(KEY_FIRST_USE_SECOND + version, std::to_string(GetCurrentTimeSecond()));
    }
    std::string stored = prefs().GetString(KEY_FIRST_USE_SECOND + version);
    int64_t first = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), first);
    auto days = static_cast<int32_t>((GetCurrentTimeSecond() - first) / kSecondsPerDay);
    return std::max(days, 0) + 1;
}

float Common::GetBestFitScale(float wContent, float hContent, float wRect, float hRect) {
    if (wRect == 0 || hRect == 0) return 1;
    return std::min(wRect / wContent, hRect / hContent);
}

float Common::GetMaxFitScale(float wContent, float hContent, float wRect, float hRect) {
    if (wRect == 0 || hRect == 0) return 1;
    return std::max(wRect / wContent, hRect / hContent);
}

std::string Common::Color2RGBString(engine::Color color) {
    auto channel = [](float v) { return std::to_string(static_cast<int>(v * kColorMax)); };
    return channel(color.r) + "," + channel(color.g) + "," + channel(color.b);
}

engine::Color Common::RGBString2Color(std::string_view strrgb) {
    size_t first = strrgb.find(',');
    size_t second = first == std::string_view::npos ? std::string_view::npos : strrgb.find(',', first + 1);
    std::string_view r = strrgb.substr(0, first);
    std::string_view g =
        first == std::string_view::npos ? std::string_view() : strrgb.substr(first + 1, second - first - 1);
    std::string_view b = second == std::string_view::npos ? std::string_view() : strrgb.substr(second + 1);
    return {ParseIntOrZero(r) / kColorMax, ParseIntOrZero(g) / kColorMax, ParseIntOrZero(b) / kColorMax, 1};
}

std::optional<engine::Color> Common::RGBString2ColorA(std::string_view strrgb) {
    std::vector<std::string_view> parts = SplitCommas(strrgb);
    if (parts.size() < 3) return std::nullopt;
    float alpha = parts.size() > 3 ? ParseIntOrZero(parts[3]) / kColorMax : 1.0f;
    return engine::Color{ParseIntOrZero(parts[0]) / kColorMax, ParseIntOrZero(parts[1]) / kColorMax,
                         ParseIntOrZero(parts[2]) / kColorMax, alpha};
}

int Common::RandomRange(int min, int max) {
    return run().random.Range(min, max);
}

std::vector<int> Common::RandomIndex(int size, int newsize) {
    std::vector<int> remaining(std::max(size, 0));
    for (int i = 0; i < size; ++i) remaining[i] = i;
    std::vector<int> picked;
    for (int n = 0; n < newsize && !remaining.empty(); ++n) {
        int at = RandomRange(0, static_cast<int>(remaining.size()));
        picked.push_back(remaining[at]);
        remaining.erase(remaining.begin() + at);
    }
    return picked;
}

std::string Common::RandomString(std::string_view str) {
    std::u32string chars = engine::DecodeUtf8(str);
    std::string out;
    for (int index : RandomIndex(static_cast<int>(chars.size()), static_cast<int>(chars.size())))
        engine::AppendUtf8(out, chars[index]);
    return out;
}

float Common::GetCameraWorldSizeWidth(const engine::Camera& cam) {
    return cam.orthographicSize * ScreenWidth() / ScreenHeight();
}

glm::vec2 Common::GetWorldSize(const engine::Camera& cam) {
    return {2 * cam.orthographicSize * ScreenWidth() / ScreenHeight(), 2 * cam.orthographicSize};
}

float Common::ScreenToWorldWidth(const engine::Camera& cam, float w) {
    return cam.orthographicSize * w / HalfScreenHeight();
}

float Common::ScreenToWorldHeight(const engine::Camera& cam, float h) {
    return cam.orthographicSize * h / HalfScreenHeight();
}

float Common::WorldToScreenWidth(const engine::Camera& cam, float w) {
    return HalfScreenHeight() * w / cam.orthographicSize;
}

float Common::WorldToScreenHeight(const engine::Camera& cam, float h) {
    return HalfScreenHeight() * h / cam.orthographicSize;
}

glm::vec2 Common::ScreenToWorldSize(const engine::Camera& cam, glm::vec2 size) {
    return {ScreenToWorldWidth(cam, size.x), ScreenToWorldHeight(cam, size.y)};
}

glm::vec2 Common::WorldToScreenSize(const engine::Camera& cam, glm::vec2 size) {
    return {WorldToScreenWidth(cam, size.x), WorldToScreenHeight(cam, size.y)};
}

float Common::ScreenToCanvasWidth(glm::vec2 canvasSize, float w) {
    return canvasSize.x * w / ScreenWidth();
}

float Common::ScreenToCanvasHeigt(glm::vec2 canvasSize, float h) {
    return canvasSize.y * h / ScreenHeight();
}

float Common::CanvasToScreenWidth(glm::vec2 canvasSize, float w) {
    return ScreenWidth() * w / canvasSize.x;
}

float Common::CanvasToScreenHeight(glm::vec2 canvasSize, float h) {
    return ScreenHeight() * h / canvasSize.y;
}

glm::vec2 Common::ScreenToCanvasSize(glm::vec2 canvasSize, glm::vec2 rectSize) {
    return {ScreenToCanvasWidth(canvasSize, rectSize.x), ScreenToCanvasHeigt(canvasSize, rectSize.y)};
}

glm::vec2 Common::CanvasToScreenSize(glm::vec2 canvasSize, glm::vec2 rectSize) {
    return {CanvasToScreenWidth(canvasSize, rectSize.x), CanvasToScreenHeight(canvasSize, rectSize.y)};
}

float Common::WorldToCanvasWidth(const engine::Camera& cam, glm::vec2 canvasSize, float w) {
    return canvasSize.x * WorldToScreenWidth(cam, w) / ScreenWidth();
}

float Common::WorldToCanvasHeight(const engine::Camera& cam, glm::vec2 canvasSize, float h) {
    return canvasSize.y * WorldToScreenHeight(cam, h) / ScreenHeight();
}

float Common::CanvasToWorldWidth(const engine::Camera& cam, glm::vec2 canvasSize, float w) {
    return ScreenToWorldWidth(cam, ScreenWidth() * w / canvasSize.x);
}

float Common::CanvasToWorldHeight(const engine::Camera& cam, glm::vec2 canvasSize, float h) {
    return ScreenToWorldHeight(cam, ScreenHeight() * h / canvasSize.y);
}

glm::vec2 Common::ScreenToCanvasPoint(glm::vec2 canvasSize, glm::vec2 pt) {
    return {canvasSize.x * pt.x / ScreenWidth(), canvasSize.y * pt.y / ScreenHeight()};
}

glm::vec2 Common::CanvasToScreenPoint(glm::vec2 canvasSize, glm::vec2 pt) {
    return {pt.x * ScreenWidth() / canvasSize.x, pt.y * ScreenHeight() / canvasSize.y};
}

glm::vec2 Common::WorldToScreenPoint(const engine::Camera& cam, glm::vec3 pt) {
    glm::vec3 screen = cam.WorldToScreenPoint({pt.x, pt.y, 0});
    return {screen.x, screen.y};
}

glm::vec2 Common::WorldToCanvasPoint(const engine::Camera& cam, glm::vec2 canvasSize, glm::vec3 pt) {
    return ScreenToCanvasPoint(canvasSize, WorldToScreenPoint(cam, pt));
}

engine::Rect Common::WorldToScreenRect(const engine::Camera& cam, engine::Rect rc) {
    glm::vec3 position = cam.WorldToScreenPoint({rc.x, rc.y, 0});
    glm::vec2 size = WorldToScreenSize(cam, rc.Size());
    return {position.x, position.y, size.x, size.y};
}

engine::Rect Common::ScreenToWorldTRect(const engine::Camera& cam, engine::Rect rc) {
    glm::vec3 position = cam.ScreenToWorldPoint({rc.x, rc.y, 0});
    glm::vec2 size = ScreenToWorldSize(cam, rc.Size());
    return {position.x, position.y, size.x, size.y};
}

engine::Rect Common::GetRectOfBounds(glm::vec3 center, glm::vec3 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

namespace {

engine::BoundingBox RendererBounds(const engine::GameObject& obj) {
    engine::BoundingBox box;
    if (auto* mesh = obj.GetComponent<engine::MeshRenderer>(); mesh && mesh->mesh) {
        box.Add(mesh->mesh->Bounds().Transformed(obj.localToWorld()));
    }
    if (auto* sprite = obj.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite) {
        const engine::Sprite& s = *sprite->sprite;
        glm::vec3 half(s.width / s.pixelsPerUnit / 2, s.height / s.pixelsPerUnit / 2, 0);
        engine::BoundingBox local;
        local.Add(-half);
        local.Add(half);
        box.Add(local.Transformed(obj.localToWorld()));
    }
    return box;
}

}  // namespace

glm::vec3 Common::GetObjBoundSize(const engine::GameObject& obj) {
    engine::BoundingBox box = RendererBounds(obj);
    return box.empty ? glm::vec3(0) : box.Size();
}

glm::vec3 Common::GetObjBoundCenter(const engine::GameObject& obj) {
    engine::BoundingBox box = RendererBounds(obj);
    return box.empty ? obj.position() : box.Center();
}

engine::Camera* Common::GetMainCamera() {
    for (const char* name : {"Main Camera", "MainCamera"}) {
        if (engine::GameObject* object = run().scene.FindObject(name)) {
            if (auto* camera = object->GetComponent<engine::Camera>()) return camera;
        }
    }
    return nullptr;
}

glm::vec2 Common::GetInputPosition() {
    auto* input = run().FindSystem<engine::Input>();
    if (!input) return {0, 0};
    if (input->touchCount() > 0) return input->GetTouch(0).position;
    return input->pointerPosition();
}

glm::vec3 Common::GetInputPositionWorld(const engine::Camera& cam) {
    glm::vec2 point = GetInputPosition();
    return cam.ScreenToWorldPoint({point.x, point.y, 0});
}

float Common::GetStringLength(std::string_view text, std::string_view fontName, float fontSize) {
    auto& fonts = run().EnsureSystem<engine::TextSystem>().fonts;
    engine::TextStyle style;
    style.font = std::string(fontName);
    style.fontSize = fontSize;
    return engine::PreferredTextWidth(fonts, style, text);
}

engine::Text* Common::GetButtonText(const engine::Button& btn) {
    engine::GameObject* child = btn.object().Find("Text");
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

float Common::GetButtonTextWidth(const engine::Button& btn, std::string_view str) {
    engine::Text* text = GetButtonText(btn);
    return GetStringLength(str, AppString::STR_FONT_NAME, text ? text->fontSize : 0);
}

void Common::SetButtonTextWidth(engine::Button& btn, const std::string& str, float w, bool isFitWidth) {
    if (engine::Text* text = GetButtonText(btn)) text->SetText(str);
    if (isFitWidth && btn.object().isRect()) btn.object().SetSizeDelta({w, btn.object().rect()->sizeDelta.y});
}

void Common::SetButtonText(engine::Button& btn, const std::string& str, float offset, bool isFitWidth) {
    SetButtonTextWidth(btn, str, std::max(offset, 0.0f) + GetButtonTextWidth(btn, str), isFitWidth);
}

bool Common::CaptureScreen() {
    auto& graphics = run().EnsureSystem<engine::Graphics>();
    if (!graphics.Draw()) return false;
    return WritePng(graphics.Capture(), {});
}

std::optional<engine::Bitmap> Common::CaptureScreenshotRect(engine::Rect rect, const std::string& savepath) {
    auto& graphics = run().EnsureSystem<engine::Graphics>();
    if (!graphics.Draw()) return std::nullopt;
    engine::Bitmap screen = graphics.Capture();
    // The rectangle is in screen pixels from the bottom left; bitmap rows run from the top.
    int x0 = std::clamp(static_cast<int>(rect.x), 0, screen.width);
    int y0 = std::clamp(static_cast<int>(rect.y), 0, screen.height);
    int w = std::clamp(static_cast<int>(rect.width), 0, screen.width - x0);
    int h = std::clamp(static_cast<int>(rect.height), 0, screen.height - y0);
    engine::Bitmap part{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int row = 0; row < h; ++row) {
        const uint8_t* from = screen.Pixel(x0, screen.height - y0 - h + row);
        std::copy(from, from + static_cast<size_t>(w) * 4, part.Pixel(0, row));
    }
    WritePng(part, savepath);
    return part;
}

std::string Common::GetAppName() {
    return AppInfo::GetAppName();
}
std::string Common::GetAppVersion() {
    return AppInfo::GetAppVersion();
}
std::string Common::GetAppPackage() {
    return AppInfo::GetAppPackage();
}
std::string Common::GetChannelName() {
    return AppInfo::GetChannelName();
}
std::string Common::GetCachePath() {
    return AppInfo::GetCachePath();
}
void Common::KorrunStartUpFinish() {
    AppInfo::KorrunStartUpFinish();
}
void Common::EnableAdSplash() {
    AppInfo::EnableAdSplash();
}
void Common::SetIpInChina(bool isin) {
    AppInfo::SetIpInChina(isin);
}
void Common::SetOrientation(int orientaion) {
    AppInfo::SetOrientation(orientaion);
}

std::string Common::GetAppNameDisplay() {
    GetAppName();  // asked as the Android side expects; the shown name comes from the language tables
    std::string name = Language::main().GetString(AppGate::appForPad() ? AppString::APP_NAME_HD : AppString::APP_NAME);
    size_t hd = name.find("HD");
    if (hd != std::string::npos && hd > 0) name = name.substr(0, hd);
    // "Sky Ladder HD" leaves a space before the cut.
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

void Common::CleanCache() {
    std::string folder = GetCachePath();
    if (isBlankString(folder)) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) || entry.is_symlink(error)) std::filesystem::remove(entry.path(), error);
    }
}

void Common::OnPrivacyFinish() {
    if (isPrivacyFinish()) return;
    isPrivacyFinish() = true;
    AppInfo::OnPrivacyFinish();
    RootHooks::main().OnPrivacyFinish();
}
