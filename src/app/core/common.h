#pragma once
/// The helpers that every part of the app uses: the platform flags, preference booleans stored as 1 and 0, the coin
/// balance, the local clock and the day of use, conversions between screen pixels, world units and canvas units,
/// colour texts, random helpers, text widths, screen capture, and the app's own name, version and cache folder.
/// Nothing here is cached: every call reads the run, the preferences or the Android side afresh.
///
///     if (Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND)) ...;
///     Common::gold(Common::gold() + AppRes::GOLD_SHARE);
///     float w = Common::ScreenToWorldWidth(camera, 540);   // world units for half a 1080-pixel-wide screen
///
/// It is not the layout system, and it holds no state of its own but `isPrivacyFinish`.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/bitmap.h"
#include "engine/scene/color.h"
#include "engine/scene/game_object.h"

namespace engine {
class Camera;
class Button;
class Text;
}  // namespace engine

class Common {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* GAME_DATA_DIR = "GameData";
    static constexpr const char* GAME_DATA_DIR_COMMON = "GameData/common";
    static constexpr const char* GAME_RES_DIR = "GameRes";
    static constexpr const char* RES_CONFIG_DATA = "ConfigData";
    static constexpr const char* RES_CONFIG_DATA_COMMON = "ConfigDataCommon";
    static constexpr const char* THUMB_SUFFIX = "_thumb";
    static constexpr float TOUCH_MOVE_STEP_MIN = 3.0f;
    static std::string rootDirAppCenter() { return "ConfigData/app_center"; }

    // Platform flags: the profile the program started with.
    static bool isMonoPlayer();
    static bool isiOS();
    static bool isAndroid();
    static bool isWeb();
    static bool isPC() { return isMac() || isWin(); }
    static bool isMac() { return false; }
    static bool isWin() { return false; }
    static bool isWinUWP();
    static bool isEditor();

    /// Set once per run by the first `OnPrivacyFinish`.
    static bool& isPrivacyFinish();

    // Preferences and values.
    static bool GetBool(std::string_view key);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool Int2Bool(int v) { return v != 0; }
    static int Bool2Int(bool v) { return v ? 1 : 0; }
    static int gold();
    static void gold(int value);
    static bool GetKeyForFirstRun(std::string_view key);
    static void SetKeyForFirstRun(std::string_view key, bool value);
    static std::string appKeyName();
    static std::string appType();
    static int String2Int(std::string_view str);
    static float String2Float(std::string_view str);
    /// None, "" and exactly one space; nullptr stands for none.
    static bool BlankString(const std::string* str) { return !str || isBlankString(*str); }
    static bool isBlankString(std::string_view str) { return str.empty() || str == " "; }
    static bool JsonDataContainsKey(const Json& data, std::string_view key);
    /// The local clock in milliseconds and seconds since the year 1.
    static int64_t GetCurrentTimeMs();
    static int64_t GetCurrentTimeSecond();
    /// 1 on the first day an installed version is used, 2 from 24 hours after that, and so on.
    static int GetDayIndexOfUse();
    /// Today on the calendar clock, in local time, as "yyyy-MM-dd".
    static std::string GetDateString();
    static float GetBestFitScale(float wContent, float hContent, float wRect, float hRect);
    static float GetMaxFitScale(float wContent, float hContent, float wRect, float hRect);

    // Colours and chance.
    static std::string Color2RGBString(engine::Color color);
    /// "r,g,b" with values from 0 to 255; alpha 1.
    static engine::Color RGBString2Color(std::string_view strrgb);
    /// "r,g,b" or "r,g,b,a" with values from 0 to 255. Fewer than three parts: nothing.
    static std::optional<engine::Color> RGBString2ColorA(std::string_view strrgb);
    static int RandomRange(int min, int max);
    static std::vector<int> RandomIndex(int size, int newsize);
    static std::string RandomString(std::string_view str);

