/*
 * Answers the app's native calls for opening an address and for starting an Android view intent,
 * both of which end in the desktop's own browser or mail program. The app creates intents and
 * addresses as numbered handles, fills an intent through its setters and passes it to
 * startActivity, which uses it up. MarketWebPage turns a store address into a web page, and that
 * page goes back through the native system to the URL opener. There IsBrowserUrl checks it before
 * xdg-open is started.
 */
#include "host/desktop_browser.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include "engine/native/native.h"
#include "engine/net/http_client.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace host {

namespace {
constexpr const char* kUrlOpener = "url";
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kUri = "android.net.Uri";
constexpr const char* kMainActivity = "com.quorvat.korrun.MainActivity";
constexpr const char* kActionView = "android.intent.action.VIEW";
constexpr std::string_view kMarketDetails = "market://details?id=";
constexpr const char* kServicesFile = "ConfigData/config/services.json";

/// The intents and addresses the app has made, by handle.
struct Objects {
    struct Intent {
        // Each is empty until its setter is called. An empty package leads to the default store in
        // MarketWebPage.
        std::string action, data, package;
    };
    // One counter serves all kinds of object, so an id is not reused between intents and
    // addresses, and 0 is never handed out.
    uint64_t nextId = 1;
    std::map<uint64_t, Intent> intents;
    std::map<uint64_t, std::string> uris;

