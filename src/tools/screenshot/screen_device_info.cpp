/*
 * Builds the flat list of capture targets from a table of sizes. InitDevice clears the list, sets
 * the languages and runs CreateDevice for each row; CreateDevice decides by name and isBoth how
 * many entries a row gives, and CreateDeviceItem appends them one by one. Entries are addressed by
 * position, so the order of rows and loops is part of the result.
 */
#include "tools/screenshot/screen_device_info.h"

#include <algorithm>

#include "app/language/system_language.h"

namespace {
constexpr int kAdHomeSmallWidth = 1024;
constexpr int kAdHomeSmallHeight = 500;
constexpr int kAdHomeWideWidth = 1080;
constexpr int kAdHomeWideHeight = 480;
}  // namespace

void ScreenDeviceInfo::InitDevice() {
    // Clearing first keeps a second call from doubling the table and restarts the index at 0.
    listDevice.clear();
    // Must be set before the rows, since CreateDevice loops over it.
    listLanguage = {SystemLanguage::Chinese, SystemLanguage::English};
    CreateDevice(DEVICE_NAME_IPADPRO, SCREEN_WIDTH_IPADPRO, SCREEN_HEIGHT_IPADPRO, true, true);
    CreateDevice(DEVICE_NAME_IPHONE_6_5, SCREEN_WIDTH_IPHONE_6_5, SCREEN_HEIGHT_IPHONE_6_5, true, true);
    CreateDevice(DEVICE_NAME_IPHONE, SCREEN_WIDTH_IPHONE, SCREEN_HEIGHT_IPHONE, true, true);
    CreateDevice(DEVICE_NAME_IPAD, SCREEN_WIDTH_IPAD, SCREEN_HEIGHT_IPAD, true, false);
    CreateDevice(DEVICE_NAME_1080P, SCREEN_WIDTH_1080P, SCREEN_HEIGHT_1080P, true, false);
    CreateDevice(DEVICE_NAME_480P, SCREEN_WIDTH_480P, SCREEN_HEIGHT_480P, true, true);
    CreateDevice(DEVICE_NAME_WEIBO, SCREEN_WIDTH_WEIBO, SCREEN_HEIGHT_WEIBO, false, true);
    CreateDevice(DEVICE_NAME_COPY_RIGHT_HUAWEI, SCREEN_WIDTH_COPY_RIGHT_HUAWEI, SCREEN_HEIGHT_COPY_RIGHT_HUAWEI, false,
                 true);
    CreateDevice(DEVICE_NAME_ICON, SCREEN_WIDTH_ICON, SCREEN_HEIGHT_ICON, false, true);
    CreateDevice(DEVICE_NAME_AD, kAdHomeSmallWidth, kAdHomeSmallHeight, true, true);
    CreateDevice(DEVICE_NAME_AD, kAdHomeWideWidth, kAdHomeWideHeight, true, true);
    CreateDevice(DEVICE_NAME_AD, SCREEN_WIDTH_1080P, SCREEN_HEIGHT_1080P, true, true);
}

void ScreenDeviceInfo::CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain) {
    int longSide = std::max(w, h);
    int shortSide = std::min(w, h);
    if (name == DEVICE_NAME_ICON || name == DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        // These take the size as given and Chinese alone; the pair differs in isHd.
        CreateDeviceItem(name, w, h, SystemLanguage::Chinese, isMain, false);
        CreateDeviceItem(name, w, h, SystemLanguage::Chinese, isMain, true);
    } else if (name == DEVICE_NAME_COPY_RIGHT_HD_HUAWEI) {
        return;
    } else if (isBoth && name == DEVICE_NAME_AD) {
        for (bool isHd : {false, true}) {
            for (int lan : listLanguage) CreateDeviceItem(name, longSide, shortSide, lan, isMain, isHd);
        }
    } else if (isBoth) {
        // Portrait comes first: the ipadpro row, 2732 × 2048, gives entries 0 and 1 at 2048 × 2732
        // and entries 2 and 3 at 2732 × 2048.
        for (int lan : listLanguage) CreateDeviceItem(name, shortSide, longSide, lan, isMain, false);
        for (int lan : listLanguage) CreateDeviceItem(name, longSide, shortSide, lan, isMain, false);
    } else {
        for (int lan : listLanguage) CreateDeviceItem(name, w, h, lan, isMain, false);
    }
}

ScreenShotInfo& ScreenDeviceInfo::CreateDeviceItem(const std::string& name, int w, int h, int language, bool isMain,
                                                   bool isHd) {
    ScreenShotInfo info{.name = name,
                        .width = w,
                        .height = h,
                        .lan = language,
                        .isMain = isMain,
                        .index = static_cast<int>(listDevice.size()),
                        .isHd = isHd};
    listDevice.push_back(info);
    // The reference lasts only until the next entry is added, which may move the vector's storage.
    return listDevice.back();
}
