#pragma once
/// The app-information bridge to the Android side, in the four parts every native service has: the base wrapper,
/// whose operations give the desktop's defaults; the Android wrapper, which asks the Java classes `CommonUtils`,
/// `ScreenUtil` and `MainActivity`; and the factory, whose `platform()` gives a new wrapper for each call. `AppInfo`
/// is the facade that `Common` and `Device` call.
///
///     std::string version = CommonPlatformWrapper::platform()->GetAppVersion();

#include <memory>
#include <string>

class CommonBasePlatformWrapper {
public:
    virtual ~CommonBasePlatformWrapper() = default;
    virtual std::string GetAppName();
    /// The platform's temporary-cache folder + "/AppCache", created.
    virtual std::string GetCachePath();
    virtual void OnPrivacyFinish() {}
    virtual std::string GetAppVersion();
    virtual std::string GetAppPackage();
    /// "inmobi" when the packaged file "channel/inmobi" exists, else "appstore".
    virtual std::string GetChannelName();
    virtual void EnableAdSplash() {}
    virtual void SetIpInChina(bool /*isin*/) {}
    virtual void KorrunStartUpFinish() {}
    virtual void SetOrientation(int /*orientation*/) {}
    virtual bool isiPhoneX() { return false; }
    virtual int getHeightSystemTopBar() { return 0; }
    virtual int getHeightSystemHomeBar() { return 0; }
};

/// Each operation is one static call of a Java class; one that the Android side does not answer keeps the base's
/// answer (the miss is logged).
class CommonAndroidWrapper : public CommonBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_COMMON_UTILS = "com.quorvat.common.CommonUtils";
    static constexpr const char* JAVA_CLASS_SCREEN_UTIL = "com.quorvat.common.ScreenUtil";
    static constexpr const char* JAVA_CLASS_MAIN_ACTIVITY = "com.quorvat.korrun.MainActivity";

    std::string GetAppName() override;
    std::string GetCachePath() override;
    void OnPrivacyFinish() override;
    std::string GetAppVersion() override;
    std::string GetAppPackage() override;
    std::string GetChannelName() override;
    void SetIpInChina(bool isin) override;
    void KorrunStartUpFinish() override;
    void SetOrientation(int orientation) override;
    int getHeightSystemTopBar() override;
    int getHeightSystemHomeBar() override;
};

class CommonPlatformWrapper {
public:
    /// A new Android wrapper for each call, on every platform.
    static std::unique_ptr<CommonBasePlatformWrapper> platform();
};
