#pragma once
/// Colours by key, from "ConfigData/Color/Color.json": each member is "r,g,b" or "r,g,b,a" with whole numbers from 0
/// to 255. The file must ship with the app and hold only such colours; otherwise the start ends with a
/// FatalConfigError naming the file and the entry. A key that the file lacks gives the default (black) and a debug
/// line.
///
///     engine::Color title = ColorConfig::main().GetColor("NaviBarTitle");
///     engine::Color card = ColorConfig::main().GetColor("Card", engine::Color::White());

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/core/singleton.h"
#include "engine/scene/color.h"

class ColorConfig : public Singleton<ColorConfig> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* FILE_COLOR = "ConfigData/Color/Color.json";

    ColorConfig();
    ~ColorConfig();

    std::unique_ptr<Json> rootJson;

    void Init();
    engine::Color GetColor(std::string_view key) const { return GetColor(key, engine::Color::Black()); }
    engine::Color GetColor(std::string_view key, engine::Color def) const;
    bool IsHasKey(std::string_view key) const;
};
