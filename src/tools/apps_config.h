#pragma once
/// Where the desktop tools read and write on the build machine: the product root (`ROOT_DIR_PC`, set by
/// `ladder-tools --root DIR`), and below it the project output folder of this app (screenshots, feature graphics,
/// certificates, icon sets) and its resource-data folder (the icon captures that the icon set is made from).
///
///     std::string out = AppsConfig::RootDirOutPut();   // ROOT/ProjectOutPut/Ladder/ladder
///
/// Not the app's own data folder: nothing here touches a player's preferences.

#include <string>

#include "app/core/singleton.h"

class AppsConfig : public Singleton<AppsConfig> {
public:
    /// The product root; the program sets it before the app starts.
    std::string ROOT_DIR_PC = "ProductRoot";

    /// ROOT_DIR_PC + "/ProjectOutPut/" + app type + "/" + app key name.
    static std::string RootDirOutPut();
    /// ROOT_DIR_PC + "/ResourceData/" + app type + "/" + app key name.
    static std::string RootDirIcon();
};
