/*
 * Resizes pictures in bulk: one captured icon per edition becomes the files for stores and
 * platforms, and backgrounds are fitted into a fixed box in place. OnConvertIcon rebuilds the job
 * list, has ConvertMainIcon write the store icons and the rounded master, then runs the jobs
 * through DoConvertIcon. That order is needed because many jobs read the master, icon_android.png.
 * LoadSource and SaveResized record results in `written` and `skipped`; OnConvertIcon empties both
 * lists first, while OnConvertBg adds to them.
 */
#include "tools/icons/image_convert.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"
#include "app/resources/texture_util.h"
#include "engine/scene/log.h"
#include "tools/apps_config.h"

using engine::Log;

namespace {

constexpr int kBgLongSide = 2732;
constexpr int kBgShortSide = 2048;

std::string EditionFolder(bool ishd) {
    return ishd ? "iconhd" : "icon";
}

// The comparison is case-sensitive: `.JPG` does not match, nor does `.jpeg`.
bool HasPictureExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    return ext == ".png" || ext == ".jpg";
}

}  // namespace

// imageSizeAndroid pairs with resAndroid by index, and imageSizeMicrosoft with resMicrosoft, so
// the lists of a pair must keep equal length and order. The 88 belongs to Square44x44Logo at scale
// 200, twice 44; 24 stands twice because two tiles share that size.
ImageConvert::ImageConvert()
    : imageSizeIos{20, 29, 40, 50, 57, 58, 60, 72, 76, 80, 87, 100, 114, 120, 144, 152, 167, 180, 1024},
      imageSizeAndroid{72, 48, 96, 144, 192},
      resAndroid{"mipmap-hdpi", "mipmap-mdpi", "mipmap-xhdpi", "mipmap-xxhdpi", "mipmap-xxxhdpi"},
      imageSizeQQ{16},
      imageSizeShare{16, 28, 80, 120, 108, 512},
      imageSizeXiaomi{90, 136, 168, 192, 224},
      imageSizeHuawei{216},
      imageSizeMicrosoft{88, 24, 24, 300, 50, 48},
      resMicrosoft{"Square44x44Logo.scale-200",
                   "Square44x44Logo.targetsize-24",
                   "Square44x44Logo.targetsize-24_altform-unplated",
                   "Square150x150Logo.scale-200",
                   "StoreLogo",
                   "LockScreenLogo.scale-200"} {}

void ImageConvert::Init() {
    // Without this a second Init would append the same jobs again.
    listItem.clear();
    for (bool ishd : {false, true}) InitIos(ishd);
    for (bool ishd : {false, true}) InitAndroid(ishd);
    for (bool ishd : {false, true}) InitOther(ishd, "qq", imageSizeQQ);
    for (bool ishd : {false, true}) InitOther(ishd, "share", imageSizeShare);
    for (bool ishd : {false, true}) InitOther(ishd, "xiaomi", imageSizeXiaomi);
    for (bool ishd : {false, true}) InitOther(ishd, "huawei", imageSizeHuawei);
    for (bool ishd : {false, true}) InitMicrosoft(ishd);
}

void ImageConvert::InitIos(bool ishd) {
    std::string save = GetRootDirSaveIcon(ishd);
    for (int size : imageSizeIos) {
        // GetIconFile looks at the disk, so the choice between .jpg and .png is settled when the
        // list is built, not when the job runs.
        listItem.push_back({GetIconFile(ishd), save + "/ios/icon_" + std::to_string(size) + ".png", size, size});
    }
}

void ImageConvert::InitAndroid(bool ishd) {
    std::string save = GetRootDirSaveIcon(ishd);
    for (size_t i = 0; i < imageSizeAndroid.size(); ++i) {
        int size = imageSizeAndroid[i];
        // Just the path is noted here; ConvertMainIcon has to write this rounded master before the
        // job runs.
        listItem.push_back(
            {save + "/icon_android.png", save + "/android/" + resAndroid[i] + "/app_icon.png", size, size});
    }
}

void ImageConvert::InitOther(bool ishd, const std::string& dir, const std::vector<int>& listsize) {
    std::string save = GetRootDirSaveIcon(ishd) + "/" + dir;
    for (int size : listsize) {
        std::string n = std::to_string(size);
        // Each size gives two files, one from the plain capture and one from the rounded master:
        // `share` with 16 gives share/icon_16.png and share/icon_android_16.png.
        listItem.push_back({GetIconFile(ishd), save + "/icon_" + n + ".png", size, size});
        listItem.push_back(
            {GetRootDirSaveIcon(ishd) + "/icon_android.png", save + "/icon_android_" + n + ".png", size, size});
    }
}

void ImageConvert::InitMicrosoft(bool ishd) {
    std::string save = GetRootDirSaveIcon(ishd);
    for (size_t i = 0; i < imageSizeMicrosoft.size(); ++i) {
        int size = imageSizeMicrosoft[i];
        listItem.push_back({save + "/icon_android.png", save + "/microsoft/" + resMicrosoft[i] + ".png", size, size});
    }
}

void ImageConvert::OnConvertIcon() {
    // The sources are taken as they are at the press: an icon captured after an earlier press is used at once.
    Init();
    written.clear();
    skipped.clear();
    ConvertMainIcon(false);
    ConvertMainIcon(true);
    for (const IconInfo& info : listItem) DoConvertIcon(info);
}

