/*
 * Checks that a key-value store keeps its values on disk across restarts, background saves,
 * damaged files and saves that break off. Each test gets its own temporary folder and collects
 * logged warnings, so it can also tell whether the store complained. The save delay is an hour by
 * default, which leaves saving to Flush and to the store's destructor; a store is therefore often
 * closed in an inner scope and reopened to see what reached the disk.
 */
#include "engine/storage/preferences.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include "engine/scene/log.h"

using engine::Log;
using engine::LogLevel;
using engine::Preferences;
using engine::SaveFault;
using engine::SaveStep;
using testing::HasSubstr;

namespace {

constexpr int kPollLimit = 10000;  // each a millisecond: a generous bound, not a timing

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary and closes at the end of the statement, so the next line can open
    // the file and find it whole.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    // Directory order is unspecified; sorting makes the lists comparable and puts preferences.json
    // ahead of longer names that begin with it.
    std::sort(files.begin(), files.end());
    return files;
}

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
        // mkdtemp writes the chosen characters over the six X's, so it needs the string's own
        // writable buffer.
        folder = mkdtemp(pattern.data());
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this and has to go before the fixture does.
        Log::SetSink(nullptr);
        std::filesystem::remove_all(folder);
    }
    Preferences::Options Options(std::function<SaveFault(SaveStep)> hook = nullptr) {
        // Saves happen when a test flushes, unless it shortens the delay.
        return {.folder = folder, .saveDelay = std::chrono::hours(1), .faultHook = std::move(hook)};
    }
    std::filesystem::path File() const { return folder / "preferences.json"; }

    std::filesystem::path folder;
    std::vector<std::string> warnings;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    {
        Preferences prefs(Options());
        prefs.SetInt("KEY_GAME_GOLD", 13);
        // 0.1f is not exactly 0.1; the file has to hold the short 0.1 and still read back as the
        // same float.
        prefs.SetFloat("volume", 0.1f);
        // Saved as 2.0, not 2, so that it comes back as a float and GetInt answers with its
        // default.
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("name", "梯子 ladder");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
    }
    Preferences prefs(Options());
    EXPECT_EQ(prefs.GetInt("KEY_GAME_GOLD"), 13);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.GetString("name"), "梯子 ladder");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // A key read as another type gives the default, as a missing key does.
    EXPECT_EQ(prefs.GetInt("whole", -1), -1);
    EXPECT_EQ(prefs.GetString("KEY_GAME_GOLD", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("missing", 0.5f), 0.5f);
    // Written for people: sorted keys, one a line, floats as written.
    EXPECT_EQ(ReadText(File()),
              "{\n  \"KEY_GAME_GOLD\": 13,\n  \"name\": \"梯子 ladder\",\n  \"volume\": 0.1,\n  \"whole\": 2.0\n}\n");
    EXPECT_EQ(prefs.AllAsJson().dump(), R"({"KEY_GAME_GOLD":13,"name":"梯子 ladder","volume":0.1,"whole":2.0})");
    EXPECT_THAT(FilesIn(folder), testing::ElementsAre("preferences.json"));
}

