#pragma once
/// One configured share platform: its source id ("weixin", "email", ...) and the app id and key it was given.

#include <string>

struct SharePlatformInfo {
    std::string source;
    std::string appId;
    std::string appKey;
};
