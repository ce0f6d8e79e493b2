/*
 * Starts the app in two languages and checks that the privacy notice shows the right policy text,
 * scrolls and has its button.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/app_run.h"

namespace ladder::testing {
namespace {

nlohmann::json FindNamed(AppRun& app, const std::string& className, const std::string& object) {
    for (const auto& found : app.Find(className)) {
        if (found["object"] == object) return found;
    }
    return nullptr;
}

TEST(Privacy, TheNoticeIsTheAccountsPolicyInTheAppLanguageAndScrollsToItsEnd) {
    struct Case {
        const char* locale;
        const char* opening;  // how the policy file of that language begins
        const char* yes;
    };
    for (Case c : {Case{"en_US", "Sky Ladder is a climbing game for children.", "I agree"},
                   Case{"zh_CN", "《天空之梯》是一款给孩子玩的攀爬游戏。", "同意"}}) {
        SCOPED_TRACE(c.locale);
        AppRun app({.locale = c.locale});
        app.Wait(1);
        auto content = FindNamed(app, "Text", "Content");
        ASSERT_FALSE(content.is_null());
        // rfind with position 0 can match at the very start only, so a result of 0 means the text
        // begins with the opening.
        EXPECT_EQ(content["fields"]["text"].get<std::string>().rfind(c.opening, 0), 0u);
        auto viewport = FindNamed(app, "ScrollRect", "Text")["rect"];
        // Index 3 of a rect is its height: content taller than the viewport leaves something to
        // scroll.
        EXPECT_GT(content["rect"][3].get<double>(), viewport[3].get<double>()) << "the end can be scrolled to";
        bool hasYes = false;
        for (const auto& text : app.Texts()) hasYes = hasYes || text == c.yes;
        EXPECT_TRUE(hasYes);
    }
}

}  // namespace
}  // namespace ladder::testing
