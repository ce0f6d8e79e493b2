/*
 * Checks how Language finds a text by key across three CSV tables, and how a desktop locale name
 * becomes a language number. The tables are put in place first; SetLanguage then selects the
 * column, and GetString reads that column from the first table that holds the key. Rows that
 * cannot be used are skipped with a warning instead of spoiling the table.
 */
#include "app/language/language.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/language/system_language.h"

using ladder::testing::AppFixture;
using ::testing::HasSubstr;

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // The tables go in before a test body first touches Language. STR_BOTH stands in all three
    // tables with different texts, so a lookup shows which table won; the other keys stand in one
    // table each.
    LanguageTest() {
        app.Resource("ConfigData/language/language.csv", "KEY,EN,CN\nSTR_PLAY,Play app,开始\nSTR_BOTH,App wins,应用\n");
        app.Resource("AppCommon/language/language.csv", "KEY,EN,CN\nSTR_MID,Middle,中\nSTR_BOTH,Shadowed,影\n");
        app.Resource("ConfigDataCommon/language/language.csv",
                     "KEY,EN,CN\nSTR_COMMON,Common,通用\nSTR_BOTH,Common too,通\nSTR_REPL,xxx and xxx,xxx和xxx\n");
    }
    AppFixture app;
};

TEST_F(LanguageTest, LooksUpTheAppThenAppCommonThenCommonTable) {
    Language& language = Language::main();
    language.SetLanguage(SystemLanguage::English);
    EXPECT_EQ(language.GetString("STR_PLAY"), "Play app");
    EXPECT_EQ(language.GetString("STR_MID"), "Middle");
    EXPECT_EQ(language.GetString("STR_COMMON"), "Common");
    EXPECT_EQ(language.GetString("STR_BOTH"), "App wins");
    // A missing key gives a visible marker with its name, not an empty text.
    EXPECT_EQ(language.GetString("STR_NOWHERE"), "[NoDefine]STR_NOWHERE");
    // The heading row can be looked up like any other row, so the key KEY returns the name of the
    // current column.
    EXPECT_EQ(language.GetString("KEY"), "EN");
    // Both occurrences of the placeholder are replaced, not just the first.
    EXPECT_EQ(language.GetReplaceString("STR_REPL", "xxx", "10"), "10 and 10");
    EXPECT_TRUE(language.IsContainsKey("STR_MID"));
    EXPECT_FALSE(language.IsContainsKey("STR_NOWHERE"));
}

TEST_F(LanguageTest, TheLanguageNumberChoosesTheColumn) {
    struct Case {
        int language;
        const char* play;
        bool chinese;
    };
    // Hungarian and the number 60 read the CN column too, yet IsChinese is false for them, so the
    // column shown is no proof of a Chinese setting. Unknown reads EN.
    for (Case c : {Case{SystemLanguage::Chinese, "开始", true}, Case{SystemLanguage::ChineseSimplified, "开始", true},
                   Case{SystemLanguage::Hungarian, "开始", false}, Case{SystemLanguage::Unknown, "Play app", false},
                   Case{SystemLanguage::English, "Play app", false}, Case{60, "开始", false}}) {
        Language::main().SetLanguage(c.language);
        EXPECT_EQ(Language::main().GetString("STR_PLAY"), c.play) << c.language;
        EXPECT_EQ(Language::main().IsChinese(), c.chinese) << c.language;
    }
    // A language whose column no table has: every lookup shows its key.
    Language::main().SetLanguage(SystemLanguage::French);
    // There is no falling back to English, even though the tables have an EN column.
    EXPECT_EQ(Language::main().GetString("STR_PLAY"), "[NoDefine]STR_PLAY");
}

TEST(Language, BrokenRowsAreSkippedAndNamedTheRestIsKept) {
    AppFixture app;
    app.Resource("ConfigDataCommon/language/language.csv", "");
    app.Resource("ConfigData/language/language.csv",
                 "KEY,EN,CN\nGOOD,Good,好\nSHORT,Short\nGOOD,Again,再\nBAD,\"x\"y,z\nLAST,Last,末\n");
    Language::main().SetLanguage(SystemLanguage::Chinese);
    EXPECT_EQ(Language::main().GetString("GOOD"), "好");
    EXPECT_EQ(Language::main().GetString("LAST"), "末");
    EXPECT_EQ(Language::main().GetString("SHORT"), "[NoDefine]SHORT");
    EXPECT_EQ(Language::main().GetString("BAD"), "[NoDefine]BAD");
    // PrintToString escapes the quotes inside each warning, which is why the expected text below
    // carries backslashes.
    std::string log = ::testing::PrintToString(app.warnings);
    EXPECT_THAT(log, HasSubstr("ConfigData/language/language.csv line 3: the row has 2 fields"));
    EXPECT_THAT(log, HasSubstr("line 4: the key \\\"GOOD\\\" is already defined on line 2"));
    EXPECT_THAT(log, HasSubstr("line 5: text after the closing quote"));
    // Once per table, not at every change of language.
    size_t before = app.warnings.size();
    Language::main().SetLanguage(SystemLanguage::English);
    EXPECT_EQ(app.warnings.size(), before);
}

TEST(SystemLanguage, FromTheDesktopLocale) {
    struct Case {
        const char* locale;
        int language;
    };
    // Both separators, underscore and hyphen, are understood, an encoding suffix is ignored, and a
    // bare language code is enough. For Chinese, the region or script part decides between the two
    // forms.
    for (Case c : {Case{"zh_CN", SystemLanguage::Chinese}, Case{"zh_TW", SystemLanguage::ChineseTraditional},
                   Case{"zh-Hant-HK", SystemLanguage::ChineseTraditional}, Case{"en_US.UTF-8", SystemLanguage::English},
                   Case{"fr_FR", SystemLanguage::French}, Case{"de", SystemLanguage::German},
                   Case{"ja_JP", SystemLanguage::Japanese}, Case{"C", SystemLanguage::Unknown}, Case{"", 42}}) {
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

}  // namespace
