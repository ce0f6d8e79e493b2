/*
 * Reads property lists from text and from files and checks the nested values that come out in
 * dicRoot. PlistValue holds text, a list or a dictionary, so the tests unwrap one level at a time.
 * The file test also checks that a failed load empties dicRoot and leaves a warning naming the
 * file and the fault.
 */
#include "app/util/plist2_dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"

using ladder::testing::AppFixture;
using ::testing::HasSubstr;

namespace {

constexpr const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <string>before any key</string>
    <key>name</key><string>Sky Ladder</string>
    <key>build</key><integer>42</integer>
    <key>hd</key><true/>
    <key>places</key>
    <array>
        <string>sky</string>
        <dict><key>id</key><string>moon</string><key>levels</key><array><integer>1</integer><integer>2</integer></array></dict>
        <array><string>nested</string></array>
        <real>1.5</real>
    </array>
    <key>sizes</key><dict><key>icon</key><integer>1024</integer></dict>
</dict>
</plist>)";

// Throws when the value is a list or a dictionary, which fails the test. Integers are kept as
// text, so 42 is compared as "42".
const std::string& Text(const PlistValue& value) {
    return std::get<std::string>(value.value);
}

TEST(Plist2Dictionary, ReadsNestedDictionariesAndArrays) {
    Plist2Dictionary plist;
    plist.LoadXmlData(kPlist);
    const PlistDict& root = plist.dicRoot;
    // A value that comes before any key is stored under the name "key".
    EXPECT_EQ(Text(root.at("key")), "before any key");
    EXPECT_EQ(Text(root.at("name")), "Sky Ladder");
    EXPECT_EQ(Text(root.at("build")), "42");
    // The <true/> element leaves no entry behind.
    EXPECT_FALSE(root.contains("hd"));
    const auto& places = std::get<PlistList>(root.at("places").value);
    // The array has four elements, but the <real> is left out.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(Text(places[0]), "sky");
    const auto& moon = std::get<PlistDict>(places[1].value);
    EXPECT_EQ(Text(moon.at("id")), "moon");
    const auto& levels = std::get<PlistList>(moon.at("levels").value);  // an array kept inside a dict in an array
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(Text(levels[1]), "2");
    EXPECT_EQ(Text(std::get<PlistList>(places[2].value).at(0)), "nested");
    EXPECT_EQ(Text(std::get<PlistDict>(root.at("sizes").value).at("icon")), "1024");
}

TEST(Plist2Dictionary, LoadsFilesAndNamesTheFileAndTheFault) {
    AppFixture app;
    app.Resource("Data/info.xml", kPlist);
    app.Streaming("Data/info.plist", kPlist);
    app.Streaming("Data/twice.plist", "<plist><dict><key>a</key><string/><key>a</key><string/></dict></plist>");
    app.Streaming("Data/broken.plist", "<plist><dict><key>a</key>");
    app.Streaming("Data/nodict.plist", "<plist><array/></plist>");
    // Every opened array is closed again, so the nesting depth is the only thing wrong with this
    // file.
    std::string deep = "<plist><dict><key>a</key>";
    for (int i = 0; i < 20000; ++i) deep += "<array>";
    for (int i = 0; i < 20000; ++i) deep += "</array>";
    app.Streaming("Data/deep.plist", deep + "</dict></plist>");

    Plist2Dictionary plist;
    EXPECT_TRUE(plist.LoadFile("Data/info.xml"));
    EXPECT_EQ(Text(plist.dicRoot.at("name")), "Sky Ladder");
    EXPECT_TRUE(plist.LoadFileAsset("Data/info.plist"));
    // The five are key, name, build, places and sizes.
    EXPECT_EQ(plist.dicRoot.size(), 5u);

    struct Case {
        const char* file;
        const char* fault;
    };
    for (Case c : {Case{"Data/twice.plist", "\"a\" comes twice"}, Case{"Data/broken.plist", "not XML"},
                   Case{"Data/nodict.plist", "no \"dict\""}, Case{"Data/deep.plist", "nests deeper"}}) {
        // Cleared for each file, so that the last warning belongs to this load.
        app.warnings.clear();
        EXPECT_FALSE(plist.LoadFileAsset(c.file)) << c.file;
        // The object held five entries before the first bad file, so a failed load must discard
        // them.
        EXPECT_TRUE(plist.dicRoot.empty()) << c.file;
        // back() on an empty list is undefined, so the test stops here if nothing was warned.
        ASSERT_FALSE(app.warnings.empty()) << c.file;
        EXPECT_THAT(app.warnings.back(), HasSubstr(c.file));
        EXPECT_THAT(app.warnings.back(), HasSubstr(c.fault));
    }
}

}  // namespace
