/*
 * Starts the app once per edition and compares its channel, package, name and pad flag, all read
 * from the running app after two seconds of start-up.
 */
#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/common.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

TEST(Editions, EachStartsAsItsChannelAndThePadReadsItsOwnConfiguration) {
    struct Case {
        const char* edition;
        const char* channel;
        const char* package;
        const char* name;
        bool pad;
    };
    // The huawei and gp rows differ in the channel alone; pad changes the package, the name and
    // the flag as well.
    for (const Case& c : std::initializer_list<Case>{
             {"huawei", "huawei", "com.quorvat.ladder", "Sky Ladder", false},
             {"gp", "gp", "com.quorvat.ladder", "Sky Ladder", false},
             {"pad", "xiaomi", "com.quorvat.ladder.pad", "Sky Ladder HD", true},
         }) {
        SCOPED_TRACE(c.edition);
        AppRun app({.editions = {c.edition}});
        app.Wait(2);
        EXPECT_EQ(Config::main().channel(), c.channel);
        EXPECT_EQ(Common::GetAppPackage(), c.package);
        EXPECT_EQ(Common::GetAppName(), c.name);
        EXPECT_EQ(AppGate::appForPad(), c.pad);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
