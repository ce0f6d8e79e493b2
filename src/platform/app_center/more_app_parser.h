#pragma once
/// The maker's app lists: where they are published, and how one is read. One JSON format feeds the home panel, the
/// game panel and the more-apps screen:
///
///     {"app": [{"pic": "https://.../icon.png", "title": "Paint Town", "detail": "...",
///               "PACKAGE": {"android": "com.quorvat.paint", "ios": "com.quorvat.paint"},
///               "APPID": {"xiaomi": "2882", "huawei": "104", "appstore": "1500"},
///               "URL": {"android": "https://...", "ios": "https://..."}}]}
///
/// An app without an id in this build's store, without a page, or that is this app (by name, or by package, its pad
/// edition included) is left out. A list that is not JSON, or whose entries lack a required key, is not shown at all.
///
///     std::vector<ItemInfo> apps;
///     MoreAppParser::parserJson(&bytes, apps, url);   // appends the kept entries
///
///     parser->callback = OnMoreAppParserFinishedDelegate(this, &UIMoreAppController::OnMoreAppParserFinished);
///     parser->startParserAppList(AppCenterData::main().urlMoreGame());   // no cache, no packaged copy
///
/// Not the panels or the screen that show the lists (ui_app_center.h, more_view_controller.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/util/item_info.h"
#include "engine/net/http_client.h"
#include "engine/scene/delegate.h"

class HttpRequest;
class MoreAppParser;

/// The addresses of the three lists on the maker's web host; "kids" lists in an app for children.
class AppCenterData {
public:
    static AppCenterData& main();
    std::string urlHomeGame() const;
    std::string urlMoreGame() const;
    std::string urlGame() const;
};

using OnMoreAppParserFinishedDelegate = engine::Delegate<void(MoreAppParser* parser, std::vector<ItemInfo>& listApp)>;

/// One download of the more-apps list.
class MoreAppParser {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr const char* kUserAgent =
        "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) AppleWebKit/536.26 (KHTML, like Gecko) Version/6.0 "
        "Mobile/10A403 Safari/8536.25";

    /// The entries of the last download.
    std::vector<ItemInfo> listApp;
    /// The request in flight; 0 when none.
    engine::HttpRequestId reqHttp = 0;
    OnMoreAppParserFinishedDelegate callback;

    MoreAppParser();
    /// Cancels the download in flight; its callback does not come.
    ~MoreAppParser();
    MoreAppParser(const MoreAppParser&) = delete;
    MoreAppParser& operator=(const MoreAppParser&) = delete;

    /// Reads a list and appends its kept entries to `list`; `source` names the list in the warning about a list
    /// that cannot be read (then nothing is appended and the answer is false).
    static bool parserJson(const Bytes* data, std::vector<ItemInfo>& list, std::string_view source = "app list");

    /// Downloads the list at `url` with no cache; the callback comes only when a reply arrived.
    void startParserAppList(const std::string& url);
    /// Reads a reply into `listApp` and calls the callback.
    void parserAppList(const Bytes& data);
    void OnRequestFinished(const engine::HttpResponse& response);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const Bytes* data);
    std::string GetAppIdCur() const;

private:
    std::string url_;
    // Lets a reply that arrives after this parser has gone find out and drop itself.
    std::shared_ptr<MoreAppParser*> self_;
};