TEST_F(PreferencesTest, TheWriterSavesAChangeWithoutBeingAsked) {
    Preferences::Options options = Options();
    // With no delay the store saves by itself soon after a change; the loop below polls SaveCount
    // for it, up to roughly ten seconds.
    options.saveDelay = std::chrono::milliseconds(0);
    Preferences prefs(options);
    prefs.SetInt("KEY_ENABLE_PLAYSOUND", 1);
    for (int i = 0; i < kPollLimit && prefs.SaveCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(prefs.SaveCount(), 1);
    EXPECT_THAT(ReadText(File()), HasSubstr("\"KEY_ENABLE_PLAYSOUND\": 1"));
    // Nothing changed: a flush writes nothing.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.SaveCount(), 1);
}

// As a thread that waited for SIGTERM would: flushes while the game goes on changing values.
TEST_F(PreferencesTest, AFlushFromAnotherThreadSavesAWholeStore) {
    constexpr int kChanges = 200;
    {
        Preferences prefs(Options());
        std::thread terminator([&] {
            // Twenty flushes race with 200 rounds of changes and may catch score and last from
            // different rounds, so the values are checked after the join and one final flush.
            for (int i = 0; i < kChanges / 10; ++i) prefs.Flush();
        });
        for (int i = 1; i <= kChanges; ++i) {
            prefs.SetInt("score", i);
            prefs.SetString("last", std::to_string(i));
        }
        terminator.join();
        EXPECT_TRUE(prefs.Flush());
    }
    Preferences after(Options());
    EXPECT_EQ(after.GetInt("score"), kChanges);
    EXPECT_EQ(after.GetString("last"), std::to_string(kChanges));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferencesTest, DefaultFolderFollowsXdg) {
    struct Case {
        const char* dataHome;
        std::string expected;
    };
    const char* home = std::getenv("HOME");
    const std::string homeShare = std::string(home ? home : "") + "/.local/share/sky-ladder";
    const Case cases[] = {
        {"/data/home", "/data/home/sky-ladder"},
        {"relative/dir", homeShare},  // a relative XDG_DATA_HOME is to be ignored
        {"", homeShare},
        {nullptr, homeShare},
    };
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string savedValue = saved ? saved : "";
    for (const Case& c : cases) {
        // A null case removes the variable, which is not the same as setting it to an empty
        // string.
        if (c.dataHome) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // EXPECT rather than ASSERT: the loop must reach its end so that the caller's
        // XDG_DATA_HOME is put back below.
        EXPECT_EQ(Preferences::DefaultFolder().string(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
    if (saved) {
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndWhatCanBeReadIsKept) {
    struct Case {
        std::string content;
        std::string why;
        // 0 is GetInt's default and means nothing could be kept; 5 means that just the bad entries
        // were dropped.
        int keptGold;
    };
    // In the fourth case both odd and flag are unusable, yet one warning is expected. In the
    // fifth, 99999999999 does not fit a 32-bit int, whose largest value is 2147483647.
    const Case cases[] = {
        {"{\"KEY_GAME_GOLD\": 5, \"half", "not JSON", 0},
        {"", "not JSON", 0},
        {"[1, 2]", "not a JSON object", 0},
        {R"({"KEY_GAME_GOLD": 5, "odd": [1], "flag": true})", "\"flag\"", 5},
        {R"({"KEY_GAME_GOLD": 5, "big": 99999999999})", "\"big\"", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        warnings.clear();
        WriteText(File(), c.content);
        {
            Preferences prefs(Options());
            EXPECT_EQ(prefs.GetInt("KEY_GAME_GOLD"), c.keptGold);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr("is damaged"));
            EXPECT_THAT(warnings[0], HasSubstr(c.why));
            // A change makes the destructor save, so a fresh preferences.json appears beside the
            // damaged copy.
            prefs.SetInt("after", 1);
        }
        auto files = FilesIn(folder);
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0], "preferences.json");
        EXPECT_THAT(files[1].string(), testing::StartsWith("preferences.json.damaged-"));
        EXPECT_EQ(ReadText(folder / files[1]), c.content);
        Preferences reopened(Options());
        EXPECT_EQ(reopened.GetInt("KEY_GAME_GOLD"), c.keptGold);
        EXPECT_EQ(reopened.GetInt("after"), 1);
    }
}

// Fails or cuts off each step of a save in turn: the file on disk must then hold the whole old store or the whole
// new one, and a store opened afterwards must read it without calling it damaged.
TEST_F(PreferencesTest, ASaveCutOffAtAnyStepLeavesTheOldStoreOrTheNew) {
    const SaveStep steps[] = {SaveStep::OpenTemp,  SaveStep::Write,  SaveStep::SyncFile,
                              SaveStep::CloseTemp, SaveStep::Rename, SaveStep::SyncFolder};
    for (SaveFault fault : {SaveFault::Fail, SaveFault::Crash}) {
        for (SaveStep step : steps) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at step " << int(step));
            // The folder is not made again, so the store has to create it when it saves.
            std::filesystem::remove_all(folder);
            {
                Preferences old(Options());
                old.SetInt("level", 1);
                old.SetString("shirt", "plain");
            }
            bool dead = false;
            bool faulted = false;
            // Faults the chosen step once. After Fail the hook lets later saves through; after
            // Crash dead stays set, so the destructor's save at the end of the scope is blocked
            // too.
            auto hook = [&](SaveStep now) {
                if (dead) return SaveFault::Crash;  // a killed process does nothing more
                if (now != step || faulted) return SaveFault::None;
                faulted = true;
                dead = fault == SaveFault::Crash;
                return fault;
            };
            {
                Preferences prefs(Options(hook));
                prefs.SetInt("level", 2);
                prefs.SetString("shirt", "stripes");
                prefs.SetFloat("new", 1.5f);
                EXPECT_FALSE(prefs.Flush());
                EXPECT_EQ(prefs.GetInt("level"), 2);  // the game goes on with what it had
                if (fault == SaveFault::Fail) {
                    EXPECT_EQ(warnings.size(), 1u);
                    EXPECT_TRUE(prefs.Flush());  // the next save gets through
                }
            }
            warnings.clear();
            Preferences after(Options());
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            auto all = after.AllAsJson().dump();
            bool isOld = all == R"({"level":1,"shirt":"plain"})";
            bool isNew = all == R"({"level":2,"new":1.5,"shirt":"stripes"})";
            EXPECT_TRUE(isOld || isNew) << all;
            // The second Flush succeeded, so finding the old store is acceptable only after Crash.
            if (fault == SaveFault::Fail) {
                EXPECT_TRUE(isNew) << all;
            }
            // Opening the store again must also have cleared a temporary file left by a save that
            // was cut off.
            EXPECT_THAT(FilesIn(folder), testing::ElementsAre("preferences.json"));
        }
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceUntilASaveGetsThrough) {
    bool full = true;
    // The hook reads full by reference, so clearing it later frees the disk for the same store.
    Preferences prefs(
        Options([&](SaveStep step) { return full && step == SaveStep::Write ? SaveFault::Fail : SaveFault::None; }));
    for (int gold = 1; gold <= 3; ++gold) {
        prefs.SetInt("KEY_GAME_GOLD", gold);
        EXPECT_FALSE(prefs.Flush());
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("cannot save"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    full = false;
    // No value was set since the last failure, so a failed save has to leave its changes pending.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_THAT(ReadText(File()), HasSubstr("\"KEY_GAME_GOLD\": 3"));
}

}  // namespace
