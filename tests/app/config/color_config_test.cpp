/*
 * Writes colour tables into a scratch folder and checks what the colour lookup makes of them: byte
 * values become colours, an unknown key gives black or the caller's own default, and a missing or
 * malformed file throws. The table is read when ColorConfig::main() is first called in a run, so
 * each test writes its file before that.
 */
#include "app/config/color_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/core/fatal_error.h"

using ladder::testing::AppFixture;
using ::testing::HasSubstr;

namespace {

TEST(ColorConfig, ReadsRgbAndRgbaAndGivesTheDefaultForAMissingKey) {
    AppFixture app;
    app.Resource("ConfigData/Color/Color.json", R"({"Ink": "36,50,74", "Dim": "255,0,0,128"})");
    ColorConfig& colors = ColorConfig::main();
    EXPECT_EQ(colors.GetColor("Ink"), engine::Color::Bytes(36, 50, 74));
    EXPECT_EQ(colors.GetColor("Dim"), engine::Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(colors.GetColor("Missing"), engine::Color::Black());
    EXPECT_EQ(colors.GetColor("Missing", engine::Color::White()), engine::Color::White());
}

TEST(ColorConfig, AMissingOrMalformedFileEndsTheStartNamingTheEntry) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* message;
    };
    for (Case c :
         {Case{nullptr, "ConfigData/Color/Color.json: missing"},
          Case{"{\"Ink\": \"1,2,3\",}", "ConfigData/Color/Color.json: not valid JSON (parse error at line 1"},
          Case{R"({"Ink": "36,50"})", "\"Ink\" must be \"r,g,b\" or \"r,g,b,a\""},
          Case{R"({"Ink": "36,50,300"})", "not \"36,50,300\""}, Case{R"({"Ink": "1,2,3,4,5"})", "\"Ink\" must be"},
          Case{R"({"Ink": [36, 50, 74]})", "not a list"}}) {
        // A fixture per case brings a new run and folder, so the case without a file really finds
        // none.
        AppFixture app;
        if (c.text) app.Resource("ConfigData/Color/Color.json", c.text);
        try {
            ColorConfig::main();
            // Reached only if nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << (c.text ? c.text : "no file");
        } catch (const FatalConfigError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
