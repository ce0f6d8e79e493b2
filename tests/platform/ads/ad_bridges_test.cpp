/*
 * Checks how the ad bridges translate their calls for Java: a table pairs each operation with the
 * class, method and arguments it should produce, or with nothing. The app fixture records native
 * calls as text, and each case empties that record, makes its call and compares what was added.
 */
#include "platform/ads/ad_bridges.h"

#include <functional>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "platform/ads/ad_config.h"

namespace ladder::testing {
namespace {

using namespace Quorvat::AdKit;

// Shortens "com.quorvat.common.AdVideoCommon.show()" to "AdVideoCommon.show()" so the table stays
// readable. Each pass removes one match, so the loop ends.
std::string Stripped(std::string text) {
    const std::string package = "com.quorvat.common.";
    for (size_t at; (at = text.find(package)) != std::string::npos;) text.erase(at, package.size());
    return text;
}

TEST(AdBridges, EachOperationIsOneCallOfItsKindsJavaClass) {
    struct Case {
        std::function<void()> call;
        const char* expected;  // "" for none
    };
    // Names and arguments must match to the letter, adIndsert_ included. AdSplash::ShowAd is
    // expected on the native ads' class, not one of its own.
    const Case cases[] = {
        {[] { AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD); }, "AdVideoCommon.setType(1)"},
        {[] { AdVideo::InitAd("admob"); }, "AdVideoCommon.setAd(\"admob\")"},
        {[] { AdVideo::PreLoad("vungle"); }, "AdVideoCommon.PreLoad(\"vungle\")"},
        {[] { AdVideo::ShowAd(); }, "AdVideoCommon.show()"},
        {[] { AdVideo::SetObjectInfo("Root", "Done"); }, "AdVideoCommon.setObjectInfo(\"Root\", \"Done\")"},
        {[] { AdBanner::InitAd("gdt"); }, "AdBannerCommon.adBanner_setAd(\"gdt\")"},
        {[] { AdBanner::ShowAd(false); }, "AdBannerCommon.adBanner_show(false, 0)"},
        {[] { AdBanner::SetScreenSize(1080, 1920); }, ""},
        {[] { AdInsert::SetObjectInfo("Root"); }, ""},
        {[] { AdInsert::InitAd("gdt"); }, "AdInsertCommon.adIndsert_setAd(\"gdt\")"},
        {[] { AdInsert::ShowAd(); }, "AdInsertCommon.adIndsert_show()"},
        {[] { AdNative::InitAd("gdt"); }, "AdNativeCommon.adNative_setAd(\"gdt\")"},
        {[] { AdNative::ShowSplash("gdt"); }, ""},
        {[] { AdSplash::ShowAd(); }, "AdNativeCommon.adNative_show()"},
        {[] { AdSplash::ShowSplash("gdt"); }, ""},
        {[] { AdOfferWall::InitAd("korrun"); }, "AdOfferWallCommon.setAd(\"korrun\")"},
        {[] { AdOfferWall::OnClickAd(); }, "AdOfferWallCommon.onClick()"},
    };
    AppFixture app;
    app.Resource("ConfigData/config/services.json", "{}");
    // Created ahead of the loop, so that the calls it makes while registering sources are
    // discarded by the first TakeCalls and not counted against a case.
    AdConfig::main();
    for (const Case& c : cases) {
        app.android->TakeCalls();
        c.call();
        std::vector<engine::NativeCall> calls = app.android->TakeCalls();
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(calls.empty()) << Stripped(calls.front().Text());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.expected;
        EXPECT_EQ(Stripped(calls.front().Text()), c.expected);
    }
}

}  // namespace
}  // namespace ladder::testing
