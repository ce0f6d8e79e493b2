#pragma once
/// Opening a web page or a mail form outside the app, on any platform: the one call the screens use. It goes to the
/// Android side's URL opener (class "url", method "open"); on the desktop the system browser answers. Only http,
/// https and mailto are ever opened: any other text is refused here and logged. A mailto address keeps only its
/// recipients and its "subject" and "body" fields: others ("attach", "cc", ...) may make a mail client attach local
/// files or write to more people, and URLs come from remote app lists and ads. Not for store apps: a store page in
/// the store's own app is `AppVersion::GotoToAppstoreApp`'s market intent.
///
///     if (!OpenUrl(AppVersion::main().strUrlAppstore())) showNothing();

#include <string>
#include <string_view>

/// True when the address was handed on.
bool OpenUrl(const std::string& url);
/// Whether `url` is an http, https or mailto address (the scheme in any case).
bool IsOpenableUrl(std::string_view url);
/// A mailto address with its recipients and only its "subject" and "body" fields (names in any case), in their
/// order; anything after a '#' is dropped too. Other texts come back unchanged.
std::string WithSafeMailFields(std::string_view url);
