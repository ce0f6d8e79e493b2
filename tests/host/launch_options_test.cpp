// Where a run's random numbers start: afresh for the game, fixed for the drive unless given.

#include "host/launch_options.h"

#include <gtest/gtest.h>

namespace {

uint64_t SeedOf(std::vector<const char*> args, host::OptionSet set) {
    args.insert(args.begin(), "program");
    return host::LaunchSeed(host::ParseLaunchOptions(static_cast<int>(args.size()), args.data(), set));
}

TEST(LaunchSeed, TheGameStartsAfreshAndTheDriveRepeats) {
    EXPECT_NE(SeedOf({}, host::OptionSet::Game), SeedOf({}, host::OptionSet::Game)) << "a new ladder every launch";
    EXPECT_EQ(SeedOf({}, host::OptionSet::Drive), 1u);
    EXPECT_EQ(SeedOf({"--seed", "42"}, host::OptionSet::Drive), 42u);
    EXPECT_NE(
        host::ParseLaunchOptions(3, std::vector<const char*>{"p", "--seed", "x"}.data(), host::OptionSet::Drive).error,
        "");
}

}  // namespace
