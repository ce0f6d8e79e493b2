/*
 * Turns one JSON job into fields on the singleton, checks them and carries out the drawing steps
 * that the pages share. Init runs ParseData, which hands the file's text to ReadJob; the root view
 * then either calls DoIconRound or passes CheckPageJob and pushes what controller() returns. A job
 * that cannot be done goes to Fail, which records the reason in `error` and asks the run to quit
 * but still returns to its caller, so callers must stop on their own by testing `error` or the
 * returned bool.
 */
#include "tools/command/cmd_tool_data.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"
#include "app/resources/texture_util.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "tools/pages/ad_home_view_controller.h"
#include "tools/pages/copy_right_view_controller.h"
#include "tools/pages/icon_view_controller.h"
#include "ui/widgets/ui_image.h"

using engine::Log;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kWindowsDesktopWidth = 1920;
constexpr int kWindowsDesktopHeight = 1080;
constexpr int kColourMax = 255;
/// The fixed job file of `Test`, on the build machine.
constexpr const char* kTestJobFile = "ProductRoot/cmd/test_iconround.json";

// The type is tested before `get`, which would throw on a number or null; a wrongly typed value
// thus falls back to `def` like a missing key.
std::string StringOf(const Json& json, const char* key, const std::string& def) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : def;
}

// "width": "1024" gives 1024, while the bare number 1024 gives `def`. A string that is present
// goes through String2Int whatever it holds, so `def` does not stand in for bad digits.
int IntOf(const Json& json, const char* key, int def) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? Common::String2Int(it->get<std::string>()) : def;
}

/// "r,g,b" or "r,g,b,a" from 0 to 255; a part that is missing or not an integer counts as 0, a missing alpha as
/// opaque.
engine::Color ColourOf(const std::string& text) {
    int parts[4] = {0, 0, 0, kColourMax};
    size_t start = 0;
    // A trailing comma leaves `start` equal to text.size(), where substr still returns an empty
    // part instead of throwing.
    for (int i = 0; i < 4 && start <= text.size(); ++i) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // "300,-5,20" becomes 255, 0, 20, and the loop then breaks at the missing comma, so alpha
        // keeps its preset 255.
        parts[i] = std::clamp(Common::String2Int(part), 0, kColourMax);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return engine::Color::Bytes(parts[0], parts[1], parts[2], parts[3]);
}

/// A folder that cannot be made shows as a file that cannot be written, which names the path.
void MakeParentFolder(const std::string& file) {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare name such as "icon.png" has an empty parent path, so there is no folder to make. The
    // error_code overload reports a failure without throwing.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
}

// A missing width reads as 0 and is refused here; 8192 passes and 8193 does not.
bool IsPossibleSide(int side) {
    return side > 0 && side <= CmdToolData::kMaxScreenSide;
}

}  // namespace

void CmdToolData::Init() {
    picBg = "";
    picOutPut = "";
    ParseData();
}

// The first argument is the program's name, so a true result also guarantees that arguments[1],
// which ParseData reads, exists.
bool CmdToolData::IsCmdMode() {
    return engine::Run::Current().arguments.size() > 1;
}

void CmdToolData::ParseData() {
    if (!IsCmdMode()) return;
    // Stored before the read, so jobFile names the path even when the file turns out to be
    // missing.
    jobFile = engine::Run::Current().arguments[1];
    std::optional<std::string> text = FileUtil::ReadStringAuto(jobFile);
    if (!text) return Fail("there is no job file");
    ReadJob(*text);
}

void CmdToolData::ReadJob(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which has to be
    // tested before anything else is asked of it. Both early returns leave the job's fields as
    // they were.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail("the job file is not JSON");
    if (!json.is_object()) return Fail("the job file is not a JSON object");
    type = StringOf(json, "type", "");
    appid = StringOf(json, "appid", "");
    apptitle = StringOf(json, "apptitle", "");
    picBg = StringOf(json, "picBg", "");
    picOutPut = StringOf(json, "output", "");
    width = IntOf(json, "width", 0);
    height = IntOf(json, "height", 0);
    x = IntOf(json, "x", 0);
    y = IntOf(json, "y", 0);
    // Unlike the numbers, this key must be a real JSON boolean: the string "true" reads as false.
    auto hd = json.find("isHd");
    isHd = hd != json.end() && hd->is_boolean() && hd->get<bool>();
    src = StringOf(json, "src", "");
    dst = StringOf(json, "dst", "");
    radius = IntOf(json, "radius", 0);
    fontSize = IntOf(json, "fontSize", kDefaultFontSize);
    widthText = IntOf(json, "widthText", 0);
    heightText = IntOf(json, "heightText", 0);
    auto colour = json.find("color");
    color = colour != json.end() && colour->is_string() ? ColourOf(colour->get<std::string>()) : engine::Color::Black();
}

