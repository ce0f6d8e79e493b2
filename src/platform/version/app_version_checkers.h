#pragma once
/// The store version checkers of the channels, one small class each; `AppVersion::StartParseVersion` makes the one
/// of the build's channel. Each sets the store and review pages, asks its store which version it offers and ends in
/// `ParseFinished`. The Huawei checker is in app_version_huawei.h.
///
///     auto checker = std::make_unique<AppVersionGP>();
///     checker->StartParseVersion();
///
/// Hosts come from the settings (store_hosts.h); a blank request host fails the check on the next frame. These
/// classes only learn versions: what a result means for the review gate is decided once, in `ParseFinished`.

#include <string>

#include "platform/version/app_version_base.h"

/// The maker's version server: "/AppVersion_<channel>" answers the store's version as its whole body.
class AppVersionServerChecker : public AppVersionBase {
public:
    explicit AppVersionServerChecker(std::string channel) : channel_(std::move(channel)) {}
    void StartParseVersion() override;
    void ParseData(const HttpRequest::Bytes& data) override;

protected:
    /// The app id the query carries.
    virtual std::string QueryAppId() const;
    /// Sets the store and review pages.
    virtual void SetPages();
    const std::string channel_;
};

class AppVersionXiaomi : public AppVersionServerChecker {
public:
    AppVersionXiaomi() : AppVersionServerChecker("xiaomi") {}
};

class AppVersionOppo : public AppVersionServerChecker {
public:
    AppVersionOppo() : AppVersionServerChecker("oppo") {}
};

class AppVersionVivo : public AppVersionServerChecker {
public:
    AppVersionVivo() : AppVersionServerChecker("vivo") {}
};

class AppVersionTaptap : public AppVersionServerChecker {
public:
    AppVersionTaptap() : AppVersionServerChecker("taptap") {}
    /// Reads the note and the version from a TapTap app page; kept for set-ups that check the page itself.
    void ParseDataFromWeb(const std::string& page);

protected:
    std::string QueryAppId() const override;
    void SetPages() override;
};

/// Google Play's app page, scraped for the version. The store and review pages are built on the public page host
/// ("play_store_page"), the request on "play_store", which a deployment may point at a mirror or a proxy: the
/// pages then differ from the address asked.
class AppVersionGP : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const HttpRequest::Bytes& data) override;
    /// The version in a Play page's text; empty when a marker is missing.
    static std::string ScrapeVersion(const std::string& page);
};

/// The maker's web-home service: a JSON object whose "version" is the current one.
class AppVersionWebHome : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const HttpRequest::Bytes& data) override;
};

/// Apple's lookup service.
class AppVersionAppstore : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const HttpRequest::Bytes& data) override;
};

/// The Windows store: nothing to ask; the gate opens.
class AppVersionWin : public AppVersionBase {
public:
    void StartParseVersion() override;
    /// The Play scrape, kept for a set-up that checks a Play page from there.
    void ParseData(const HttpRequest::Bytes& data) override;
};
