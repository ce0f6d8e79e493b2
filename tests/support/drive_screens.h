#pragma once
/// Screens that no button of the game opens yet, by a short name, so that ladder-drive and the scenario tests can
/// look at them: "shop" (the coin shop), "comment" (the rating store list) and "banner" (the house-ad banner over
/// the main canvas, whatever the ad switches say), and the kit's views (support/kit_views.h): "tabbar", "segment",
/// "dots" and "meshtexture".
///
///     ladder::testing::ShowScreen("shop");   // false: no screen of that name

#include <string>
#include <vector>

namespace ladder::testing {

/// Shows the named screen over the root controller; false when the name is unknown.
bool ShowScreen(const std::string& name);
/// The names that ShowScreen knows.
std::vector<std::string> ScreenNames();

}  // namespace ladder::testing