// "iconround" has no page, so CheckPageJob would reject it as an unknown type;
// UICmdTool::ShowContent has to handle it before that check.
UIViewController* CmdToolData::controller() const {
    if (type == TypeIcon) return &IconViewControllerCmd::main();
    if (type == TypeAdHome) return &AdHomeViewControllerCmd::main();
    if (type == TypeHuaweiCopyRight) return &CopyRightViewControllerCmd::main();
    return nullptr;
}

void CmdToolData::SetScreen(int w, int h) {
    engine::Screen& screen = engine::Run::Current().screen;
    if (screen.width == w && screen.height == h) return;
    if (Common::isWin()) {
        // The smaller ratio keeps both sides inside the desktop, and small windows grow too: 1024
        // x 500 has ratios 1.875 and 2.16 and becomes 1920 x 937, the half pixel being cut off.
        // Both sides are divisors and must not be 0.
        float scale =
            std::min(static_cast<float>(kWindowsDesktopWidth) / w, static_cast<float>(kWindowsDesktopHeight) / h);
        w = static_cast<int>(w * scale);
        h = static_cast<int>(h * scale);
    }
    screen.width = w;
    screen.height = h;
}

bool CmdToolData::CheckPageJob() {
    if (!controller()) {
        Fail(type.empty() ? "the job names no type" : "there is no job of type \"" + type + "\"");
        return false;
    }
    if (Common::isBlankString(picOutPut)) {
        Fail("the job names no output file");
        return false;
    }
    // The certificate page is exempt, so its job may leave out width and height, which then stay
    // 0.
    if (type != TypeHuaweiCopyRight && (!IsPossibleSide(width) || !IsPossibleSide(height))) {
        Fail("a window of " + std::to_string(width) + " x " + std::to_string(height) + " cannot be made");
        return false;
    }
    return true;
}

bool CmdToolData::SaveScreen() {
    if (Common::isBlankString(picOutPut)) {
        Fail("the job names no output file");
        return false;
    }
    // The capture comes before MakeParentFolder, so a failed one leaves no new folder behind.
    std::shared_ptr<engine::Texture2D> shot = TextureUtil::GetTextureOfScreen();
    if (!shot) {
        Fail("the screen could not be drawn");
        return false;
    }
    MakeParentFolder(picOutPut);
    // A feature graphic goes to stores that refuse an alpha channel.
    bool withAlpha = type != TypeAdHome;
    if (!TextureUtil::SaveTextureToFile(*shot, picOutPut, withAlpha)) {
        Fail("cannot write " + picOutPut);
        return false;
    }
    return true;
}

void CmdToolData::SaveScreenAndQuit() {
    // On failure SaveScreen has already gone through Fail, so Finish is called just for a saved
    // picture.
    if (SaveScreen()) Finish();
}

void CmdToolData::ShowBackground(UIImage* image) const {
    if (Common::isBlankString(picBg)) return;
    std::shared_ptr<engine::Texture2D> tex = LoadTexture::LoadFileAuto(picBg);
    if (!tex) {
        Log::Warn("CmdTool: cannot read the background \"", picBg, "\"");
        return;
    }
    if (image) image->UpdateImageTexture(tex);
}

bool CmdToolData::DoIconRound() {
    if (Common::isBlankString(dst)) {
        Fail("the job names no destination file (\"dst\")");
        return false;
    }
    // A blank source skips the load and ends in the same failure as an unreadable picture.
    std::shared_ptr<engine::Texture2D> tex = Common::isBlankString(src) ? nullptr : LoadTexture::LoadFileAuto(src);
    if (!tex) {
        Fail("cannot read the source picture \"" + src + "\"");
        return false;
    }
    if (radius < 0) {
        Fail("a corner radius of " + std::to_string(radius) + " cannot be drawn");
        return false;
    }
    // The job gives the radius in pixels of the source, while RoundRectTexture takes a fraction of
    // the width: 128 on a picture 512 wide is 0.25.
    float fraction = static_cast<float>(radius) / tex->width();
    std::shared_ptr<engine::Texture2D> round = TextureUtil::RoundRectTexture(*tex, fraction);
    MakeParentFolder(dst);
    if (!TextureUtil::SaveTextureToFile(*round, dst)) {
        Fail("cannot write " + dst);
        return false;
    }
    return true;
}

void CmdToolData::Fail(const std::string& reason) {
    // The first reason is kept because it is the cause; later ones are still logged.
    if (error.empty()) error = reason;
    Log::Warn("CmdTool: ", reason);
    engine::Run::Current().Quit();
}

void CmdToolData::Finish() {
    engine::Run::Current().Quit();
}

void CmdToolData::Test() {
    std::optional<std::string> text = FileUtil::ReadStringFromFile(kTestJobFile);
    if (!text) return;
    // This replaces the fields of the job loaded before, though not jobFile. A successful rounding
    // does not end the run here, but a failed one does through Fail.
    ReadJob(*text);
    DoIconRound();
}
