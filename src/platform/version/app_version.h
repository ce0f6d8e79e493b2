#pragma once
/// The store version check of the build's channel, once per start, and the review gate it opens. The check learns
/// whether the store offers a newer version (`appNeedUpdate`, with its note and store page) and whether the installed
/// version is newer than the store's, that is, still under review; the first check that finds it live stores
/// "app_check_finished" = 1, and the gate stays open from then on. It also sends the user to the app's page in a
/// store, to update or to rate it.
///
///     AppVersion& version = AppVersion::main();
///     version.callbackFinished = AppVersion::OnAppVersionFinishedDelegate(this, &Root::OnAppVersionFinished);
///     version.StartParseVersion();
///     if (version.appNeedUpdate()) OpenUrl(version.strUrlAppstore());
///     if (AppVersion::appCheckHasFinished()) showShop();
///
/// The gate's reading and the pad-edition test are `AppGate`'s; the statics here forward to it.

#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "app/util/item_info.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"

class AppVersionBase;

class AppVersion : public Singleton<AppVersion> {
public:
    using OnAppVersionFinishedDelegate = engine::Delegate<void(AppVersion& app)>;
    using OnUICommentDidClickDelegate = engine::Delegate<void(ItemInfo* item)>;

    static constexpr const char* PACKAGE_APPSTORE_HUAWEI = "com.huawei.appmarket";
    static constexpr const char* PACKAGE_APPSTORE_XIAOMI = "com.xiaomi.market";
    static constexpr const char* PACKAGE_APPSTORE_GP = "com.android.vending";
    static constexpr const char* PACKAGE_APPSTORE_TAPTAP = "com.taptap.market";
    static constexpr const char* STRING_KEY_APP_CHECK_FINISHED = "app_check_finished";

    /// On "xiaomi", the last check's under-review result before the ad-free-days rule; nothing reads it.
    static bool& appCheckForXiaomi();
    /// The review gate.
    static bool appCheckHasFinished();
    /// The pad edition.
    static bool appForPad();

    OnAppVersionFinishedDelegate callbackFinished;
    OnUICommentDidClickDelegate callBackCommentClick;

    AppVersion();
    ~AppVersion();
    void Init();

    /// The checker of this run; null before the check starts.
    AppVersionBase* appVersionBase() const { return appVersionBase_; }
    bool appNeedUpdate() const;
    /// The store's note, or the localized "AppVersion_MSG_UpdateNote" when it gave none.
    std::string strUpdateNote() const;
    std::string strUrlAppstore() const;
    std::string strUrlComment() const;

    /// Chooses the channel's checker and starts it. Once per start.
    void StartParseVersion();

    // Store pages.
    /// The review page of a store ("appstore", "taptap", "xiaomi", "huawei") with the current channel's app id.
    std::string GetUrlOfComment(const std::string& source) const;
    /// Opens the review page of the build channel's store.
    void GotoComment();
    /// Opens the review page of the store `info.source`, with that store's app id.
    void DoComment(const ItemInfo& info);
    /// One store: rate there; more: the rating-store list. Nothing in the app calls it.
    void OnComment();
    void OnUICommentDidClick(ItemInfo* item);
    /// A store page: by the market intent on Android (but for TapTap), otherwise `url` in the browser.
    void GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage, const std::string& marketPkg,
                           const std::string& url);

    const engine::LifeToken& Lifetime() const { return life_; }

private:
    void OnAppVersionBaseFinished(AppVersionBase& app);
    void OnAppVersionBaseFinishedHuawei(AppVersionBase& app);
    void StartChecker(AppVersionBase* checker, bool huaweiSecondCheck);
    std::string UrlOfComment(const std::string& source, const std::string& appId) const;
    void OpenMarketIntent(const std::string& appPackage, const std::string& marketPkg);

    AppVersionBase* appVersionBase_ = nullptr;
    std::unique_ptr<AppVersionBase> owned_;
    engine::LifeToken life_;
};
