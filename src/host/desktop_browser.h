#pragma once
/// The desktop's answers for leaving the app: the URL opener (class "url", method "open") and the market intent that
/// opens a store's page (an `android.content.Intent` with a "market://details?id=" address, started from the main
/// activity), which the desktop answers with the store's web page. Only http, https and mailto addresses (with no
/// mail fields but the subject and the body) are ever handed to the system browser, started as `xdg-open URL`
/// without a shell.
///
///     AddBrowserAnswers(run, answers);   // once, by DesktopSide
///
/// The test harness answers "url"/"open" itself, so that no test and no drive opens a real browser; the market
/// intent's page goes through that same call, so it is recorded there too.

#include <string>
#include <string_view>

#include "host/desktop_side.h"

namespace host {

void AddBrowserAnswers(engine::Run& run, DesktopSide::Answers& answers);

/// Whether the system browser may be given `url`: http, https (with a host) or mailto with no fields but "subject"
/// and "body".
bool IsBrowserUrl(std::string_view url);
/// The store's web page for a market address ("market://details?id=PKG") aimed at a store app's package, from the
/// page hosts in `services` (the settings file's text); "" when the address is not a market page or no host is set.
std::string MarketWebPage(const std::string& marketUri, const std::string& storePackage, const std::string& services);

}  // namespace host