    engine::NativeObject Make(const char* className) { return {nextId++, className}; }
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// A mail client may take other fields ("attach", "cc", ...) as orders; the app sends only these two.
bool HasOnlySafeMailFields(std::string_view address) {
    // The fragment goes first, so that a '?' inside it is not taken for the start of the fields.
    address = address.substr(0, address.find('#'));
    size_t query = address.find('?');
    if (query == std::string_view::npos) return true;
    for (std::string_view fields = address.substr(query + 1); !fields.empty();) {
        size_t end = std::min(fields.find('&'), fields.size());
        // The '=' counts only if it comes before the field's end; a field without one is all name.
        // In "subject=Hi&body=x" end is 10, the name is "subject", and 11 characters are removed,
        // leaving "body=x". Names are not percent-decoded, so an encoded one is refused, as is the
        // empty name between two '&'.
        std::string name = Lower(fields.substr(0, std::min(fields.find('='), end)));
        if (name != "subject" && name != "body") return false;
        fields.remove_prefix(std::min(end + 1, fields.size()));
    }
    return true;
}

// Started without a shell: the address is one argument, whatever it holds. Waited for apart, so that no child
// lingers and the frame never waits.
void OpenInSystemBrowser(const std::string& url) {
    // A std::string rather than a literal, because argv needs pointers to non-const characters.
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Looks the program up on PATH and returns an error number instead of setting errno. Only a
    // failure to start is reported; the program's own exit status is not read.
    int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) throw engine::NativeError("cannot start xdg-open");
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

std::string ServicesText(engine::Run& run) {
    auto text = run.assets.ReadResource(kServicesFile, {});
    // Without the file the text is empty, which gives MarketWebPage no hosts, so startActivity
    // throws.
    return text ? *text : std::string();
}

void AddUrlOpener(DesktopSide::Answers& answers) {
    answers[{kUrlOpener, "open"}] = [](const engine::NativeCall& call) {
        const std::string& url = Argument(call, 0).AsString();
        if (!IsBrowserUrl(url)) throw engine::NativeError("only http, https and mailto addresses are opened");
        // What follows the '?' stays out of the log, since it can hold the subject and body of a
        // mail.
        engine::Log::Debug("Browser: open ", url.substr(0, url.find('?')));
        OpenInSystemBrowser(url);
        return engine::NativeValue();
    };
}

void AddIntents(engine::Run& run, DesktopSide::Answers& answers) {
    auto objects = std::make_shared<Objects>();
    // Finds the intent that a setter was called on. The reference points into a std::map, so
    // adding other intents does not move it.
    auto intent = [objects](const engine::NativeCall& call) -> Objects::Intent& {
        auto it = objects->intents.find(call.target.id);
        if (it == objects->intents.end()) throw engine::NativeError(call.Text() + ": no such intent");
        return it->second;
    };
    answers[{kIntent, "new"}] = [objects](auto&) {
        engine::NativeObject made = objects->Make(kIntent);
        objects->intents[made.id] = {};
        return engine::NativeValue(made);
    };
    answers[{kIntent, "ACTION_VIEW"}] = [](auto&) { return engine::NativeValue(kActionView); };
    answers[{kIntent, "setAction"}] = [intent](auto& call) {
        intent(call).action = Argument(call, 0).AsString();
        return engine::NativeValue();
    };
    answers[{kIntent, "setPackage"}] = [intent](auto& call) {
        intent(call).package = Argument(call, 0).AsString();
        return engine::NativeValue();
    };
    answers[{kIntent, "setData"}] = [objects, intent](auto& call) {
        auto uri = objects->uris.find(Argument(call, 0).AsObject().id);
        if (uri == objects->uris.end()) throw engine::NativeError(call.Text() + ": no such address");
        // Copies the text, so one address can be set on several intents.
        intent(call).data = uri->second;
        return engine::NativeValue();
    };
    answers[{kUri, "parse"}] = [objects](auto& call) {
        engine::NativeObject made = objects->Make(kUri);
        objects->uris[made.id] = Argument(call, 0).AsString();
        return engine::NativeValue(made);
    };
    answers[{kMainActivity, "currentActivity"}] = [objects](auto&) {
        // This handle has no entry in either map; startActivity looks up its argument and not the
        // activity it is called on.
        return engine::NativeValue(objects->Make(kMainActivity));
    };
    answers[{kMainActivity, "startActivity"}] = [&run, objects](auto& call) {
        auto it = objects->intents.find(Argument(call, 0).AsObject().id);
        if (it == objects->intents.end()) throw engine::NativeError(call.Text() + ": no such intent");
        // Copied because the erase ends the entry's life. The intent is gone even if no page is
        // found below, and starting the same handle again throws "no such intent".
        Objects::Intent started = it->second;
        objects->intents.erase(it);
        std::string page =
            started.action == kActionView ? MarketWebPage(started.data, started.package, ServicesText(run)) : "";
        // Reached for an action other than view, for data that is not a store details address, and
        // for a store without a configured host.
        if (page.empty()) throw engine::NativeError("no activity for " + started.action + " " + started.data);
        // Through the URL opener, so that whoever answers it (the browser, or a test's recorder) sees the page.
        run.system<engine::Native>().CallStatic(kUrlOpener, "open", page);
        return engine::NativeValue();
    };
}
}  // namespace

bool IsBrowserUrl(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    // The scheme is compared in lower case, so "HTTPS" passes as well.
    std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty() && HasOnlySafeMailFields(rest);
    // Something must follow the two slashes: a bare scheme with "//" leaves a rest of size 2 and
    // is refused.
    return (scheme == "http" || scheme == "https") && rest.size() > 2 && rest.substr(0, 2) == "//";
}

std::string MarketWebPage(const std::string& marketUri, const std::string& storePackage, const std::string& services) {
    if (!marketUri.starts_with(kMarketDetails)) return {};
    std::string package = engine::EscapeUrl(std::string_view(marketUri).substr(kMarketDetails.size()));
    // With exceptions switched off, malformed text gives a discarded value. It is not an object,
    // so every host below comes out empty.
    auto json = nlohmann::json::parse(services, nullptr, false);
    auto host = [&](const char* key) {
        std::string base =
            json.is_object() && json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
        while (!base.empty() && base.back() == '/') base.pop_back();
        return base;
    };
    // The paths below begin with '/', which is why host strips trailing slashes: a base ending in
    // "//" still joins with a single one.
    std::string base, path;
    if (storePackage == "com.xiaomi.market") {
        base = host("xiaomi_market"), path = "/details?id=" + package;
    } else if (storePackage == "com.huawei.appmarket") {
        base = host("appgallery_page"), path = "/#/search/" + package;
    } else if (storePackage == "com.taptap.market") {
        base = host("taptap_page"), path = "/search/" + package;
    } else {
        // Taken for any other package name, and for none. For the app id a.b the path is
        // "/store/apps/details?id=a.b".
        base = host("play_store_page"), path = "/store/apps/details?id=" + package;
    }
    return base.empty() ? std::string() : base + path;
}

void AddBrowserAnswers(engine::Run& run, DesktopSide::Answers& answers) {
    // Both groups are needed together, because startActivity reaches the browser through the
    // opener added here.
    AddUrlOpener(answers);
    AddIntents(run, answers);
}

}  // namespace host
