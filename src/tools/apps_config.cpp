/*
 * Joins the product root and the app's configured type and key name into folder paths, without
 * creating the folders or checking them.
 */
#include "tools/apps_config.h"

#include "app/config/config.h"

namespace {

std::string ProductFolder(const char* kind) {
    const Config& config = Config::main();
    return AppsConfig::main().ROOT_DIR_PC + "/" + kind + "/" + config.appKeyType() + "/" + config.appKeyName();
}

}  // namespace

std::string AppsConfig::RootDirOutPut() {
    return ProductFolder("ProjectOutPut");
}

std::string AppsConfig::RootDirIcon() {
    return ProductFolder("ResourceData");
}