    // Geometry. The camera's orthographic size is half the visible world height.
    static float GetCameraWorldSizeWidth(const engine::Camera& cam);
    static glm::vec2 GetWorldSize(const engine::Camera& cam);
    static float ScreenToWorldWidth(const engine::Camera& cam, float w);
    static float ScreenToWorldHeight(const engine::Camera& cam, float h);
    static float WorldToScreenWidth(const engine::Camera& cam, float w);
    static float WorldToScreenHeight(const engine::Camera& cam, float h);
    static glm::vec2 ScreenToWorldSize(const engine::Camera& cam, glm::vec2 size);
    static glm::vec2 WorldToScreenSize(const engine::Camera& cam, glm::vec2 size);
    static float ScreenToCanvasWidth(glm::vec2 canvasSize, float w);
    static float ScreenToCanvasHeigt(glm::vec2 canvasSize, float h);
    static float CanvasToScreenWidth(glm::vec2 canvasSize, float w);
    static float CanvasToScreenHeight(glm::vec2 canvasSize, float h);
    static glm::vec2 ScreenToCanvasSize(glm::vec2 canvasSize, glm::vec2 rectSize);
    static glm::vec2 CanvasToScreenSize(glm::vec2 canvasSize, glm::vec2 rectSize);
    static float WorldToCanvasWidth(const engine::Camera& cam, glm::vec2 canvasSize, float w);
    static float WorldToCanvasHeight(const engine::Camera& cam, glm::vec2 canvasSize, float h);
    static float CanvasToWorldWidth(const engine::Camera& cam, glm::vec2 canvasSize, float w);
    static float CanvasToWorldHeight(const engine::Camera& cam, glm::vec2 canvasSize, float h);
    static glm::vec2 ScreenToCanvasPoint(glm::vec2 canvasSize, glm::vec2 pt);
    static glm::vec2 CanvasToScreenPoint(glm::vec2 canvasSize, glm::vec2 pt);
    static glm::vec2 WorldToScreenPoint(const engine::Camera& cam, glm::vec3 pt);
    static glm::vec2 WorldToCanvasPoint(const engine::Camera& cam, glm::vec2 canvasSize, glm::vec3 pt);
    static engine::Rect WorldToScreenRect(const engine::Camera& cam, engine::Rect rc);
    static engine::Rect ScreenToWorldTRect(const engine::Camera& cam, engine::Rect rc);
    static engine::Rect GetRectOfBounds(glm::vec3 center, glm::vec3 size);
    /// The box around the object's renderers (meshes and sprites), in world units; zero when it has none.
    static glm::vec3 GetObjBoundSize(const engine::GameObject& obj);
    static glm::vec3 GetObjBoundCenter(const engine::GameObject& obj);

    // Camera, input and text.
    static engine::Camera* GetMainCamera();
    static glm::vec2 GetInputPosition();
    static glm::vec3 GetInputPositionWorld(const engine::Camera& cam);
    static float GetStringLength(std::string_view text, std::string_view fontName, float fontSize);
    static engine::Text* GetButtonText(const engine::Button& btn);
    static float GetButtonTextWidth(const engine::Button& btn, std::string_view str);
    static void SetButtonTextWidth(engine::Button& btn, const std::string& str, float w, bool isFitWidth = true);
    static void SetButtonText(engine::Button& btn, const std::string& str, float offset = 0, bool isFitWidth = true);

    // Screen capture, written as PNG to `savepath` (the data folder's "Screenshot.png" when empty).
    static bool CaptureScreen();
    static std::optional<engine::Bitmap> CaptureScreenshotRect(engine::Rect rect, const std::string& savepath = {});

    // The app itself, from the Android side (AppInfo).
    static std::string GetAppName();
    static std::string GetAppVersion();
    static std::string GetAppPackage();
    static std::string GetChannelName();
    static std::string GetCachePath();
    static void KorrunStartUpFinish();
    static void EnableAdSplash();
    static void SetIpInChina(bool isin);
    static void SetOrientation(int orientaion);
    /// The app's name for people: "APP_NAME" (or "APP_NAME_HD" in the pad edition), cut before a late "HD".
    static std::string GetAppNameDisplay();
    /// Deletes the files directly in the cache folder; its subfolders stay.
    static void CleanCache();
    /// Once per run: tells the Android side and starts the app's statistics and ads.
    static void OnPrivacyFinish();
};

/// A second set of build flags, read the same way.
class Platform2 {
public:
    static bool isMonoPlayer() { return Common::isMonoPlayer(); }
    static bool isiOS() { return Common::isiOS(); }
    static bool isAndroid() { return Common::isAndroid(); }
    static bool isWeb() { return Common::isWeb(); }
    static bool isPC() { return Common::isPC(); }
    static bool isMac() { return Common::isMac(); }
    static bool isWin() { return Common::isWin(); }
    static bool isWinUWP() { return Common::isWinUWP(); }
    static bool isCloudRes() { return false; }
};