void ImageConvert::ConvertMainIcon(bool ishd) {
    std::string source = GetIconFile(ishd);
    // An edition without a capture is passed over with no entry in `skipped`; a file that is there
    // but cannot be read gets one.
    if (!FileUtil::FileIsExist(source)) return;
    std::string save = GetRootDirSaveIcon(ishd);
    FileUtil::CreateDir(save);
    Log::Debug("ImageConvert icon_path=", source);
    std::shared_ptr<engine::Texture2D> tex = LoadSource(source);
    if (!tex) return;
    std::shared_ptr<engine::Texture2D> round = RoundRectTexture(*tex);
    std::string master = save + "/icon_android.png";
    SaveResized(*round, round->width(), round->height(), master);
    // These two are made from the master as read back from disk; if that fails, they are left out
    // and the master is noted in `skipped`.
    if (std::shared_ptr<engine::Texture2D> saved = LoadSource(master)) {
        SaveResized(*saved, kStoreIconSize, kStoreIconSize, save + "/icon_android_512.png");
        SaveResized(*saved, kStoreIconSize, kStoreIconSize, save + "/icon_android_512.jpg");
    }
    SaveResized(*tex, kStoreIconSize, kStoreIconSize, save + "/icon_512.png");
    SaveResized(*tex, kStoreIconSize, kStoreIconSize, save + "/icon_512.jpg");
    SaveResized(*tex, kIconSize, kIconSize, save + "/icon_1024.jpg");
    SaveResized(*round, kIconSize, kIconSize, save + "/icon_android_1024.jpg");
}

void ImageConvert::DoConvertIcon(const IconInfo& info) {
    if (!FileUtil::FileIsExist(info.srcPath)) return;
    std::shared_ptr<engine::Texture2D> tex = LoadSource(info.srcPath);
    if (!tex) return;
    // SaveResized does not create folders itself, so the target's folder is made first.
    FileUtil::CreateDir(FileUtil::GetFileDir(info.dstPath));
    SaveResized(*tex, info.w, info.h, info.dstPath);
}

std::shared_ptr<engine::Texture2D> ImageConvert::RoundRectTexture(const engine::Texture2D& tex) {
    // The radius is passed on as a ratio, 156 / 1024 ≈ 0.152; without the cast the integer
    // division would give 0.
    float value = static_cast<float>(kRoundRectRadiusIcon) / kIconSize;
    Log::Debug("RoundRectTexture:value=", value);
    return TextureUtil::RoundRectTexture(tex, value);
}

// With neither file there the .png path comes back, so callers still have to check that it exists.
std::string ImageConvert::GetIconFile(bool ishd) {
    std::string jpg = GetRootDirIconSrc(ishd) + "/icon.jpg";
    return FileUtil::FileIsExist(jpg) ? jpg : GetRootDirIconSrc(ishd) + "/icon.png";
}

std::string ImageConvert::GetRootDirIconSrc(bool ishd) {
    return AppsConfig::RootDirIcon() + "/" + EditionFolder(ishd);
}

std::string ImageConvert::GetRootDirSaveIcon(bool ishd) {
    return AppsConfig::RootDirOutPut() + "/" + EditionFolder(ishd);
}

void ImageConvert::OnConvertBg() {
    std::vector<std::string> pictures{GetRootDirResourceData() + "/GameData/startup.jpg"};
    std::error_code error;
    // With an error code the iterator does not throw when the folder is missing; the loop then
    // runs zero times and the startup picture is still handled. The paths are gathered first
    // because the files are later written over in the same folder.
    for (const auto& entry : std::filesystem::directory_iterator(GetRootDirBg(), error)) {
        if (entry.is_regular_file() && HasPictureExtension(entry.path())) pictures.push_back(entry.path().string());
    }
    for (const std::string& pic : pictures) {
        Log::Debug("OnConvertBg pic=", pic);
        if (!FileUtil::FileIsExist(pic)) continue;
        std::shared_ptr<engine::Texture2D> tex = LoadSource(pic);
        if (!tex) continue;
        bool portrait = tex->width() < tex->height();
        float boxW = portrait ? kBgShortSide : kBgLongSide;
        float boxH = portrait ? kBgLongSide : kBgShortSide;
        // The smaller ratio keeps the whole picture inside the box, and it can enlarge as well as
        // shrink: 1366 × 768 gives min(2, 2.67) = 2, so 2732 × 1536. A square picture gets the
        // landscape box.
        float scale = std::min(boxW / tex->width(), boxH / tex->height());
        SaveResized(*tex, static_cast<int>(tex->width() * scale), static_cast<int>(tex->height() * scale), pic);
    }
}

std::string ImageConvert::GetRootDirResourceData() {
    return AppsConfig::RootDirIcon();
}

std::string ImageConvert::GetRootDirBg() {
    return GetRootDirResourceData() + "/Resources/App/UI/Bg";
}

void ImageConvert::SaveResized(const engine::Texture2D& tex, int w, int h, const std::string& path) {
    // A picture already at the wanted size is not resampled; null makes the next step save `tex`
    // itself.
    std::shared_ptr<engine::Texture2D> resized =
        (tex.width() == w && tex.height() == h) ? nullptr : TextureUtil::ConvertSize(tex, w, h);
    if (TextureUtil::SaveTextureToFile(resized ? *resized : tex, path)) {
        written.push_back(path);
    } else {
        Log::Warn("ImageConvert: cannot write ", path);
        skipped.push_back(path);
    }
}

std::shared_ptr<engine::Texture2D> ImageConvert::LoadSource(const std::string& path) {
    std::shared_ptr<engine::Texture2D> tex = LoadTexture::LoadFromFile(path);
    if (!tex) {
        Log::Warn("ImageConvert: cannot read ", path, "; skipped");
        skipped.push_back(path);
    }
    return tex;
}
