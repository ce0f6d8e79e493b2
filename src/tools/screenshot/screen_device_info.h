#pragma once
/// The store-screenshot tool's capture targets: a fixed table of store devices and page kinds, each expanded into
/// one entry per size, orientation and language (Chinese, then English). 42 entries; the main ones are captured
/// from the screen, the others are made afterwards by resizing a main capture of the same shape.
///
///     const auto& list = ScreenDeviceInfo::main().listDevice;   // list[30]: "adhome" 1024 × 500, Chinese

#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "tools/screenshot/screen_shot_info.h"

class ScreenDeviceInfo : public Singleton<ScreenDeviceInfo> {
public:
    static constexpr int SCREEN_WIDTH_IPADPRO = 2732;
    static constexpr int SCREEN_HEIGHT_IPADPRO = 2048;
    static constexpr const char* DEVICE_NAME_IPADPRO = "ipadpro";
    static constexpr int SCREEN_WIDTH_IPAD = 2048;
    static constexpr int SCREEN_HEIGHT_IPAD = 1536;
    static constexpr const char* DEVICE_NAME_IPAD = "ipad";
    static constexpr int SCREEN_WIDTH_IPHONE = 2208;
    static constexpr int SCREEN_HEIGHT_IPHONE = 1242;
    static constexpr const char* DEVICE_NAME_IPHONE = "iphone";
    static constexpr int SCREEN_WIDTH_IPHONE_6_5 = 2688;
    static constexpr int SCREEN_HEIGHT_IPHONE_6_5 = 1242;
    static constexpr const char* DEVICE_NAME_IPHONE_6_5 = "iphone_6_5";
    static constexpr int SCREEN_WIDTH_1080P = 1920;
    static constexpr int SCREEN_HEIGHT_1080P = 1080;
    static constexpr const char* DEVICE_NAME_1080P = "1080p";
    static constexpr int SCREEN_WIDTH_480P = 800;
    static constexpr int SCREEN_HEIGHT_480P = 480;
    static constexpr const char* DEVICE_NAME_480P = "480p";
    static constexpr int SCREEN_WIDTH_WEIBO = 450;
    static constexpr int SCREEN_HEIGHT_WEIBO = 300;
    static constexpr const char* DEVICE_NAME_WEIBO = "weibo";
    static constexpr const char* DEVICE_NAME_AD = "adhome";
    static constexpr const char* DEVICE_NAME_ICON = "icon";
    static constexpr int SCREEN_WIDTH_ICON = 1024;
    static constexpr int SCREEN_HEIGHT_ICON = 1024;
    static constexpr const char* DEVICE_NAME_COPY_RIGHT_HUAWEI = "copyright";
    static constexpr const char* DEVICE_NAME_COPY_RIGHT_HD_HUAWEI = "copyright_hd";
    static constexpr int SCREEN_WIDTH_COPY_RIGHT_HUAWEI = 750;
    static constexpr int SCREEN_HEIGHT_COPY_RIGHT_HUAWEI = 1334;
    static constexpr int WIDTH_SCREEN_PC = 1920;
    static constexpr int HEIGHT_SCREEN_PC = 1080;

    std::vector<ScreenShotInfo> listDevice;
    /// Chinese, then English.
    std::vector<int> listLanguage;

    void Init() { InitDevice(); }
    /// Builds both lists anew from the device table.
    void InitDevice();
    /// Expands one row of the table (see the header comment) and appends its entries.
    void CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain);
    ScreenShotInfo& CreateDeviceItem(const std::string& name, int w, int h, int language, bool isMain, bool isHd);
};
