#pragma once
/// The editions a test walks through: the game as it ships (""), then every folder under editions/, so that a new
/// edition is checked without a word in the tests.
///
///     INSTANTIATE_TEST_SUITE_P(Editions, MyTest, ::testing::ValuesIn(Editions()), EditionTestName);

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ladder::testing {

inline std::vector<std::string> Editions() {
    std::vector<std::string> editions{""};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(LADDER_SOURCE_DIR) / "editions")) {
        if (entry.is_directory()) editions.push_back(entry.path().filename().string());
    }
    std::sort(editions.begin() + 1, editions.end());
    return editions;
}

/// "base" for the game as it ships; an edition's folder name with '-' as '_', as test names must be.
inline std::string EditionTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.empty() ? "base" : info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace ladder::testing
