#include "platform/version/app_store_acount.h"

#include <nlohmann/json.hpp>

#include "app/resources/file_util.h"
#include "engine/scene/log.h"

AppStoreAcount::AppStoreAcount() : rootJson_(std::make_unique<Json>(Json::object())) {}
AppStoreAcount::~AppStoreAcount() = default;

void AppStoreAcount::Init(const std::string& file) {
    *rootJson_ = Json::object();
    std::optional<std::string> text = FileUtil::ReadStringAuto(file);
    if (!text || text->empty()) {
        engine::Log::Warn(file, ": missing or empty; no store accounts");
        return;
    }
    Json root = Json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        // The file's content is not repeated: it holds credentials.
        engine::Log::Warn(file, ": must hold one JSON object; no store accounts");
        return;
    }
    *rootJson_ = std::move(root);
}

const AppStoreAcount::Json& AppStoreAcount::rootJson() const {
    return *rootJson_;
}

std::string AppStoreAcount::GetAcountInfo(std::string_view store, std::string_view acount,
                                          std::string_view type) const {
    auto list = rootJson_->find(store);
    if (list == rootJson_->end() || !list->is_array()) return {};
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>() != acount) continue;
        auto value = entry.find(type);
        return value != entry.end() && value->is_string() ? value->get<std::string>() : std::string();
    }
    return {};
}
