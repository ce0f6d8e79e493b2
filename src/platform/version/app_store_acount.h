#pragma once
/// The store accounts of a build: "ConfigDataCommon/appstore/AppStoreAcount.json", an object whose keys are store
/// names, each an array of accounts ({"name", "ClientId", "ClientSecret", ...} as texts). The file that ships holds
/// the shape only; the credentials are supplied per build and must never reach a log.
///
///     std::string id = AppStoreAcount::main().GetAcountInfo("huawei", "quorvat", AppStoreAcount::Type_ClientId);
///
/// A missing or unreadable file, store, account or field gives an empty text (the file's fault is logged, never its
/// content). Nothing is ever written back.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/core/singleton.h"

class AppStoreAcount : public Singleton<AppStoreAcount> {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* FILE_ACOUNT = "ConfigDataCommon/appstore/AppStoreAcount.json";
    static constexpr const char* Type_password = "password";
    static constexpr const char* Type_ClientId = "ClientId";
    static constexpr const char* Type_ClientSecret = "ClientSecret";
    static constexpr const char* Type_API_KEY_ID = "API_KEY_ID";
    static constexpr const char* Type_API_USER_ID = "API_USER_ID";
    static constexpr const char* Type_teamID = "teamID";
    static constexpr const char* Type_CertificateID = "CertificateID";

    AppStoreAcount();
    ~AppStoreAcount();
    void Init() { Init(FILE_ACOUNT); }
    void Init(const std::string& file);

    /// The field `type` of the first account named `acount` under `store`; "" when any of them is missing.
    std::string GetAcountInfo(std::string_view store, std::string_view acount, std::string_view type) const;
    const Json& rootJson() const;

private:
    std::unique_ptr<Json> rootJson_;
};
