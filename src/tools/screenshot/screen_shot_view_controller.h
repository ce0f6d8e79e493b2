#pragma once
/// The store-screenshot tool: walks the table of store devices and languages (screen_device_info.h), shows each page
/// of the app at the device's size (screen_shot_config.h), captures the screen into files under the product's output
/// folder, and then makes the images of the remaining devices by resizing. The automatic run does all of it; the
/// panel's buttons step through devices, languages and pages by hand.
///
///     SetRootViewController(&ScreenShotViewController::main());   // a desktop player with no job file
///
/// The screen is an off-screen target, so every capture is drawn at its device's true size whatever the monitor.
/// Captures never replace a file (clear the output folder to capture anew); derived images always do.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "tools/screenshot/screen_shot_config.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_view.h"

namespace engine {
class Button;
class RenderTexture;
class Text;
class Texture2D;
}  // namespace engine

/// How a run with no one at the panel goes: `ladder-tools --all` turns it on before the tool starts. The tool then
/// presses the automatic run and the icon-set button itself, reports each file, gives up on a page that never
/// finishes or a file that cannot be written, and ends the run.
struct ScreenShotUnattended : Singleton<ScreenShotUnattended> {
    /// Game seconds a page may take to report itself finished.
    static constexpr float kPageTimeout = 600;

    bool on = false;
    /// Told of every file written and of the steps of the run.
    std::function<void(const std::string&)> progress;
    /// Why the run failed; empty while it goes well.
    std::string error;
    int captures = 0;
    int derived = 0;
    /// Captures whose file was already there, and the folders that hold them.
    int kept = 0;
    std::set<std::string> keptIn;
    /// What the maker must see to before the pictures go to a store, each said once, in the order it came up.
    std::vector<std::string> warnings;

    void Report(const std::string& line) const {
        if (progress) progress(line);
    }
    void Warn(const std::string& line) {
        if (on && std::find(warnings.begin(), warnings.end(), line) == warnings.end()) warnings.push_back(line);
    }
};

class UIScreenShotController : public UIView, public SceneMain<UIScreenShotController> {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::Text> textScreen;
    engine::Ref<engine::Button> btnClear;

    std::vector<ScreenShotInfo> listDevice;
    ScreenShotInfo deviceInfoNow;
    int indexScreenShot = 0;
    int totalScreenShot = 0;
    int indexDevice = 0;
    /// A device step was clicked: the page is shown once the screen has its new size.
    bool isClickNextPreDevice = false;
    int64_t tickTotalTimeSecond = 0;
    bool isRunDoAutoSaveOneScreenShot = false;
    bool isAllMainDeviceFinish = false;
    ShotItemInfo shotItemInfo;
    ScreenShotConfig screenShotConfig;

    static void Describe(engine::ClassBuilder<UIScreenShotController>& c);
    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;
    virtual void CreateGameShot() {}

    // The panel's buttons.
    void OnClickDeviceNext();
    void OnClickDevicePre();
    void OnClickLanguageCN();
    void OnClickLanguageEn();
    void OnClickScreenShotNext();
    void OnClickScreenShotPre();
    void OnClickClearScreenShot();
    void OnClickBtnWeibo();
    void OnClickBtnIcon();
    void OnClickBtnAdHome();
    void OnClickBtnCopyRight();
    void OnClickBtnIconConvert();
    void OnClickBtnPngConVert();
    void OnPngConVert();
    void OnClickSave();
    void OnClickSaveAuto();
    void GotoMainScene();

    void GotoDevice(int idx);
    void OnGotoScrenShot(int idx);
    void GotoScrenShot(int idx) { OnGotoScrenShot(idx); }
    void InitShowShot();
    void OnUIDidFinishCallBack();
    void DoClickSave();
    void OnSave();
    /// Writes the capture of the page shown; false when it could not be drawn or written.
    bool DoSave();
    void SetScreen(int w, int h);
    void UpdateTitle();
    void UpdateTotal();
    void LoadShot();
    void ShowScreenShotUI(bool isShow);

    /// What the tool captures: the screen as drawn, or the main camera's view alone into a picture `w` x `h`
    /// (no page uses the camera, since each shows canvases). Null when nothing could be drawn.
    std::shared_ptr<engine::Texture2D> GetTextureOfScreen();
    std::shared_ptr<engine::Texture2D> GetTextureOfCamera(float w, float h);
    /// A render target of the picture's size holding a copy of it; null with no GL context.
    std::shared_ptr<engine::RenderTexture> CreateRenderTexture(const engine::Texture2D& tex);
    /// Writes what the target holds as a PNG, replacing the file; false when it could not be read or written.
    bool SaveRenderTextureToPNG(engine::RenderTexture& rt, const std::string& filepath);
    /// Shows page `idx` one frame from now, once the window has taken the page's size.
    engine::Sequence GotoScrenShotNextFrame(int idx);

    std::string GetSaveDir(const ScreenShotInfo& info) const;
    std::string GetSaveScreenShotFilePath(const ScreenShotInfo& info, bool isPng) const;
    static std::string GetRootDirOutPut();
    static std::string GetRootDirIcon();
    std::string GetLanguageNameKey() const;
    std::string GetDeviceNameKey() const;

    void OnDeviceNext(bool isMain, bool& isfind);
    void OnDevicePre(bool isMain);
    int GetFirstDevice(bool isMain) const;
    int GetLastDevice(bool isMain) const;
    int FindDeviceByName(const std::string& name) const;
    void InitConvertDevice(bool& isfind);
    void DoAutoSaveOneScreenShot();
    void DoConvertScreenImageSize();
    void OnScreenShotImageConvert();
    /// The main entry whose shape is closest to `info`'s (aspect ratios within 0.1), or null.
    const ScreenShotInfo* GetMainDevice(const ScreenShotInfo& info) const;
    void OnConvertImage();

    /// Seconds to give the window after a change of size: 0.1 in the editor, 0.2 on Windows, 3 elsewhere.
    float delayTimeDeviceChange() const;

private:
    engine::Sequence SaveAfterDelay();
    void CurrentDevice(int idx);
    void ApplyDevice(bool setScreen);
    void ShowIfSized();
    /// Seconds since the automatic run started, in the tool's own clock.
    int64_t ElapsedSeconds() const;
    void WatchPage();
    void FailUnattended(const std::string& reason);
    void FinishUnattended();
    /// Notes a capture that was not taken because its file is there from an earlier run.
    void KeepCapture(const std::string& file);
    /// Every page starts from the records of a new player, whatever the pages before it scored or switched.
    void StageRecords();

    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

class ScreenShotViewController : public NaviViewController, public Singleton<ScreenShotViewController> {
public:
    static constexpr const char* kPrefab = "Common/Prefab/ScreenShot/UIScreenShotController";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UIScreenShotController> ui;

    void Init();
    void ViewDidLoad() override;
    void LayOutView() override;
};
