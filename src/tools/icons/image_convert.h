#pragma once
/// The icon-set generator: from the 1024 × 1024 icon captures of the store-screenshot tool, every icon file that the
/// stores and platforms ask for, once for the phone edition ("icon") and once for the HD edition ("iconhd"): the
/// rounded master and the 512 and 1024 store icons, the iOS sizes, the Android launcher densities, the sizes of
/// several Chinese stores and share targets, and the Windows-store tiles. 63 files per edition.
///
///     ImageConvert::main().OnConvertIcon();   // the screenshot tool's icon-set button
///
/// Sources are read from AppsConfig::RootDirIcon() + "/icon(hd)/icon.jpg" (or .png), files are written under
/// AppsConfig::RootDirOutPut() + "/icon(hd)". Every file is written whole or not at all; a source that cannot be
/// read is skipped and named in the log and in `skipped`.

#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "engine/render/texture2d.h"

struct IconInfo {
    std::string srcPath;
    std::string dstPath;
    int w = 0;
    int h = 0;
};

class ImageConvert : public Singleton<ImageConvert> {
public:
    /// The corner radius of a rounded 1024-pixel icon, in pixels.
    static constexpr int kRoundRectRadiusIcon = 156;
    static constexpr int kIconSize = 1024;
    static constexpr int kStoreIconSize = 512;

    std::vector<int> imageSizeIos;
    std::vector<int> imageSizeAndroid;
    std::vector<std::string> resAndroid;
    std::vector<int> imageSizeQQ;
    std::vector<int> imageSizeShare;
    std::vector<int> imageSizeXiaomi;
    std::vector<int> imageSizeHuawei;
    std::vector<int> imageSizeMicrosoft;
    std::vector<std::string> resMicrosoft;
    /// The resize jobs, in the order they are done.
    std::vector<IconInfo> listItem;
    /// The files that the last generation wrote, and the pictures it could not read or files it could not write.
    std::vector<std::string> written;
    std::vector<std::string> skipped;

    ImageConvert();
    void Init();
    void InitIos(bool ishd);
    void InitAndroid(bool ishd);
    void InitOther(bool ishd, const std::string& dir, const std::vector<int>& listsize);
    void InitMicrosoft(bool ishd);

    /// The whole generation: the job list made anew from the captures there now, both masters, then every job.
    void OnConvertIcon();
    void ConvertMainIcon(bool ishd);
    void DoConvertIcon(const IconInfo& info);
    static std::shared_ptr<engine::Texture2D> RoundRectTexture(const engine::Texture2D& tex);

    static std::string GetIconFile(bool ishd);
    static std::string GetRootDirIconSrc(bool ishd);
    static std::string GetRootDirSaveIcon(bool ishd);

    /// The startup picture and the backgrounds of the app's resource data, fitted into 2048 × 2732 (portrait) or
    /// 2732 × 2048 and written back over themselves.
    void OnConvertBg();
    static std::string GetRootDirResourceData();
    static std::string GetRootDirBg();
    void OnConvertScreenShot() {}

private:
    /// Writes `tex` at w × h to `path`; notes the file as written or skipped.
    void SaveResized(const engine::Texture2D& tex, int w, int h, const std::string& path);
    /// Loads a picture file; null (noted as skipped) when it cannot be read.
    std::shared_ptr<engine::Texture2D> LoadSource(const std::string& path);
};
